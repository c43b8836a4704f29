#pragma once

#include <QPainter>
#include <QString>

#include <functional>

// Where a one-page print goes: the default printer in the program, a PDF file
// or a recorder in tests. The page's content is drawn by the caller, so every
// target shows the same drawing.
class PrintTarget {
public:
    // Draws the page in 96-dpi pixels from the painter's origin, which is the
    // top left of the printable area. The scales map those pixels to the
    // target's own (printer resolution / 96), so text and lines are drawn at
    // the target's resolution rather than enlarged from the screen.
    using PageDrawing = std::function<void(QPainter &painter, qreal scaleX, qreal scaleY)>;

    static constexpr qreal ScreenDpi = 96;

    virtual ~PrintTarget() = default;

    // Prints exactly one page, or throws PrinterError.
    virtual void printPage(const PageDrawing &drawing) = 0;

    // Where the last page went: the printer's name or the file's path.
    virtual QString destinationName() const { return {}; }
};
