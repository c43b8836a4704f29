/*
 * Keeps one description of the job, the SheetOptions that options() reads from the controls, and
 * gives it to the preview, the printer and the PDF file, so the three agree. A change of a control
 * runs showChoices(), which refits the start position, lays out the preview again and writes the
 * choices to the settings. print() and saveAsPdf() each obtain a target, pass it to sendTo() and
 * then emit cardsSent(). The paper and the practitioner's details are read once, in the
 * constructor, and stay the same while the dialog lives.
 */
#include "PrintCardsDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "CalibrationDialog.h"
#include "CardStock.h"
#include "ChosenPrinter.h"
#include "DefaultPrinter.h"
#include "Handlers.h"
#include "MessageBoxes.h"
#include "PdfPrintTarget.h"
#include "PdfSaveName.h"
#include "ProgramSettings.h"
#include "SaveProposal.h"

namespace {

// The layouts and back sides as the settings keep them, with their texts.
struct Named {
    // Written to the settings, so after a key is changed here a stored choice no longer matches
    // and falls back to the first entry.
    const char *key;
    const char *text;
};
constexpr Named Layouts[] = {
    {"sheet", QT_TRANSLATE_NOOP("PrintCardsDialog", "Sheet card (square over the captions)")},
    {"wallet", QT_TRANSLATE_NOOP("PrintCardsDialog", "Wallet card (85 x 55 mm)")},
};
// Runs parallel to Layouts, as BackValues does to Backs: one index serves both arrays, so an entry
// added or moved in one must be added or moved in the other.
constexpr CardLayout LayoutValues[] = {CardLayout::Sheet, CardLayout::Wallet};
constexpr Named Backs[] = {
    {"none", QT_TRANSLATE_NOOP("PrintCardsDialog", "None")},
    {"duplex", QT_TRANSLATE_NOOP("PrintCardsDialog", "On the back (duplex)")},
    {"same-side", QT_TRANSLATE_NOOP("PrintCardsDialog", "Under the square")},
};
constexpr SheetOptions::Back BackValues[] = {SheetOptions::Back::None, SheetOptions::Back::Duplex,
                                             SheetOptions::Back::SameSide};

// An unknown or empty key gives 0, so the result is a valid index into the parallel value array
// whatever the settings hold.
template <std::size_t N> int indexOfKey(const Named (&names)[N], const QString &key)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (key == QLatin1String(names[i].key))
            return int(i);
    }
    return 0;
}

// The most cards one job copies each card; a sheet's positions at most.
constexpr int MaximumCopies = 999;

// Never below 1, also for a stock that is not found, because callers use it as the upper end of a
// range that starts at 1.
int perSheetOf(const QString &stockName)
{
    const CardStock *stock = findCardStock(stockName);
    return stock ? std::max(stock->perSheet(), 1) : 1;
}

} // namespace

SheetOptions PrintCardsDialog::rememberedOptions()
{
    const ProgramSettings settings;
    SheetOptions options;
    // A remembered stock counts only while the list still has it; otherwise the first one stands
    // in, and with no stocks at all the default of SheetOptions stays.
    if (findCardStock(settings.cardsStock()))
        options.stock = settings.cardsStock();
    else if (!cardStocks().empty())
        options.stock = cardStocks().front().name;
    options.layout = LayoutValues[indexOfKey(Layouts, settings.cardsLayout())];
    options.back = BackValues[indexOfKey(Backs, settings.cardsBack())];
    // Needs options.stock settled first: a remembered start of 10 becomes 8 on a stock with 8
    // cards to a sheet.
    options.start = std::clamp(settings.cardsStart(), 1, perSheetOf(options.stock));
    options.copies = std::clamp(settings.cardsCopies(), 1, MaximumCopies);
    return options;
}

