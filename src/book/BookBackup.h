#pragma once

// Backing up and restoring the client book while the program runs.
// "Back up client book...", "Restore client book..." and `Amuletta --backup`
// call these; errors come as BookError, for the box or standard error.

#include <QString>

class ClientBook;

namespace BookBackup {

// A consistent copy of the book as it is now, also while another program
// writes to it; whole or absent, readable by the owner only. A book on a
// server is copied into an SQLite file that any desk opens as a file book,
// the clients and entries with the ids they have on the server.
void write(ClientBook &book, const QString &fileName);

// Throws BookError when the file would be refused as a book on opening (not
// a client book, damaged, from a newer version); leaves it untouched.
void check(const QString &fileName);

// Replaces the book with the file after check(); the replaced book is kept
// beside it as "book-<yyyy-MM-dd>.sqlite" (a number is added when that name is
// taken), whose path is returned. The book is closed first and opens the new
// file on its next use. A book on a server is not replaced from a desk.
QString restore(ClientBook &book, const QString &fileName);

} // namespace BookBackup
