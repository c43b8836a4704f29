#include "Fonts.h"

#include <QStringList>

namespace {

QFont makeFont(const QStringList &families, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

QFont sansSerifFont(int pixelSize, bool bold)
{
    return makeFont({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                     QStringLiteral("DejaVu Sans")},
                    pixelSize, bold);
}

QFont garamondFont(int pixelSize, bool bold)
{
    return makeFont({QStringLiteral("Garamond"), QStringLiteral("EB Garamond"),
                     QStringLiteral("EB Garamond 12"), QStringLiteral("Liberation Serif")},
                    pixelSize, bold);
}
