#include "PdfPrintTarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QPdfWriter>

#include "FileWriter.h"

namespace {

constexpr int PdfDpi = 1200;

} // namespace

PdfPrintTarget::PdfPrintTarget(const QString &fileName, const QPageLayout &layout, Output output)
    : m_fileName(fileName), m_layout(layout), m_output(output)
{
}

void PdfPrintTarget::printPage(const PageDrawing &drawing)
{
    printPages([&](QPainter &painter, qreal scaleX, qreal scaleY) {
        drawing(painter, scaleX, scaleY);
        return false;
    });
}

// A document goes to a temporary file beside the target that replaces it
// only once it is complete; any failure leaves neither a partial file nor a
// changed one. A spool file is new and is removed on any failure.
void PdfPrintTarget::printPages(const PagesDrawing &drawing)
{
    const auto write = [&](QIODevice &file) {
        QPdfWriter writer(&file);
        writer.setResolution(PdfDpi);
        // A job that asks for its own paper (a card stock's) gets it, its
        // painter starting at the paper's corner when it has no margins.
        writer.setPageLayout(jobPage().value_or(m_layout));
        writer.setTitle(documentTitle());
        writer.setCreator(QStringLiteral("Amuletta 2.0"));
        QPainter painter;
        const auto failed = [&] {
            throw FileWriteError(QCoreApplication::translate("FileWriter", "Cannot write %1: %2")
                                     .arg(QDir::toNativeSeparators(m_fileName), file.errorString())
                                     .toStdString());
        };
        if (!painter.begin(&writer))
            throw FileWriteError(
                QCoreApplication::translate("PdfPrintTarget",
                                            "Cannot write %1: the PDF writer did not start")
                    .arg(QDir::toNativeSeparators(m_fileName))
                    .toStdString());
        const qreal scaleX = writer.logicalDpiX() / ScreenDpi;
        const qreal scaleY = writer.logicalDpiY() / ScreenDpi;
        while (drawing(painter, scaleX, scaleY))
            writer.newPage();
        if (!painter.end())
            failed();
    };
    if (m_output == Output::Spool)
        writeSpoolFile(m_fileName, write);
    else
        writeFileWhole(m_fileName, write);
}
