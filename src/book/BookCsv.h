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

} // namespace BookCsv
