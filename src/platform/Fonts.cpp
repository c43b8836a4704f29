#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

namespace {

const QString BundledGaramond = QStringLiteral("Amuletta Garamond");
const QString DevanagariDigits = QStringLiteral("Lohit Devanagari");

QFont makeFont(const QStringList &families, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Whether fontconfig knows a font of this family. The family list is read
// as it stands, without asking fontconfig for aliases and substitutes, which
// QFontDatabase::hasFamily() does at some millions of instructions a name.
// A family found at more than one foundry is listed once per foundry, as
// "Family [Foundry]".
bool isInstalled(const QStringList &installedFamilies, const QString &family)
{
    const QString foundryPrefix = family + QStringLiteral(" [");
    return std::any_of(installedFamilies.cbegin(), installedFamilies.cend(),
                       [&](const QString &installed) {
                           return installed.compare(family, Qt::CaseInsensitive) == 0 ||
                                  installed.startsWith(foundryPrefix, Qt::CaseInsensitive);
                       });
}

// The families fontconfig knows, read once.
const QStringList &fontFamilies()
{
    static const QStringList families = QFontDatabase::families();
    return families;
}

} // namespace

// A family that is not installed is left out: Qt would ask fontconfig for its
// substitutes, at some millions of instructions per font, before it went on to
// the next family of the list, which it then takes all the same.
QFont sansSerifFont(int pixelSize, bool bold)
{
    static const QStringList families = [] {
        const QStringList &installedFamilies = fontFamilies();
        QStringList installed;
        for (const QString &family :
             {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")}) {
            if (isInstalled(installedFamilies, family))
                installed << family;
        }
        return installed << QStringLiteral("DejaVu Sans");
    }();
    return makeFont(families, pixelSize, bold);
}

QFont inProgramFamilies(QFont font)
{
    font.setFamilies(sansSerifFont(11).families());
    return font;
}

// Only an installed font named exactly "Garamond" comes before the bundled
// one; the serif after it serves if the bundled font could not be loaded.
// Neither has Devanagari digits: the numbers in the digits of Hindi, Marathi
// or Nepali fall back to Lohit Devanagari, last, so that it never draws
// Latin figures.
QFont garamondFont(int pixelSize, bool bold)
{
    static const QStringList families = [] {
        QStringList families{QStringLiteral("Garamond"), BundledGaramond,
                             QStringLiteral("Liberation Serif")};
        if (isInstalled(fontFamilies(), DevanagariDigits))
            families << DevanagariDigits;
        return families;
    }();
    return makeFont(families, pixelSize, bold);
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
