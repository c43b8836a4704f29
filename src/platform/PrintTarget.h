#pragma once

#include <QPageLayout>
#include <QPainter>
#include <QString>

#include <functional>
#include <optional>

#include "PrinterCalibration.h"

// Where a one-page print goes: the default printer in the program, a PDF file
// or a recorder in tests. The page's content is drawn by the caller, so every
// target shows the same drawing.
class PrintTarget {
public:
    // Draws the page in 96-dpi pixels from the painter's origin, which is the
    // top left of the printable area. The scales map those pixels to the
    // target's own (printer resolution / 96), so text and lines are drawn at
    // the target's resolution rather than enlarged from the screen.
    using PageDrawing = std::function<void(QPainter &painter, qreal scaleX, qreal scaleY)>;

    static constexpr qreal ScreenDpi = 96;

    virtual ~PrintTarget() = default;

    // Prints exactly one page, or throws PrinterError (or FileWriteError for
    // a file that could not be written whole).
    virtual void printPage(const PageDrawing &drawing) = 0;

    // Draws a page, then another while the drawing answers that one follows.
    using PagesDrawing = std::function<bool(QPainter &painter, qreal scaleX, qreal scaleY)>;

    // Prints the pages as one job (one file). A target that knows only single
    // pages prints each page as a job of its own; one that does not draw its
    // page ends the job there.
    virtual void printPages(const PagesDrawing &drawing)
    {
        bool more = true;
        while (more) {
            more = false;
            printPage([&](QPainter &painter, qreal scaleX, qreal scaleY) {
                more = drawing(painter, scaleX, scaleY);
            });
        }
    }

    // Where the last page went: the printer's name or the file's path.
    virtual QString destinationName() const { return {}; }

    // The name the page goes by: the print job's name, a PDF file's title.
    void setDocumentTitle(const QString &title) { m_documentTitle = title; }
    const QString &documentTitle() const { return m_documentTitle; }

    // The paper the job asks for (a card stock's, usually with no margins);
    // without one the target uses its own paper and printable area.
    void setJobPage(std::optional<QPageLayout> page) { m_jobPage = std::move(page); }
    const std::optional<QPageLayout> &jobPage() const { return m_jobPage; }

    // Every second page is the back of the page before, for long-edge duplex:
    // a printer is asked for two-sided printing and calibrates those pages by
    // the back offset.
    void setAlternateBacks(bool alternate) { m_alternateBacks = alternate; }
    bool alternateBacks() const { return m_alternateBacks; }

    // A correction applied to every page drawn. A printer target uses the
    // one kept for its printer unless one is set here; a PDF file is
    // corrected only when one is set.
    void setCalibration(std::optional<PrinterCalibration> calibration)
    {
        m_calibration = calibration;
    }
    const std::optional<PrinterCalibration> &calibration() const { return m_calibration; }

private:
    QString m_documentTitle;
    std::optional<QPageLayout> m_jobPage;
    bool m_alternateBacks = false;
    std::optional<PrinterCalibration> m_calibration;
};
