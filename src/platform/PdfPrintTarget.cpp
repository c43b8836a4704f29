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
        writer.setPageLayout(m_layout);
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
        // Each page drawn through the calibration, if there is one; with
        // alternating backs every second page by the back offset.
        const QRectF paper = m_layout.fullRect(QPageLayout::Millimeter);
        const QRectF printable = m_layout.paintRect(QPageLayout::Millimeter);
        const QPointF originMm = printable.topLeft() - paper.topLeft();
        const qreal dotsPerMm = writer.logicalDpiX() / 25.4;
        auto drawPage = [&, page = 0]() mutable {
            if (calibration())
                painter.setWorldTransform(calibration()->correction(
                    originMm, dotsPerMm, alternateBacks() && page % 2 == 1));
            ++page;
            return drawing(painter, scaleX, scaleY);
        };
        while (drawPage())
            writer.newPage();
        if (!painter.end())
            failed();
    };
    if (m_output == Output::Spool)
        writeSpoolFile(m_fileName, write);
    else
        writeFileWhole(m_fileName, write);
}
