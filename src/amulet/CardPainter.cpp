#include "CardPainter.h"

#include <QtMath>

#include <algorithm>

#include "Fonts.h"
#include "LanguageDigits.h"

namespace {

// Numbers as the user typed them: "&" is shown as a mnemonic, as on screen.
constexpr int NumberFlags =
    Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;
// The lines carry the user's name and title: an "&" in them is printed.
constexpr int LineFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;

constexpr qreal PixelMm = 25.4 / 96;

// The wallet card's caption column beside the square, 12 pixels from it, as
// wide as an 85 x 55 mm card leaves it once the square fills its height.
constexpr QRect WalletColumn(216, 6, 108, 197);
constexpr int WalletLineHeight = 13;
constexpr int WalletLineGap = 2;

} // namespace

const CardPlaces CardPainter::Places{{7, 56, 105, 154},
                                     {6, 55, 104, 153},
                                     {{{16, 17, 33, 30},
                                       {62, 17, 37, 30},
                                       {112, 17, 37, 30},
                                       {160, 17, 37, 30},
                                       {12, 65, 41, 30},
                                       {60, 65, 41, 30},
                                       {112, 65, 37, 30},
                                       {160, 65, 37, 30},
                                       {12, 114, 41, 30},
                                       {60, 114, 41, 30},
                                       {112, 114, 37, 30},
                                       {160, 114, 37, 30},
                                       {12, 162, 41, 30},
                                       {60, 162, 41, 30},
                                       {112, 162, 37, 30},
                                       {160, 162, 37, 30}}},
                                     QRect(9, 212, 195, 13),
                                     QRect(10, 225, 195, 13)};

QRect CardPainter::outline(int box)
{
    return {Places.columns[box % 4], Places.rows[box / 4], 50, 50};
}

TextFit CardPainter::numberFit(int box)
{
    // A number too wide is drawn whole inside its outline, clear of its lines.
    return TextFit(outline(box).adjusted(2, 2, -2, -2), 1, false, TextFit::Placement::Centred);
}

TextFit CardPainter::lineFit(const QRect &line)
{
    // A long line takes the card's width, then gets smaller down to a size
    // still read easily on paper, then wraps onto lines below.
    return TextFit(QRect(2, line.y(), CardPixels.width() - 4, CardPixels.height() - line.y()),
                   MinimumCaptionPixelSize, true);
}

QFont CardPainter::numberFont()
{
    return garamondFont(27, true);
}

QFont CardPainter::lineFont()
{
    return sansSerifFont(11);
}

QRectF CardPainter::contentBox(CardLayout layout)
{
    // The sheet card's captions may take the card's width and wrap down to
    // its foot; the wallet card's square and caption column side by side.
    if (layout == CardLayout::Sheet)
        return QRectF(2, Places.rows[0], CardPixels.width() - 4,
                      CardPixels.height() - Places.rows[0]);
    return QRectF(Places.columns[0], Places.rows[0], WalletColumn.right() + 1 - Places.columns[0],
                  WalletColumn.height());
}

QSizeF CardPainter::naturalCardMm(CardLayout layout)
{
    if (layout == CardLayout::Wallet)
        return QSizeF(85, 55);
    return contentBox(layout).size() * PixelMm + QSizeF(2 * SafeMarginMm, 2 * SafeMarginMm);
}

CardPainter::CardPainter()
    : m_numberFont(numberFont()), m_lineFont(lineFont()),
      // A pen of one pixel, not a cosmetic one, so that a scaled painter (the
      // printer's) draws the line as wide as the screen shows it; an explicit
      // pen also lets a PDF file draw rectangles as rectangles.
      m_ink(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin),
      m_numberFits{numberFit(0),  numberFit(1),  numberFit(2),  numberFit(3),
                   numberFit(4),  numberFit(5),  numberFit(6),  numberFit(7),
                   numberFit(8),  numberFit(9),  numberFit(10), numberFit(11),
                   numberFit(12), numberFit(13), numberFit(14), numberFit(15)},
      m_lineFits{lineFit(Places.line1), lineFit(Places.line2)},
      m_walletFits{TextFit(WalletColumn, MinimumCaptionPixelSize, true),
                   TextFit(WalletColumn.adjusted(0, 0, 0, -WalletLineHeight - WalletLineGap),
                           MinimumCaptionPixelSize, true)},
      m_walletLine2Fit(WalletColumn, MinimumCaptionPixelSize, true)
{
    for (int box = 0; box < 16; ++box) {
        // The outermost pixels of each box.
        m_outlines[box] = QRectF(outline(box)).adjusted(0.5, 0.5, -0.5, -0.5);
        m_numberGeometry[box] = m_numberFits[box].widened(Places.numbers[box]);
    }
    m_lineGeometry = {m_lineFits[0].widened(Places.line1), m_lineFits[1].widened(Places.line2)};
}