PrintCardsDialog::PrintCardsDialog(QList<CardTexts> cards, const QString &proposedName,
                                   QWidget *parent)
    : QDialog(parent), m_cards(std::move(cards)), m_proposedName(proposedName),
      m_paper(DefaultPrinter::pageLayout())
{
    setWindowTitle(tr("Print cards"));
    m_practitioner = ProgramSettings().practitioner();
    setObjectName(QStringLiteral("printCardsDialog"));

    stockBox = new QComboBox(this);
    for (const CardStock &stock : cardStocks())
        stockBox->addItem(QCoreApplication::translate("CardStock", stock.title), stock.name);
    layoutBox = new QComboBox(this);
    for (const Named &layout : Layouts)
        layoutBox->addItem(tr(layout.text), QString::fromLatin1(layout.key));
    startBox = new QSpinBox(this);
    copiesBox = new QSpinBox(this);
    copiesBox->setRange(1, MaximumCopies);
    backBox = new QComboBox(this);
    for (const Named &back : Backs)
        backBox->addItem(tr(back.text), QString::fromLatin1(back.key));
    pagesLabel = new QLabel(this);

    // Has no parent here because setWidget() below makes the scroll area its owner.
    preview = new SheetPreview;
    preview->setAccessibleName(tr("Preview"));
    previewArea = new QScrollArea(this);
    previewArea->setWidget(preview);
    previewArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    previewArea->setBackgroundRole(QPalette::Dark);
    previewArea->setMinimumSize(preview->pageRect(0).width() + 40, 400);

    printButton = new QPushButton(tr("&Print..."), this);
    pdfButton = new QPushButton(tr("Save as PD&F..."), this);
    calibrateButton = new QPushButton(tr("Calibrate printer..."), this);
    closeButton = new QPushButton(tr("Close"), this);

    auto *choices = new QFormLayout;
    choices->addRow(tr("&Stock:"), stockBox);
    choices->addRow(tr("&Layout:"), layoutBox);
    choices->addRow(tr("S&tart at card:"), startBox);
    choices->addRow(tr("&Copies of each card:"), copiesBox);
    choices->addRow(tr("&Back side:"), backBox);
    choices->addRow(pagesLabel);
    auto *buttons = new QVBoxLayout;
    buttons->addLayout(choices);
    buttons->addStretch();
    buttons->addWidget(printButton);
    buttons->addWidget(pdfButton);
    buttons->addWidget(calibrateButton);
    buttons->addWidget(closeButton);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(previewArea, 1);

    // The remembered choices go in before the controls' signals are connected. showChoices() saves
    // all the choices at once, so a signal halfway through would overwrite settings with values
    // not restored yet.
    const SheetOptions remembered = rememberedOptions();
    stockBox->setCurrentIndex(std::max(0, stockBox->findData(remembered.stock)));
    layoutBox->setCurrentIndex(
        int(std::find(std::begin(LayoutValues), std::end(LayoutValues), remembered.layout) -
            std::begin(LayoutValues)));
    backBox->setCurrentIndex(
        int(std::find(std::begin(BackValues), std::end(BackValues), remembered.back) -
            std::begin(BackValues)));
    // The range comes before the value, since a spin box cuts a value to the range it has at that
    // moment.
    startBox->setRange(1, perSheetOf(remembered.stock));
    startBox->setValue(remembered.start);
    copiesBox->setValue(remembered.copies);
    showChoices();

    for (QComboBox *box : {stockBox, layoutBox, backBox})
        connect(box, &QComboBox::currentIndexChanged, this, &PrintCardsDialog::showChoices);
    for (QSpinBox *box : {startBox, copiesBox})
        connect(box, &QSpinBox::valueChanged, this, &PrintCardsDialog::showChoices);
    connectHandler(printButton, &QPushButton::clicked, this, &PrintCardsDialog::print);
    connectHandler(pdfButton, &QPushButton::clicked, this, &PrintCardsDialog::saveAsPdf);
    connectHandler(calibrateButton, &QPushButton::clicked, this, &PrintCardsDialog::calibrate);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

SheetOptions PrintCardsDialog::options() const
{
    SheetOptions options;
    options.stock = stockBox->currentData().toString();
    // A combo box without a current item reports -1, which must not reach the array.
    options.layout = LayoutValues[std::max(0, layoutBox->currentIndex())];
    options.start = startBox->value();
    options.copies = copiesBox->value();
    options.back = BackValues[std::max(0, backBox->currentIndex())];
    if (options.back != SheetOptions::Back::None)
        options.practitioner = m_practitioner;
    return options;
}

// Setting the range can move the start value, which emits valueChanged and enters this method
// again; the inner call finds the range already set, so it goes no deeper.
void PrintCardsDialog::showChoices()
{
    // A stock with fewer positions keeps the start on its last one.
    startBox->setRange(1, perSheetOf(stockBox->currentData().toString()));
    const SheetOptions chosen = options();
    // The preview keeps this function and calls it as pages come into view, so m_cards is read
    // long after this call and must stay as it is.
    preview->setJob(
        cardCount(), [this](int index) { return m_cards.at(index); }, chosen, m_paper);
    pagesLabel->setText(tr("Cards: %1, pages: %2").arg(cardCount()).arg(preview->pageCount()));
    rememberChoices();
}

void PrintCardsDialog::rememberChoices() const
{
    ProgramSettings settings;
    settings.setCardsStock(stockBox->currentData().toString());
    settings.setCardsLayout(layoutBox->currentData().toString());
    settings.setCardsStart(startBox->value());
    settings.setCardsCopies(copiesBox->value());
    settings.setCardsBack(backBox->currentData().toString());
}

void PrintCardsDialog::sendTo(PrintTarget &target, bool duplex)
{
    if (m_cards.isEmpty())
        return;
    const SheetOptions chosen = options();
    // The page and the alternation of backs are set on the target before writeCards() starts to
    // draw on it.
    target.setJobPage(CardSheet::jobPage(chosen, m_paper));
    target.setAlternateBacks(duplex && chosen.back == SheetOptions::Back::Duplex);
    m_sheet.writeCards(
        cardCount(), [this](int index) { return m_cards.at(index); }, chosen, target);
}

// The system's dialog starts with duplex on when the cards have backs; the
// user may turn it off, and the backs then come as pages of their own.
void PrintCardsDialog::print()
{
    PrinterChoice proposed;
    // Only backs on the reverse need a duplex printer; those under the square share the front's
    // side.
    proposed.duplex = options().back == SheetOptions::Back::Duplex;
    std::optional<PrinterChoice> choice;
    if (m_printerDialog) {
        choice = m_printerDialog(proposed);
    } else {
        // This printer only carries the dialog's answer; the job itself goes to the target made
        // from the choice below.
        QPrinter printer;
        printer.setDuplex(proposed.duplex ? QPrinter::DuplexLongSide : QPrinter::DuplexNone);
        QPrintDialog dialog(&printer, this);
        dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
        // Any two-sided mode, short edge too, counts as duplex.
        if (dialog.exec() == QDialog::Accepted)
            choice = PrinterChoice{printer.printerName(), printer.copyCount(),
                                   printer.duplex() != QPrinter::DuplexNone};
    }
    if (!choice)
        return;
    const std::unique_ptr<PrintTarget> target =
        m_printerTarget ? m_printerTarget(*choice)
                        : std::make_unique<ChosenPrinter>(choice->printerName, choice->copies);
    sendTo(*target, choice->duplex);
    // Reached only after sendTo() has returned, so an exception on the way keeps the job from
    // being reported as sent.
    emit cardsSent(BookEntry::Output::Printed, target->destinationName());
}

// The printer is chosen among the print server's destinations, the default
// first; its calibration sheet is printed on the chosen stock's paper.
void PrintCardsDialog::calibrate()
{
    QStringList printers = QPrinterInfo::availablePrinterNames();
    const QString defaultPrinter = QPrinterInfo::defaultPrinterName();
    // The default moves to the front only if it was in the list, so an absent name adds nothing:
    // A, B, C with default B becomes B, A, C. The picker then opens on index 0.
    if (printers.removeAll(defaultPrinter) > 0)
        printers.prepend(defaultPrinter);
    if (printers.isEmpty()) {
        showMessage(tr("There is no printer to calibrate."));
        return;
    }
    bool chosen = false;
    const QString printer = QInputDialog::getItem(this, tr("Calibrate printer"), tr("&Printer:"),
                                                  printers, 0, false, &chosen);
    if (!chosen || printer.isEmpty())
        return;
    CalibrationDialog dialog(this, printer);
    // Only a stock of kind Template passes on its paper; for the others the calibration dialog
    // keeps the page it has.
    if (const CardStock *stock = findCardStock(options().stock);
        stock && stock->kind == CardStock::Kind::Template)
        dialog.setSheetPage(QPageSize(stock->paper));
    dialog.exec();
}

// Proposed as the main window's Save as PDF proposes, in the folder it last
// wrote to.
void PrintCardsDialog::saveAsPdf()
{
    QString folder = ProgramSettings().pdfFolder();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = proposedSaveFolder();
    const QString proposal = QDir(folder).filePath(m_proposedName);
    const QString fileName = askPdfSaveName(this, m_pdfDialog, proposal);
    if (fileName.isEmpty())
        return;
    PdfPrintTarget target(fileName, CardSheet::jobPage(options(), m_paper));
    // duplex keeps its default of true, so with Back::Duplex the backs alternate with the fronts
    // in the file too.
    sendTo(target);
    ProgramSettings().setPdfFolder(QFileInfo(fileName).absolutePath());
    emit cardsSent(BookEntry::Output::Saved, fileName);
}
