#include "CardSheet.h"

#include <QLineF>
#include <QList>

#include <utility>

#include "CardGrid.h"

namespace {

// Cards on a full sheet: the gap between them, and the cut marks, which
// continue each edge outwards from a little beyond the corner, so that
// neighbouring cards' marks never meet in the gap.
constexpr qreal CardGapMm = 5.0;
constexpr qreal CutMarkOffsetMm = 0.5;
constexpr qreal CutMarkLengthMm = 1.5;
constexpr qreal CutMarkWidthMm = 0.1;

void addCutMarks(QList<QLineF> &marks, const QRectF &card, qreal pixelsPerMm)
{
    const qreal offset = CutMarkOffsetMm * pixelsPerMm;
    const qreal end = offset + CutMarkLengthMm * pixelsPerMm;
    for (const qreal x : {card.left(), card.right()}) {
        for (const qreal y : {card.top(), card.bottom()}) {
            // Outwards from this corner: left or right, up or down.
            const qreal dx = x == card.left() ? -1 : 1;
            const qreal dy = y == card.top() ? -1 : 1;
            marks.append(QLineF(QPointF(x + dx * offset, y), QPointF(x + dx * end, y)));
            marks.append(QLineF(QPointF(x, y + dy * offset), QPointF(x, y + dy * end)));
        }
    }
}

} // namespace

CardSheet::CardSource CardSheet::oneCard(CardTexts card)
{
    return [card = std::move(card), given = false]() mutable -> std::optional<CardTexts> {
        if (std::exchange(given, true))
            return std::nullopt;
        return card;
    };
}

void CardSheet::writeCards(const CardSource &next, CardsPerPage perPage, PrintTarget &target)
{
    std::optional<CardTexts> pending = next();
    if (!pending)
        return;
    // The job and the file go by the first card's name.
    target.setDocumentTitle(pending->documentTitle);
    QList<QLineF> marks;
    target.printPages([&](QPainter &painter, qreal scaleX, qreal scaleY) {
        if (perPage == CardsPerPage::One) {
            m_painter.draw(painter, *pending, scaleX, scaleY);
            pending = next();
            return pending.has_value();
        }
        const QSizeF card(CardPainter::CardPixels.width() * scaleX,
                          CardPainter::CardPixels.height() * scaleY);
        const qreal pixelsPerMm = scaleX * PrintTarget::ScreenDpi / 25.4;
        const QSizeF area(painter.device()->width(), painter.device()->height());
        const CardGrid grid =
            CardGrid::fit(area, card, CardGapMm * pixelsPerMm,
                          (CutMarkOffsetMm + CutMarkLengthMm + CutMarkWidthMm) * pixelsPerMm);
        const QTransform device = painter.worldTransform();
        marks.clear();
        for (int i = 0; i < grid.perPage() && pending; ++i) {
            const QPointF at = grid.cardAt(i);
            painter.setWorldTransform(QTransform(scaleX, 0, 0, scaleY, at.x(), at.y()) * device);
            m_painter.draw(painter, *pending);
            addCutMarks(marks, QRectF(at, card), pixelsPerMm);
            pending = next();
        }
        // The page's marks in one go, in the device's units.
        painter.setWorldTransform(device);
        painter.setPen(QPen(Qt::black, CutMarkWidthMm * pixelsPerMm, Qt::SolidLine, Qt::FlatCap));
        painter.drawLines(marks);
        return pending.has_value();
    });
}

void CardSheet::writeCards(const CardSource &next, const SheetOptions &options, PrintTarget &target)
{
    const CardStock *stock = findCardStock(options.stock);
    writeCards(next,
               stock && stock->kind == CardStock::Kind::OnePerPage ? CardsPerPage::One
                                                                   : CardsPerPage::Fit,
               target);
}

// Placeholders: one card a page until the stocks' geometry is drawn.
void CardSheet::writeCards(int cards, const CardAt &card, const SheetOptions &options,
                           PrintTarget &target)
{
    if (cards <= 0)
        return;
    const QPageLayout paper = target.jobPage().value_or(QPageLayout());
    target.setDocumentTitle(card(0).documentTitle);
    int page = 0;
    const int pages = pageCount(cards, options, paper);
    target.printPages([&](QPainter &painter, qreal scaleX, qreal scaleY) {
        drawPage(painter, page, cards, card, options, paper, scaleX, scaleY);
        return ++page < pages;
    });
}

QPageLayout CardSheet::jobPage(const SheetOptions &, const QPageLayout &paper)
{
    return paper;
}

int CardSheet::pageCount(int cards, const SheetOptions &options, const QPageLayout &)
{
    return cards * options.copies;
}

void CardSheet::drawPage(QPainter &painter, int page, int, const CardAt &card,
                         const SheetOptions &options, const QPageLayout &, qreal scaleX,
                         qreal scaleY)
{
    m_painter.draw(painter, card(page / options.copies), scaleX, scaleY);
}
