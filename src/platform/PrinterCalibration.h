#pragma once

#include <QPointF>
#include <QTransform>

// How far a printer puts its pages off where they belong, as measured on a
// calibration sheet with a ruler: an offset in millimetres (right and down
// are positive) and a scale in percent along each axis, for the front of a
// sheet and for its back in long-edge duplex. Kept per printer.
//
// The printer is taken to put what a page holds at point p (millimetres from
// the paper's top left corner) at scale * p + offset; the back offset stands
// for the offset on backs, measured on the back itself, with the same scale.
struct PrinterCalibration {
    qreal offsetXMm = 0;
    qreal offsetYMm = 0;
    qreal scaleXPercent = 100;
    qreal scaleYPercent = 100;
    qreal backOffsetXMm = 0;
    qreal backOffsetYMm = 0;

    bool isIdentity() const
    {
        return offsetXMm == 0 && offsetYMm == 0 && scaleXPercent == 100 && scaleYPercent == 100 &&
               backOffsetXMm == 0 && backOffsetYMm == 0;
    }

    // The correction as a painter's world transform, for a device of
    // `dotsPerMm` whose origin lies `originMm` from the paper's corner (the
    // printable area's top left): what belongs at p is drawn at
    // (p - offset) / scale, so that the printer puts it at p.
    QTransform correction(QPointF originMm, qreal dotsPerMm, bool back) const
    {
        const qreal scaleX = scaleXPercent / 100;
        const qreal scaleY = scaleYPercent / 100;
        const qreal offsetX = back ? backOffsetXMm : offsetXMm;
        const qreal offsetY = back ? backOffsetYMm : offsetYMm;
        return QTransform(1 / scaleX, 0, 0, 1 / scaleY,
                          dotsPerMm * ((originMm.x() - offsetX) / scaleX - originMm.x()),
                          dotsPerMm * ((originMm.y() - offsetY) / scaleY - originMm.y()));
    }
};
