/*
 * Looks the named destination up afresh for each job, turns a failed lookup into an exception and
 * hands the drawing to SpooledJob. A single page takes the same path as many. Asking for the page
 * layout does not throw here on a missing printer but falls back to the locale's paper.
 */
#include "ChosenPrinter.h"

#include <QCoreApplication>

#include <utility>

#include "DefaultPrinter.h"
#include "PrintServer.h"
#include "PrinterError.h"
#include "SpooledJob.h"

ChosenPrinter::ChosenPrinter(QString printerName, int copies)
    : m_printerName(std::move(printerName)), m_copies(copies)
{
}

void ChosenPrinter::printPage(const PageDrawing &drawing)
{
    printPages([&](QPainter &painter, qreal scaleX, qreal scaleY) {
        drawing(painter, scaleX, scaleY);
        // False says that no further page follows, so the job ends after this one.
        return false;
    });
}

void ChosenPrinter::printPages(const PagesDrawing &drawing)
{
    const PrintServer::Destination destination = PrintServer::namedDestination(m_printerName);
    // The reply is checked first, so that an empty name below means an unknown printer and not a
    // failed query.
    SpooledJob::checkReply(destination.reply);
    if (destination.name.isEmpty())
        throw PrinterError(QCoreApplication::translate("ChosenPrinter",
                                                       "The printer %1 is not known to the print "
                                                       "server")
                               .arg(m_printerName)
                               .toStdString());
    if (destination.stopped)
        throw PrinterError(PrinterError::InvalidPrinter());
    // A copy count of zero or less is sent as 1.
    SpooledJob::send(destination, *this, drawing,
                     PrintServer::JobOptions{qMax(1, m_copies), alternateBacks()},
                     DefaultPrinter::localePageLayout());
}

QPageLayout ChosenPrinter::pageLayout(const QString &printerName)
{
    const PrintServer::Destination destination = PrintServer::namedDestination(printerName);
    if (destination.page)
        return *destination.page;
    return DefaultPrinter::localePageLayout();
}
