#include "PdfPrintTarget.h"

#include <QPrinter>

#include "PrinterError.h"

PdfPrintTarget::PdfPrintTarget(const QString &fileName, const QPageLayout &layout)
    : m_fileName(fileName), m_layout(layout)
{
}

void PdfPrintTarget::printPage(const PageDrawing &drawing)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_fileName);
    printer.setPageLayout(m_layout);
    printer.setFullPage(false);
    printer.setDocName(QString());

    QPainter painter;
    if (!painter.begin(&printer))
        throw PrinterError("Cannot write " + m_fileName.toStdString());
    drawing(painter, printer.logicalDpiX() / ScreenDpi, printer.logicalDpiY() / ScreenDpi);
    if (!painter.end())
        throw PrinterError("Cannot write " + m_fileName.toStdString());
}
