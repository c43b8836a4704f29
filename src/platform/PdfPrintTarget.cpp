#include "PdfPrintTarget.h"

#include <QCoreApplication>
#include <QPdfWriter>

#include "FileWriter.h"
#include "PrinterError.h"

namespace {

constexpr int PdfDpi = 1200;

} // namespace

PdfPrintTarget::PdfPrintTarget(const QString &fileName, const QPageLayout &layout)
    : m_fileName(fileName), m_layout(layout)
{
}

// The file is whole or not there: any failure, of the drawing or of the
// disk, leaves neither a partial file nor a changed one (writeFileWhole).
void PdfPrintTarget::printPage(const PageDrawing &drawing)
{
    writeFileWhole(m_fileName, [&](QIODevice &file) {
        QPdfWriter writer(&file);
        writer.setResolution(PdfDpi);
        writer.setPageLayout(m_layout);
        writer.setTitle(documentTitle());
        writer.setCreator(QStringLiteral("Amuletta 2.0"));
        QPainter painter;
        if (!painter.begin(&writer))
            throw PrinterError(
                QCoreApplication::translate("PdfPrintTarget",
                                            "Cannot write %1: the PDF writer did not start")
                    .arg(m_fileName)
                    .toStdString());
        drawing(painter, writer.logicalDpiX() / ScreenDpi, writer.logicalDpiY() / ScreenDpi);
        painter.end();
    });
}
