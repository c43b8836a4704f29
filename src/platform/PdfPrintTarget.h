#pragma once

#include <QPageLayout>
#include <QString>

#include "PrintTarget.h"

// Prints the page into a PDF file through Qt's own PDF writer, at printer
// resolution. The layout's margins stand for a printer's unprintable area.
class PdfPrintTarget : public PrintTarget {
public:
    PdfPrintTarget(const QString &fileName, const QPageLayout &layout);

    void printPage(const PageDrawing &drawing) override;
    QString destinationName() const override { return m_fileName; }

private:
    QString m_fileName;
    QPageLayout m_layout;
};
