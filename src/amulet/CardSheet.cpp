/*
 * Turns a job's options into a grid in millimetres and paints each page of cards, their backs and
 * their cut marks from it. Two routes lead to the painting: one pulls cards from a source and
 * carries its state from page to page, the other works out from a page's index alone which cards
 * lie on it. Both take their measures from geometry() and end in drawFront() or drawBack(), which
 * scale millimetres to the device. Placed holds only pointers to card texts, so the vector that
 * owns the texts must stay alive and unmoved until the page is drawn, and for pulled cards until
 * the back is drawn too.
 */
#include "CardSheet.h"

#include <QLineF>
#include <QList>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>

#include "CardGrid.h"

namespace {

// Cards on a sheet as many as fit: the gap between them, and the room kept
// around the block for its cut marks.
constexpr qreal CardGapMm = 5.0;
constexpr qreal FitMarkRoomMm = 3.0;

// Sheet pixels per millimetre. The scales handed to the drawing code are device pixels per sheet
// pixel, so scale * MmPixels is device pixels per millimetre.
constexpr qreal MmPixels = PrintTarget::ScreenDpi / 25.4;

QTransform mmToDevice(qreal scaleX, qreal scaleY)
{
    return QTransform::fromScale(scaleX * MmPixels, scaleY * MmPixels);
}

// The first position a job uses on its first sheet, from 0.
int firstPosition(const SheetOptions &options, int perSheet)
{
    // A start outside the sheet is moved to its nearest position: with 10 a sheet, 0 becomes
    // position 0 and 12 becomes position 9. perSheet must be at least 1, or std::clamp has no
    // valid range.
    return std::clamp(options.start, 1, perSheet) - 1;
}

// At least 1, because drawIndexedPage() divides by it and writeCards() counts down from it to
// exactly 0.
int copiesOf(const SheetOptions &options)
{
    return std::max(1, options.copies);
}

bool duplex(const SheetOptions &options)
{
    return options.back == SheetOptions::Back::Duplex;
}

// An unknown name falls back to the first stock, one card per page. The reference stays valid
// because the list of stocks is static.
const CardStock &stockOf(const SheetOptions &options)
{
    const CardStock *stock = findCardStock(options.stock);
    return stock ? *stock : cardStocks().front();
}

// The pages, fronts and backs, that the cards take from the start position on.
int pagesFor(int cards, const SheetOptions &options, int perSheet)
{
    // Positions skipped at the start count as taken. With 10 a sheet, start 4 and 5 cards of 2
    // copies, 3 + 10 = 13 are taken, which rounds up to 2 sheets, or 4 pages with duplex backs.
    const int taken = firstPosition(options, perSheet) + cards * copiesOf(options);
    return (taken + perSheet - 1) / perSheet * (duplex(options) ? 2 : 1);
}

// Each distinct edge once, in order; cards without gutters share theirs.
std::vector<qreal> distinctEdges(std::vector<qreal> edges)
{
    // Sorting brings equal edges together, so comparing with the last one kept is enough. The
    // tolerance of 0.01 mm absorbs rounding in edges computed by different routes, such as one
    // card's right and the next one's left.
    std::sort(edges.begin(), edges.end());
    std::vector<qreal> distinct;
    for (const qreal edge : edges)
        if (distinct.empty() || edge - distinct.back() > 0.01)
            distinct.push_back(edge);
    return distinct;
}

} // namespace

CardSheet::CardSource CardSheet::oneCard(CardTexts card)
{
    // The flag lives inside the lambda, hence mutable; the card is copied out on the first call,
    // and every later call returns nothing.
    return [card = std::move(card), given = false]() mutable -> std::optional<CardTexts> {
        if (std::exchange(given, true))
            return std::nullopt;
        return card;
    };
}

