/*
 * Lays out and paints the practitioner's details on a card back, or as a footer under a single
 * amulet. The constructor does the costly work once, reading the logo and encoding the link, so
 * draw() can run for card after card on the stored results. draw() gives the QR code its place
 * first, then stacks logo and texts in the column that remains, through drawLogo(), drawQr() and
 * drawFitted(). drawFooter() needs no BackPainter and sets only the two texts. Both scale the
 * painter to tenths of a millimetre and restore it before they return.
 */
#include "CardBack.h"

#include <QFileInfo>
#include <QPainterPath>
#include <QSvgRenderer>

#include <qrencode.h>

#include <algorithm>
#include <utility>

#include "Fonts.h"
#include "TextFit.h"

namespace {

// The back is laid out in tenths of a millimetre, so that the fits' whole
// pixels are fine enough on any device.
constexpr qreal UnitsPerMm = 10;
constexpr qreal SafeMarginMm = 3;
constexpr qreal GapMm = 2;
// A code of 15 to 25 mm is read by any phone from a card held in the hand.
constexpr qreal QrLargestMm = 25;
// The blank border a reader needs around a code, in modules.
constexpr int QrQuietModules = 4;
constexpr qreal LogoLargestMm = 20;
constexpr qreal LogoSmallestMm = 4;
constexpr int NamePixels = 40;
constexpr int ContactPixels = 28;
constexpr int SmallestPixels = 21; // 6 pt, still read on paper

// One text centred in its room, made smaller and wrapped as a caption is.
void drawFitted(QPainter &painter, const QFont &font, const QString &text, const QRect &room)
{
    // An empty name comes with a room of no height, so it must not reach the fit.
    if (text.isEmpty())
        return;
    const TextFit fit(room, SmallestPixels, true, TextFit::Placement::Centred);
    const TextFit::Drawing drawing = fit.layout(font, Qt::AlignHCenter, text, room);
    painter.setFont(drawing.font);
    // The fit's rectangle counts from the room's own corner, so it is moved to where the room
    // lies.
    painter.drawText(drawing.rect.translated(room.topLeft()), drawing.flags, drawing.text);
}

// Room for a number of lines at 1.3 times the font size, cut to whole units: 28 pixels and two
// lines give 72, or 7.2 mm.
int textHeight(int pixels, int lines)
{
    return int(pixels * 1.3 * lines);
}

} // namespace

