#pragma once

// The print sheet: the card the Print command sends to the printer. It is
// made at start-up and never shown. Its callers hand it the card's texts
// (sixteen boxes and two caption lines; the main window builds them from what
// it shows) and it draws one card on a page, or as many whole cards as fit in
// a grid with cut marks, to the print target (the default printer unless a
// test puts a PDF file or a recorder in its place). Its labels hold the
// card's texts; the card painter draws them on every page, and on the sheet
// itself when it is shown.

#include <QPainter>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "BoxGrid.h"
#include "CardPainter.h"
#include "CardSheet.h"
#include "CardTexts.h"
#include "Form.h"
#include "Label.h"
#include "PrintTarget.h"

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

    std::array<Label *, 16> boxes() const { return m_grid.labels; }

    // Puts a card's texts on the sheet.
    void setCard(const CardTexts &card);

    // Draws the card its labels hold, background included, from the
    // painter's origin, its pixels scaled by the given factors.
    void drawSheet(QPainter &painter, qreal scaleX, qreal scaleY);

    using CardsPerPage = CardSheet::CardsPerPage;
    using CardSource = CardSheet::CardSource;
    static CardSource oneCard(CardTexts card) { return CardSheet::oneCard(std::move(card)); }

    // Draws the cards as one job on the target (CardSheet::writeCards); the
    // sheet takes each card's texts as it is drawn.
    void writeCards(const CardSource &next, CardsPerPage perPage, PrintTarget &target);
    // The same laid out as the options ask (CardSheet::writeCards).
    void writeCards(const CardSource &next, const SheetOptions &options, PrintTarget &target);
    // The same on the print target (the default printer), as one job.
    void printCards(const CardSource &next, CardsPerPage perPage);

    // The Print command after its input check: shows the notice, prints the
    // card as one page and hides the notice again, also when printing fails
    // (the PrinterError goes on to the caller). A second call while one runs
    // throws "Printing in progress".
    // With a footer, the practitioner's name and contact line go under the
    // card (the setting "Show name and contact under single amulets").
    void printSquareOf(const CardTexts &card, TForm5 &notice,
                       const std::optional<PractitionerDetails> &footer = std::nullopt);
    bool isPrinting() const { return m_printing; }

    // The same page as Print, sent to the given target (Save as PDF's file),
    // without the printing notice.
    void writeSquareOf(const CardTexts &card, PrintTarget &target,
                       const std::optional<PractitionerDetails> &footer = std::nullopt);

    void setPrintTarget(std::unique_ptr<PrintTarget> target);
    // Where the last page Print sent went.
    QString printDestination() const { return m_printTarget->destinationName(); }

    // The card's size in the sheet's pixels (96 per inch).
    static constexpr QSize CardPixels = CardPainter::CardPixels;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Draws the pages; the callers hold the printing guard.
    void sendCards(const CardSource &next, const SheetOptions &options, PrintTarget &target);

    CardTexts shownCard() const;

    BoxGrid m_grid;
    CardSheet m_sheet;
    std::unique_ptr<PrintTarget> m_printTarget;
    bool m_printing = false;
};

extern TForm3 *Form3;
// Makes Form3, owned by the main window, unless it is made already.
void createPrintSheet(QWidget *owner);
