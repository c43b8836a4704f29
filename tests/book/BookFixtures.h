/*
 * Builds one fixed entry for tests that store, send and compare entries. Two calls with the same
 * names give equal entries, so a test that needs distinct ones varies the name or madeAt itself.
 */
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "BookEntry.h"

// An entry as the windows would make it, with texts that test quoting and
// searching; each field differs from every other.
inline BookEntry sampleEntry(const QString &name, const QString &partner = {})
{
    BookEntry entry;
    // UTC keeps the moment the same in any time zone, and the odd milliseconds show up a store
    // that rounds to seconds.
    entry.madeAt = QDateTime(QDate(2026, 3, 14), QTime(15, 9, 26, 535), Qt::UTC);
    entry.output = BookEntry::Output::Saved;
    entry.destination = QStringLiteral("/home/user/Documents/%1 - Personal Yantra.pdf").arg(name);
    entry.name = name;
    entry.day = QStringLiteral("12");
    entry.month = QStringLiteral("5");
    entry.year = QStringLiteral("75");
    entry.composite = !partner.isEmpty();
    if (entry.composite) {
        entry.partnerName = partner;
        entry.partnerDay = QStringLiteral("3");
        entry.partnerMonth = QStringLiteral("11");
        entry.partnerYear = QStringLiteral("1980");
    }
    entry.title =
        entry.composite ? QStringLiteral("Composite Yantra") : QStringLiteral("Personal Yantra");
    entry.boxes =
        QString::fromLatin1("5 12 75 9 8 13 76 16 14 74 15 10 78 14 7 11").split(QLatin1Char(' '));
    entry.added = QStringLiteral("2");
    // "Anna" alone gives "Anna, Personal Yantra" and an empty caption2; "Zoë" with "Ravi" gives
    // "Composite Yantra" and "Zoë + Ravi".
    entry.caption1 = entry.composite ? entry.title : name + QStringLiteral(", ") + entry.title;
    entry.caption2 = entry.composite ? name + QStringLiteral(" + ") + partner : QString();
    return entry;
}
