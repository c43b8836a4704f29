#pragma once

#include <QFont>
#include <QRect>
#include <QRectF>
#include <QString>

// How a label that opts in draws a text too wide for it, so that nothing is
// cut off. The label may take the room's width, centred where it is; a text
// still too wide is drawn smaller, down to the minimum size, and then, when
// wrapping is allowed, on further lines below, within the room. A text that
// fits is drawn exactly as a label without a fit draws it.
class TextFit {
public:
    // room: where the text may go, in the label's parent's coordinates.
    // Without wrapping a text gets as small as it must; the minimum size is
    // where a wrapping one starts to wrap.
    TextFit(const QRect &room, int minimumPixelSize, bool wrap)
        : m_room(room), m_minimumPixelSize(minimumPixelSize), m_wrap(wrap)
    {
    }

    // The label's rectangle widened about its centre as far as the room
    // allows on both sides; never narrower than it was.
    QRect widened(const QRect &geometry) const;

    bool wraps() const { return m_wrap; }

    struct Drawing {
        QFont font;
        int flags = 0;
        QRectF rect; // in the label's own coordinates
    };

    // What to draw a text with in a label at geometry (parent coordinates),
    // given the label's font and text flags.
    Drawing layout(const QFont &font, int flags, const QString &text, const QRect &geometry) const;

private:
    QRect m_room;
    int m_minimumPixelSize = 1;
    bool m_wrap = false;
};
