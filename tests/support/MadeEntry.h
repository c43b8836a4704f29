/*
 * Builds a filled-in client book entry for tests, with its square computed by CheckAmulet()
 * instead of written by hand. The same birth data goes into the entry and into the check's inputs,
 * so the two sets of literals must be changed together. A non-empty partner alone turns the entry
 * into a composite, printed one.
 */
#pragma once

#include <QDateTime>
#include <QString>

#include "AmuletCheck.h"
#include "BookEntry.h"

// A book entry whose square is the one the program makes from its inputs,
// so that Import takes it: born 12/5/1975, the partner 3/11/80; a personal
// one saved to a file whose name needs quoting, a composite one printed.
inline BookEntry madeEntry(const QString &name, const QString &partner = {},
                           const QString &box4 = {},
                           const QString &title = QStringLiteral("Personal Yantra"))
{
    BookEntry entry;
    // A fixed UTC time with milliseconds, so entries are the same on every run and in every time
    // zone.
    entry.madeAt = QDateTime(QDate(2026, 3, 14), QTime(15, 9, 26, 535), Qt::UTC);
    entry.output = partner.isEmpty() ? BookEntry::Output::Saved : BookEntry::Output::Printed;
    entry.destination =
        partner.isEmpty() ? QStringLiteral("/tmp/a, \"b\".pdf") : QStringLiteral("Office printer");
    entry.name = name;
    entry.day = QStringLiteral("12");
    entry.month = QStringLiteral("5");
    entry.year = QStringLiteral("1975");
    entry.composite = !partner.isEmpty();
    amuletta::AmuletInputs inputs;
    inputs.name = name.toStdString();
    inputs.day = "12";
    inputs.month = "5";
    inputs.year = "1975";
    inputs.composite = entry.composite;
    if (entry.composite) {
        entry.partnerName = partner;
        entry.partnerDay = QStringLiteral("3");
        entry.partnerMonth = QStringLiteral("11");
        entry.partnerYear = QStringLiteral("80");
        inputs.partnerName = partner.toStdString();
        inputs.partnerDay = "3";
        inputs.partnerMonth = "11";
        inputs.partnerYear = "80";
    }
    entry.box4 = box4;
    // Set only when given, so otherwise the input keeps its default.
    if (!box4.isEmpty())
        inputs.box4 = box4.toStdString();
    entry.title = title;
    const amuletta::AmuletCheck check = amuletta::CheckAmulet(inputs);
    // If the check refuses the inputs, the entry is still returned, with boxes and added left
    // empty.
    if (check.ok()) {
        for (const std::string &box : check.yantra->square.boxes)
            entry.boxes << QString::fromStdString(box);
        entry.added = QString::fromStdString(check.yantra->square.added);
    }
    // "Ann" alone gives "Ann, Personal Yantra" and an empty second caption; with "Ben" the
    // captions are the title and "Ann + Ben".
    entry.caption1 = entry.composite ? title : name + QStringLiteral(", ") + title;
    entry.caption2 = entry.composite ? name + QStringLiteral(" + ") + partner : QString();
    return entry;
}
