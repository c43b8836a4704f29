#pragma once

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRectF>
#include <QTemporaryDir>

#include <array>

#include "PrintTarget.h"
#include "PrinterCalibration.h"

// A test sheet for where a page lands on paper: a solid 5 mm square near each
// corner, its outer corner 10 mm in from both edges, drawn through a print
// target; and the way back, the squares found on a page of a PDF file
// rendered at 10 pixels to the millimetre. Corners in the order top left,
// top right, bottom left, bottom right; lengths in millimetres from the
// paper's top left corner.
namespace CornerMarks {

constexpr qreal InsetMm = 10;
constexpr qreal SideMm = 5;
constexpr int RenderDpi = 254;

using Squares = std::array<QRectF, 4>;

// Where the squares belong on paper of that size.
inline Squares intended(const QSizeF &paperMm)
{
    const qreal right = paperMm.width() - InsetMm - SideMm;
    const qreal bottom = paperMm.height() - InsetMm - SideMm;
    return {QRectF(InsetMm, InsetMm, SideMm, SideMm), QRectF(right, InsetMm, SideMm, SideMm),
            QRectF(InsetMm, bottom, SideMm, SideMm), QRectF(right, bottom, SideMm, SideMm)};
}

// Where a calibrated print puts them in its file: (p - offset) / scale.
inline Squares corrected(const Squares &squares, const PrinterCalibration &calibration, bool back)
{
    const qreal offsetX = back ? calibration.backOffsetXMm : calibration.offsetXMm;
    const qreal offsetY = back ? calibration.backOffsetYMm : calibration.offsetYMm;
    const auto map = [&](QPointF p) {
        return QPointF((p.x() - offsetX) * 100 / calibration.scaleXPercent,
                       (p.y() - offsetY) * 100 / calibration.scaleYPercent);
    };
    Squares result;
    for (size_t i = 0; i < squares.size(); ++i)
        result[i] = QRectF(map(squares[i].topLeft()), map(squares[i].bottomRight()));
    return result;
}

// Draws the squares on a page whose printable area begins `marginMm` from
// the paper's corner, as a PrintTarget's page drawing does.
inline void draw(QPainter &painter, qreal scaleX, const QSizeF &paperMm, const QPointF &marginMm)
{
    const qreal dotsPerMm = scaleX * PrintTarget::ScreenDpi / 25.4;
    for (const QRectF &square : intended(paperMm))
        painter.fillRect(
            QRectF((square.topLeft() - marginMm) * dotsPerMm, square.size() * dotsPerMm),
            Qt::black);
}

// The dark squares in each quarter of page `page` (from 1) of the file;
// empty rectangles when the page cannot be rendered.
inline Squares found(const QString &pdf, int page)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess process;
    process.start(QStringLiteral("pdftocairo"),
                  {QStringLiteral("-png"), QStringLiteral("-gray"), QStringLiteral("-singlefile"),
                   QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                   QString::number(page), QStringLiteral("-r"), QString::number(RenderDpi), pdf,
                   prefix});
    process.waitForFinished(60000);
    const QImage image =
        QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
    Squares result;
    if (image.isNull())
        return result;
    const qreal mmPerPixel = 25.4 / RenderDpi;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const int x0 = quarter % 2 == 0 ? 0 : image.width() / 2;
        const int y0 = quarter < 2 ? 0 : image.height() / 2;
        int left = image.width(), top = image.height(), right = -1, bottom = -1;
        for (int y = y0; y < y0 + image.height() / 2; ++y) {
            const uchar *line = image.constScanLine(y);
            for (int x = x0; x < x0 + image.width() / 2; ++x) {
                if (line[x] < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        if (right >= 0)
            result[quarter] = QRectF(QPointF(left, top) * mmPerPixel,
                                     QPointF(right + 1, bottom + 1) * mmPerPixel);
    }
    return result;
}

// The largest distance between a corner of a found square and the same
// corner of the expected one; infinite when a square is missing.
inline qreal largestMiss(const Squares &found, const Squares &expected)
{
    qreal miss = 0;
    for (size_t i = 0; i < found.size(); ++i) {
        if (found[i].isEmpty())
            return qInf();
        for (const auto &[a, b] : {std::pair(found[i].topLeft(), expected[i].topLeft()),
                                   std::pair(found[i].bottomRight(), expected[i].bottomRight())})
            miss = std::max({miss, qAbs(a.x() - b.x()), qAbs(a.y() - b.y())});
    }
    return miss;
}

} // namespace CornerMarks
