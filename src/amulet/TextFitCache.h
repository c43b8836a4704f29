#pragma once

#include <QFont>
#include <QHash>
#include <QPointF>
#include <QRect>
#include <QString>

#include "TextFit.h"

// Remembers how texts were fitted, so that a text drawn again in the same
// place with the same font is not measured again. A fit depends on the text,
// the font, the text flags, the label's rectangle and the fit's own room and
// rules, and on nothing else: fits are measured in the sheet's pixels, not on
// the device, so one fit serves the screen, a PDF file and a picture alike.
// A few hundred places and texts are kept; when more come the cache starts
// afresh.
class TextFitCache {
public:
    explicit TextFitCache(qsizetype capacity = 1024) : m_capacity(capacity) {}

    struct Fitted {
        TextFit::Drawing drawing;
        // A text of plain ASCII characters on one line can be drawn from
        // its baseline's start (in the label's coordinates), which spares
        // laying it out again: the place drawing.rect and its flags give it.
        bool fromBaseline = false;
        QPointF baseline;
    };

    // The fit's layout of the text (TextFit::layout), measured on first use.
    // The reference holds until the next call.
    const Fitted &layout(const TextFit &fit, const QFont &font, int flags, const QString &text,
                         const QRect &geometry);

    qsizetype size() const { return m_fits.size(); }

private:
    struct Key {
        TextFit fit;
        QFont font;
        int flags = 0;
        QString text;
        QRect geometry;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed);

    QHash<Key, Fitted> m_fits;
    qsizetype m_capacity = 0;
};
