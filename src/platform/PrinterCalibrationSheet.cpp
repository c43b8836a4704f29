/*
 * Prints a sheet, front and back, on which a ruler shows how far a printer shifts and stretches
 * its pages. print() readies the target for bare paper, two-sided and without correction, then has
 * draw() do both sides in one job. draw() works in millimetres from the paper's corner, so the
 * marks can be measured against the paper's edges.
 */
#include "PrinterCalibrationSheet.h"

#include <QCoreApplication>
#include <QLineF>

namespace {

constexpr qreal LineMm = 0.2;
constexpr qreal ArmMm = 6;
constexpr qreal TickMm = 2;

// Its argument is a variable to the translation tools, so the literals are marked with
// QT_TRANSLATE_NOOP, under the same context as here.
QString text(const char *source)
{
    return QCoreApplication::translate("PrinterCalibrationSheet", source);
}

} // namespace

// Expects the painter's origin at the paper's top left corner; with margins the marks would shift
// by them.
void PrinterCalibrationSheet::draw(QPainter &painter, const QSizeF &paperMm, qreal dotsPerMm,
                                   bool back)
{
    painter.save();
    // Millimetres from here on; the lines keep their width in millimetres.
    painter.scale(dotsPerMm, dotsPerMm);
    QPen pen(Qt::black, LineMm);
    // Flat ends stop at the exact length; square ones would add half the pen's width, 0.1 mm, at
    // each end.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    QFont font = painter.font();
    // Point sizes follow the device's resolution; these are millimetres.
    font.setPixelSize(3);
    painter.setFont(font);

    const qreal width = paperMm.width();
    const qreal height = paperMm.height();
    // Each corner: where it is and which way is inwards.
    const struct {
        QPointF corner;
        qreal inwardX, inwardY;
    } corners[] = {
        {{0, 0}, 1, 1},
        {{width, 0}, -1, 1},
        {{0, height}, 1, -1},
        {{width, height}, -1, -1},
    };
    for (const auto &at : corners) {
        for (const qreal inset : MarkInsetsMm) {
            // On A4 the bottom right corner with an inset of 10 gives (200, 287), with arms
            // running inwards to x 194 and y 281.
            const QPointF vertex(at.corner.x() + at.inwardX * inset,
                                 at.corner.y() + at.inwardY * inset);
            painter.drawPolyline(QList<QPointF>{vertex + QPointF(at.inwardX * ArmMm, 0), vertex,
                                                vertex + QPointF(0, at.inwardY * ArmMm)});
            // The label in the L's corner, away from the lines.
            const QRectF label(vertex.x() + (at.inwardX > 0 ? 0.8 : -6.8),
                               vertex.y() + (at.inwardY > 0 ? 0.8 : -4.3), 6, 3.5);
            painter.drawText(label,
                             (at.inwardX > 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop,
                             QString::number(inset));
        }
    }

    // The scale lines, through the paper's middle, with a tick every 10 mm.
    const QPointF middle(width / 2, height / 2);
    const QLineF across(middle.x() - ScaleLineMm / 2, middle.y() - 30, middle.x() + ScaleLineMm / 2,
                        middle.y() - 30);
    const QLineF down(middle.x() - 40, middle.y() - 20, middle.x() - 40,
                      middle.y() - 20 + ScaleLineMm);
    painter.drawLine(across);
    painter.drawLine(down);
    // Both ends get a tick; those at multiples of 50 are 4 mm long, the others 2 mm.
    for (int tick = 0; tick <= ScaleLineMm; tick += 10) {
        const qreal length = tick % 50 == 0 ? 2 * TickMm : TickMm;
        painter.drawLine(
            QLineF(across.x1() + tick, across.y1() - length, across.x1() + tick, across.y1()));
        painter.drawLine(QLineF(down.x1(), down.y1() + tick, down.x1() + length, down.y1() + tick));
    }
    const QString hundred =
        text(QT_TRANSLATE_NOOP("PrinterCalibrationSheet", "%1 mm")).arg(ScaleLineMm);
    painter.drawText(QRectF(across.x1(), across.y1() + 1, ScaleLineMm, 4), Qt::AlignHCenter,
                     hundred);
    painter.drawText(QRectF(down.x1() + 5, down.y1() + ScaleLineMm / 2, 30, 4), Qt::AlignLeft,
                     hundred);

    // What to measure, beside the vertical line.
    font.setPixelSize(4);
    painter.setFont(font);
    // Ends 10 mm short of the paper's right edge: on A4 it runs from 75 to 200.
    const QRectF title(down.x1() + 10, down.y1(), width / 2 + 20, 6);
    painter.drawText(
        title, Qt::AlignLeft,
        back ? text(QT_TRANSLATE_NOOP("PrinterCalibrationSheet", "Calibration sheet: back"))
             : text(QT_TRANSLATE_NOOP("PrinterCalibrationSheet", "Calibration sheet: front")));
    font.setPixelSize(3);
    painter.setFont(font);
    // The back asks for offsets alone, since PrinterCalibration has one scale for both sides.
    painter.drawText(
        QRectF(title.left(), title.bottom() + 2, title.width(), 60),
        Qt::AlignLeft | Qt::TextWordWrap,
        back ? text(QT_TRANSLATE_NOOP(
                   "PrinterCalibrationSheet",
                   "Measure on this side as on the front: the corners of the L marks belong "
                   "10 mm and 20 mm in from the paper's edges. Type how far they sit to the right "
                   "and below as the back offsets (negative to the left and above)."))
             : text(QT_TRANSLATE_NOOP(
                   "PrinterCalibrationSheet",
                   "With a ruler, measure from the paper's edges to the corners of the L marks: "
                   "they belong 10 mm and 20 mm in. Type how far they sit to the right and below "
                   "as the offsets (negative to the left and above), and the length of each "
                   "100 mm line, as a percentage of 100 mm, as the scales.")));
    painter.restore();
}

void PrinterCalibrationSheet::print(PrintTarget &target, const QPageSize &paper)
{
    const QSizeF paperMm = paper.size(QPageSize::Millimeter);
    target.setJobPage(QPageLayout(paper, QPageLayout::Portrait, QMarginsF()));
    target.setAlternateBacks(true);
    // An identity correction, not an empty one: with none set a printer target uses the one kept
    // for its printer, and the sheet would show only the remaining error.
    target.setCalibration(PrinterCalibration{});
    target.setDocumentTitle(
        text(QT_TRANSLATE_NOOP("PrinterCalibrationSheet", "Calibration sheet")));
    // Starts as the front; the flip after each drawing answers true once, for the back, then
    // false, which ends the job after two pages.
    bool back = false;
    target.printPages([&](QPainter &painter, qreal scaleX, qreal) {
        // The scale is device dots per 1/96 inch: at 600 dpi, 6.25 * 96 / 25.4 is about 23.6 dots
        // per mm.
        draw(painter, paperMm, scaleX * PrintTarget::ScreenDpi / 25.4, back);
        back = !back;
        return back;
    });
}
