/*
 * Copies the box texts unchanged and builds the captions from names and title; line2 stays empty
 * unless the card is composite.
 */
#include "CardTexts.h"

CardTexts makeCardTexts(const std::array<QString, 16> &boxes, const QString &name,
                        const QString &partnerName, const QString &title, bool composite)
{
    CardTexts card;
    card.boxes = boxes;
    if (composite) {
        card.line1 = title;
        card.line2 = name + QStringLiteral(" + ") + partnerName;
    } else {
        card.line1 = name + QStringLiteral(", ") + title;
    }
    return card;
}
