#pragma once

#include <QTransform>

// How far a printer puts its pages off where they belong, as measured on a
// calibration sheet with a ruler: an offset in millimetres (right and down
// are positive) and a scale in percent along each axis, for the front of a
// sheet and for its back in long-edge duplex. Kept per printer.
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
};
