/*
 * Turns a kept book entry into card texts by plain copying, or loads it into the document and then
 * compares the square made there with the kept one.
 */
#include "BookEntries.h"

#include <QCoreApplication>

#include <stdexcept>

#include "AmuletDocument.h"
#include "InputProblemText.h"

CardTexts cardOfEntry(const BookEntry &entry, const QString &documentTitle)
{
    CardTexts card;
    // Stops at the shorter of the two lists, so an entry with fewer boxes leaves the card's
    // remaining ones as they were constructed.
    for (std::size_t i = 0; i < card.boxes.size() && qsizetype(i) < entry.boxes.size(); ++i)
        card.boxes[i] = entry.boxes.at(qsizetype(i));
    card.line1 = entry.caption1;
    card.line2 = entry.caption2;
    card.documentTitle = documentTitle;
    return card;
}

void restoreEntry(AmuletDocument &document, const BookEntry &entry)
{
    showInputProblem(document.load(entry));
    if (!document.showsSquareOf(entry))
        throw std::runtime_error(
            QCoreApplication::translate("ClientsWindow",
                                        "The square of this entry could not be made again from "
                                        "its inputs: the window shows what they make now")
                .toStdString());
}
