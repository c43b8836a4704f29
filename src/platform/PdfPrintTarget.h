#pragma once

#include <QPageLayout>
#include <QString>

#include "PrintTarget.h"

// Prints the pages into a PDF file through Qt's own PDF writer, at printer
// resolution. The layout's margins stand for a printer's unprintable area;
// a job page (PrintTarget::setJobPage) takes the layout's place.
// The file is written whole or not at all (FileWriteError).
class PdfPrintTarget : public PrintTarget {
public:
    // A document is the user's file (writeFileWhole); a spool file is the
    // page on its way to the print server, made new and removed by the
    // caller once it is handed over (writeSpoolFile).
    enum class Output { Document, Spool };

    PdfPrintTarget(const QString &fileName, const QPageLayout &layout,
                   Output output = Output::Document);

    void printPage(const PageDrawing &drawing) override;
    void printPages(const PagesDrawing &drawing) override;
    QString destinationName() const override { return m_fileName; }

private:
    QString m_fileName;
    QPageLayout m_layout;
    Output m_output = Output::Document;
};
