#pragma once

// Between the windows and the client book: a kept entry opened again in the
// amulet document, and the card of an entry as it was printed.

#include <QString>

#include "BookEntry.h"
#include "CardTexts.h"

class AmuletDocument;

// Loads the entry into the document, which makes its square again as
// Calculate and Insert make it; a problem Calculate finds is shown as the
// window shows it. Throws std::runtime_error when the square made now is not
// the square kept: the document then holds what the inputs make now.
void restoreEntry(AmuletDocument &document, const BookEntry &entry);

// The card of a kept entry: its sixteen numbers and caption lines exactly as
// they were printed, not made again from its inputs.
CardTexts cardOfEntry(const BookEntry &entry, const QString &documentTitle);
