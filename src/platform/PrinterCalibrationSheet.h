#pragma once

#include <QPageSize>
#include <QPainter>
#include <QSizeF>

#include "PrintTarget.h"

// The page a printer's calibration is measured on: at each of the paper's
// four corners an L whose corner lies 10 mm and one whose corner lies 20 mm
// in from both edges, and a 100 mm scale line along each axis, labelled, so
// that a ruler gives the offsets and the scales PrinterCalibration keeps.
// The back page is the same, titled as the back, for the back offset.
class PrinterCalibrationSheet {
public:
    static constexpr qreal MarkInsetsMm[] = {10, 20};
    static constexpr qreal ScaleLineMm = 100;

    // Draws one page from the painter's origin, which is the paper's top
    // left corner, `dotsPerMm` device pixels to the millimetre.
    static void draw(QPainter &painter, const QSizeF &paperMm, qreal dotsPerMm, bool back);

    // Prints the front and the back page as one two-sided job on the paper,
    // uncorrected: what is measured is the printer's own offset.
    static void print(PrintTarget &target, const QPageSize &paper);
};
