#pragma once

// Import of a client book export into the book, for the Clients window:
// rows are read, checked and added as they come, in batches inside one
// transaction, so memory stays flat however long the file. It runs in any
// thread, with a ClientBook and a device of that thread; the window runs it
// in a thread of its own.

#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>

#include "ClientBook.h"

struct ImportReport {
    // The first refused rows, which the report box shows.
    static constexpr int ShownRefusals = 20;

    qint64 imported = 0;
    qint64 alreadyKept = 0;
    qint64 refused = 0;
    QStringList firstRefusals; // "Row 17: <reason>"

    // "Imported N; refused M", or with "already in the book K" between.
    QString summary() const;
};

// Reads `in` into `book`. Each refused row goes to `refusals` as a line
// "Row N: <reason>". `rowRead` is called after every row with the number of
// rows read so far; an exception from it stops the import. A file that is
// not an export, breaks off, or an exception from `rowRead` throws, and then
// nothing of the import is kept.
ImportReport importBookCsv(QIODevice &in, ClientBook &book, QIODevice &refusals,
                           const std::function<void(qint64 rowsRead)> &rowRead);
