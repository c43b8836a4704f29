#include "DefaultPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QRandomGenerator>

#include <langinfo.h>
#include <unistd.h>

#include "PdfPrintTarget.h"
#include "PrintServer.h"
#include "PrinterError.h"

namespace {

[[noreturn]] void fail(const char *message)
{
    throw PrinterError(QCoreApplication::translate("DefaultPrinter", message).toStdString());
}

[[noreturn]] void failServerGone()
{
    fail(QT_TRANSLATE_NOOP("DefaultPrinter", "The print server stopped while the job was sent"));
}

// The server's answer as the error that ends the command, if it is one.
void checkReply(PrintServer::Reply reply)
{
    switch (reply) {
    case PrintServer::Reply::Answered:
        return;
    case PrintServer::Reply::NotRunning:
        fail(QT_TRANSLATE_NOOP("DefaultPrinter", "The print server is not running"));
    case PrintServer::Reply::NoAnswer:
        fail(QT_TRANSLATE_NOOP("DefaultPrinter", "The print server does not answer"));
    // The job had begun: the server was there when it was asked.
    case PrintServer::Reply::WentAway:
        failServerGone();
    }
}

// Removes the spool file however the job ends.
class SpoolFile {
public:
    SpoolFile()
        : m_name(QDir(QDir::tempPath())
                     .filePath(
                         QStringLiteral("amuletta-print-%1-%2.pdf")
                             .arg(::getpid())
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))))
    {
    }
    ~SpoolFile() { QFile::remove(m_name); }
    SpoolFile(const SpoolFile &) = delete;
    SpoolFile &operator=(const SpoolFile &) = delete;

    const QString &name() const { return m_name; }

private:
    QString m_name;
};

} // namespace

void DefaultPrinter::printPage(const PageDrawing &drawing)
{
    printPages([&](QPainter &painter, qreal scaleX, qreal scaleY) {
        drawing(painter, scaleX, scaleY);
        return false;
    });
}

void DefaultPrinter::printPages(const PagesDrawing &drawing)
{
    const PrintServer::Destination destination = PrintServer::defaultDestination();
    checkReply(destination.reply);
    if (destination.name.isEmpty())
        throw PrinterError(PrinterError::NoDefaultPrinter());
    if (destination.stopped)
        throw PrinterError(PrinterError::InvalidPrinter());

    // The whole page is spooled before anything is sent: a spool file that
    // cannot be written whole ends the command (FileWriteError) with no job.
    const SpoolFile spool;
    // A job that asks for its own paper (a card stock's) gets it whole.
    PdfPrintTarget pdf(spool.name(),
                       jobPage().value_or(destination.page.value_or(localePageLayout())),
                       PdfPrintTarget::Output::Spool);
    pdf.setDocumentTitle(documentTitle());
    pdf.printPages(drawing);

    const PrintServer::Submission sent =
        PrintServer::submit(destination, spool.name(), documentTitle());
    switch (sent.result) {
    case PrintServer::Sent::Taken:
        m_printerName = destination.name;
        return;
    case PrintServer::Sent::NoAnswer:
        checkReply(PrintServer::Reply::NoAnswer);
        break;
    // It answered for the destination a moment ago.
    case PrintServer::Sent::NotRunning:
    case PrintServer::Sent::ServerWentAway:
        failServerGone();
    case PrintServer::Sent::Refused:
        break;
    }
    throw PrinterError(
        QCoreApplication::translate("DefaultPrinter", "The printer refused the print job: %1")
            .arg(sent.reason)
            .toStdString());
}

QPageLayout DefaultPrinter::pageLayout()
{
    const PrintServer::Destination destination = PrintServer::defaultDestination();
    if (destination.page)
        return *destination.page;
    return localePageLayout();
}

QPageLayout DefaultPrinter::localePageLayout()
{
    // glibc gives the locale's paper in millimetres, as the pointer's value.
    const auto widthMm = static_cast<int>(reinterpret_cast<intptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
    const auto heightMm =
        static_cast<int>(reinterpret_cast<intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
    const QPageSize letter(QPageSize::Letter);
    const bool isLetter = qAbs(letter.size(QPageSize::Millimeter).width() - widthMm) < 1 &&
                          qAbs(letter.size(QPageSize::Millimeter).height() - heightMm) < 1;
    return QPageLayout(QPageSize(isLetter ? QPageSize::Letter : QPageSize::A4),
                       QPageLayout::Portrait, NoPrinterMarginsMm, QPageLayout::Millimeter);
}
