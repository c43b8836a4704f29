#include "ChosenPrinter.h"

#include <utility>

#include "PrinterError.h"

ChosenPrinter::ChosenPrinter(QString printerName, int copies)
    : m_printerName(std::move(printerName)), m_copies(copies)
{
}

void ChosenPrinter::printPage(const PageDrawing &drawing)
{
    printPages([&](QPainter &painter, qreal scaleX, qreal scaleY) {
        drawing(painter, scaleX, scaleY);
        return false;
    });
}

void ChosenPrinter::printPages(const PagesDrawing &)
{
    throw PrinterError(PrinterError::InvalidPrinter());
}
