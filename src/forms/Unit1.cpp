#include "Unit1.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QScrollArea>
#include <QShortcut>
#include <QStandardPaths>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "BookEntries.h"
#include "ClientBook.h"
#include "ClientsWindow.h"
#include "Controls.h"
#include "DefaultPrinter.h"
#include "Fonts.h"
#include "Handlers.h"
#include "LabelGrid.h"
#include "MessageBoxes.h"
#include "PdfPrintTarget.h"
#include "ProgramSettings.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"

TForm1 *Form1 = nullptr;

namespace {

struct RequiredInput {
    const QLineEdit *edit;
    const char *message;
};

// Shows the message of the first empty input, in the order given.
bool allFilled(std::initializer_list<RequiredInput> inputs)
{
    for (const RequiredInput &input : inputs) {
        if (input.edit->text().isEmpty()) {
            showMessage(QString::fromUtf8(input.message));
            return false;
        }
    }
    return true;
}

struct TypedDate {
    std::string day, month, year;
    amuletta::BirthDate view() const { return {day, month, year}; }
};

TypedDate typedDate(const QLineEdit *day, const QLineEdit *month, const QLineEdit *year)
{
    return {day->text().toStdString(), month->text().toStdString(), year->text().toStdString()};
}

struct DateMessages {
    const char *day, *month, *year;
};

constexpr DateMessages PersonDateMessages{"Please enter a valid birth day.",
                                          "Please enter a valid birth month.",
                                          "Please enter a valid birth year."};
constexpr DateMessages PartnerDateMessages{"Please enter a valid partners birth day.",
                                           "Please enter a valid partners birth month.",
                                           "Please enter a valid partners birth year."};

// A year of three characters, or of four that are not all digits, cannot be
// split into a century and a year, so it is refused before anything converts.
bool hasYearShape(const TypedDate &date, const DateMessages &messages)
{
    if (amuletta::IsYearText(date.year))
        return true;
    showMessage(QString::fromUtf8(messages.year));
    return false;
}

// Shows the message of the first field that does not make a real date.
bool isRealDate(const TypedDate &date, const DateMessages &messages)
{
    const std::optional<amuletta::DateField> invalid = amuletta::InvalidDateField(date.view());
    if (!invalid)
        return true;
    switch (*invalid) {
    case amuletta::DateField::Day:
        showMessage(QString::fromUtf8(messages.day));
        break;
    case amuletta::DateField::Month:
        showMessage(QString::fromUtf8(messages.month));
        break;
    case amuletta::DateField::Year:
        showMessage(QString::fromUtf8(messages.year));
        break;
    }
    return false;
}

// Where help.doc may be: the working folder, the installed data folder
// relative to the program, and beside the program in the build tree.
QString findHelpDocument()
{
    const QString name = QStringLiteral("help.doc");
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString candidates[] = {
        QDir::current().filePath(name),
        programFolder.filePath(QStringLiteral(AMULETTA_HELP_DIR_FROM_BINDIR "/") + name),
        programFolder.filePath(name),
    };
    for (const QString &candidate : candidates) {
        const QFileInfo file(candidate);
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      m_behaviour(new FormBehaviour(this))
{
    setWindowTitle(QStringLiteral("Amuletta 2.0"));
    setFont(sansSerifFont(11));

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

    // The client area below the menu bar.
    resize(478, 326 + MainMenu1->sizeHint().height());
    Edit4->setFocus();

    // Alt+F4 closes the window also where no window manager takes the key.
    auto *altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(altF4, &QShortcut::activated, this, &QWidget::close);
}

void TForm1::createSquare()
{
    const int columns[] = {27, 76, 125, 174};
    const int rows[] = {34, 83, 132, 181};
    Shape **shapes[] = {&Shape1,  &Shape2,  &Shape3,  &Shape4,  &Shape6,  &Shape7,
                        &Shape8,  &Shape9,  &Shape10, &Shape11, &Shape12, &Shape13,
                        &Shape14, &Shape15, &Shape16, &Shape17};
    for (int i = 0; i < 16; ++i)
        *shapes[i] = makeShape(Panel1, QRect(columns[i % 4], rows[i / 4], 50, 50));

    struct BoxPlace {
        Label **label;
        int left, top, width;
    };
    const BoxPlace places[] = {
        {&Label4, 36, 45, 33},   {&Label5, 82, 45, 37},    {&Label6, 132, 45, 37},
        {&Label7, 180, 45, 37},  {&Label8, 32, 93, 41},    {&Label9, 80, 93, 41},
        {&Label10, 132, 93, 37}, {&Label11, 180, 93, 37},  {&Label12, 33, 142, 41},
        {&Label13, 80, 142, 41}, {&Label14, 132, 141, 37}, {&Label15, 180, 142, 37},
        {&Label16, 32, 190, 41}, {&Label17, 80, 190, 41},  {&Label18, 132, 190, 37},
        {&Label19, 180, 190, 37}};
    const QFont boxFont = garamondFont(27, true);
    for (int i = 0; i < 16; ++i) {
        Label *&label = *places[i].label;
        label = makeLabel(Panel1, QRect(places[i].left, places[i].top, places[i].width, 30));
        label->setFont(boxFont);
        // A number too wide for the label is drawn whole inside its outline,
        // clear of its lines.
        label->setTextFit(TextFit((*shapes[i])->geometry().adjusted(2, 2, -2, -2), 1, false));
    }

    Label21 = makeLabel(Panel1, QRect(28, 9, 194, 16), PersonalTitle);
    Label21->setFont(sansSerifFont(15, true));
    // The title is the user's own text: an "&" in it is shown, not a mnemonic.
    Label21->setShowsMnemonic(false);

    // A screen reader reads the boxes as a table named by the title.
    const auto labels = boxes();
    auto *square = new LabelGrid(Panel1, 4, QList<Label *>(labels.begin(), labels.end()),
                                 QRect(columns[0], rows[0], 197, 197));
    square->setObjectName(QStringLiteral("square"));
    square->setCaption(Label21);

    connectHandler(Label7, &Label::clicked, this, &TForm1::Label7Click);
    Label7->setCursor(Qt::PointingHandCursor);
    Label7->setToolTip(QStringLiteral("Click or press %1 to put a number of your own into box 4")
                           .arg(CustomiseKey.toString(QKeySequence::NativeText)));
}

void TForm1::createInputs()
{
    Label22 = makeCaption(Panel1, {234, 25}, QStringLiteral("Added"));
    Label20 = makeCaption(Panel1, {295, 25}, QStringLiteral("Name:"));
    Edit5 = makeEdit(Panel1, {238, 46, 22, 21});
    Edit5->setReadOnly(true);
    Edit5->setEnabled(false);
    Edit4 = makeEdit(Panel1, {294, 46, 129, 21});
    Label1 = makeCaption(Panel1, {294, 75}, QStringLiteral("Day"));
    Label2 = makeCaption(Panel1, {341, 76}, QStringLiteral("Month"));
    Label3 = makeCaption(Panel1, {398, 76}, QStringLiteral("Year"));
    Edit1 = makeEdit(Panel1, {293, 93, 22, 21}, 2);
    Edit2 = makeEdit(Panel1, {345, 93, 22, 21}, 2);
    // The year boxes take four digits; they grow into the free space on their right.
    Edit3 = makeEdit(Panel1, {399, 93, YearBoxWidth, 21}, 4);
    Label26 = makeCaption(Panel1, {293, 135}, QStringLiteral("Partners Name:"));
    Edit9 = makeEdit(Panel1, {293, 156, 129, 21});
    Label23 = makeCaption(Panel1, {293, 188}, QStringLiteral("Day"));
    Label24 = makeCaption(Panel1, {341, 189}, QStringLiteral("Month"));
    Label25 = makeCaption(Panel1, {399, 189}, QStringLiteral("Year"));
    Edit6 = makeEdit(Panel1, {293, 207, 22, 21}, 2);
    Edit7 = makeEdit(Panel1, {345, 207, 22, 21}, 2);
    Edit8 = makeEdit(Panel1, {399, 207, YearBoxWidth, 21}, 4);
    Button1 = makeButton(Panel1, {88, 255, 75, 25}, QStringLiteral("Calculate"));
    Button3 = makeButton(Panel1, {258, 271, 75, 25}, QStringLiteral("Print"));
    Button2 = makeButton(Panel1, {357, 271, 75, 25}, QStringLiteral("Exit"));
    m_behaviour->setDefaultButton(Button1);

    // Input boxes are read by their captions; the partner's are told apart by
    // their descriptions.
    const std::pair<QLineEdit *, const char *> inputNames[] = {
        {Edit5, "Added"}, {Edit4, "Name"},  {Edit1, "Day"},
        {Edit2, "Month"}, {Edit3, "Year"},  {Edit9, "Partners Name"},
        {Edit6, "Day"},   {Edit7, "Month"}, {Edit8, "Year"}};
    for (const auto &[edit, name] : inputNames)
        edit->setAccessibleName(QString::fromUtf8(name));
    Edit1->setAccessibleDescription(QStringLiteral("Day of birth"));
    Edit2->setAccessibleDescription(QStringLiteral("Month of birth"));
    Edit3->setAccessibleDescription(QStringLiteral("Year of birth"));
    Edit9->setAccessibleDescription(QStringLiteral("The partner's name"));
    Edit6->setAccessibleDescription(QStringLiteral("The partner's day of birth"));
    Edit7->setAccessibleDescription(QStringLiteral("The partner's month of birth"));
    Edit8->setAccessibleDescription(QStringLiteral("The partner's year of birth"));

    for (Label *partnerControl : {Label23, Label24, Label25, Label26})
        partnerControl->hide();
    for (QLineEdit *partnerControl : {Edit6, Edit7, Edit8, Edit9})
        partnerControl->hide();

    QWidget *tabOrder[] = {Edit4, Edit1, Edit2,   Edit3,   Edit9,   Edit6,
                           Edit7, Edit8, Button1, Button3, Button2, Edit5};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connectHandler(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connectHandler(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connectHandler(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
}

void TForm1::createMenu()
{
    MainMenu1 = menuBar();
    Options1 = MainMenu1->addMenu(QStringLiteral("&Options"));
    PersonalYantra1 = Options1->addAction(QStringLiteral("&Personal Yantra"));
    Composite1 = Options1->addAction(QStringLiteral("&Composite Yantra"));
    Clients1 = Options1->addAction(tr("C&lients..."));
    Clients1->setShortcut(ClientsKey);
    SaveAsPdf1 = Options1->addAction(QStringLiteral("&Save as PDF..."));
    SaveAsPdf1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Exit1 = Options1->addAction(QStringLiteral("&Exit"));
    Help1 = MainMenu1->addMenu(QStringLiteral("&Help"));
    Help2 = Help1->addAction(QStringLiteral("H&elp"));
    About1 = Help1->addAction(QStringLiteral("&About"));

    connectHandler(PersonalYantra1, &QAction::triggered, this, &TForm1::PersonalYantra1Click);
    connectHandler(Composite1, &QAction::triggered, this, &TForm1::Composite1Click);
    connectHandler(Clients1, &QAction::triggered, this, &TForm1::Clients1Click);
    connectHandler(SaveAsPdf1, &QAction::triggered, this, &TForm1::SaveAsPdf1Click);
    connectHandler(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    connectHandler(Help2, &QAction::triggered, this, &TForm1::Help2Click);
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

std::array<Label *, 16> TForm1::boxes() const
{
    return {Label4,  Label5,  Label6,  Label7,  Label8,  Label9,  Label10, Label11,
            Label12, Label13, Label14, Label15, Label16, Label17, Label18, Label19};
}

void TForm1::showSquare(const amuletta::SquareTexts &square)
{
    const auto labels = boxes();
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->setText(QString::fromStdString(square.boxes[i]));
    Edit5->setText(QString::fromStdString(square.added));
    m_customisedBox4.clear();
}

void TForm1::remember(const amuletta::Yantra &yantra)
{
    m_lastDateRoot = yantra.dateRoot;
    m_lastJoinedDate = QString::fromStdString(yantra.joinedDate);
}

// Calculate. Each pass computes and checks its whole square before it writes
// anything, so a text that does not convert or a date that does not exist
// leaves the square as it was before that pass.
void TForm1::Button1Click()
{
    if (!allFilled({{Edit4, "Please enter name."},
                    {Edit1, "Please enter birth day."},
                    {Edit2, "Please enter birth month."},
                    {Edit3, "Please enter birth year."}}))
        return;
    const TypedDate person = typedDate(Edit1, Edit2, Edit3);
    if (!hasYearShape(person, PersonDateMessages))
        return;
    const amuletta::Yantra personal = amuletta::PersonalYantra(person.view());
    if (!isRealDate(person, PersonDateMessages))
        return;
    remember(personal);
    showSquare(personal.square);
    m_shownSquareSource = currentSquareSource(false);
    m_shownSquareSource->composite = false;

    if (!isComposite())
        return;
    if (!allFilled({{Edit9, "Please enter partners name."},
                    {Edit6, "Please enter partners birth day."},
                    {Edit7, "Please enter partners birth month."},
                    {Edit8, "Please enter partners birth year."}}))
        return;
    const TypedDate partner = typedDate(Edit6, Edit7, Edit8);
    if (!hasYearShape(partner, PartnerDateMessages))
        return;
    const amuletta::Yantra composite = amuletta::CompositeYantra(person.view(), partner.view());
    if (!isRealDate(partner, PartnerDateMessages))
        return;
    remember(composite);
    showSquare(composite.square);
    m_shownSquareSource = currentSquareSource(true);
}

TForm1::SquareSource TForm1::currentSquareSource(bool withPartner) const
{
    SquareSource source;
    source.title = Label21->text();
    source.composite = isComposite();
    source.person = {Edit4->text(), Edit1->text(), Edit2->text(), Edit3->text()};
    if (withPartner)
        source.partner = {Edit9->text(), Edit6->text(), Edit7->text(), Edit8->text()};
    return source;
}

bool TForm1::squareIsCurrent() const
{
    return m_shownSquareSource &&
           *m_shownSquareSource == currentSquareSource(!m_shownSquareSource->partner.isEmpty());
}

bool TForm1::squareReadyToPrint()
{
    if (squareIsCurrent())
        return true;
    showMessage(QStringLiteral("Please enter all information, and press Calculate"));
    return false;
}

void TForm1::showCustomisedSquare(const QString &title, const amuletta::SquareTexts &square)
{
    // A square that stood for the inputs still does under its new title, but
    // the composite title fits only a square the composite pass made: it
    // would print the partner's name under one person's square.
    const bool wasCurrent = squareIsCurrent();
    Label21->setText(title);
    showSquare(square);
    m_customisedBox4 = QString::fromStdString(square.boxes[3]);
    if (wasCurrent && (!isComposite() || !m_shownSquareSource->partner.isEmpty())) {
        m_shownSquareSource->title = title;
        m_shownSquareSource->composite = isComposite();
    }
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
    Form3->printSquareOf(*this, *Form5);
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
    QString name = Edit4->text() + QStringLiteral(" - ") + Label21->text();
    // A folder separator would make the proposal name another folder.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A desktop without a documents folder gets the home folder instead.
    if (!QDir(documents).exists())
        documents = QDir::homePath();
    // The folder of the last save, while it is there.
    if (const QString last = programSettings()->value(QStringLiteral("pdf/folder")).toString();
        !last.isEmpty() && QDir(last).exists())
        documents = last;
    QString fileName = askSaveFileName(QDir(documents).filePath(name + QStringLiteral(".pdf")));
    if (fileName.isEmpty())
        return;
    // A name typed without the suffix still makes a file that opens as a PDF.
    if (QFileInfo(fileName).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        fileName += QStringLiteral(".pdf");
    PdfPrintTarget target(fileName, DefaultPrinter::pageLayout());
    Form3->writeSquareOf(*this, target);
    programSettings()->setValue(QStringLiteral("pdf/folder"), QFileInfo(fileName).absolutePath());
    keepInBook(BookEntry::Output::Saved, fileName);
}

QString TForm1::askSaveFileName(const QString &proposedPath)
{
    if (m_saveDialog)
        return m_saveDialog(proposedPath);
    return QFileDialog::getSaveFileName(this, QStringLiteral("Save as PDF"), proposedPath,
                                        QStringLiteral("PDF files (*.pdf)"));
}

// Box 4 opens the customisation dialog, modeless, with the current title.
void TForm1::Label7Click()
{
    Form4->Edit2->setText(Label21->text());
    Form4->showAndRaise();
}

void TForm1::Exit1Click()
{
    close();
}

// The desktop's viewer opens help.doc. A document that is nowhere, or a viewer
// that cannot be started, is reported; a viewer that starts and then fails is
// the desktop's to report.
void TForm1::Help2Click()
{
    const QString document = findHelpDocument();
    if (document.isEmpty()) {
        showErrorBox(QStringLiteral("The help document help.doc could not be found"));
        return;
    }
    if (!m_documentLauncher->openDocument(document))
        showErrorBox(QStringLiteral("No program could be started to open the help document %1")
                         .arg(QDir::toNativeSeparators(document)));
}

void TForm1::About1Click()
{
    Form6->showAndRaise();
}

void TForm1::setPartnerVisible(bool visible)
{
    for (QWidget *control : std::initializer_list<QWidget *>{Label23, Label24, Label25, Label26,
                                                             Edit6, Edit7, Edit8, Edit9})
        control->setVisible(visible);
}

void TForm1::PersonalYantra1Click()
{
    setPartnerVisible(false);
    Label21->setText(PersonalTitle);
    programSettings()->setValue(QStringLiteral("mode/composite"), false);
}

void TForm1::Composite1Click()
{
    setPartnerVisible(true);
    Label21->setText(CompositeTitle);
    programSettings()->setValue(QStringLiteral("mode/composite"), true);
}

void TForm1::restoreRememberedMode()
{
    if (programSettings()->value(QStringLiteral("mode/composite"), false).toBool())
        Composite1Click();
}

ClientBook &TForm1::clientBook()
{
    if (!m_clientBook)
        m_clientBook = std::make_shared<ClientBook>();
    return *m_clientBook;
}

void TForm1::keepInBook(BookEntry::Output output, const QString &destination)
{
    try {
        clientBook().add(entryOfPrintedSquare(*this, *Form3, output, destination));
        if (m_clientsWindow)
            m_clientsWindow->refresh();
    } catch (const std::exception &error) {
        showErrorBox(tr("The amulet went out, but it was not kept in the client book. %1")
                         .arg(QString::fromUtf8(error.what())));
    }
}

void TForm1::Clients1Click()
{
    if (!m_clientsWindow) {
        clientBook();
        m_clientsWindow = new ClientsWindow(*this, m_clientBook);
    }
    m_clientsWindow->show();
    m_clientsWindow->raise();
    m_clientsWindow->activateWindow();
}

void TForm1::changeEvent(QEvent *event)
{
    // The window has no maximise box; keep a window manager from maximising it.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
        setWindowState(windowState() & ~Qt::WindowMaximized);
    QMainWindow::changeEvent(event);
}
