#include "Unit1.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollArea>
#include <QShortcut>
#include <QStandardPaths>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "AmuletCsv.h"
#include "AsciiDigits.h"
#include "BookKeeper.h"
#include "BookOutbox.h"
#include "BookPassword.h"
#include "BoxGrid.h"
#include "CardRequest.h"
#include "ClientBook.h"
#include "ClientsWindow.h"
#include "Controls.h"
#include "DefaultPrinter.h"
#include "Fonts.h"
#include "Handlers.h"
#include "HelpDocument.h"
#include "HowItWorksWindow.h"
#include "InputProblemText.h"
#include "LabelGrid.h"
#include "LanguageDigits.h"
#include "MessageBoxes.h"
#include "PdfPrintTarget.h"
#include "PdfSaveName.h"
#include "PreferencesDialog.h"
#include "PrintCardsDialog.h"
#include "ProgramSettings.h"
#include "SaveProposal.h"
#include "SquareCopy.h"
#include "Translations.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      m_behaviour(new FormBehaviour(this)), m_document(new AmuletDocument(this))
{
    setWindowTitle(QStringLiteral("Amuletta 2.0"));
    setFont(sansSerifFont(11));
    // 0-9 until the settings are read, once the window is up.
    setShownDigits(QLocale::c());

    // The panel sits on a fixed-size page; a window smaller than it scrolls.
    auto *scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->viewport()->setBackgroundRole(QPalette::Button);
    auto *page = new QWidget;
    page->setFixedSize(7 + 464, 5 + 313);
    page->setBackgroundRole(QPalette::Button);
    Panel1 = new BevelPanel(2, page);
    Panel1->setGeometry(7, 5, 464, 313);
    scroller->setWidget(page);
    setCentralWidget(scroller);

    createSquare();
    createInputs();
    createMenu();
    createShortcuts();
    bindDocument();
    m_squareCopy = new SquareCopy(mainSquare());

    // The client area below the menu bar.
    resize(478, 326 + MainMenu1->sizeHint().height());
    // Larger shows nothing more, so there is nothing to maximise.
    setMaximumSize(size());
    Edit4->setFocus();

    // Alt+F4 closes the window also where no window manager takes the key.
    auto *altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(altF4, &QShortcut::activated, this, &QWidget::close);
}

namespace {

const BoxGridLayout WindowBoxes{{27, 76, 125, 174},
                                {34, 83, 132, 181},
                                {{{36, 45, 33},
                                  {82, 45, 37},
                                  {132, 45, 37},
                                  {180, 45, 37},
                                  {32, 93, 41},
                                  {80, 93, 41},
                                  {132, 93, 37},
                                  {180, 93, 37},
                                  {33, 142, 41},
                                  {80, 142, 41},
                                  {132, 141, 37},
                                  {180, 142, 37},
                                  {32, 190, 41},
                                  {80, 190, 41},
                                  {132, 190, 37},
                                  {180, 190, 37}}}};

} // namespace

