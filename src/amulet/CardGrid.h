#pragma once

#include <QPointF>
#include <QSizeF>

// Where whole cards go on the printable area of a page, in the page's own
// units: a grid of columns and rows, cards a gap apart, centred, with room
// around the grid for the cut marks. At least one card, also when none fits.
struct CardGrid {
    int columns = 1;
    int rows = 1;
    QPointF origin; // the first card's top left, from the area's top left
    QSizeF step;    // from one card to the next: its size and the gap

    int perPage() const { return columns * rows; }
    // Cards fill a page row by row.
    QPointF cardAt(int index) const
    {
        return origin +
               QPointF((index % columns) * step.width(), (index / columns) * step.height());
    }

    static CardGrid fit(const QSizeF &area, const QSizeF &card, qreal gap, qreal markReach);
};