void CardPainter::drawText(QPainter &painter, const TextFit &fit, const QFont &font, int flags,
                           const QString &text, const QRect &geometry)
{
    const TextFitCache::Fitted &fitted = m_fits.layout(fit, font, flags, text, geometry);
    const TextFit::Drawing &drawing = fitted.drawing;
    // A fit changes only the size of its font.
    if (drawing.font.pixelSize() != m_fontPixelSize) {
        painter.setFont(drawing.font);
        m_fontPixelSize = drawing.font.pixelSize();
    }
    if (fitted.fromBaseline)
        painter.drawText(fitted.baseline + geometry.topLeft(), drawing.text);
    else
        painter.drawText(drawing.rect.translated(geometry.topLeft()), drawing.flags, drawing.text);
}

void CardPainter::draw(QPainter &painter, const CardTexts &card)
{
    // The card's paper: a page or a picture shows where the card ends.
    painter.fillRect(QRect(QPoint(), CardPixels), Qt::white);
    drawSquare(painter, card);
    drawSheetLines(painter, card);
}

void CardPainter::drawSquare(QPainter &painter, const CardTexts &card)
{
    // Smooth edges wherever the device has pixels, so that a screen of any
    // resolution shows what a picture of the same resolution shows.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(m_ink);
    painter.setBrush(Qt::NoBrush);
    painter.drawRects(m_outlines.data(), int(m_outlines.size()));

    // Measuring needs the font the numbers are drawn with.
    loadBundledFontFor(m_numberFont);
    painter.setFont(m_numberFont);
    m_fontPixelSize = m_numberFont.pixelSize();
    // The card keeps ASCII digits; the numbers are drawn in those the
    // windows show.
    const QLocale digits = shownDigitsLocale();
    for (std::size_t box = 0; box < 16; ++box) {
        if (!card.boxes[box].isEmpty())
            drawText(painter, m_numberFits[box], m_numberFont, NumberFlags,
                     languageDigits(card.boxes[box], digits), m_numberGeometry[box]);
    }
}

void CardPainter::drawSheetLines(QPainter &painter, const CardTexts &card)
{
    loadBundledFontFor(m_lineFont);
    painter.setFont(m_lineFont);
    m_fontPixelSize = m_lineFont.pixelSize();
    if (!card.line2.isEmpty())
        drawText(painter, m_lineFits[1], m_lineFont, LineFlags, card.line2, m_lineGeometry[1]);
    if (card.line1.isEmpty())
        return;
    const QRect &line1 = m_lineGeometry[0];
    if (!card.line2.isEmpty()) {
        // Line 1 wraps over line 2's place only in a personal square, whose
        // line 2 is empty; a composite's wrapped title covers line 2 as it
        // does on the sheet.
        const TextFit::Drawing &drawing =
            m_fits.layout(m_lineFits[0], m_lineFont, LineFlags, card.line1, line1).drawing;
        const int height = qCeil(drawing.rect.bottom());
        if (height > line1.height())
            painter.fillRect(QRect(line1.topLeft(), QSize(line1.width(), height)), Qt::white);
    }
    drawText(painter, m_lineFits[0], m_lineFont, LineFlags, card.line1, line1);
}

