#include "DefaultPrinter.h"

#include <QLibrary>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "PrinterError.h"

namespace {

using CupsLastError = int (*)();
using CupsLastErrorString = const char *(*)();

// Qt's CUPS engine submits the job inside QPainter::end() and drops what
// cupsPrintFile() answered, so a refused job would go unnoticed. libcups keeps
// that answer per thread; the engine has already loaded it, so asking it here
// needs no link to it. Empty when the job was taken (or libcups is absent).
QString cupsRefusal()
{
    QLibrary cups(QStringLiteral("cups"), 2);
    const auto lastError = reinterpret_cast<CupsLastError>(cups.resolve("cupsLastError"));
    const auto lastErrorString =
        reinterpret_cast<CupsLastErrorString>(cups.resolve("cupsLastErrorString"));
    // IPP status codes from 0x0400 on are errors.
    constexpr int FirstIppError = 0x0400;
    if (!lastError || lastError() < FirstIppError)
        return {};
    const char *reason = lastErrorString ? lastErrorString() : nullptr;
    return reason && *reason
               ? QString::fromUtf8(reason)
               : QStringLiteral("IPP status 0x%1").arg(lastError(), 4, 16, QChar(u'0'));
}

// The page of a job on the destination: its default paper where its driver
// names one (CUPS decides otherwise), inside the printable area.
void setUpPage(QPrinter &printer, const QPrinterInfo &destination)
{
    if (destination.defaultPageSize().isValid())
        printer.setPageSize(destination.defaultPageSize());
    printer.setFullPage(false);
}

} // namespace

void DefaultPrinter::printPage(const PageDrawing &drawing)
{
    // One look-up of the destination list, which is empty too when no CUPS
    // server answers. A stopped queue (as CUPS leaves one whose device
    // failed) would hold the job instead of printing it.
    const QPrinterInfo destination = QPrinterInfo::defaultPrinter();
    if (destination.isNull())
        throw PrinterError(PrinterError::NoDefaultPrinter);
    if (destination.state() == QPrinter::Error)
        throw PrinterError(PrinterError::InvalidPrinter);

    QPrinter printer(destination, QPrinter::HighResolution);
    // Qt falls back to another printer, or to writing a PDF file, when it
    // cannot use the one it was given.
    if (printer.outputFormat() != QPrinter::NativeFormat ||
        printer.printerName() != destination.printerName())
        throw PrinterError(PrinterError::InvalidPrinter);
    setUpPage(printer, destination);
    printer.setDocName(QString());

    QPainter painter;
    if (!painter.begin(&printer))
        throw PrinterError(PrinterError::InvalidPrinter);
    drawing(painter, printer.logicalDpiX() / ScreenDpi, printer.logicalDpiY() / ScreenDpi);
    const bool sent = painter.end();
    if (!sent || printer.printerState() == QPrinter::Error ||
        printer.printerState() == QPrinter::Aborted)
        throw PrinterError("The print job could not be sent to the printer");
    if (const QString refusal = cupsRefusal(); !refusal.isEmpty())
        throw PrinterError(
            QStringLiteral("The printer refused the print job: %1").arg(refusal).toStdString());
    m_printerName = destination.printerName();
}

QPageLayout DefaultPrinter::pageLayout()
{
    const QPrinterInfo destination = QPrinterInfo::defaultPrinter();
    if (!destination.isNull()) {
        // Set up as printPage() sets up its job, so the page is the same.
        QPrinter printer(destination, QPrinter::HighResolution);
        if (printer.outputFormat() == QPrinter::NativeFormat &&
            destination.defaultPageSize().isValid()) {
            setUpPage(printer, destination);
            return printer.pageLayout();
        }
    }
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, NoPrinterMarginsMm,
                       QPageLayout::Millimeter);
}
