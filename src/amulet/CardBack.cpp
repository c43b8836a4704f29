#include "CardBack.h"

#include <utility>

BackPainter::BackPainter(PractitionerDetails details) : m_details(std::move(details)) {}

void BackPainter::draw(QPainter &painter, const QRectF &card, qreal pixelsPerMm) const
{
    const qreal margin = 3 * pixelsPerMm;
    painter.drawText(card.adjusted(margin, margin, -margin, -margin), Qt::AlignCenter,
                     m_details.name + QLatin1Char('\n') + m_details.contact);
}
