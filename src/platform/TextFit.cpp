#include "TextFit.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <algorithm>
#include <climits>

namespace {

QFont sized(const QFont &font, int pixelSize)
{
    QFont result = font;
    result.setPixelSize(pixelSize);
    return result;
}

// The middle of the capitals (and of lining figures) below the top of the
// text rectangle, so a smaller text keeps the line a full-size one sits on.
qreal capMiddle(const QFont &font)
{
    const QFontMetricsF metrics(font);
    return metrics.ascent() - metrics.capHeight() / 2;
}

} // namespace

QRect TextFit::widened(const QRect &geometry) const
{
    // Both sides move out by the same amount, so the centre stays put.
    const int leftRoom = geometry.left() - m_room.left();
    const int rightRoom = m_room.right() - geometry.right();
    const int grow = std::max(0, std::min(leftRoom, rightRoom));
    return geometry.adjusted(-grow, 0, grow, 0);
}

TextFit::Drawing TextFit::layout(const QFont &font, int flags, const QString &text,
                                 const QRect &geometry) const
{
    const QRectF label(0, 0, geometry.width(), geometry.height());
    const qreal width = geometry.width();
    const auto fitsOnOneLine = [&](const QFont &candidate) {
        return QFontMetricsF(candidate).size(flags, text).width() <= width;
    };
    if (text.isEmpty() || fitsOnOneLine(font))
        return {font, flags, label};

    const int fullSize = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    const int floor = m_wrap ? std::min(m_minimumPixelSize, fullSize) : 1;
    for (int size = fullSize - 1; size >= floor; --size) {
        const QFont smaller = sized(font, size);
        if (fitsOnOneLine(smaller)) {
            const qreal down = capMiddle(font) - capMiddle(smaller);
            return {smaller, flags, label.translated(0, down)};
        }
    }
    if (!m_wrap)
        return {sized(font, floor), flags, label};

    // Wrapped at word boundaries; a word too long for a line makes the text
    // smaller still.
    const int wrapping = (flags & ~Qt::TextSingleLine) | Qt::TextWordWrap;
    const qreal height = m_room.bottom() + 1 - geometry.top();
    for (int size = floor; size >= 1; --size) {
        const QFont smaller = sized(font, size);
        const QRectF needed = QFontMetricsF(smaller).boundingRect(
            QRectF(0, 0, width, qreal(INT_MAX)), wrapping, text);
        if ((needed.width() <= width && needed.height() <= height) || size == 1)
            return {smaller, wrapping,
                    QRectF(0, 0, width, std::max(label.height(), needed.height()))};
    }
    return {font, flags, label};
}
