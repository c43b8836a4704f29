/*
 * Prints to whatever destination the print server calls the default at that moment, asking again
 * for each job and each layout query. Printing throws when there is no usable destination, while
 * the layout query falls back to the locale's paper.
 */
#include "DefaultPrinter.h"

#include <QPageSize>

#include <langinfo.h>

#include "PrintServer.h"
#include "PrinterError.h"
#include "SpooledJob.h"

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
    SpooledJob::checkReply(destination.reply);
    // Comes after the reply check, so an empty name means that no default is set.
    if (destination.name.isEmpty())
        throw PrinterError(PrinterError::NoDefaultPrinter());
    if (destination.stopped)
        throw PrinterError(PrinterError::InvalidPrinter());

    SpooledJob::send(destination, *this, drawing, PrintServer::JobOptions{1, alternateBacks()},
                     localePageLayout());
    // Set only once send() has returned; if anything above throws, the name of the last successful
    // job stays.
    m_printerName = destination.name;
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
    // The locale gives whole millimetres, so the sizes are compared with a tolerance: Letter is
    // 215.9 x 279.4 mm, and 216 x 279 differs by 0.1 and 0.4. A4's width of 210 is 5.9 off. Any
    // other paper also ends up as A4.
    const bool isLetter = qAbs(letter.size(QPageSize::Millimeter).width() - widthMm) < 1 &&
                          qAbs(letter.size(QPageSize::Millimeter).height() - heightMm) < 1;
    return QPageLayout(QPageSize(isLetter ? QPageSize::Letter : QPageSize::A4),
                       QPageLayout::Portrait, NoPrinterMarginsMm, QPageLayout::Millimeter);
}
