#pragma once

#include <QPainter>
#include <QSizeF>

#include <functional>
#include <optional>

#include "CardBack.h"
#include "CardPainter.h"
#include "CardStock.h"
#include "CardTexts.h"
#include "PrintTarget.h"

// The two cards: the sheet card (the square over its caption lines) and the
// wallet card of 85 x 55 mm (the square beside its caption lines).
enum class CardLayout { Sheet, Wallet };

// How a job lays its cards on sheets.
struct SheetOptions {
    QString stock = QStringLiteral("one"); // a CardStock's name
    CardLayout layout = CardLayout::Sheet;
    int start = 1;  // the first position used on the first sheet, from 1
    int copies = 1; // of each card, one after the other
    enum class Back {
        None,
        Duplex,   // each sheet followed by its back sheet, mirrored for long-edge duplex
        SameSide, // the practitioner's details under the square (sheet card only)
    };
    Back back = Back::None;
    PractitionerDetails practitioner; // what a back shows
};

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
    void writeCards(const CardSource &next, const SheetOptions &options, PrintTarget &target);

    // The same for cards known by their index, as a preview has them: every
    // page drawn by drawPage, so that the preview shows what is sent.
    using CardAt = std::function<CardTexts(int index)>;
    void writeCards(int cards, const CardAt &card, const SheetOptions &options,
                    PrintTarget &target);

    // The paper a job's pages have: a template stock's own paper with no
    // margins; for the other stocks the target's `paper`.
    static QPageLayout jobPage(const SheetOptions &options, const QPageLayout &paper);
    // How many pages (fronts and backs) `cards` cards take.
    static int pageCount(int cards, const SheetOptions &options, const QPageLayout &paper);
    // Draws one page (from 0) of the job, from the painter's origin, which is
    // the top left of jobPage()'s printable area, with PrintTarget's scales.
    void drawPage(QPainter &painter, int page, int cards, const CardAt &card,
                  const SheetOptions &options, const QPageLayout &paper, qreal scaleX,
                  qreal scaleY);

    CardPainter &painter() { return m_painter; }

private:
    CardPainter m_painter;
};
