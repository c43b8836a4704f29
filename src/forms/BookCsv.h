#pragma once

// The book as CSV (RFC 4180, UTF-8, a header row): Export writes entries,
// Import reads them back. The columns the batch printing reads come first
// under the names it knows; every other field of an entry has its own.

#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include "BookEntry.h"

namespace BookCsv {

QStringList header();

// One field as it stands in a record: quoted when it holds a comma, a quote
// or a line break, its quotes doubled.
QString field(const QString &text);

// Writes the header and one record per entry, lines ended by CRLF.
void write(QIODevice &out, const QList<BookEntry> &entries);

struct Refusal {
    qint64 row; // 1 is the header row
    QString message;
};

struct ImportResult {
    QList<BookEntry> entries;
    QList<Refusal> refused;
};

// Reads a file Export wrote. Each row is checked by the program's own rules,
// with the main window's messages, and its square must be the one its
// inputs make. A file that is not CSV with these columns, each once, throws
// BookError with the reason: then nothing of it is taken.
ImportResult read(QIODevice &in);

} // namespace BookCsv
