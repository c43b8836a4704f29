#pragma once

// One amulet asked for without the window: from the command line or a row of
// a CSV file. An amulet document is made from it as the window would hold
// it, so its texts go through the window's own check in the window's order,
// within what the window's boxes hold (names of 100 characters, box 4 of
// two) and with digits of any script read as the boxes take them; a date
// in another form than D/M/Y is refused as such. The card is what Print would
// print for the same texts typed into the window (box 4 and the title as the
// customisation dialog would set them).

#include <QString>

#include <optional>

#include "BookEntry.h"
#include "CardTexts.h"

struct CardRequest {
    QString name;
    QString date; // D/M/Y
    QString partner;
    QString partnerDate;
    std::optional<QString> box4;
    std::optional<QString> title;

    // A partner's name or date makes the amulet composite.
    bool composite() const { return !partner.isEmpty() || !partnerDate.isEmpty(); }
};

struct MadeCard {
    std::optional<CardTexts> card;
    QString refusal; // the window's message when there is no card
    QString title;   // the title on the card; its file name is card->documentTitle
    BookEntry entry; // what the client book keeps of the card, without its output
};

// The pieces of a "D/M/Y" date: the text up to the first slash is the day, to
// the second the month, the rest the year; a missing piece is empty, so the
// window's checks name it.
struct DatePieces {
    QString day, month, year;
};
DatePieces splitDate(const QString &date);

MadeCard makeCard(const CardRequest &request);