// A template ignores `areaMm` and uses its own paper; the other kinds lay their cards in the area
// given. For one card per page the defaults of Geometry stand: position 0 at the origin, one
// column, one a sheet.
CardSheet::Geometry CardSheet::geometry(const SheetOptions &options, const QSizeF &areaMm)
{
    const CardStock &stock = stockOf(options);
    Geometry geometry;
    geometry.kind = stock.kind;
    switch (stock.kind) {
    case CardStock::Kind::Template:
        geometry.areaMm = stock.paperMm();
        geometry.cardMm = stock.cardMm;
        geometry.firstMm = QPointF(stock.leftMm, stock.topMm);
        geometry.pitchMm = QSizeF(stock.pitchXMm, stock.pitchYMm);
        geometry.columns = stock.columns;
        geometry.perSheet = stock.perSheet();
        break;
    case CardStock::Kind::OnePerPage:
        geometry.areaMm = areaMm;
        // The sheet layout takes the full 213 x 272 pixels here, turned into millimetres, since
        // drawFront() draws it unscaled rather than fitted into a cut rectangle.
        geometry.cardMm = options.layout == CardLayout::Sheet
                              ? QSizeF(CardPainter::CardPixels) / MmPixels
                              : CardPainter::naturalCardMm(options.layout);
        geometry.pitchMm = geometry.cardMm;
        break;
    case CardStock::Kind::Fit: {
        geometry.areaMm = areaMm;
        geometry.cardMm = CardPainter::naturalCardMm(options.layout);
        const CardGrid grid = CardGrid::fit(areaMm, geometry.cardMm, CardGapMm, FitMarkRoomMm);
        geometry.firstMm = grid.origin;
        geometry.pitchMm = grid.step;
        geometry.columns = grid.columns;
        geometry.perSheet = grid.perPage();
        break;
    }
    }
    // Also false for the fit stock when its area holds just one card.
    geometry.marks = geometry.perSheet > 1;
    return geometry;
}

