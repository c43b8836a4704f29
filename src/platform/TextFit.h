#pragma once

#include <QFont>
#include <QHashFunctions>
#include <QRect>
#include <QRectF>
#include <QString>

// How a label that opts in draws a text too wide for it, so that nothing is
// cut off. The label may take the room's width, centred where it is; a text
// still too wide is drawn smaller, down to the minimum size, and then, when
// wrapping is allowed, on further lines within the room. What does not fit
// even then ends with "…" after the last whole word that does.
//
// A fit from the top starts at the label's top and wraps downwards; a text
// that fits is drawn exactly as a label without a fit draws it. A centred fit
// takes the room's whole height and centres the text in it: one line by its
// ink, so that figures sit in the middle whatever their font's spacing, and
// wrapped lines as a block.
class TextFit {
public:
    enum class Placement { FromTop, Centred };

    // room: where the text may go, in the label's parent's coordinates.
    // Without wrapping a text gets as small as it must, down to the minimum
    // size; a wrapping one starts to wrap there.
    TextFit(const QRect &room, int minimumPixelSize, bool wrap,
            Placement placement = Placement::FromTop)
        : m_room(room), m_minimumPixelSize(minimumPixelSize), m_wrap(wrap), m_placement(placement)
    {
    }

    // The label's rectangle widened about its centre as far as the room
    // allows on both sides, never narrower than it was; a centred fit also
    // takes the room's height.
    QRect widened(const QRect &geometry) const;

    // Whether the label grows downwards with a wrapped text.
    bool grows() const { return m_wrap && m_placement == Placement::FromTop; }

    struct Drawing {
        QFont font;
        int flags = 0;
        QRectF rect;  // in the label's own coordinates
        QString text; // the label's text, or its start and "…"
    };

    // What to draw a text with in a label at geometry (parent coordinates),
    // given the label's font and text flags.
    Drawing layout(const QFont &font, int flags, const QString &text, const QRect &geometry) const;

    // Two fits with the same room and rules lay out every text alike.
    friend bool operator==(const TextFit &, const TextFit &) = default;
    friend size_t qHash(const TextFit &fit, size_t seed = 0)
    {
        return qHashMulti(seed, fit.m_room.left(), fit.m_room.top(), fit.m_room.width(),
                          fit.m_room.height(), fit.m_minimumPixelSize, fit.m_wrap,
                          int(fit.m_placement));
    }

private:
    Drawing wrapped(const QFont &font, int flags, const QString &text, const QRect &geometry) const;
    Drawing centredLine(const QFont &font, int flags, const QString &text,
                        const QRect &geometry) const;

    QRect m_room;
    int m_minimumPixelSize = 1;
    bool m_wrap = false;
    Placement m_placement = Placement::FromTop;
};
