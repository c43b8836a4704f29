#pragma once

// Draws one card from its texts onto any painter in one pass: the print
// sheet on screen, PDF files and the print spool, pictures and the
// clipboard's picture all get this drawing. A card is the sheet's 213 x 272
// pixels at 96 per inch: the sixteen box outlines, the box numbers in the
// Garamond, each shrunk and centred by its ink when too wide for its box, and
// two caption lines under the square, which take the card's width, then get
// smaller down to 8 pixels, then wrap, ending in "…" when even that does not
// fit. The print sheet's controls are placed from the same table.

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <array>

#include "CardTexts.h"
#include "TextFit.h"
#include "TextFitCache.h"

// Where a card's parts lie, in the sheet's pixels.
struct CardPlaces {
    // Box outlines of 50 x 50 pixels; neighbours share their border line.
    std::array<int, 4> columns; // left edges
    std::array<int, 4> rows;    // top edges
    // Each box number's label before its fit widens it to the outline.
    std::array<QRect, 16> numbers;
    QRect line1;
    QRect line2;
};

class CardPainter {
public:
    static constexpr QSize CardPixels{213, 272};
    // 6 points.
    static constexpr int MinimumCaptionPixelSize = 8;
    static const CardPlaces Places;

    static QRect outline(int box);
    // How a box number fits its outline, and how a caption line fits the card.
    static TextFit numberFit(int box);
    static TextFit lineFit(const QRect &line);
    static QFont numberFont();
    static QFont lineFont();

    CardPainter();

    // The card from the painter's origin, in sheet pixels, on white.
    void draw(QPainter &painter, const CardTexts &card);
    // The same with the sheet's pixels scaled to the device's by the factors
    // (PrintTarget::PageDrawing's).
    void draw(QPainter &painter, const CardTexts &card, qreal scaleX, qreal scaleY);

private:
    void drawText(QPainter &painter, const TextFit &fit, const QFont &font, int flags,
                  const QString &text, const QRect &geometry);

    QFont m_numberFont;
    QFont m_lineFont;
    QPen m_ink;
    std::array<QRectF, 16> m_outlines;
    std::array<TextFit, 16> m_numberFits;
    std::array<QRect, 16> m_numberGeometry; // widened by the fit
    std::array<TextFit, 2> m_lineFits;
    std::array<QRect, 2> m_lineGeometry;
    TextFitCache m_fits;
    int m_fontPixelSize = 0; // the size the painter's font has in this card
};
