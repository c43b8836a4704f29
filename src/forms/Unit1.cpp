#include "Unit1.h"

#include <QDir>
#include <QEvent>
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

#include "Controls.h"
#include "DefaultPrinter.h"
#include "Fonts.h"
#include "Handlers.h"
#include "HowItWorksWindow.h"
#include "HelpDocument.h"
#include "LabelGrid.h"
#include "MessageBoxes.h"
#include "PdfPrintTarget.h"
#include "SaveProposal.h"
#include "SquareCopy.h"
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
    m_squareCopy = new SquareCopy(*this);

    // The client area below the menu bar.
    resize(478, 326 + MainMenu1->sizeHint().height());
    // Larger shows nothing more, so there is nothing to maximise.
    setMaximumSize(size());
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
        // clear of its lines; every number's ink sits in the middle of it.
        label->setTextFit(TextFit((*shapes[i])->geometry().adjusted(2, 2, -2, -2), 1, false,
                                  TextFit::Placement::Centred));
    }

    Label21 = makeLabel(Panel1, QRect(28, 9, 194, 16), PersonalTitle);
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
                             QRect(columns[0], rows[0], 197, 197));
    m_square->setObjectName(QStringLiteral("square"));
    m_square->setCaption(Label21);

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
    // "Added" is part of the result: read in the normal text colour, never
    // edited or focused.
    Edit5->setReadOnly(true);
    Edit5->setFocusPolicy(Qt::NoFocus);
    Edit4 = makeEdit(Panel1, {294, 46, 129, 21}, MaximumNameLength);
    Label1 = makeCaption(Panel1, {294, 75}, QStringLiteral("Day"));
    Label2 = makeCaption(Panel1, {341, 76}, QStringLiteral("Month"));
    Label3 = makeCaption(Panel1, {398, 76}, QStringLiteral("Year"));
    Edit1 = makeEdit(Panel1, {293, 93, 22, 21}, 2);
    Edit2 = makeEdit(Panel1, {345, 93, 22, 21}, 2);
    // The year boxes take four digits; they grow into the free space on their right.
    Edit3 = makeEdit(Panel1, {399, 93, YearBoxWidth, 21}, 4);
    Label26 = makeCaption(Panel1, {293, 135}, QStringLiteral("Partners Name:"));
    Edit9 = makeEdit(Panel1, {293, 156, 129, 21}, MaximumNameLength);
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

    for (QLineEdit *year : {Edit3, Edit8}) {
        year->setPlaceholderText(tr("yyyy"));
        year->setToolTip(tr("Two digits mean a year of the 1900s (75 is 1975); "
                            "four digits give any century (2005)"));
    }

    for (Label *partnerControl : {Label23, Label24, Label25, Label26})
        partnerControl->hide();
    for (QLineEdit *partnerControl : {Edit6, Edit7, Edit8, Edit9})
        partnerControl->hide();

    QWidget *tabOrder[] = {Edit4, Edit1, Edit2,   Edit3,   Edit9,   Edit6,
                           Edit7, Edit8, Button1, Button3, Button2, Edit5};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // The square looks out of date as soon as what it was made from changes.
    for (QLineEdit *input : {Edit4, Edit1, Edit2, Edit3, Edit9, Edit6, Edit7, Edit8})
        connect(input, &QLineEdit::textChanged, this, &TForm1::showSquareState);
    connect(Label21, &Label::textChanged, this, &TForm1::showSquareState);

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
    SaveAsPdf1 = Options1->addAction(QStringLiteral("&Save as PDF..."));
    SaveAsPdf1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    ExportPicture1 = Options1->addAction(tr("E&xport picture..."));
    Exit1 = Options1->addAction(QStringLiteral("&Exit"));
    Help1 = MainMenu1->addMenu(QStringLiteral("&Help"));
    Help2 = Help1->addAction(QStringLiteral("H&elp"));
    HowItWorks1 = Help1->addAction(tr("How it &works..."));
    HowItWorks1->setShortcut(HowItWorksKey);
    About1 = Help1->addAction(QStringLiteral("&About"));

    connectHandler(PersonalYantra1, &QAction::triggered, this, &TForm1::PersonalYantra1Click);
    connectHandler(Composite1, &QAction::triggered, this, &TForm1::Composite1Click);
    connectHandler(SaveAsPdf1, &QAction::triggered, this, &TForm1::SaveAsPdf1Click);
    connectHandler(ExportPicture1, &QAction::triggered, this, &TForm1::ExportPicture1Click);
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
    emit squareChanged();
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
    const auto showState = qScopeGuard([this] { showSquareState(); });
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
    m_shownSquareSource = currentSquareSource(Pass::Personal);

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
    m_shownSquareSource = currentSquareSource(Pass::Composite);
}

