#pragma once

#include <QPageLayout>
#include <QString>

#include "PrintTarget.h"

// A CUPS destination the user chose in the print dialog, with the number of
// copies; two-sided long-edge printing when the job alternates backs. The
// pages go as one job through a spool file, as on the default printer, and
// are corrected by the calibration kept for this printer.
class ChosenPrinter : public PrintTarget {
public:
    ChosenPrinter(QString printerName, int copies);

    void printPage(const PageDrawing &drawing) override;
    void printPages(const PagesDrawing &drawing) override;
    QString destinationName() const override { return m_printerName; }

    // The printer's default paper and printable area, as DefaultPrinter's
    // pageLayout() gives them for the default one.
    static QPageLayout pageLayout(const QString &printerName);

private:
    QString m_printerName;
    int m_copies = 1;
};
