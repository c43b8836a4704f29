#include "SpooledJob.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <unistd.h>

#include "PdfPrintTarget.h"
#include "PrinterError.h"
#include "ProgramSettings.h"

namespace {

// The messages were the default printer's first and keep its translations.
[[noreturn]] void fail(const char *message)
{
    throw PrinterError(QCoreApplication::translate("DefaultPrinter", message).toStdString());
}

[[noreturn]] void failServerGone()
{
    fail(QT_TRANSLATE_NOOP("DefaultPrinter", "The print server stopped while the job was sent"));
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

void SpooledJob::checkReply(PrintServer::Reply reply)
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

void SpooledJob::send(const PrintServer::Destination &destination, const PrintTarget &job,
                      const PrintTarget::PagesDrawing &drawing,
                      const PrintServer::JobOptions &options, const QPageLayout &fallback)
{
    // The whole job is spooled before anything is sent: a spool file that
    // cannot be written whole ends the command (FileWriteError) with no job.
    const SpoolFile spool;
    PdfPrintTarget pdf(spool.name(), job.jobPage().value_or(destination.page.value_or(fallback)),
                       PdfPrintTarget::Output::Spool);
    pdf.setDocumentTitle(job.documentTitle());
    pdf.setAlternateBacks(job.alternateBacks());
    if (job.calibration()) {
        pdf.setCalibration(job.calibration());
    } else {
        const PrinterCalibration kept = ProgramSettings().calibration(destination.name);
        if (!kept.isIdentity())
            pdf.setCalibration(kept);
    }
    pdf.printPages(drawing);

    const PrintServer::Submission sent =
        PrintServer::submit(destination, spool.name(), job.documentTitle(), options);
    switch (sent.result) {
    case PrintServer::Sent::Taken:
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
