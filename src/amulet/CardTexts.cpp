/*
 * Builds a card's texts in one pass: boxes copied unchanged, caption pieces trimmed and wrapped in
 * Unicode direction isolates.
 */
#include "CardTexts.h"

#include "SaveProposal.h"

CardTexts makeCardTexts(const std::array<QString, 16> &boxes, const QString &name,
                        const QString &partnerName, const QString &title, bool composite)
{
    const auto isolated = [](const QString &text) {
        return QChar(0x2068) + text.trimmed() + QChar(0x2069);
    };
    CardTexts card;
    card.boxes = boxes;
    if (composite) {
        card.line1 = isolated(title);
        card.line2 = isolated(name) + QStringLiteral(" + ") + isolated(partnerName);
    } else {
        card.line1 = isolated(name) + QStringLiteral(", ") + isolated(title);
    }
    // Takes the raw name and title, so the captions' invisible isolate characters are not passed
    // on here.
    card.documentTitle = proposedSaveName(name, title, QString());
    return card;
}
