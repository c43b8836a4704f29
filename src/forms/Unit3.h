#pragma once

// The print sheet: the page the Print command sends to the printer. It is
// made at start-up and never shown. Print copies the square exactly as the
// main window shows it, with one or two caption lines, and sends the sheet
// as one page to the print target (the default printer unless a test puts a
// PDF file or a recorder in its place). The same drawing serves screen,
// PDF file and printer.

#include <QPainter>

#include <array>
#include <memory>

#include "Form.h"
#include "Label.h"
#include "PrintTarget.h"

class TForm1;
class TForm5;

class TForm3 : public Form {
    Q_OBJECT

public:
    explicit TForm3(QWidget *owner);
    ~TForm3() override;

    // Box labels, box 1 to box 16.
    Label *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    Label *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr;
    Label *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr;
    Label *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr;

    Label *Label1 = nullptr; // caption line 1
    Label *Label2 = nullptr; // caption line 2

    std::array<Label *, 16> boxes() const;

    // Copies the square and the caption lines from the main window. A personal
    // square (any title but the composite one) reads "name, title"; a
    // composite one the title, then "name + partner's name".
    void copySquare(const TForm1 &main);

    // Draws the whole sheet, background included, from the painter's origin,
    // its pixels scaled by the given factors.
    void drawSheet(QPainter &painter, qreal scaleX, qreal scaleY);

    // The Print command after its input check: shows the notice, copies the
    // square, prints the sheet as one page and hides the notice again, also
    // when printing fails (the PrinterError goes on to the caller). A second
    // call while one runs throws "Printing in progress".
    void printSquareOf(const TForm1 &main, TForm5 &notice);
    bool isPrinting() const { return m_printing; }

    // The same page as Print, copied from the main window and sent to the
    // given target (Save as PDF's file), without the printing notice.
    void writeSquareOf(const TForm1 &main, PrintTarget &target);

    void setPrintTarget(std::unique_ptr<PrintTarget> target);
    // Where the last page Print sent went.
    QString printDestination() const { return m_printTarget->destinationName(); }

private:
    // Copies the square and sends the sheet as one page; the callers hold the
    // printing guard.
    void sendSquareOf(const TForm1 &main, PrintTarget &target);

    std::unique_ptr<PrintTarget> m_printTarget;
    bool m_printing = false;
};

extern TForm3 *Form3;
