#pragma once

// "Print cards...": the cards of a job (the Clients window's selection, or
// the good rows of a list) laid on sheets of a card stock. The user chooses
// the stock, the layout, the start position on the first sheet, the copies
// of each card and the back side, and sees every sheet as the card sheet
// draws it for the printer. Print... asks the system's print dialog for the
// printer, its copies and duplex and sends the job there; Save as PDF...
// writes the same pages into a file. The choices are remembered for the next
// time. After each job that went out, cardsSent() says where to, so the
// caller can keep the cards in the client book.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QList>
#include <QPageLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>

#include <functional>
#include <memory>
#include <optional>

#include "BookEntry.h"
#include "CardSheet.h"
#include "CardTexts.h"
#include "PrintTarget.h"
#include "SheetPreview.h"

class PrintCardsDialog : public QDialog {
    Q_OBJECT

public:
    // `proposedName` is the PDF file's name Save as PDF proposes, with its
    // suffix; the cards go out in this order.
    PrintCardsDialog(QList<CardTexts> cards, const QString &proposedName, QWidget *parent);

    QComboBox *stockBox = nullptr;
    QComboBox *layoutBox = nullptr;
    QSpinBox *startBox = nullptr;
    QSpinBox *copiesBox = nullptr;
    QComboBox *backBox = nullptr;
    QLabel *pagesLabel = nullptr;
    QScrollArea *previewArea = nullptr;
    SheetPreview *preview = nullptr;
    QPushButton *printButton = nullptr;
    QPushButton *pdfButton = nullptr;
    QPushButton *calibrateButton = nullptr;
    QPushButton *closeButton = nullptr;

    // What the controls choose.
    SheetOptions options() const;
    // The paper of the stocks without one of their own: the default
    // printer's, as Save as PDF uses it.
    const QPageLayout &paper() const { return m_paper; }
    int cardCount() const { return int(m_cards.size()); }

    // The options the dialog last had, as the settings keep them.
    static SheetOptions rememberedOptions();

    void print();
    void saveAsPdf();
    // Asks which printer, then opens its calibration.
    void calibrate();
    // Sends the job's pages to the target, exactly as the preview shows them;
    // a job with backs alternates them for a duplex printer unless `duplex`
    // is false.
    void sendTo(PrintTarget &target, bool duplex = true);

    // The system's print dialog, asked for the printer, its copies and
    // duplex, starting from `proposed`; tests answer in its place. An empty
    // answer cancels.
    struct PrinterChoice {
        QString printerName;
        int copies = 1;
        bool duplex = false; // long-edge two-sided
    };
    using PrinterDialog =
        std::function<std::optional<PrinterChoice>(const PrinterChoice &proposed)>;
    void setPrinterDialog(PrinterDialog dialog) { m_printerDialog = std::move(dialog); }
    // Where a chosen printer's job goes; tests put a file in its place.
    using PrinterTarget = std::function<std::unique_ptr<PrintTarget>(const PrinterChoice &)>;
    void setPrinterTarget(PrinterTarget target) { m_printerTarget = std::move(target); }
    // Save as PDF asks for the file through this; an empty answer cancels.
    using FileDialog = std::function<QString(const QString &proposedPath)>;
    void setPdfDialog(FileDialog dialog) { m_pdfDialog = std::move(dialog); }

signals:
    // The cards went out: printed on the named printer, or saved in the file.
    void cardsSent(BookEntry::Output output, const QString &destination);

private:
    // The preview, the start position's range and the page count follow
    // the controls; the choices are remembered.
    void showChoices();
    void rememberChoices() const;

    QList<CardTexts> m_cards;
    PractitionerDetails m_practitioner; // as Preferences kept them when the dialog opened
    QString m_proposedName;
    QPageLayout m_paper;
    PrinterDialog m_printerDialog;
    PrinterTarget m_printerTarget;
    FileDialog m_pdfDialog;
    CardSheet m_sheet;
};