BackPainter::BackPainter(PractitionerDetails details) : m_details(std::move(details))
{
    if (!m_details.logoFile.isEmpty()) {
        if (QFileInfo(m_details.logoFile)
                .suffix()
                .compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
            auto svg = std::make_unique<QSvgRenderer>(m_details.logoFile);
            // An SVG without a default size has no proportions for drawLogo() to scale, so it
            // counts as no logo.
            if (svg->isValid() && !svg->defaultSize().isEmpty())
                m_logoSvg = std::move(svg);
        } else {
            m_logoImage = QImage(m_details.logoFile);
        }
    }
    if (!m_details.link.isEmpty()) {
        const QByteArray link = m_details.link.toUtf8();
        // Version 0 lets the library pick the smallest code that holds the link at level M; the
        // last argument keeps upper and lower case apart.
        QRcode *code = QRcode_encodeString(link.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
        // On failure m_qrWidth stays 0, which draw() takes as having no code.
        if (code) {
            m_qrWidth = code->width;
            m_qr.resize(std::size_t(m_qrWidth) * std::size_t(m_qrWidth));
            // Only the lowest bit of a module's byte says whether it is dark; the others carry the
            // library's own marks.
            for (std::size_t i = 0; i < m_qr.size(); ++i)
                m_qr[i] = code->data[i] & 1;
            QRcode_free(code);
        }
    }
}

// These are defined here because the header only declares QSvgRenderer, and destroying the
// unique_ptr needs the whole type.
BackPainter::~BackPainter() = default;
BackPainter::BackPainter(BackPainter &&) noexcept = default;
BackPainter &BackPainter::operator=(BackPainter &&) noexcept = default;

// The code beside the texts on a landscape card, below them on a portrait
// one, alone in the middle when there is nothing else; the logo over the
// name over the contact line, as a block centred in what is left.
void BackPainter::draw(QPainter &painter, const QRectF &card, qreal pixelsPerMm) const
{
    const bool hasLogo = !m_logoImage.isNull() || m_logoSvg;
    const bool hasQr = m_qrWidth > 0;
    if (!hasLogo && !hasQr && m_details.name.isEmpty() && m_details.contact.isEmpty())
        return;
    painter.save();
    painter.translate(card.topLeft());
    // From here one unit is 0.1 mm: at 12 pixels to a millimetre the scale is 1.2, and an 85 mm
    // card is 850 units wide.
    painter.scale(pixelsPerMm / UnitsPerMm, pixelsPerMm / UnitsPerMm);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal margin = SafeMarginMm * UnitsPerMm;
    const QRectF content = QRectF(0, 0, card.width() / pixelsPerMm * UnitsPerMm,
                                  card.height() / pixelsPerMm * UnitsPerMm)
                               .adjusted(margin, margin, -margin, -margin);
    if (content.isEmpty()) {
        painter.restore();
        return;
    }

    const int nameHeight = m_details.name.isEmpty() ? 0 : textHeight(NamePixels, 1);
    const int contactHeight = m_details.contact.isEmpty() ? 0 : textHeight(ContactPixels, 2);
    const bool hasText = nameHeight + contactHeight > 0;
    const qreal gap = GapMm * UnitsPerMm;
    QRectF column = content;
    if (hasQr) {
        const qreal largest = QrLargestMm * UnitsPerMm;
        QRectF code;
        if (!hasText && !hasLogo) {
            const qreal side = std::min({content.width(), content.height(), largest});
            code = QRectF(0, 0, side, side);
            code.moveCenter(content.center());
        } else if (content.width() >= content.height()) {
            // The code takes at most half the width, so the texts keep a column. An 85 x 55 mm
            // card has 790 x 490 units of content: the side is min(490, 395, 250) = 250, and the
            // column keeps 790 - 250 - 20 = 520.
            const qreal side = std::min({content.height(), content.width() / 2, largest});
            code = QRectF(content.right() - side, content.center().y() - side / 2, side, side);
            column.setRight(code.left() - gap);
        } else {
            const qreal side = std::min({content.width(), content.height() / 2, largest});
            code = QRectF(content.center().x() - side / 2, content.bottom() - side, side, side);
            column.setBottom(code.top() - gap);
        }
        drawQr(painter, code);
    }

    const int texts = nameHeight + contactHeight;
    qreal logoHeight = 0;
    if (hasLogo) {
        // The texts keep their full height and the logo gets what is left, up to 20 mm. Under 4 mm
        // it is dropped, and its gap with it.
        logoHeight =
            std::min(column.height() - texts - (hasText ? gap : 0), LogoLargestMm * UnitsPerMm);
        if (logoHeight < LogoSmallestMm * UnitsPerMm)
            logoHeight = 0;
    }
    const qreal block = logoHeight + (logoHeight > 0 && hasText ? gap : 0) + texts;
    // A block taller than the column starts at its top instead of above it. With 490 units of
    // height, a logo of 200, a gap of 20 and texts of 124, the block is 344 and starts 73 down.
    qreal y = column.top() + std::max<qreal>(0, (column.height() - block) / 2);
    if (logoHeight > 0) {
        drawLogo(painter, QRectF(column.left(), y, column.width(), logoHeight));
        y += logoHeight + (hasText ? gap : 0);
    }
    painter.setPen(Qt::black);
    const int left = int(column.left());
    const int width = int(column.width());
    drawFitted(painter, sansSerifFont(NamePixels, true), m_details.name,
               QRect(left, int(y), width, nameHeight));
    drawFitted(painter, sansSerifFont(ContactPixels), m_details.contact,
               QRect(left, int(y) + nameHeight, width, contactHeight));
    painter.restore();
}

void BackPainter::drawLogo(QPainter &painter, const QRectF &room) const
{
    // Only the proportions of this size matter, as it is scaled up or down to the largest that
    // fits the room.
    const QSizeF natural =
        m_logoSvg ? QSizeF(m_logoSvg->defaultSize()) : QSizeF(m_logoImage.size());
    QRectF place(QPointF(), natural.scaled(room.size(), Qt::KeepAspectRatio));
    place.moveCenter(room.center());
    if (m_logoSvg) {
        m_logoSvg->render(&painter, place);
    } else {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(place, m_logoImage);
        painter.restore();
    }
}

// The dark modules as one filled path of runs along each row: no seams
// between neighbours on any device, and one shape in a PDF.
void BackPainter::drawQr(QPainter &painter, const QRectF &room) const
{
    // The quiet border is part of the room: a code 25 modules wide in 250 units has modules of 250
    // / 33, about 7.6 units, and starts four of them in.
    const qreal module = room.width() / (m_qrWidth + 2 * QrQuietModules);
    const QPointF origin = room.topLeft() + QPointF(module, module) * QrQuietModules;
    QPainterPath dark;
    dark.setFillRule(Qt::WindingFill);
    for (int y = 0; y < m_qrWidth; ++y) {
        // x moves on inside the loop, by one over a light module or past a whole dark run.
        for (int x = 0; x < m_qrWidth;) {
            if (!qrDark(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < m_qrWidth && qrDark(x, y))
                ++x;
            dark.addRect(QRectF(origin.x() + start * module, origin.y() + y * module,
                                (x - start) * module, module));
        }
    }
    // White goes under the quiet border too, so the code keeps its contrast whatever was painted
    // there before.
    painter.fillRect(room, Qt::white);
    painter.fillPath(dark, Qt::black);
}

void BackPainter::drawFooter(QPainter &painter, const PractitionerDetails &details,
                             const QRectF &area, qreal pixelsPerMm)
{
    if (details.name.isEmpty() && details.contact.isEmpty())
        return;
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(pixelsPerMm / UnitsPerMm, pixelsPerMm / UnitsPerMm);
    painter.setPen(Qt::black);
    const int width = int(area.width() / pixelsPerMm * UnitsPerMm);
    // Without a name the contact line moves up to the top of the area.
    const int nameHeight = details.name.isEmpty() ? 0 : textHeight(ContactPixels, 1);
    drawFitted(painter, sansSerifFont(ContactPixels, true), details.name,
               QRect(0, 0, width, nameHeight));
    drawFitted(painter, sansSerifFont(ContactPixels), details.contact,
               QRect(0, nameHeight, width, textHeight(ContactPixels, 1)));
    painter.restore();
}
