/*
 * Writes client book entries as CSV and reads such an export back into entries, one row at a time.
 * Writing passes each text through cellOf and then field; reading undoes the apostrophe with
 * textOf, rebuilds the entry and recomputes its square to compare with the one in the row. A
 * Reader needs readHeader before next, because the rows are matched to the column names it stores.
 * A fault in the file as a whole throws BookError, while a row with unacceptable contents is
 * handed over with a refusal and reading can go on.
 */
#include "BookCsv.h"

#include <QCoreApplication>
#include <QHash>

#include "AmuletCheck.h"
#include "BookError.h"
#include "CsvReader.h"
#include "InputProblemText.h"

#include <algorithm>
#include <stdexcept>

namespace {

QString joinedDate(const QString &day, const QString &month, const QString &year)
{
    return day + QLatin1Char('/') + month + QLatin1Char('/') + year;
}

// The fields stand in the order of header(), which write puts above them; a change in one needs
// the same change in the other. The partner fields are blanked for a personal entry, even if it
// holds partner texts, because entryOfRow refuses a personal row that has any. The boxes are
// joined by single spaces and split at them again, so a box text must not contain one.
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

QString tr(const char *text)
{
    return QCoreApplication::translate("BookCsv", text);
}

// The main window's words for the shared check's codes.
QString messageOf(amuletta::InputProblem problem, const std::string &text)
{
    return inputProblemText(problem, QString::fromStdString(text));
}

// Whether a spreadsheet would run the text, or the text after its
// apostrophes at the start, as a formula.
bool runsAsFormula(const QString &text)
{
    static const QString starts = QStringLiteral("=+-@\t\r");
    qsizetype first = 0;
    // The apostrophes are skipped so that cellOf and textOf stay exact opposites. A typed '=1
    // counts as a formula, is written as ''=1 and loses one apostrophe on reading. Without the
    // skip it would be written unchanged and come back as =1. A text of nothing but apostrophes
    // runs off the end and is no formula.
    while (first < text.size() && text.at(first) == QLatin1Char('\''))
        ++first;
    return first < text.size() && starts.contains(text.at(first));
}

// A refused row: its message.
struct RowProblem {
    QString message;
};

// "D/M/Y" as Export joins it; nothing but the three pieces.
QStringList datePieces(const QString &date, const QString &column)
{
    // Empty pieces are kept, so "//" passes as three empty texts and is left to CheckAmulet, while
    // "1/2/1990/" makes four pieces and is refused here.
    QStringList pieces = date.split(QLatin1Char('/'));
    if (pieces.size() != 3)
        throw RowProblem{tr("%1 is not day/month/year: %2").arg(column, date)};
    return pieces;
}

// Builds an entry from cells already freed of their guarding apostrophes, keyed by column name.
// The first rule broken throws RowProblem, which Reader::next catches, so a half-filled entry
// never leaves this function.
BookEntry entryOfRow(const QHash<QString, QString> &row)
{
    BookEntry entry;
    entry.name = row.value(QStringLiteral("name"));
    const QStringList date = datePieces(row.value(QStringLiteral("date")), QStringLiteral("date"));
    entry.day = date.at(0);
    entry.month = date.at(1);
    entry.year = date.at(2);

    const QString mode = row.value(QStringLiteral("mode"));
    if (mode != QLatin1String("personal") && mode != QLatin1String("composite"))
        throw RowProblem{tr("mode is neither personal nor composite: %1").arg(mode)};
    entry.composite = mode == QLatin1String("composite");
    if (entry.composite) {
        entry.partnerName = row.value(QStringLiteral("partner"));
        const QStringList partnerDate =
            datePieces(row.value(QStringLiteral("partner_date")), QStringLiteral("partner_date"));
        entry.partnerDay = partnerDate.at(0);
        entry.partnerMonth = partnerDate.at(1);
        entry.partnerYear = partnerDate.at(2);
    } else if (!row.value(QStringLiteral("partner")).isEmpty() ||
               !row.value(QStringLiteral("partner_date")).isEmpty()) {
        throw RowProblem{tr("a personal amulet has no partner")};
    }
    entry.box4 = row.value(QStringLiteral("box4"));
    entry.title = row.value(QStringLiteral("title"));

    entry.madeAt = QDateTime::fromString(row.value(QStringLiteral("when")), Qt::ISODateWithMs);
    if (!entry.madeAt.isValid())
        throw RowProblem{tr("when is not a date and time: %1").arg(row.value("when"))};
    const QString how = row.value(QStringLiteral("how"));
    if (how != QLatin1String("printed") && how != QLatin1String("saved"))
        throw RowProblem{tr("how is neither printed nor saved: %1").arg(how)};
    entry.output =
        how == QLatin1String("saved") ? BookEntry::Output::Saved : BookEntry::Output::Printed;
    entry.destination = row.value(QStringLiteral("destination"));
    // An empty cell splits into a list of one empty text, not an empty list; the comparison with
    // the recomputed boxes below decides whether the list stands.
    entry.boxes = row.value(QStringLiteral("square")).split(QLatin1Char(' '));
    entry.added = row.value(QStringLiteral("added"));
    entry.caption1 = row.value(QStringLiteral("caption1"));
    entry.caption2 = row.value(QStringLiteral("caption2"));

    // The program's own rules, in the window's order.
    amuletta::AmuletInputs inputs;
    inputs.name = entry.name.toStdString();
    inputs.day = entry.day.toStdString();
    inputs.month = entry.month.toStdString();
    inputs.year = entry.year.toStdString();
    inputs.composite = entry.composite;
    inputs.partnerName = entry.partnerName.toStdString();
    inputs.partnerDay = entry.partnerDay.toStdString();
    inputs.partnerMonth = entry.partnerMonth.toStdString();
    inputs.partnerYear = entry.partnerYear.toStdString();
    // An empty cell means no number of the user's own, so the input is left unset instead of being
    // passed on as an empty number.
    if (!entry.box4.isEmpty())
        inputs.box4 = entry.box4.toStdString();
    const amuletta::AmuletCheck check = amuletta::CheckAmulet(inputs);
    if (!check.ok())
        throw RowProblem{messageOf(*check.problem, check.problemText)};
    // Opening the entry makes its square again: it must be this one.
    QStringList made;
    // The yantra is read only after check.ok() has been tested. Boxes are compared as texts and in
    // order, so "07" does not match "7". The title, destination and captions take no part in the
    // comparison and are kept as the row gives them.
    for (const std::string &box : check.yantra->square.boxes)
        made << QString::fromStdString(box);
    if (made != entry.boxes || QString::fromStdString(check.yantra->square.added) != entry.added)
        throw RowProblem{tr("the square is not the one its inputs make")};
    return entry;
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
    // Inner quotes are doubled before the outer pair is added; the other way round the outer ones
    // would be doubled too. The text a "b", c becomes "a ""b"", c".
    doubled.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

void write(QIODevice &out, const QList<BookEntry> &entries)
{
    // The apostrophe goes on before the quoting, so it ends up inside the quotes: =1,2 is written
    // as "'=1,2". The length compared is that of the UTF-8 bytes, and a short write throws,
    // leaving the records before it in the output.
    const auto writeRecord = [&](const QStringList &fields) {
        QStringList quoted;
        for (const QString &text : fields)
            quoted << field(cellOf(text));
        const QByteArray line = (quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8();
        if (out.write(line) != line.size())
            throw std::runtime_error(out.errorString().toStdString());
    };
    writeRecord(header());
    for (const BookEntry &entry : entries)
        writeRecord(recordOf(entry));
}

QString cellOf(const QString &text)
{
    return runsAsFormula(text) ? QLatin1Char('\'') + text : text;
}

// Takes off one apostrophe, and only where cellOf could have put it: '-5 becomes -5, but 'hello
// keeps its own.
QString textOf(const QString &cell)
{
    return cell.startsWith(QLatin1Char('\'')) && runsAsFormula(cell) ? cell.mid(1) : cell;
}

Reader::Reader(QIODevice &in) : m_reader(in) {}

// Always throws, so the callers go on after it without a return of their own.
void Reader::refuse(const QString &reason) const
{
    throw BookError(
        QCoreApplication::translate("BookCsv", "The file is not a client book export: %1")
            .arg(reason)
            .toStdString());
}

void Reader::readHeader()
{
    if (!m_reader.readRecord(m_columns)) {
        if (m_reader.hasError())
            refuse(QCoreApplication::translate("BookCsv", "row %1: %2")
                       .arg(m_reader.recordNumber())
                       .arg(m_reader.errorString()));
        refuse(QCoreApplication::translate("BookCsv", "it is empty"));
    }
    const QStringList expected = header();
    for (const QString &column : expected) {
        // Names must match exactly, case and spaces included, but may come in any order, since
        // next looks cells up by name. Together with the loop below this leaves m_columns holding
        // each expected name once and nothing else.
        if (m_columns.count(column) != 1)
            refuse(m_columns.contains(column)
                       ? QCoreApplication::translate("BookCsv", "the column %1 is there twice")
                             .arg(column)
                       : QCoreApplication::translate("BookCsv", "it has no column %1").arg(column));
    }
    for (const QString &column : std::as_const(m_columns)) {
        if (!expected.contains(column))
            refuse(QCoreApplication::translate("BookCsv", "it has a column %1 of its own")
                       .arg(column));
    }
}

bool Reader::next(Row &row)
{
    QStringList fields;
    if (!m_reader.readRecord(fields)) {
        if (m_reader.hasError())
            refuse(QCoreApplication::translate("BookCsv", "row %1: %2")
                       .arg(m_reader.recordNumber())
                       .arg(m_reader.errorString()));
        return false;
    }
    // A wrong field count ends the whole reading with a BookError instead of refusing one row, as
    // its fields can't be matched to columns. It also keeps fields.at(i) below within range.
    if (fields.size() != m_columns.size())
        refuse(QCoreApplication::translate("BookCsv", "row %1 has %2 fields, not %3")
                   .arg(m_reader.recordNumber())
                   .arg(fields.size())
                   .arg(m_columns.size()));
    QHash<QString, QString> cells;
    for (int i = 0; i < m_columns.size(); ++i)
        cells.insert(m_columns.at(i), textOf(fields.at(i)));
    row.number = m_reader.recordNumber();
    // The caller may pass the same Row again, so the refusal is cleared here and the entry reset
    // on a refusal; otherwise the previous row's result would linger.
    row.refusal.clear();
    try {
        row.entry = entryOfRow(cells);
    } catch (const RowProblem &problem) {
        row.entry.reset();
        row.refusal = problem.message;
    }
    // A refused row also returns true; false means the end of the input, so callers must look at
    // the refusal before they use the entry.
    return true;
}

} // namespace BookCsv