qreal CardPainter::sheetContentBottom(const CardTexts &card)
{
    qreal bottom = Places.rows[3] + 50;
    loadBundledFontFor(m_lineFont);
    const QString *texts[] = {&card.line1, &card.line2};
    for (std::size_t line = 0; line < 2; ++line) {
        if (texts[line]->isEmpty())
            continue;
        const QRect &geometry = m_lineGeometry[line];
        const TextFit::Drawing &drawing =
            m_fits.layout(m_lineFits[line], m_lineFont, LineFlags, *texts[line], geometry).drawing;
        bottom = std::max(bottom, geometry.top() +
                                      std::max<qreal>(geometry.height(), drawing.rect.bottom()));
    }
    return std::min<qreal>(bottom, CardPixels.height());
}

void CardPainter::drawWalletLines(QPainter &painter, const CardTexts &card)
{
    loadBundledFontFor(m_lineFont);
    painter.setFont(m_lineFont);
    m_fontPixelSize = m_lineFont.pixelSize();
    const bool two = !card.line1.isEmpty() && !card.line2.isEmpty();
    const QString &first = card.line1.isEmpty() ? card.line2 : card.line1;
    if (first.isEmpty())
        return;
    // Line 1 leaves room under it for line 2, which starts where it ends;
    // the two are centred on the square as a block.
    const TextFit &firstFit = m_walletFits[two ? 1 : 0];
    const QRect firstGeometry(WalletColumn.topLeft(),
                              QSize(WalletColumn.width(), WalletLineHeight));
    const qreal firstHeight = std::max<qreal>(
        WalletLineHeight,
        m_fits.layout(firstFit, m_lineFont, LineFlags, first, firstGeometry).drawing.rect.bottom());
    QRect secondGeometry;
    qreal height = firstHeight;
    if (two) {
        secondGeometry =
            QRect(WalletColumn.left(), WalletColumn.top() + qCeil(firstHeight) + WalletLineGap,
                  WalletColumn.width(), WalletLineHeight);
        const qreal secondHeight = std::max<qreal>(
            WalletLineHeight,
            m_fits.layout(m_walletLine2Fit, m_lineFont, LineFlags, card.line2, secondGeometry)
                .drawing.rect.bottom());
        height = secondGeometry.top() - WalletColumn.top() + secondHeight;
    }
    const qreal down = std::max<qreal>(0, (WalletColumn.height() - height) / 2);
    painter.translate(0, down);
    drawText(painter, firstFit, m_lineFont, LineFlags, first, firstGeometry);
    if (two)
        drawText(painter, m_walletLine2Fit, m_lineFont, LineFlags, card.line2, secondGeometry);
    painter.translate(0, -down);
}

void CardPainter::drawCard(QPainter &painter, const CardTexts &card, CardLayout layout,
                           const QRectF &cutMm, const QTransform &mmToDevice, qreal reserveBottomMm)
{
    const QTransform device = painter.worldTransform();
    const QTransform toDevice = mmToDevice * device;
    painter.setWorldTransform(toDevice);
    painter.fillRect(cutMm, Qt::white);

    // The content at full size where it fits, else evenly smaller; the
    // sheet card is centred by what it draws, so that a short caption
    // leaves no blank foot.
    const qreal margin = SafeMarginMm;
    const QRectF inner = cutMm.adjusted(margin, margin, -margin, -margin - reserveBottomMm);
    QRectF content = contentBox(layout);
    const qreal scale = std::min({qreal(1), inner.width() / (content.width() * PixelMm),
                                  inner.height() / (content.height() * PixelMm)});
    if (layout == CardLayout::Sheet)
        content.setBottom(sheetContentBottom(card));
    QTransform place;
    place.translate(inner.center().x(), inner.center().y());
    place.scale(scale * PixelMm, scale * PixelMm);
    place.translate(-content.center().x(), -content.center().y());
    painter.setWorldTransform(place * toDevice);
    drawSquare(painter, card);
    if (layout == CardLayout::Sheet)
        drawSheetLines(painter, card);
    else
        drawWalletLines(painter, card);
    painter.setWorldTransform(device);
}

void CardPainter::draw(QPainter &painter, const CardTexts &card, qreal scaleX, qreal scaleY)
{
    // The transform alone is put back: pen and font are set by every card.
    const QTransform device = painter.worldTransform();
    painter.setWorldTransform(QTransform::fromScale(scaleX, scaleY) * device);
    draw(painter, card);
    painter.setWorldTransform(device);
}
