/*
 * Fits cards along the width and the height separately, then centres the block; cardAt() places
 * each card from the origin and step stored here.
 */
#include "CardGrid.h"

#include <QtMath>

#include <algorithm>

namespace {

// The last card needs no gap after it, hence the added gap: area 190, card 85, gap 5 and reach 5
// give 185 / 90, so 2.
int cardsAlong(qreal area, qreal card, qreal gap, qreal markReach)
{
    return std::max(1, int(qFloor((area - 2 * markReach + gap) / (card + gap))));
}

qreal centred(qreal area, int count, qreal card, qreal gap)
{
    // A card larger than the area starts at its edge, not before it.
    return std::max<qreal>(0, (area - (count * card + (count - 1) * gap)) / 2);
}

} // namespace

CardGrid CardGrid::fit(const QSizeF &area, const QSizeF &card, qreal gap, qreal markReach)
{
    CardGrid grid;
    grid.columns = cardsAlong(area.width(), card.width(), gap, markReach);
    grid.rows = cardsAlong(area.height(), card.height(), gap, markReach);
    grid.origin = QPointF(centred(area.width(), grid.columns, card.width(), gap),
                          centred(area.height(), grid.rows, card.height(), gap));
    grid.step = QSizeF(card.width() + gap, card.height() + gap);
    return grid;
}
