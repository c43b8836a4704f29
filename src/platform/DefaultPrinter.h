#pragma once

#include <QPageLayout>

#include "PrintTarget.h"

// The system's default CUPS destination, through Qt's print support. The
// program never picks a printer and never shows a print dialog: paper and
// copies are the driver's defaults. Nothing is asked of the printing system
// before the first page is printed.
class DefaultPrinter : public PrintTarget {
public:
    void printPage(const PageDrawing &drawing) override;
    QString destinationName() const override { return m_printerName; }

    // The paper and printable area a job on the default printer would get
    // now; A4 with the margins below when there is no default printer. Asks
    // the printing system, so only for a command, never at start-up.
    static QPageLayout pageLayout();
    static inline const QMarginsF NoPrinterMarginsMm{5.0, 5.0, 5.0, 5.0};

private:
    QString m_printerName;
};
