#pragma once

#include <QString>

#include <array>

// What one printed card shows: the sixteen box texts and two caption lines,
// and the name its print job or PDF file goes by.
struct CardTexts {
    std::array<QString, 16> boxes;
    QString line1;
    QString line2;
    QString documentTitle;
};

// The caption lines of a card. A composite square (its title is the mode's
// composite title) reads the title, then "name + partner's name"; any other
// reads "name, title" on one line. The user's texts are isolated, so a
// right-to-left name reads right to left in its place without turning the
// line around, and stray blanks around the names are left out.
CardTexts makeCardTexts(const std::array<QString, 16> &boxes, const QString &name,
                        const QString &partnerName, const QString &title, bool composite);
