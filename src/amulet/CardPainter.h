#pragma once

// Draws one card from its texts onto any painter in one pass: the print
// sheet on screen, PDF files and the print spool, pictures and the
// clipboard's picture all get this drawing. A card is the sheet's 213 x 272
// pixels at 96 per inch: the sixteen box outlines, the box numbers in the
// Garamond (in the digits the windows show, LanguageDigits.h, drawn by a
// Devanagari face where the Garamond has none), each shrunk and centred by
// its ink when too wide for its box, and
// two caption lines under the square, which take the card's width, then get
// smaller down to 8 pixels, then wrap, ending in "…" when even that does not
// fit. The print sheet's controls are placed from the same table.
//
// On a sheet of cards the same parts are drawn in one of two layouts inside
// the card's cut line: the sheet card (the square over its captions) and the
// wallet card (the square beside them), centred with a safe margin and
// scaled evenly when the stock's card is not the layout's own size.

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QTransform>

#include <array>

#include "CardTexts.h"
#include "TextFit.h"
#include "TextFitCache.h"

// The two cards: the sheet card (the square over its caption lines) and the
// wallet card of 85 x 55 mm (the square beside its caption lines).
enum class CardLayout { Sheet, Wallet };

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

    // Printed content keeps this far inside a card's cut line.
    static constexpr qreal SafeMarginMm = 3;
    // What a layout's content may take at most, in sheet pixels at full size.
    static QRectF contentBox(CardLayout layout);
    // A layout's own card: its content at full size within the safe margin.
    static QSizeF naturalCardMm(CardLayout layout);

    CardPainter();

    // The card from the painter's origin, in sheet pixels, on white.
    void draw(QPainter &painter, const CardTexts &card);
    // The same with the sheet's pixels scaled to the device's by the factors
    // (PrintTarget::PageDrawing's).
    void draw(QPainter &painter, const CardTexts &card, qreal scaleX, qreal scaleY);

    // The card on white in its cut rectangle `cutMm`, with the content
    // scaled evenly into it less the safe margin and centred; `mmToDevice`
    // maps millimetres to the painter's device, whose transform the painter
    // has on entry and gets back. `reserveBottomMm` keeps a strip at the
    // bottom of the card free (for the practitioner's details).
    void drawCard(QPainter &painter, const CardTexts &card, CardLayout layout, const QRectF &cutMm,
                  const QTransform &mmToDevice, qreal reserveBottomMm = 0);

private:
    // The square and its numbers, without the card's paper.
    void drawSquare(QPainter &painter, const CardTexts &card);
    // The sheet card's caption lines under the square.
    void drawSheetLines(QPainter &painter, const CardTexts &card);
    // Where the sheet card's drawn content ends at the bottom.
    qreal sheetContentBottom(const CardTexts &card);
    // The wallet card's caption lines beside the square, as a block centred
    // on it; returns nothing, draws when `painter` is given.
    void drawWalletLines(QPainter &painter, const CardTexts &card);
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
    std::array<TextFit, 2> m_walletFits; // line 1 alone, line 1 over line 2
    TextFit m_walletLine2Fit;
    TextFitCache m_fits;
    int m_fontPixelSize = 0; // the size the painter's font has in this card
};
