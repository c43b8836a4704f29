#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

const QString BundledGaramond = QStringLiteral("Amuletta Garamond");

QFont makeFont(const QStringList &families, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

// A family that is not installed is left out: Qt would ask fontconfig for its
// substitutes, at some millions of instructions per font, before it went on to
// the next family of the list, which it then takes all the same.
QFont sansSerifFont(int pixelSize, bool bold)
{
    static const QStringList families = [] {
        QStringList installed;
        for (const QString &family :
             {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")}) {
            if (QFontDatabase::hasFamily(family))
                installed << family;
        }
        return installed << QStringLiteral("DejaVu Sans");
    }();
    return makeFont(families, pixelSize, bold);
}

// Only an installed font named exactly "Garamond" comes before the bundled
// one; the serif at the end serves if the bundled font could not be loaded.
QFont garamondFont(int pixelSize, bool bold)
{
    return makeFont(
        {QStringLiteral("Garamond"), BundledGaramond, QStringLiteral("Liberation Serif")},
        pixelSize, bold);
}

void loadBundledFontFor(const QFont &font)
{
    static bool loaded = false;
    if (loaded || !font.families().contains(BundledGaramond))
        return;
    loaded = true;
    // Registering a font clears Qt's font caches, so fonts already resolved
    // to the fallback pick the bundled one on their next use.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/AmulettaGaramond-Bold.otf"));
}
