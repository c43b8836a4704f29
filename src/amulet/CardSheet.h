#pragma once

#include <QPainter>
#include <QSizeF>

#include <functional>
#include <optional>

#include "CardPainter.h"
#include "CardTexts.h"
#include "PrintTarget.h"

// Cards as pages, without any window: one card on a page at the top left of
// the printable area, or as many whole cards as the area holds, 5 mm apart,
// with cut marks. The print sheet and the command line send their cards
// through it, drawn by its card painter.
class CardSheet {
public:
    enum class CardsPerPage { One, Fit };
    // The cards of a job, one per call; none when there are no more.
    using CardSource = std::function<std::optional<CardTexts>()>;
    // One card, then none.
    static CardSource oneCard(CardTexts card);

    // Draws the cards as one job on the target, titled by the first card;
    // nothing at all when the source has no card. The source may throw to end
    // the job (a file is then not left behind).
    void writeCards(const CardSource &next, CardsPerPage perPage, PrintTarget &target);

    CardPainter &painter() { return m_painter; }

private:
    CardPainter m_painter;
};