TForm1::SquareSource TForm1::currentSquareSource(Pass pass) const
{
    SquareSource source;
    source.title = Label21->text();
    source.pass = pass;
    source.person = {Edit4->text(), Edit1->text(), Edit2->text(), Edit3->text()};
    if (pass == Pass::Composite)
        source.partner = {Edit9->text(), Edit6->text(), Edit7->text(), Edit8->text()};
    return source;
}

// The composite title stands only over a square the composite pass made; a
// composite square keeps standing under a title of the user's own.
bool TForm1::squareIsCurrent() const
{
    return m_shownSquareSource &&
           *m_shownSquareSource == currentSquareSource(m_shownSquareSource->pass) &&
           (m_shownSquareSource->pass == Pass::Composite || !isComposite());
}

bool TForm1::squareReadyToPrint()
{
    if (squareIsCurrent())
        return true;
    if (m_shownSquareSource)
        showMessage(tr("The details have changed since the square was made. "
                       "Please press Calculate."));
    else
        showMessage(QStringLiteral("Please enter all information, and press Calculate"));
    return false;
}

void TForm1::showSquareState()
{
    const bool shown = !Label4->text().isEmpty();
    const bool stale = shown && !squareIsCurrent();
    for (Label *box : boxes())
        box->setDimmed(stale);
    QPalette added;
    if (stale) {
        added = Edit5->palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            added.setColor(group, QPalette::Text, added.color(QPalette::Disabled, QPalette::Text));
    }
    // An empty palette takes the window's own again.
    Edit5->setPalette(added);
    m_square->setDescription(!shown  ? QString()
                             : stale ? tr("Out of date: the details have changed since the "
                                          "square was made")
                                     : tr("Made from the details entered"));
}

void TForm1::showCustomisedSquare(const QString &title, const amuletta::SquareTexts &square)
{
    // A square that stood for the inputs still does under its new title, but
    // the composite title fits only a square the composite pass made: it
    // would print the partner's name under one person's square.
    const bool wasCurrent = squareIsCurrent();
    Label21->setText(title);
    showSquare(square);
    if (wasCurrent && (!isComposite() || m_shownSquareSource->pass == Pass::Composite))
        m_shownSquareSource->title = title;
    showSquareState();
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
}

// Save as PDF: the page Print would send, on the paper the default printer
// would use, written to a file instead. Writing errors end the command in the
// error box; a file that could not be written whole is not left behind.
void TForm1::SaveAsPdf1Click()
{
    if (!squareReadyToPrint())
        return;
    // A square ready to print has a name: Calculate asked for it.
    const QString proposal =
        QDir(proposedSaveFolder())
            .filePath(proposedSaveName(Edit4->text(), Label21->text(), QStringLiteral(".pdf")));
    QString fileName;
    for (;;) {
        fileName = askSaveFileName(proposal);
        if (fileName.isEmpty())
            return;
        if (isAcceptableSaveName(fileName, QStringLiteral(".pdf")))
            break;
        // ".pdf" alone would be a hidden file with no name.
        showMessage(tr("Please type a name for the file"));
    }
    // A name typed without the suffix still makes a file that opens as a PDF.
    fileName = withSuffix(fileName, QStringLiteral(".pdf"));
    PdfPrintTarget target(fileName, DefaultPrinter::pageLayout());
    Form3->writeSquareOf(*this, target);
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

// The desktop's viewer opens help.doc. A document that is nowhere, a viewer
// that cannot be started and one that ends without showing the document are
// reported; the window stays in use while the viewer runs.
void TForm1::Help2Click()
{
    const QString document = findHelpDocument();
    if (document.isEmpty()) {
        showErrorBox(QStringLiteral("The help document help.doc could not be found"));
        return;
    }
    const QString shownPath = QDir::toNativeSeparators(document);
    const auto failed = [window = QPointer<TForm1>(this), shownPath] {
        if (window)
            showErrorBox(tr("The help document %1 could not be opened").arg(shownPath));
    };
    if (!m_documentLauncher->openDocument(document, failed))
        showErrorBox(QStringLiteral("No program could be started to open the help document %1")
                         .arg(shownPath));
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
        m_howItWorks = new HowItWorksWindow(*this);
    m_howItWorks->showBesideMain();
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
    emit squareChanged();
}

void TForm1::Composite1Click()
{
    setPartnerVisible(true);
    Label21->setText(CompositeTitle);
    emit squareChanged();
}

void TForm1::changeEvent(QEvent *event)
{
    // The window has no maximise box; keep a window manager from maximising it.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
        setWindowState(windowState() & ~Qt::WindowMaximized);
    QMainWindow::changeEvent(event);
}
