#pragma once

// Backing up and restoring the client book while the program runs.
// "Back up client book...", "Restore client book..." and `Amuletta --backup`
// call these; errors come as BookError, for the box or standard error.

#include <QString>

class ClientBook;

namespace BookBackup {

// A consistent copy of the book as it is now, also while another program
// writes to it; whole or absent, readable by the owner only.
void write(ClientBook &book, const QString &fileName);

// Throws BookError when the file would be refused as a book on opening (not
// a client book, damaged, from a newer version); leaves it untouched.
void check(const QString &fileName);

// Replaces the book with the file after check(); the replaced book is kept
// beside it as "book-<yyyy-MM-dd>.sqlite" (a number is added when that name is
// taken), whose path is returned. The book is closed first and opens the new
// file on its next use.
QString restore(ClientBook &book, const QString &fileName);

} // namespace BookBackup