void TForm1::createSquare()
{
    m_grid = makeBoxGrid(Panel1, WindowBoxes);
    Shape **shapeMembers[] = {&Shape1,  &Shape2,  &Shape3,  &Shape4,  &Shape6,  &Shape7,
                              &Shape8,  &Shape9,  &Shape10, &Shape11, &Shape12, &Shape13,
                              &Shape14, &Shape15, &Shape16, &Shape17};
    Label **labelMembers[] = {&Label4,  &Label5,  &Label6,  &Label7,  &Label8,  &Label9,
                              &Label10, &Label11, &Label12, &Label13, &Label14, &Label15,
                              &Label16, &Label17, &Label18, &Label19};
    for (std::size_t i = 0; i < 16; ++i) {
        *shapeMembers[i] = m_grid.outlines[i];
        *labelMembers[i] = m_grid.labels[i];
    }

    Label21 = makeLabel(Panel1, QRect(28, 9, 194, 16), m_document->title());
    Label21->setFont(sansSerifFont(15, true));
    // The title is the user's own text: an "&" in it is shown, not a mnemonic.
    Label21->setShowsMnemonic(false);
    // A long title takes the free space above the square, gets smaller and
    // wraps there, so the square stays where it is.
    Label21->setTextFit(
        TextFit(QRect(4, 2, 228, 32), MinimumTitlePixelSize, true, TextFit::Placement::Centred));

    // A screen reader reads the boxes as a table named by the title.
    const auto labels = boxes();
    m_square = new LabelGrid(Panel1, 4, QList<Label *>(labels.begin(), labels.end()),
                             QRect(WindowBoxes.columns[0], WindowBoxes.rows[0], 197, 197));
    m_square->setObjectName(QStringLiteral("square"));
    m_square->setCaption(Label21);

    connectHandler(Label7, &Label::clicked, this, &TForm1::Label7Click);
    Label7->setCursor(Qt::PointingHandCursor);
    Label7->setToolTip(tr("Click or press %1 to put a number of your own into box 4")
                           .arg(CustomiseKey.toString(QKeySequence::NativeText)));
}

