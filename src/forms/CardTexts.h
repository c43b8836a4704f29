#pragma once

#include <QString>

#include <array>

// What one printed card shows: the sixteen box texts and two caption lines.
struct CardTexts {
    std::array<QString, 16> boxes;
    QString line1;
    QString line2;
};

// The caption lines of a card. A composite square (its title is the mode's
// composite title) reads the title, then "name + partner's name"; any other
// reads "name, title" on one line.
CardTexts makeCardTexts(const std::array<QString, 16> &boxes, const QString &name,
                        const QString &partnerName, const QString &title, bool composite);
