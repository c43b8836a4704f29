#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include "PrintTarget.h"

// The card (the sheet Print sends) as a picture instead of a page: a bitmap
// at a given resolution on white, or an SVG drawing whose lines stay lines
// and whose text is drawn as the outlines of its glyphs, so that a viewer
// without the program's fonts shows it all the same. The drawing is the one
// every print target gets, in 96-dpi pixels, so the picture shows what the
// printed page shows.
class CardPicture {
public:
    static constexpr int ExportDpi = 300;

    CardPicture(const QSize &sheetPixels, PrintTarget::PageDrawing drawing);

    // The size in pixels at `dpi`, rounded up so that nothing is cut off.
    QSize imageSize(int dpi) const;
    QImage image(int dpi = ExportDpi) const;
    QByteArray png(int dpi = ExportDpi) const;
    // In 96-dpi pixels: the picture's size is the card's on screen. The
    // description keeps the card's text readable for search and screen
    // readers.
    QByteArray svg(const QString &title, const QString &description) const;

private:
    QSize m_sheetPixels;
    PrintTarget::PageDrawing m_drawing;
};
