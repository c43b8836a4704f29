#pragma once

#include <QPainter>
#include <QSizeF>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "CardBack.h"
#include "CardPainter.h"
#include "CardStock.h"
#include "CardTexts.h"
#include "PrintTarget.h"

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

// Cards as pages, without any window, on a card stock: one card on a page at
// the top left of the printable area, as many whole cards as the area holds
// (5 mm apart), or the positions of a stock's own sheet. Sheets of more than
// one card get cut marks outside the block of cards, in line with the edges
// of the cards printed. The print sheet, the print dialog and the command
// line send their cards through it, drawn by its card painter.
class CardSheet {
public:
    // One card per page or as many as fit: the stocks "one" and "fit".
    enum class CardsPerPage { One, Fit };
    // The cards of a job, one per call; none when there are no more.
    using CardSource = std::function<std::optional<CardTexts>()>;
    // One card, then none.
    static CardSource oneCard(CardTexts card);

    // Draws the cards as one job on the target, titled by the first card;
    // nothing at all when the source has no card. The source may throw to end
    // the job (a file is then not left behind).
    // The stocks "one" and "fit" with the other options as they start.
    static SheetOptions optionsFor(CardsPerPage perPage);
    void writeCards(const CardSource &next, CardsPerPage perPage, PrintTarget &target);
    void writeCards(const CardSource &next, const SheetOptions &options, PrintTarget &target);

    // The same for cards known by their index, as a preview has them: every
    // page drawn by drawPage, so that the preview shows what is sent. The
    // caller says whether a printer is asked for two-sided backs
    // (PrintTarget::setAlternateBacks): a user may print the backs as pages
    // of their own.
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

    // Cut marks are hairlines this wide (0.28 pt), and stop this far short of
    // the block of cards.
    static constexpr qreal CutMarkWidthMm = 0.1;
    static constexpr qreal CutMarkClearanceMm = 1.0;
    // A card's strip for the practitioner's details on the card's own side.
    static constexpr qreal SameSideStripMm = 16.0;

    // Where a job's cards lie on each sheet, in millimetres from the painter's
    // origin; `areaMm` is the printable area's size for the stocks without
    // a geometry of their own.
    struct Geometry {
        CardStock::Kind kind = CardStock::Kind::OnePerPage;
        int perSheet = 1;
        QSizeF areaMm;   // the paper, or the printable area, from the origin
        QSizeF cardMm;   // every card's cut size
        QPointF firstMm; // the first card's top left
        QSizeF pitchMm;  // from one card to the next
        int columns = 1;
        bool marks = false;

        QRectF cardRectMm(int position) const
        {
            return {firstMm.x() + (position % columns) * pitchMm.width(),
                    firstMm.y() + (position / columns) * pitchMm.height(), cardMm.width(),
                    cardMm.height()};
        }
        // Where a card's back lies on the back sheet, for long-edge duplex.
        QRectF backRectMm(int position) const
        {
            const QRectF front = cardRectMm(position);
            return {areaMm.width() - front.right(), front.top(), front.width(), front.height()};
        }
    };
    static Geometry geometry(const SheetOptions &options, const QSizeF &areaMm);

private:
    // A position on a sheet and the card printed there.
    using Placed = std::vector<std::pair<int, const CardTexts *>>;
    void drawFront(QPainter &painter, const Placed &cards, const Geometry &geometry,
                   const SheetOptions &options, qreal scaleX, qreal scaleY);
    void drawBack(QPainter &painter, const Placed &cards, const Geometry &geometry,
                  const SheetOptions &options, qreal scaleX, qreal scaleY);
    void drawIndexedPage(QPainter &painter, int page, int cards, const CardAt &card,
                         const SheetOptions &options, const Geometry &geometry, qreal scaleX,
                         qreal scaleY);

    CardPainter m_painter;
};
