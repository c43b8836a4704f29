#include "PdfPrintTarget.h"

#include <QPdfWriter>
#include <QSaveFile>

#include "PrinterError.h"

namespace {

constexpr int PdfDpi = 1200;

[[noreturn]] void cannotWrite(const QString &fileName, const QString &reason)
{
    throw PrinterError(QStringLiteral("Cannot write %1: %2").arg(fileName, reason).toStdString());
}

} // namespace

PdfPrintTarget::PdfPrintTarget(const QString &fileName, const QPageLayout &layout)
    : m_fileName(fileName), m_layout(layout)
{
}

// The page goes to a temporary file beside the target that replaces it only
// once it is complete; any failure leaves neither a partial file nor a
// changed one.
void PdfPrintTarget::printPage(const PageDrawing &drawing)
{
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly))
        cannotWrite(m_fileName, file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setResolution(PdfDpi);
        writer.setPageLayout(m_layout);
        QPainter painter;
        if (!painter.begin(&writer))
            cannotWrite(m_fileName, file.errorString());
        drawing(painter, writer.logicalDpiX() / ScreenDpi, writer.logicalDpiY() / ScreenDpi);
        if (!painter.end())
            cannotWrite(m_fileName, file.errorString());
    }
    if (!file.commit())
        cannotWrite(m_fileName, file.errorString());
}