void TForm1::createInputs()
{
    Label22 = makeCaption(Panel1, {234, 25}, tr("Added"));
    Label20 = makeCaption(Panel1, {295, 25}, tr("Name:"));
    Edit5 = makeEdit(Panel1, {238, 46, 22, 21});
    // "Added" is part of the result: read in the normal text colour, never
    // edited or focused.
    Edit5->setReadOnly(true);
    Edit5->setFocusPolicy(Qt::NoFocus);
    Edit4 = makeEdit(Panel1, {294, 46, 129, 21}, AmuletDocument::MaximumNameLength);
    Label1 = makeCaption(Panel1, {294, 75}, tr("Day"));
    Label2 = makeCaption(Panel1, {341, 76}, tr("Month"));
    Label3 = makeCaption(Panel1, {398, 76}, tr("Year"));
    Edit1 = makeEdit(Panel1, {293, 93, 22, 21}, 2);
    Edit2 = makeEdit(Panel1, {345, 93, 22, 21}, 2);
    // The year boxes take four digits; they grow into the free space on their right.
    Edit3 = makeEdit(Panel1, {399, 93, YearBoxWidth, 21}, 4);
    Label26 = makeCaption(Panel1, {293, 135}, tr("Partners Name:"));
    Edit9 = makeEdit(Panel1, {293, 156, 129, 21}, AmuletDocument::MaximumNameLength);
    Label23 = makeCaption(Panel1, {293, 188}, tr("Day"));
    Label24 = makeCaption(Panel1, {341, 189}, tr("Month"));
    Label25 = makeCaption(Panel1, {399, 189}, tr("Year"));
    Edit6 = makeEdit(Panel1, {293, 207, 22, 21}, 2);
    Edit7 = makeEdit(Panel1, {345, 207, 22, 21}, 2);
    Edit8 = makeEdit(Panel1, {399, 207, YearBoxWidth, 21}, 4);
    Button1 = makeButton(Panel1, {88, 255, 75, 25}, tr("Calculate"));
    Button3 = makeButton(Panel1, {258, 271, 75, 25}, tr("Print"));
    Button2 = makeButton(Panel1, {357, 271, 75, 25}, tr("Exit"));
    m_behaviour->setDefaultButton(Button1);

    // Input boxes are read by their captions; the partner's are told apart by
    // their descriptions.
    const std::pair<QLineEdit *, const char *> inputNames[] = {
        {Edit5, QT_TR_NOOP("Added")}, {Edit4, QT_TR_NOOP("Name")},
        {Edit1, QT_TR_NOOP("Day")},   {Edit2, QT_TR_NOOP("Month")},
        {Edit3, QT_TR_NOOP("Year")},  {Edit9, QT_TR_NOOP("Partners Name")},
        {Edit6, QT_TR_NOOP("Day")},   {Edit7, QT_TR_NOOP("Month")},
        {Edit8, QT_TR_NOOP("Year")}};
    for (const auto &[edit, name] : inputNames)
        edit->setAccessibleName(tr(name));
    Edit1->setAccessibleDescription(tr("Day of birth"));
    Edit2->setAccessibleDescription(tr("Month of birth"));
    Edit3->setAccessibleDescription(tr("Year of birth"));
    Edit9->setAccessibleDescription(tr("The partner's name"));
    Edit6->setAccessibleDescription(tr("The partner's day of birth"));
    Edit7->setAccessibleDescription(tr("The partner's month of birth"));
    Edit8->setAccessibleDescription(tr("The partner's year of birth"));

    // Digits of the user's own script are taken as they are typed.
    for (QLineEdit *date : {Edit1, Edit2, Edit3, Edit6, Edit7, Edit8})
        keepDigitsAscii(date);

    for (QLineEdit *year : {Edit3, Edit8}) {
        year->setPlaceholderText(tr("yyyy"));
        year->setToolTip(tr("Two digits mean a year of the 1900s (75 is 1975); "
                            "four digits give any century (2005)"));
    }

    for (Label *partnerControl : {Label23, Label24, Label25, Label26})
        partnerControl->hide();
    for (QLineEdit *partnerControl : {Edit6, Edit7, Edit8, Edit9})
        partnerControl->hide();

    QList<QWidget *> tabOrder;
    for (QLineEdit *input : inputEdits())
        tabOrder << input;
    tabOrder << Button1 << Button3 << Button2 << Edit5;
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connectHandler(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connectHandler(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connectHandler(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
}

void TForm1::createMenu()
{
    MainMenu1 = menuBar();
    Options1 = MainMenu1->addMenu(tr("&Options"));
    PersonalYantra1 = Options1->addAction(tr("&Personal Yantra"));
    Composite1 = Options1->addAction(tr("&Composite Yantra"));
    Clients1 = Options1->addAction(tr("C&lients..."));
    Clients1->setShortcut(ClientsKey);
    SaveAsPdf1 = Options1->addAction(tr("&Save as PDF..."));
    SaveAsPdf1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    ExportPicture1 = Options1->addAction(tr("E&xport picture..."));
    CardsFromList1 = Options1->addAction(tr("Cards from a lis&t..."));
    Preferences1 = Options1->addAction(tr("P&references..."));
    Exit1 = Options1->addAction(tr("&Exit"));
    Help1 = MainMenu1->addMenu(tr("&Help"));
    Help2 = Help1->addAction(tr("H&elp"));
    HowItWorks1 = Help1->addAction(tr("How it &works..."));
    HowItWorks1->setShortcut(HowItWorksKey);
    About1 = Help1->addAction(tr("&About"));
    // The menus open as windows of their own, in the desktop's font; Latin
    // text such as "Ctrl+L" takes the program's families there too.
    for (QMenu *menu : {Options1, Help1})
        menu->setFont(inProgramFamilies(menu->font()));

    // The mode items are radio items: the one checked is the mode the title
    // says is on (a title of the user's own makes a personal square).
    auto *modes = new QActionGroup(this);
    for (QAction *mode : {PersonalYantra1, Composite1}) {
        mode->setCheckable(true);
        modes->addAction(mode);
    }
    const auto showMode = [this] {
        (isComposite() ? Composite1 : PersonalYantra1)->setChecked(true);
    };
    connect(m_document, &AmuletDocument::titleChanged, this, showMode);
    showMode();

    connectHandler(PersonalYantra1, &QAction::triggered, this, &TForm1::PersonalYantra1Click);
    connectHandler(Composite1, &QAction::triggered, this, &TForm1::Composite1Click);
    connectHandler(Clients1, &QAction::triggered, this, &TForm1::Clients1Click);
    connectHandler(CardsFromList1, &QAction::triggered, this, &TForm1::CardsFromList1Click);
    connectHandler(SaveAsPdf1, &QAction::triggered, this, &TForm1::SaveAsPdf1Click);
    connectHandler(ExportPicture1, &QAction::triggered, this, &TForm1::ExportPicture1Click);
    connectHandler(Preferences1, &QAction::triggered, this, &TForm1::Preferences1Click);
    connectHandler(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    connectHandler(Help2, &QAction::triggered, this, &TForm1::Help2Click);
    connectHandler(HowItWorks1, &QAction::triggered, this, &TForm1::HowItWorks1Click);
    connectHandler(About1, &QAction::triggered, this, &TForm1::About1Click);
}

// Keys desktop users expect. They live on the window, not on the menu items,
// so the menus read as before.
void TForm1::createShortcuts()
{
    const std::pair<QKeySequence, void (TForm1::*)()> keys[] = {
        {CustomiseKey, &TForm1::Label7Click},
        {HelpKey, &TForm1::Help2Click},
        {PrintKey, &TForm1::Button3Click}};
    for (const auto &[key, handler] : keys)
        connectHandler(new QShortcut(key, this), &QShortcut::activated, this, handler);
}

void TForm1::bindDocument()
{
    const auto edits = inputEdits();
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const auto input = AmuletDocument::Input(i);
        connect(edits[i], &QLineEdit::textChanged, m_document,
                [this, input](const QString &text) { m_document->setInput(input, text); });
    }
    connect(m_document, &AmuletDocument::inputChanged, this,
            [edits](AmuletDocument::Input input, const QString &text) {
                QLineEdit *edit = edits[std::size_t(input)];
                if (edit->text() != text)
                    edit->setText(text);
            });
    // The title is the user's own text too: tests and Insert set the label.
    connect(Label21, &Label::textChanged, m_document,
            [this] { m_document->setTitle(Label21->text()); });
    connect(m_document, &AmuletDocument::titleChanged, this, [this](const QString &title) {
        if (Label21->text() != title)
            Label21->setText(title);
    });
    connect(m_document, &AmuletDocument::squareChanged, this, &TForm1::showDocumentSquare);
    connect(m_document, &AmuletDocument::modeChosen, this, &TForm1::showChosenMode);
    // The square looks out of date as soon as what it was made from changes.
    connect(m_document, &AmuletDocument::changed, this, &TForm1::showSquareState);
}

void TForm1::showDocumentSquare()
{
    const auto labels = boxes();
    const auto &texts = m_document->boxes();
    // The document keeps ASCII digits; only what is shown is in the language's.
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->setText(shownDigits(texts[i]));
    Edit5->setText(shownDigits(m_document->added()));
}

// Calculate. The document runs the shared check; the problem it names is
// shown once the square shows what the check left.
void TForm1::Button1Click()
{
    const auto showState = qScopeGuard([this] { showSquareState(); });
    showInputProblem(m_document->calculate());
}

bool TForm1::squareReadyToPrint()
{
    const QString refusal = m_document->printRefusal();
    if (refusal.isEmpty())
        return true;
    showMessage(refusal);
    return false;
}

void TForm1::showSquareState()
{
    const bool shown = m_document->hasSquare();
    const bool stale = squareIsStale();
    for (Label *box : boxes())
        box->setDimmed(stale);
    dimAdded(stale);
    m_square->setDescription(!shown  ? QString()
                             : stale ? tr("Out of date: the details have changed since the "
                                          "square was made")
                                     : tr("Made from the details entered"));
}

// "Added" is read-only but never disabled: out of date, it takes the
// disabled text colour of the window's palette, set again when the palette
// changes with the desktop's scheme.
void TForm1::dimAdded(bool stale)
{
    // An empty palette takes the window's own again.
    QPalette added;
    if (stale) {
        const QColor dimmed = palette().color(QPalette::Disabled, QPalette::Text);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            added.setColor(group, QPalette::Text, dimmed);
    }
    Edit5->setPalette(added);
}

// The practitioner's footer under a single amulet, when the user asked for it.
std::optional<PractitionerDetails> TForm1::singleAmuletFooter()
{
    const ProgramSettings settings;
    if (!settings.practitionerFooter())
        return std::nullopt;
    return settings.practitioner();
}

void TForm1::Button2Click()
{
    close();
}

// Print: the page shows the square as this window shows it, and only while
// the inputs and the title are those it was made from. Printing errors end the
// command in the error box.
void TForm1::Button3Click()
{
    if (!squareReadyToPrint())
        return;
    createPrintSheet(this);
    createPrintingNotice(this);
    Form3->printSquareOf(cardTexts(), *Form5, singleAmuletFooter());
    keepInBook(BookEntry::Output::Printed, Form3->printDestination());
}

// Save as PDF: the page Print would send, on the paper the default printer
// would use, written to a file instead. Writing errors end the command in the
// error box; a file that could not be written whole is not left behind.
void TForm1::SaveAsPdf1Click()
{
    if (!squareReadyToPrint())
        return;
    // A square ready to print has a name: Calculate asked for it.
    // The folder of the last save, while it is there.
    QString folder = ProgramSettings().pdfFolder();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = proposedSaveFolder();
    const QString proposal =
        QDir(folder).filePath(proposedSaveName(m_document->input(AmuletDocument::Input::Name),
                                               m_document->title(), QStringLiteral(".pdf")));
    const QString fileName = askPdfSaveName(this, m_saveDialog, proposal);
    if (fileName.isEmpty())
        return;
    PdfPrintTarget target(fileName, DefaultPrinter::pageLayout());
    createPrintSheet(this);
    Form3->writeSquareOf(cardTexts(), target, singleAmuletFooter());
    ProgramSettings().setPdfFolder(QFileInfo(fileName).absolutePath());
    keepInBook(BookEntry::Output::Saved, fileName);
}

// Box 4 opens the customisation dialog, modeless, with the current title.
void TForm1::Label7Click()
{
    createCustomisationDialog(this, *m_document);
    Form4->Edit2->setText(m_document->title());
    Form4->showAndRaise();
}

void TForm1::Exit1Click()
{
    close();
}

// The desktop's viewer opens help.doc. A document that is nowhere, a viewer
// that cannot be started and one that ends without showing the document are
// reported; the window stays in use while the viewer runs.
void TForm1::Help2Click()
{
    const QString document = findHelpDocument();
    if (document.isEmpty()) {
        showErrorBox(tr("The help document help.doc could not be found"));
        return;
    }
    const QString shownPath = QDir::toNativeSeparators(document);
    const auto failed = [window = QPointer<TForm1>(this), shownPath] {
        if (window)
            showErrorBox(tr("The help document %1 could not be opened").arg(shownPath));
    };
    if (!m_documentLauncher->openDocument(document, failed))
        showErrorBox(tr("No program could be started to open the help document %1").arg(shownPath));
}

// Export picture: the card Print would draw, as a PNG or SVG file.
void TForm1::ExportPicture1Click()
{
    if (!squareReadyToPrint())
        return;
    m_squareCopy->exportPicture();
}

void TForm1::HowItWorks1Click()
{
    if (!m_howItWorks)
        m_howItWorks = new HowItWorksWindow(mainSquare());
    m_howItWorks->showBesideMain();
}

// The practitioner's details for the backs of cards and the footer, the
// digits and where the client book is kept; the dialog shows what the
// settings hold each time it opens.
void TForm1::Preferences1Click()
{
    if (!m_preferences) {
        m_preferences = new PreferencesDialog(this);
        connect(m_preferences, &QDialog::accepted, this, &TForm1::showChosenDigits);
        // The next use of the book opens the one chosen now.
        connect(m_preferences, &PreferencesDialog::bookChanged, this,
                [this] { m_clientBook.reset(); });
        connect(m_preferences, &PreferencesDialog::bookChanged, this, [this] {
            delete m_keeper;
            m_keeper = nullptr;
            // Amulets that wait for the server chosen now (or for the
            // password given now) go to it without waiting for a page.
            const BookLocation location = bookLocation();
            if (location.isServer() && QFile::exists(BookOutbox::fileNameFor(location)))
                bookKeeper();
        });
    } else {
        m_preferences->load();
    }
    m_preferences->show();
    m_preferences->raise();
    m_preferences->activateWindow();
}

void TForm1::About1Click()
{
    createAboutBox(this);
    Form6->showAndRaise();
}

void TForm1::PersonalYantra1Click()
{
    m_document->chooseMode(false);
}

void TForm1::Composite1Click()
{
    m_document->chooseMode(true);
}

void TForm1::showChosenMode(bool composite)
{
    for (QWidget *control : std::initializer_list<QWidget *>{Label23, Label24, Label25, Label26,
                                                             Edit6, Edit7, Edit8, Edit9})
        control->setVisible(composite);
    ProgramSettings().setComposite(composite);
}

void TForm1::restoreRememberedMode()
{
    if (ProgramSettings().composite())
        Composite1Click();
}

void TForm1::showChosenDigits()
{
    setShownDigits(ProgramSettings().languageDigits() ? programLanguage() : QLocale::c());
    showDocumentSquare();
    if (m_howItWorks)
        m_howItWorks->refresh();
    // The print sheet and the previews draw their cards again in them.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->update();
}

BookLocation TForm1::bookLocation() const
{
    const BookLocation chosen = ProgramSettings().bookLocation();
    return chosen.isServer() ? chosen : BookLocation::file(ClientBook::defaultFileName());
}

QString TForm1::bookPassword(const BookLocation &location)
{
    if (!location.isServer())
        return {};
    return BookPassword::forWindows(location, this).value_or(QString());
}

ClientBook &TForm1::clientBook()
{
    if (!m_clientBook) {
        const BookLocation location = bookLocation();
        m_clientBook = std::make_shared<ClientBook>(location, bookPassword(location));
    }
    return *m_clientBook;
}

BookKeeper &TForm1::bookKeeper()
{
    if (m_keeper)
        return *m_keeper;
    const BookLocation location = bookLocation();
    m_keeper = new BookKeeper(location, bookPassword(location), this);
    const auto refreshClients = [this] {
        if (m_clientsWindow)
            m_clientsWindow->refresh();
    };
    connect(m_keeper, &BookKeeper::kept, this, refreshClients);
    connect(m_keeper, &BookKeeper::sent, this, refreshClients);
    connect(m_keeper, &BookKeeper::waitingChanged, this, refreshClients);
    connect(m_keeper, &BookKeeper::keptLocally, this, [this] {
        if (m_keptLocallyTold)
            return;
        m_keptLocallyTold = true;
        showMessage(tr("The amulet was kept on this computer until the server answers."));
    });
    // Says what keptLocally() would, and why.
    connect(m_keeper, &BookKeeper::loginRefused, this, [this, name = location.displayName()] {
        m_keptLocallyTold = true;
        showErrorBox(tr("The server of the client book (%1) refused the login: the user name or "
                        "the password is not right. The amulet was kept on this computer until "
                        "the server answers; Preferences take the right password.")
                         .arg(name));
    });
    connect(m_keeper, &BookKeeper::failed, this, [this](const QString &message) {
        showErrorBox(m_keepingCards
                         ? tr("The cards went out, but they were not kept in the client book. %1")
                               .arg(message)
                         : tr("The amulet went out, but it was not kept in the client book. %1")
                               .arg(message));
    });
    return *m_keeper;
}

void TForm1::keepInBook(BookEntry::Output output, const QString &destination)
{
    BookEntry entry = m_document->entry();
    entry.madeAt = QDateTime::currentDateTimeUtc();
    entry.output = output;
    entry.destination = destination;
    m_keepingCards = false;
    bookKeeper().keep({entry});
}

void TForm1::keepInBook(QList<BookEntry> entries, BookEntry::Output output,
                        const QString &destination)
{
    const QDateTime madeAt = QDateTime::currentDateTimeUtc();
    for (BookEntry &entry : entries) {
        entry.madeAt = madeAt;
        entry.output = output;
        entry.destination = destination;
    }
    m_keepingCards = true;
    bookKeeper().keep(entries);
}

PrintCardsDialog *TForm1::printCardsDialog() const
{
    return m_printCardsDialog;
}

// Cards from a list: every row of the CSV file goes through the check
// Calculate runs, with its messages; the user sees the rows it refused and
// goes on with the others or stops. The cards then go to the "Print cards..."
// dialog, and each job that goes out from there is kept in the client book,
// as Print keeps a square.
void TForm1::CardsFromList1Click()
{
    QString folder = ProgramSettings().pdfFolder();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = proposedSaveFolder();
    const QString fileName =
        m_listDialog ? m_listDialog(folder)
                     : QFileDialog::getOpenFileName(this, tr("Cards from a list"), folder,
                                                    tr("CSV files (*.csv);;All files (*)"));
    if (fileName.isEmpty())
        return;
    QFile input(fileName);
    if (!input.open(QIODevice::ReadOnly)) {
        showErrorBox(
            tr("Cannot read %1: %2").arg(QDir::toNativeSeparators(fileName), input.errorString()));
        return;
    }
    AmuletCsv csv(input);
    if (!csv.readHeader()) {
        showErrorBox(csv.error());
        return;
    }
    QList<CardTexts> cards;
    QList<BookEntry> entries;
    QStringList refusals;
    while (std::optional<CardRequest> request = csv.next()) {
        MadeCard made = makeCard(*request);
        if (made.card) {
            cards << *made.card;
            entries << made.entry;
        } else {
            refusals << tr("Row %1: %2").arg(csv.rowNumber()).arg(made.refusal);
        }
    }
    if (!csv.error().isEmpty()) {
        showErrorBox(tr("Row %1: %2").arg(csv.rowNumber()).arg(csv.error()));
        return;
    }
    const QString refused = refusals.join(QLatin1Char('\n'));
    if (cards.isEmpty()) {
        showMessage(refusals.isEmpty()
                        ? tr("The list holds no cards.")
                        : tr("No row of the list makes a card:") + QLatin1Char('\n') + refused);
        return;
    }
    if (!refusals.isEmpty() &&
        !showMessageOffering(tr("These rows of the list make no card:") + QLatin1Char('\n') +
                                 refused + QLatin1Char('\n') +
                                 tr("Go on with the %1 cards of the other rows?").arg(cards.size()),
                             tr("&Go on"), tr("&Stop")))
        return;

    // The file goes by the list's name, as Save as PDF would name it.
    const QString proposedName =
        proposedSaveName(QString(), QFileInfo(fileName).completeBaseName(), QStringLiteral(".pdf"));
    if (m_printCardsDialog)
        m_printCardsDialog->close();
    m_printCardsDialog = new PrintCardsDialog(std::move(cards), proposedName, this);
    m_printCardsDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_printCardsDialog, &PrintCardsDialog::cardsSent, this,
            [this, entries](BookEntry::Output output, const QString &destination) {
                keepInBook(entries, output, destination);
            });
    m_printCardsDialog->show();
}

void TForm1::Clients1Click()
{
    if (!m_clientsWindow) {
        // The clients window prints and saves through the print sheet.
        createPrintSheet(this);
        clientBook();
        m_clientsWindow =
            new ClientsWindow(mainSquare(), m_clientBook, bookPassword(m_clientBook->location()));
    }
    m_clientsWindow->showOnMainScreen();
}

void TForm1::changeEvent(QEvent *event)
{
    // The window has no maximise box; keep a window manager from maximising it.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
        setWindowState(windowState() & ~Qt::WindowMaximized);
    if (event->type() == QEvent::PaletteChange && Edit5)
        dimAdded(squareIsStale());
    QMainWindow::changeEvent(event);
}

MainSquare TForm1::mainSquare()
{
    return {*this, *Panel1, m_grid, *m_document, [this] { return squareReadyToPrint(); }};
}
