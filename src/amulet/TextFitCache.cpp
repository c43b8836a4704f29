#include "TextFitCache.h"

size_t qHash(const TextFitCache::Key &key, size_t seed)
{
    return qHashMulti(seed, key.fit, key.font, key.flags, key.text, key.geometry.left(),
                      key.geometry.top(), key.geometry.width(), key.geometry.height());
}

const TextFit::Drawing &TextFitCache::layout(const TextFit &fit, const QFont &font, int flags,
                                             const QString &text, const QRect &geometry)
{
    Key key{fit, font, flags, text, geometry};
    const auto found = m_fits.constFind(key);
    if (found != m_fits.cend())
        return *found;
    if (m_fits.size() >= m_capacity)
        m_fits.clear();
    return *m_fits.insert(std::move(key), fit.layout(font, flags, text, geometry));
}
