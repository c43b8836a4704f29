/*
 * Runs one stored drawing function against either a bitmap or an SVG device. The bitmap path
 * scales the drawing up from screen pixels, and png() only encodes what image() paints; the SVG
 * path draws at scale 1. Nothing is cached, so each call paints afresh.
 */
#include "CardPicture.h"

#include <QBuffer>
#include <QPainter>

#include <cmath>

#include "SvgDrawing.h"

namespace {

constexpr qreal InchesPerMetre = 1 / 0.0254;

} // namespace

CardPicture::CardPicture(const QSize &sheetPixels, PrintTarget::PageDrawing drawing)
    : m_sheetPixels(sheetPixels), m_drawing(std::move(drawing))
{
}

QSize CardPicture::imageSize(int dpi) const
{
    // At 300 dpi the scale is 300 / 96 = 3.125, so a sheet 500 pixels wide gives 1562.5, rounded
    // up to 1563.
    const qreal scale = dpi / PrintTarget::ScreenDpi;
    return {int(std::ceil(m_sheetPixels.width() * scale)),
            int(std::ceil(m_sheetPixels.height() * scale))};
}

QImage CardPicture::image(int dpi) const
{
    QImage picture(imageSize(dpi), QImage::Format_RGB32);
    picture.fill(Qt::white);
    // QImage keeps its resolution per metre: 300 dpi becomes 11811.
    const int dotsPerMetre = int(std::lround(dpi * InchesPerMetre));
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const qreal scale = dpi / PrintTarget::ScreenDpi;
    m_drawing(painter, scale, scale);
    return picture;
}

QByteArray CardPicture::png(int dpi) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image(dpi).save(&buffer, "PNG");
    return bytes;
}

QByteArray CardPicture::svg(const QString &title, const QString &description) const
{
    SvgDrawing drawing(m_sheetPixels, int(PrintTarget::ScreenDpi));
    drawing.setTitle(title);
    drawing.setDescription(description);
    QPainter painter(&drawing);
    m_drawing(painter, 1, 1);
    // Painting has to end before the finished SVG is read.
    painter.end();
    return drawing.svg();
}
