/*
 * Looks a text's layout up by everything it depends on and measures it only on a miss. While
 * storing a new layout it also works out whether the text can be drawn straight from a baseline
 * point.
 */
#include "TextFitCache.h"

#include <QFontMetricsF>

#include <utility>

// Hashes only fields that the defaulted equality also compares, so equal keys get equal hashes.
size_t qHash(const TextFitCache::Key &key, size_t seed)
{
    return qHashMulti(seed, key.fit, key.font, key.flags, key.text, key.geometry.left(),
                      key.geometry.top(), key.geometry.width(), key.geometry.height());
}

namespace {

// Printable ASCII without "&" and blanks: no fallback font, mnemonic or
// trailing blank makes the laid-out line differ from its advance.
bool plain(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() <= u' ' || c.unicode() > u'~' || c == u'&')
            return false;
    }
    return !text.isEmpty();
}

TextFitCache::Fitted fitted(TextFit::Drawing drawing)
{
    TextFitCache::Fitted result{std::move(drawing), false, {}};
    const TextFit::Drawing &d = result.drawing;
    const int oneLine = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;
    // The mnemonic flag is masked out because plain() has already refused "&". With x 10, width
    // 100 and advance 40, the baseline starts at x 40.
    if ((d.flags & ~Qt::TextShowMnemonic) == oneLine && plain(d.text)) {
        const QFontMetricsF metrics(d.font);
        const qreal advance = metrics.horizontalAdvance(d.text);
        result.fromBaseline = true;
        result.baseline =
            QPointF(d.rect.x() + (d.rect.width() - advance) / 2, d.rect.y() + metrics.ascent());
    }
    return result;
}

} // namespace

const TextFitCache::Fitted &TextFitCache::layout(const TextFit &fit, const QFont &font, int flags,
                                                 const QString &text, const QRect &geometry)
{
    Key key{fit, font, flags, text, geometry};
    const auto found = m_fits.constFind(key);
    if (found != m_fits.cend())
        return *found;
    // Clearing destroys every stored layout, hence the short life of returned references.
    if (m_fits.size() >= m_capacity)
        m_fits.clear();
    return *m_fits.insert(std::move(key), fitted(fit.layout(font, flags, text, geometry)));
}
