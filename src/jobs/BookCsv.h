#pragma once

// The book as CSV (RFC 4180, UTF-8, a header row): Export writes entries,
// Import reads them back. The columns the batch printing reads come first
// under the names it knows; every other field of an entry has its own.

#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "BookEntry.h"
#include "CsvReader.h"

namespace BookCsv {

QStringList header();

// One field as it stands in a record: quoted when it holds a comma, a quote
// or a line break, its quotes doubled.
QString field(const QString &text);

// A text as its cell holds it. A spreadsheet runs a cell that starts with
// =, +, -, @, a tab or a carriage return as a formula: such a text, also one
// whose apostrophes at the start come before such a character, gets one
// apostrophe more in front, which a spreadsheet shows as text.
QString cellOf(const QString &text);
// The text of a cell cellOf() made: that one apostrophe less. Any other cell
// is its own text.
QString textOf(const QString &cell);

// Writes the header and one record per entry, lines ended by CRLF.
void write(QIODevice &out, const QList<BookEntry> &entries);

// One row after the header: its entry, or why it was refused.
struct Row {
    qint64 number = 0; // 1 is the header row
    std::optional<BookEntry> entry;
    QString refusal;
};

// Reads a file Export wrote, one row at a time. Each row is checked by the
// program's own rules, with the main window's messages, and its square must
// be the one its inputs make. A file that is not CSV with these columns,
// each once, throws BookError with the reason, from readHeader() or from the
// row where it breaks off: then nothing of it is to be taken.
class Reader {
public:
    explicit Reader(QIODevice &in);
    void readHeader();
    // The next row; false at the end of the file.
    bool next(Row &row);

private:
    [[noreturn]] void refuse(const QString &reason) const;

    CsvReader m_reader;
    QStringList m_columns;
};

} // namespace BookCsv
