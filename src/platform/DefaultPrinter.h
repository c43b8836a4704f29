#pragma once

#include <QPageLayout>

#include "PrintTarget.h"

// The system's default CUPS destination. The program never picks a printer
// and never shows a print dialog: paper and copies are the destination's
// defaults. The page is written to a PDF file in the temporary folder and
// handed to CUPS as one job; the server is asked nothing before the first
// page is printed, and never waited on for longer than PrintServer allows.
// The pages are corrected by the calibration kept for the destination
// (SpooledJob, shared with ChosenPrinter).
class DefaultPrinter : public PrintTarget {
public:
    void printPage(const PageDrawing &drawing) override;
    // All pages as one job.
    void printPages(const PagesDrawing &drawing) override;
    QString destinationName() const override { return m_printerName; }

    // The paper and printable area a job on the default printer would get
    // now; the paper of the system's locale (A4 or Letter) with the margins
    // below when there is no default printer or the server does not answer
    // in time. Asks the printing system, so only for a command, never at
    // start-up.
    static QPageLayout pageLayout();
    static inline const QMarginsF NoPrinterMarginsMm{5.0, 5.0, 5.0, 5.0};

    // A4, or Letter where the locale's paper (LC_PAPER) is Letter.
    static QPageLayout localePageLayout();

private:
    QString m_printerName;
};
