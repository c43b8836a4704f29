#include "BevelPanel.h"

#include <QPainter>

namespace {

// One-pixel bevel: light on the top and left, dark on the bottom and right for
// a raised edge, the other way round for a lowered one.
void drawBevel(QPainter &painter, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

BevelPanel::BevelPanel(int bandWidth, QWidget *parent)
    : ClickableWidget(parent), m_bandWidth(bandWidth)
{
}

void BevelPanel::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void BevelPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colors = palette();
    painter.fillRect(rect(), colors.color(QPalette::Button));
    const QRect outer = rect();
    drawBevel(painter, outer, colors.color(QPalette::Light), colors.color(QPalette::Dark));
    const int inset = 1 + m_bandWidth;
    const QRect inner = outer.adjusted(inset, inset, -inset, -inset);
    drawBevel(painter, inner, colors.color(QPalette::Dark), colors.color(QPalette::Light));
    if (!m_caption.isEmpty()) {
        painter.setPen(colors.color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
                         m_caption);
    }
}