// Draws the cards first, collecting their edges on the way, then the marks for those edges. The
// painter gets its transform back, but keeps the pen of the marks.
void CardSheet::drawFront(QPainter &painter, const Placed &cards, const Geometry &geometry,
                          const SheetOptions &options, qreal scaleX, qreal scaleY)
{
    const QTransform toDevice = mmToDevice(scaleX, scaleY);
    const bool sameSide = options.back == SheetOptions::Back::SameSide;
    const qreal strip = sameSide ? SameSideStripMm : 0;
    std::optional<BackPainter> back;
    if (sameSide)
        back.emplace(options.practitioner);
    std::vector<qreal> columnEdges, rowEdges;
    for (const auto &[position, card] : cards) {
        const QRectF cut = geometry.cardRectMm(position);
        if (geometry.kind == CardStock::Kind::OnePerPage && options.layout == CardLayout::Sheet) {
            // The page Print makes, at the top left of the printable area.
            m_painter.draw(painter, *card, scaleX, scaleY);
        } else {
            m_painter.drawCard(painter, *card, options.layout, cut, toDevice, strip);
        }
        // Drawn after the card, whose white paper would otherwise cover the details.
        if (back) {
            const QRectF stripMm(cut.left(), cut.bottom() - strip, cut.width(), strip);
            back->draw(painter, toDevice.mapRect(stripMm), scaleX * MmPixels);
        }
        columnEdges.insert(columnEdges.end(), {cut.left(), cut.right()});
        rowEdges.insert(rowEdges.end(), {cut.top(), cut.bottom()});
    }
    if (!geometry.marks || cards.empty())
        return;

    // Marks in line with the edges of the cards printed, from the block of
    // all the sheet's positions out to the edges of the paper (or of the
    // printable area), so that a cutter lines up on them; none between
    // cards, none for a position left empty.
    const QRectF block = geometry.cardRectMm(0).united(geometry.cardRectMm(geometry.perSheet - 1));
    const qreal clear = CutMarkClearanceMm;
    const QSizeF area = geometry.areaMm;
    QList<QLineF> marks;
    const auto add = [&](QPointF from, QPointF to) {
        // Drops marks too short to be of use where the block lies close to the paper's edge.
        if (QLineF(from, to).length() > 0.5)
            marks.append(QLineF(from, to));
    };
    for (const qreal x : distinctEdges(std::move(columnEdges))) {
        add(QPointF(x, 0), QPointF(x, block.top() - clear));
        add(QPointF(x, block.bottom() + clear), QPointF(x, area.height()));
    }
    for (const qreal y : distinctEdges(std::move(rowEdges))) {
        add(QPointF(0, y), QPointF(block.left() - clear, y));
        add(QPointF(block.right() + clear, y), QPointF(area.width(), y));
    }
    const QTransform device = painter.worldTransform();
    // Qt applies the left factor first: millimetres to device, then whatever transform the painter
    // had. The pen's width is scaled too, so it is given in millimetres.
    painter.setWorldTransform(toDevice * device);
    painter.setPen(QPen(Qt::black, CutMarkWidthMm, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(marks);
    painter.setWorldTransform(device);
}

// Takes the same positions as the front and mirrors each across the paper's width. On Letter,
// 215.9 mm wide, a front from 19.05 to 107.95 mm gets its back from 107.95 to 196.85 mm.
void CardSheet::drawBack(QPainter &painter, const Placed &cards, const Geometry &geometry,
                         const SheetOptions &options, qreal scaleX, qreal scaleY)
{
    const QTransform toDevice = mmToDevice(scaleX, scaleY);
    const BackPainter back(options.practitioner);
    for (const auto &placed : cards) {
        const QRectF card = toDevice.mapRect(geometry.backRectMm(placed.first));
        painter.fillRect(card, Qt::white);
        back.draw(painter, card, scaleX * MmPixels);
    }
}

SheetOptions CardSheet::optionsFor(CardsPerPage perPage)
{
    SheetOptions options;
    options.stock = perPage == CardsPerPage::One ? QStringLiteral("one") : QStringLiteral("fit");
    return options;
}

void CardSheet::writeCards(const CardSource &next, CardsPerPage perPage, PrintTarget &target)
{
    writeCards(next, optionsFor(perPage), target);
}

// Keeps one card read ahead in `pending`, so that an empty source starts no job and each page
// knows whether another must follow.
void CardSheet::writeCards(const CardSource &next, const SheetOptions &options, PrintTarget &target)
{
    std::optional<CardTexts> pending = next();
    if (!pending)
        return;
    // The job and the file go by the first card's name.
    target.setDocumentTitle(pending->documentTitle);
    // The default layout is never used, as jobPage() ignores its paper for a template.
    if (stockOf(options).kind == CardStock::Kind::Template)
        target.setJobPage(jobPage(options, QPageLayout()));
    target.setAlternateBacks(duplex(options));

    std::optional<Geometry> sheet;
    int copiesLeft = copiesOf(options);
    bool firstSheet = true;
    bool backFollows = false;
    // The cards of the sheet being drawn, kept for its back.
    std::vector<std::pair<int, CardTexts>> cards;
    Placed placed;
    target.printPages([&](QPainter &painter, qreal scaleX, qreal scaleY) {
        // The area is known only once there is a painter, so the geometry is worked out on the
        // first page and kept for the rest.
        if (!sheet) {
            const QSizeF area(painter.device()->width() / (scaleX * MmPixels),
                              painter.device()->height() / (scaleY * MmPixels));
            sheet = geometry(options, area);
        }
        // The back reuses `placed` from the front just drawn; the cards are cleared only when the
        // next front begins.
        if (backFollows) {
            drawBack(painter, placed, *sheet, options, scaleX, scaleY);
            backFollows = false;
            return pending.has_value();
        }
        cards.clear();
        for (int position = firstSheet ? firstPosition(options, sheet->perSheet) : 0;
             position < sheet->perSheet && pending; ++position) {
            cards.emplace_back(position, *pending);
            // The source is asked again only after a card's last copy. The count carries over to
            // the next sheet: 3 copies of A, then B, at 2 a sheet, give A A and then A B.
            if (--copiesLeft == 0) {
                pending = next();
                copiesLeft = copiesOf(options);
            }
        }
        firstSheet = false;
        // Pointers are taken only once `cards` is complete, because growing the vector could move
        // its texts.
        placed.clear();
        for (const auto &[position, card] : cards)
            placed.emplace_back(position, &card);
        drawFront(painter, placed, *sheet, options, scaleX, scaleY);
        backFollows = duplex(options);
        return backFollows || pending.has_value();
    });
}

// Needs no state but the page number, since drawIndexedPage() finds the cards of a page by itself.
// The first card is also asked for once ahead of the pages, for the title.
void CardSheet::writeCards(int cards, const CardAt &card, const SheetOptions &options,
                           PrintTarget &target)
{
    if (cards <= 0)
        return;
    target.setDocumentTitle(card(0).documentTitle);
    if (stockOf(options).kind == CardStock::Kind::Template)
        target.setJobPage(jobPage(options, QPageLayout()));
    int page = 0;
    int pages = 0;
    std::optional<Geometry> sheet;
    // A job page set by the caller (a preview's) is the area drawPage lays
    // the cards on; the device's size, in whole pixels, could differ from it
    // by a fraction of a pixel and move a centred grid.
    const std::optional<QPageLayout> askedPage = target.jobPage();
    target.printPages([&](QPainter &painter, qreal scaleX, qreal scaleY) {
        if (!sheet) {
            const QSizeF area = askedPage
                                    ? askedPage->paintRect(QPageLayout::Millimeter).size()
                                    : QSizeF(painter.device()->width() / (scaleX * MmPixels),
                                             painter.device()->height() / (scaleY * MmPixels));
            sheet = geometry(options, area);
            pages = pagesFor(cards, options, sheet->perSheet);
        }
        drawIndexedPage(painter, page, cards, card, options, *sheet, scaleX, scaleY);
        return ++page < pages;
    });
}

// Without margins the printable area is the whole paper, which is what a template's offsets are
// measured from.
QPageLayout CardSheet::jobPage(const SheetOptions &options, const QPageLayout &paper)
{
    const CardStock &stock = stockOf(options);
    if (stock.kind != CardStock::Kind::Template)
        return paper;
    return QPageLayout(QPageSize(stock.paper), stock.orientation, QMarginsF(),
                       QPageLayout::Millimeter);
}

// Uses the same area as drawPage(), so the count agrees with the pages drawn for the same options
// and paper.
int CardSheet::pageCount(int cards, const SheetOptions &options, const QPageLayout &paper)
{
    if (cards <= 0)
        return 0;
    const Geometry sheet =
        geometry(options, jobPage(options, paper).paintRect(QPageLayout::Millimeter).size());
    return pagesFor(cards, options, sheet.perSheet);
}

// Works out the geometry anew on each call, so pages can be drawn in any order.
void CardSheet::drawPage(QPainter &painter, int page, int cards, const CardAt &card,
                         const SheetOptions &options, const QPageLayout &paper, qreal scaleX,
                         qreal scaleY)
{
    const Geometry sheet =
        geometry(options, jobPage(options, paper).paintRect(QPageLayout::Millimeter).size());
    drawIndexedPage(painter, page, cards, card, options, sheet, scaleX, scaleY);
}

void CardSheet::drawIndexedPage(QPainter &painter, int page, int cards, const CardAt &card,
                                const SheetOptions &options, const Geometry &geometry, qreal scaleX,
                                qreal scaleY)
{
    // With duplex, even pages are fronts and odd ones backs: page 3 is the back of sheet 1.
    const bool back = duplex(options) && page % 2 == 1;
    const int sheet = duplex(options) ? page / 2 : page;
    const int copies = copiesOf(options);
    const int first = firstPosition(options, geometry.perSheet);
    // The same card is asked for once for all its copies on the sheet.
    std::vector<std::pair<int, CardTexts>> texts;
    Placed placed;
    // Keeps the pointers in `placed` valid: at most one text is added per position, so the vector
    // never grows past this and never moves its texts.
    texts.reserve(std::size_t(geometry.perSheet));
    for (int position = 0; position < geometry.perSheet; ++position) {
        // The slot counts copies through the whole job; negative ones lie before the start, and
        // those past the last copy stay empty. With 10 a sheet, start 4 and 2 copies, position 5
        // of the first sheet is slot 2, card 1, and position 0 of the next is slot 7, card 3. The
        // wide type keeps the products from overflowing an int.
        const long long slot = (long long)sheet * geometry.perSheet + position - first;
        if (slot < 0 || slot >= (long long)cards * copies)
            continue;
        const int index = int(slot / copies);
        if (texts.empty() || texts.back().first != index)
            texts.emplace_back(index, card(index));
        placed.emplace_back(position, &texts.back().second);
    }
    if (back)
        drawBack(painter, placed, geometry, options, scaleX, scaleY);
    else
        drawFront(painter, placed, geometry, options, scaleX, scaleY);
}
