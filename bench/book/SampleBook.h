#pragma once

// What the client book benchmarks fill their books with: amulets of people
// with European and Indian names, a quarter of them composite, and the
// little arithmetic both benchmarks report with. The names are part of the
// measure: the benchmarks type "zoe", "berg", "sarah"… and expect people.

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <vector>

#include "BookEntry.h"

namespace sample {

// Amulets per client in the large books: people come back.
constexpr int AmuletsPerClient = 4;

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline double msSince(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// Amulet `i` of a book of `clients` clients: client i % clients, made a
// minute before amulet i - 1, so that a client's amulets lie apart in time
// as returning people's do.
inline BookEntry entryFor(qint64 i, int clients)
{
    static const QStringList FirstNames = {"Anna",  "Zoë",   "Jürgen", "Maria", "Émile",
                                           "Olga",  "Ravi",  "Priya",  "Tomás", "Sarah",
                                           "Lukas", "Chloé", "Arjun",  "Sofia"};
    static const QStringList LastNames = {"Berg",   "Adams",   "Müller", "Kovač", "Sharma",
                                          "Dubois", "Novak",   "Rossi",  "Silva", "Nowak",
                                          "Patel",  "Lefèvre", "Ivanova"};
    const int client = int(i % clients);
    QRandomGenerator random(quint32(client) * 7919u + 19u);
    BookEntry entry;
    entry.madeAt = QDateTime(QDate(2026, 12, 1), QTime(12, 0), Qt::UTC).addSecs(-i * 60);
    entry.output = i % 3 ? BookEntry::Output::Printed : BookEntry::Output::Saved;
    entry.name = FirstNames[random.bounded(int(FirstNames.size()))] + QLatin1Char(' ') +
                 LastNames[random.bounded(int(LastNames.size()))] + QLatin1Char(' ') +
                 QString::number(client);
    entry.destination = entry.output == BookEntry::Output::Saved
                            ? QStringLiteral("/home/user/Documents/%1 - Yantra.pdf").arg(entry.name)
                            : QStringLiteral("Office_Laser");
    entry.day = QString::number(1 + random.bounded(28));
    entry.month = QString::number(1 + random.bounded(12));
    entry.year =
        QString::number(random.bounded(2) ? 40 + random.bounded(60) : 1940 + random.bounded(70));
    entry.composite = client % 4 == 0;
    if (entry.composite) {
        entry.partnerName = FirstNames[random.bounded(int(FirstNames.size()))];
        entry.partnerDay = QStringLiteral("3");
        entry.partnerMonth = QStringLiteral("11");
        entry.partnerYear = QStringLiteral("1980");
    }
    entry.title =
        entry.composite ? QStringLiteral("Composite Yantra") : QStringLiteral("Personal Yantra");
    entry.boxes = QString::fromLatin1("5 12 75 9 8 13 76 16 14 74 15 10 78 14 7 11").split(' ');
    entry.added = QStringLiteral("2");
    entry.caption1 = entry.name + QStringLiteral(", ") + entry.title;
    return entry;
}

} // namespace sample
