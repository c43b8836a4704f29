#pragma once

#include "PrintTarget.h"

// The system's default CUPS destination, through Qt's print support. The
// program never picks a printer and never shows a print dialog: paper and
// copies are the driver's defaults. Nothing is asked of the printing system
// before the first page is printed.
class DefaultPrinter : public PrintTarget {
public:
    void printPage(const PageDrawing &drawing) override;
};
