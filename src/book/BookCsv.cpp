/*
 * Writes entries as CSV by turning each into a list of texts, quoting those that need it and
 * sending the joined line to the device. The header goes through the same path as the records.
 */
#include "BookCsv.h"

#include <algorithm>
#include <stdexcept>

namespace {

QString joinedDate(const QString &day, const QString &month, const QString &year)
{
    return day + QLatin1Char('/') + month + QLatin1Char('/') + year;
}

// The order here must match header() position by position; a column added to one needs its
// counterpart in the other. Partner fields stay empty for a personal entry even if the entry holds
// partner texts, and the time is converted to UTC, so it does not depend on the desk's time zone.
QStringList recordOf(const BookEntry &entry)
{
    return {entry.name,
            joinedDate(entry.day, entry.month, entry.year),
            entry.composite ? entry.partnerName : QString(),
            entry.composite ? joinedDate(entry.partnerDay, entry.partnerMonth, entry.partnerYear)
                            : QString(),
            entry.box4,
            entry.title,
            entry.madeAt.toUTC().toString(Qt::ISODateWithMs),
            entry.output == BookEntry::Output::Saved ? QStringLiteral("saved")
                                                     : QStringLiteral("printed"),
            entry.destination,
            entry.composite ? QStringLiteral("composite") : QStringLiteral("personal"),
            entry.boxes.join(QLatin1Char(' ')),
            entry.added,
            entry.caption1,
            entry.caption2};
}

} // namespace

namespace BookCsv {

QStringList header()
{
    return {
        QStringLiteral("name"),         QStringLiteral("date"),    QStringLiteral("partner"),
        QStringLiteral("partner_date"), QStringLiteral("box4"),    QStringLiteral("title"),
        QStringLiteral("when"),         QStringLiteral("how"),     QStringLiteral("destination"),
        QStringLiteral("mode"),         QStringLiteral("square"),  QStringLiteral("added"),
        QStringLiteral("caption1"),     QStringLiteral("caption2")};
}

QString field(const QString &text)
{
    static const QString special = QStringLiteral(",\"\r\n");
    const bool quoted =
        std::any_of(text.begin(), text.end(), [](QChar c) { return special.contains(c); });
    if (!quoted)
        return text;
    QString doubled = text;
    // Inner quotes are doubled before the outer pair is added, otherwise the outer ones would be
    // doubled too: a"b becomes "a""b".
    doubled.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

void write(QIODevice &out, const QList<BookEntry> &entries)
{
    const auto writeRecord = [&](const QStringList &fields) {
        QStringList quoted;
        for (const QString &text : fields)
            quoted << field(text);
        const QByteArray line = (quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8();
        // Both sides count UTF-8 bytes, not characters. A short or failed write throws and ends
        // the export, leaving earlier records with the device.
        if (out.write(line) != line.size())
            throw std::runtime_error(out.errorString().toStdString());
    };
    writeRecord(header());
    for (const BookEntry &entry : entries)
        writeRecord(recordOf(entry));
}

} // namespace BookCsv
