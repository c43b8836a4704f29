#include "TextFit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QList>

#include <algorithm>
#include <climits>

namespace {

const QChar Ellipsis(0x2026);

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

// The last index for which fits(index) holds, searching first..last with fits
// true at the low end; first - 1 when it holds nowhere.
template <typename Fits> qsizetype lastFitting(qsizetype first, qsizetype last, Fits fits)
{
    qsizetype found = first - 1;
    while (first <= last) {
        const qsizetype middle = first + (last - first) / 2;
        if (fits(middle)) {
            found = middle;
            first = middle + 1;
        } else {
            last = middle - 1;
        }
    }
    return found;
}

} // namespace

QRect TextFit::widened(const QRect &geometry) const
{
    // Both sides move out by the same amount, so the centre stays put.
    const int leftRoom = geometry.left() - m_room.left();
    const int rightRoom = m_room.right() - geometry.right();
    const int grow = std::max(0, std::min(leftRoom, rightRoom));
    QRect result = geometry.adjusted(-grow, 0, grow, 0);
    if (m_placement == Placement::Centred) {
        result.setTop(std::min(m_room.top(), geometry.top()));
        result.setBottom(std::max(m_room.bottom(), geometry.bottom()));
    }
    return result;
}

TextFit::Drawing TextFit::centredLine(const QFont &font, int flags, const QString &text,
                                      const QRect &geometry) const
{
    // The ink's middle on the label's middle: the baseline goes where that
    // puts it, and the text rectangle starts one ascent above the baseline.
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(text);
    const qreal baseline = geometry.height() / 2.0 - (ink.top() + ink.bottom()) / 2;
    return {font, flags, QRectF(0, baseline - metrics.ascent(), geometry.width(), metrics.height()),
            text};
}

TextFit::Drawing TextFit::layout(const QFont &font, int flags, const QString &text,
                                 const QRect &geometry) const
{
    const QRectF label(0, 0, geometry.width(), geometry.height());
    const qreal width = geometry.width();
    const auto fitsOnOneLine = [&](const QFont &candidate) {
        return QFontMetricsF(candidate).size(flags, text).width() <= width;
    };
    const bool centred = m_placement == Placement::Centred;
    if (text.isEmpty() || fitsOnOneLine(font))
        return centred ? centredLine(font, flags, text, geometry)
                       : Drawing{font, flags, label, text};

    const int fullSize = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    const int floor = std::min(m_minimumPixelSize, fullSize);
    for (int size = fullSize - 1; size >= floor; --size) {
        const QFont smaller = sized(font, size);
        if (fitsOnOneLine(smaller)) {
            if (centred)
                return centredLine(smaller, flags, text, geometry);
            const qreal down = capMiddle(font) - capMiddle(smaller);
            return {smaller, flags, label.translated(0, down), text};
        }
    }
    if (!m_wrap)
        return centred ? centredLine(sized(font, floor), flags, text, geometry)
                       : Drawing{sized(font, floor), flags, label, text};
    return wrapped(sized(font, floor), flags, text, geometry);
}

// Lines at the minimum size, broken between words; a word longer than a line
// is broken where it must. What still does not fit ends with "…" after the
// last whole word that does, or within the first word when none does.
TextFit::Drawing TextFit::wrapped(const QFont &font, int flags, const QString &text,
                                  const QRect &geometry) const
{
    const QFontMetricsF metrics(font);
    const qreal width = geometry.width();
    const qreal height = m_placement == Placement::Centred
                             ? qreal(geometry.height())
                             : qreal(m_room.bottom() + 1 - geometry.top());
    const int lines = flags & ~Qt::TextSingleLine;
    const auto needed = [&](const QString &candidate, int candidateFlags) {
        return metrics.boundingRect(QRectF(0, 0, width, qreal(INT_MAX)), candidateFlags, candidate);
    };
    const auto fits = [&](const QRectF &rect) {
        return rect.width() <= width && rect.height() <= height;
    };

    int wrapping = lines | Qt::TextWordWrap;
    QRectF rect = needed(text, wrapping);
    if (rect.width() > width) {
        wrapping = lines | Qt::TextWrapAnywhere;
        rect = needed(text, wrapping);
    }
    QString shown = text;
    if (!fits(rect)) {
        // Cut after whole words: the places where a blank follows a word.
        QList<qsizetype> wordEnds;
        for (qsizetype i = 1; i < text.size(); ++i) {
            if (text.at(i).isSpace() && !text.at(i - 1).isSpace())
                wordEnds << i;
        }
        const auto cutAt = [&](qsizetype length) { return text.left(length) + Ellipsis; };
        const qsizetype word = lastFitting(0, wordEnds.size() - 1, [&](qsizetype i) {
            return fits(needed(cutAt(wordEnds.at(i)), wrapping));
        });
        qsizetype length = word >= 0 ? wordEnds.at(word) : 0;
        if (word < 0) {
            wrapping = lines | Qt::TextWrapAnywhere;
            length = lastFitting(1, text.size() - 1, [&](qsizetype characters) {
                return fits(needed(cutAt(characters), wrapping));
            });
        }
        shown = cutAt(std::max<qsizetype>(length, 0));
        rect = needed(shown, wrapping);
    }
    if (m_placement == Placement::Centred)
        return {font, wrapping,
                QRectF(0, (geometry.height() - rect.height()) / 2, width, rect.height()), shown};
    return {font, wrapping, QRectF(0, 0, width, std::max(qreal(geometry.height()), rect.height())),
            shown};
}
