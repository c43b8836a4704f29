#pragma once

// Between the windows and the client book: the entry of a page that just went
// out, read from the main window and the print sheet, and the main window
// made to show an entry's square again by the program's own Calculate and
// Insert, and the card of an entry as it was printed.

#include <QString>

#include "BookEntry.h"
#include "CardTexts.h"

class TForm1;
class TForm3;

// What the page just sent shows, with the inputs that made it.
BookEntry entryOfPrintedSquare(const TForm1 &main, const TForm3 &sheet, BookEntry::Output output,
                               const QString &destination);

// Puts the entry's mode, inputs, title and box 4 back into the main window
// and makes its square again, current, as Calculate and Insert make it.
// Throws std::runtime_error when the square made now is not the square kept.
void restoreEntry(TForm1 &main, const BookEntry &entry);

// The card of a kept entry: its sixteen numbers and caption lines exactly as
// they were printed, not made again from its inputs.
CardTexts cardOfEntry(const BookEntry &entry, const QString &documentTitle);
