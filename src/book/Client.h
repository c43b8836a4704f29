#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// A client of the practice: a person, or a couple for composite amulets,
// known by the name and date of birth (and the partner's) their amulets were
// made with, and what the practitioner keeps about them. Every kept amulet
// belongs to one client; the amulets themselves are never edited.
struct Client {
    qint64 id = 0; // given by the book

    // As the client's first amulet had them.
    QString name, day, month, year;
    bool composite = false;
    QString partnerName, partnerDay, partnerMonth, partnerYear;

    // What the practitioner writes; saved as typed.
    QString phone, email, notes;
    QDate followUp; // null when none is set

    // Counts the saves of the details above, for telling a stale copy.
    qint64 version = 1;

    // Kept by the book from the client's amulets.
    qint64 amulets = 0;
    QDateTime latest; // when the newest amulet was made; null when none

    bool operator==(const Client &) const = default;
};
