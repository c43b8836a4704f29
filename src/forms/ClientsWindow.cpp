#include "ClientsWindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <exception>

#include "BookCsv.h"
#include "BookEntries.h"
#include "BookImport.h"
#include "DefaultPrinter.h"
#include "FileWriter.h"
#include "Fonts.h"
#include "FormBehaviour.h"
#include "Handlers.h"
#include "MessageBoxes.h"
#include "PdfPrintTarget.h"
#include "ProgramSettings.h"
#include "SaveProposal.h"
#include "StreamInput.h"
#include "Unit3.h"

namespace {

// A confirmation names the clients; a long selection names the first few.
constexpr int NamedClients = 5;

const QString PdfSuffix = QStringLiteral(".pdf");

// Thrown by a job's card source when the user cancels: the PDF file is then
// not left behind, and the spooled print job is never sent.
struct JobCancelled {};

// Thrown in Import's thread when the user cancels: the book takes back what
// the import added.
struct ImportCancelled {};

// How often Import's progress dialog shows how far the import is.
constexpr int ImportProgressMs = 100;

} // namespace

ClientsWindow::ClientsWindow(const MainSquare &main, std::shared_ptr<ClientBook> book)
    : QWidget(&main.window, Qt::Window), m_main(main.window), m_document(main.document),
      m_book(std::move(book)), m_model(std::make_unique<BookModel>(m_book->database()))
{
    setWindowTitle(tr("Clients"));
    setObjectName(QStringLiteral("clientsWindow"));
    // The desktop's size, with the program's families for Latin text.
    setFont(inProgramFamilies(font()));

    auto *searchLabel = new QLabel(tr("&Search:"), this);
    searchBox = new QLineEdit(this);
    searchBox->setClearButtonEnabled(true);
    searchBox->setPlaceholderText(tr("Name or partner's name"));
    searchLabel->setBuddy(searchBox);

    list = new QTableView(this);
    list->setModel(m_model.get());
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSortingEnabled(true);
    list->horizontalHeader()->setSortIndicator(BookModel::When, Qt::DescendingOrder);
    list->horizontalHeader()->setStretchLastSection(true);
    list->verticalHeader()->hide();
    list->setAccessibleName(tr("Client book"));

    openButton = new QPushButton(tr("&Open"), this);
    deleteButton = new QPushButton(tr("&Delete"), this);
    exportButton = new QPushButton(tr("&Export..."), this);
    importButton = new QPushButton(tr("&Import..."), this);
    closeButton = new QPushButton(tr("Close"), this);
    printButton = new QPushButton(tr("&Print cards..."), this);
    pdfButton = new QPushButton(tr("Save as PD&F..."), this);

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(searchBox);
    auto *buttonRow = new QHBoxLayout;
    for (QPushButton *button : {openButton, deleteButton, exportButton, importButton})
        buttonRow->addWidget(button);
    buttonRow->addStretch();
    buttonRow->addWidget(closeButton);
    auto *printRow = new QHBoxLayout;
    printRow->addWidget(printButton);
    printRow->addWidget(pdfButton);
    printRow->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(list);
    layout->addLayout(printRow);
    layout->addLayout(buttonRow);

    // The model's sort() orders in SQL; the header only tells it what to.
    connect(searchBox, &QLineEdit::textChanged, this, [this](const QString &text) {
        runGuarded([&] {
            m_model->setSearch(text);
            if (!text.isEmpty())
                selectRow(0);
        });
    });
    // The commands that act on entries wait for the user to select one.
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ClientsWindow::showSelectionState);
    connect(m_model.get(), &QAbstractItemModel::modelReset, this,
            &ClientsWindow::showSelectionState);
    showSelectionState();
    connect(list, &QAbstractItemView::doubleClicked, this,
            [this] { runGuarded([this] { openSelected(); }); });
    connectHandler(openButton, &QPushButton::clicked, this, &ClientsWindow::openSelected);
    connectHandler(deleteButton, &QPushButton::clicked, this, &ClientsWindow::deleteSelected);
    connectHandler(exportButton, &QPushButton::clicked, this, &ClientsWindow::exportEntries);
    connectHandler(importButton, &QPushButton::clicked, this, &ClientsWindow::importEntries);
    connectHandler(printButton, &QPushButton::clicked, this, &ClientsWindow::printEntries);
    connectHandler(pdfButton, &QPushButton::clicked, this, &ClientsWindow::saveEntriesAsPdf);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    list->installEventFilter(this);
    searchBox->installEventFilter(this);

    resize(640, 400);
    const ProgramSettings settings;
    m_placed = restoreGeometry(settings.clientsGeometry());
    // Columns as the user left them, or else as wide as their headings and
    // the first entries in this language.
    if (!list->horizontalHeader()->restoreState(settings.clientsColumns()))
        list->resizeColumnsToContents();
    // A restored header may sort by another column; the list follows it.
    const QHeaderView *header = list->horizontalHeader();
    m_model->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    searchBox->setFocus();
}

ClientsWindow::~ClientsWindow()
{
    list->setModel(nullptr);
}

void ClientsWindow::refresh()
{
    m_model->refresh();
}

// Wholly on the main window's screen: where it was left, or at first over
// the main window.
void ClientsWindow::showOnMainScreen()
{
    if (!isVisible()) {
        if (!m_placed) {
            m_placed = true;
            QRect frame = frameGeometry();
            frame.moveCenter(m_main.frameGeometry().center());
            move(frame.topLeft());
        }
        keepOnScreen(*this, ownersScreen(*this));
    }
    show();
    raise();
    activateWindow();
}

void ClientsWindow::selectRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    list->selectionModel()->setCurrentIndex(
        m_model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list->scrollTo(list->currentIndex());
}

void ClientsWindow::showSelectionState()
{
    const bool selected = list->selectionModel()->hasSelection();
    for (QPushButton *button : {openButton, deleteButton, printButton, pdfButton})
        button->setEnabled(selected);
}

// Enter in the search box or the list opens the selected entry; Delete in
// the list deletes it. Down in the search box goes into the list, Esc in the
// list back to the search box; Esc anywhere else closes the window.
bool ClientsWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The list takes Esc itself, before the window's Esc would close it.
    if (event->type() == QEvent::ShortcutOverride && watched == list) {
        const auto *override = static_cast<QKeyEvent *>(event);
        if (override->key() == Qt::Key_Escape && override->modifiers() == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            runGuarded([this] { openSelected(); });
            return true;
        }
        if (key == Qt::Key_Delete && watched == list) {
            runGuarded([this] { deleteSelected(); });
            return true;
        }
        if (key == Qt::Key_Down && watched == searchBox && m_model->rowCount() > 0) {
            if (!list->selectionModel()->hasSelection())
                selectRow(0);
            list->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (key == Qt::Key_Escape && watched == list) {
            searchBox->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ClientsWindow::closeEvent(QCloseEvent *event)
{
    ProgramSettings settings;
    settings.setClientsGeometry(saveGeometry());
    settings.setClientsColumns(list->horizontalHeader()->saveState());
    QWidget::closeEvent(event);
}

// The rows the user sees selected, in the order the list shows them, which
// is the order the cards go out in. Nothing else: a row that is only current,
// or the first one, is never taken in their place.
QList<qint64> ClientsWindow::selectedIds() const
{
    QList<int> rows;
    for (const QModelIndex &index : list->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    QList<qint64> ids;
    for (const int row : rows)
        ids << m_model->entryId(row);
    return ids;
}

// Opens the selected entry, the current one among several.
void ClientsWindow::openSelected()
{
    const QList<qint64> ids = selectedIds();
    if (ids.isEmpty())
        return;
    const QModelIndex current = list->currentIndex();
    const qint64 id = current.isValid() && list->selectionModel()->isRowSelected(current.row())
                          ? m_model->entryId(current.row())
                          : ids.first();
    const std::optional<BookEntry> entry = m_book->entry(id);
    if (!entry)
        return;
    m_main.activateWindow();
    m_main.raise();
    restoreEntry(m_document, *entry);
}

void ClientsWindow::deleteSelected()
{
    const QList<qint64> ids = selectedIds();
    if (ids.isEmpty())
        return;
    const QList<BookEntry> entries = m_book->entries(ids);
    QStringList names;
    for (const BookEntry &entry : entries) {
        const QString name =
            entry.composite ? tr("%1 and %2").arg(entry.name, entry.partnerName) : entry.name;
        if (!names.contains(name))
            names << name;
    }
    QString named = names.mid(0, NamedClients).join(QStringLiteral(", "));
    if (names.size() > NamedClients)
        named += tr(" and %n more", nullptr, int(names.size() - NamedClients));
    QMessageBox box(
        QMessageBox::Question, applicationTitle(),
        tr("Delete %n entries of %1 from the client book for good?", nullptr, int(entries.size()))
            .arg(named),
        QMessageBox::Yes | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("ConfirmBox"));
    box.setDefaultButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Yes)
        return;
    m_book->remove(ids);
    m_model->refresh();
}

QString ClientsWindow::rememberedFolder() const
{
    const QString folder = ProgramSettings().clientsFolder();
    if (!folder.isEmpty() && QDir(folder).exists())
        return folder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

void ClientsWindow::rememberFolder(const QString &fileName) const
{
    ProgramSettings().setClientsFolder(QFileInfo(fileName).absolutePath());
}

// The file a Save command writes: proposed in the last folder used, asked
// through the test's dialog when there is one, given the suffix when the
// user typed none; empty when the user cancelled.
QString ClientsWindow::askSaveName(const FileDialog &dialog, const QString &caption,
                                   const QString &baseName, const QString &suffix,
                                   const QString &filter)
{
    const QString proposed = QDir(rememberedFolder()).filePath(baseName + suffix);
    QString fileName =
        dialog ? dialog(proposed) : QFileDialog::getSaveFileName(this, caption, proposed, filter);
    if (!fileName.isEmpty() && QFileInfo(fileName).suffix().isEmpty())
        fileName += suffix;
    return fileName;
}

void ClientsWindow::exportEntries()
{
    const QString fileName = askSaveName(m_exportDialog, tr("Export clients"), tr("Clients"),
                                         QStringLiteral(".csv"), tr("CSV files (*.csv)"));
    if (fileName.isEmpty())
        return;
    QList<qint64> ids;
    for (const QModelIndex &index : list->selectionModel()->selectedRows())
        ids << m_model->entryId(index.row());
    const QList<BookEntry> entries = m_book->entries(ids);
    // Names and birth dates of clients: the owner's only, like the book.
    writeFileWhole(
        fileName, [&](QIODevice &file) { BookCsv::write(file, entries); }, FileReaders::OwnerOnly);
    rememberFolder(fileName);
}

// The file is read once, as a stream, in a thread of its own with a
// connection of its own to the book: a pipe with nothing in it yet keeps
// the window answering, and Cancel stops the import at any point.
void ClientsWindow::importEntries()
{
    if (m_importing)
        return;
    const QScopedValueRollback importing(m_importing, true);
    const QString fileName =
        m_importDialog
            ? m_importDialog(rememberedFolder())
            : QFileDialog::getOpenFileName(this, tr("Import clients"), rememberedFolder(),
                                           tr("CSV files (*.csv);;All files (*)"));
    if (fileName.isEmpty())
        return;
    // Every refused row, for Save report; the box shows the first ones.
    QTemporaryFile refusals;
    if (!refusals.open())
        throw std::runtime_error(tr("The import's report cannot be written: %1")
                                     .arg(refusals.errorString())
                                     .toStdString());

    std::atomic<bool> cancelled{false};
    std::atomic<qint64> rowsRead{0};
    std::atomic<qint64> bytesRead{0};
    const QString bookFile = m_book->fileName();
    ImportReport report;
    std::exception_ptr failure;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            StreamInput input(fileName, &cancelled);
            if (!input.open(QIODevice::ReadOnly))
                throw std::runtime_error(
                    tr("Cannot read %1: %2").arg(fileName, input.errorString()).toStdString());
            ClientBook book(bookFile);
            report = importBookCsv(input, book, refusals, [&](qint64 rows) {
                rowsRead = rows;
                bytesRead = input.bytesRead();
                if (cancelled)
                    throw ImportCancelled{};
            });
        } catch (...) {
            failure = std::current_exception();
        }
    }));

    // A plain file's share read; a pipe's end is not known beforehand.
    const QFileInfo file(fileName);
    const qint64 totalBytes = file.isFile() ? file.size() : 0;
    QProgressDialog progress(tr("Importing clients..."), tr("Cancel"), 0, totalBytes > 0 ? 1000 : 0,
                             this);
    progress.setObjectName(QStringLiteral("ImportProgress"));
    progress.setWindowTitle(applicationTitle());
    // Modal, so that nothing else starts while the import runs.
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setMinimumDuration(500);
    if (m_progressHook)
        m_progressHook(progress);
    connect(&progress, &QProgressDialog::canceled, this, [&cancelled] { cancelled = true; });
    QTimer update;
    update.setInterval(ImportProgressMs);
    connect(&update, &QTimer::timeout, this, [&] {
        // Also when cancel() was called rather than the button pressed.
        if (progress.wasCanceled())
            cancelled = true;
        progress.setLabelText(tr("Importing clients... Rows read: %1").arg(rowsRead.load()));
        if (totalBytes > 0)
            progress.setValue(int(qMin<qint64>(1000, bytesRead.load() * 1000 / totalBytes)));
    });
    QEventLoop loop;
    connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    progress.setValue(0);
    update.start();
    loop.exec();
    // The loop also ends when the program quits: the import then stops.
    if (!worker->isFinished())
        cancelled = true;
    worker->wait();
    update.stop();
    progress.reset();

    if (failure) {
        if (cancelled)
            return;
        std::rethrow_exception(failure);
    }
    rememberFolder(fileName);
    m_model->refresh();
    QStringList lines{report.summary()};
    lines << report.firstRefusals;
    const qint64 notShown = report.refused - report.firstRefusals.size();
    if (notShown > 0)
        lines << tr("%1 more refused rows are in the full report.").arg(notShown);
    const QString text = lines.join(QLatin1Char('\n'));
    if (report.refused == 0) {
        showMessage(text);
        return;
    }
    if (showMessageOffering(text, tr("Save report...")))
        saveImportReport(report.summary(), refusals);
}

void ClientsWindow::saveImportReport(const QString &summary, QIODevice &refusals)
{
    const QString fileName =
        askSaveName(m_reportDialog, tr("Save import report"), tr("Import report"),
                    QStringLiteral(".txt"), tr("Text files (*.txt)"));
    if (fileName.isEmpty())
        return;
    // Its rows may hold what the file said of clients: the owner's only.
    writeFileWhole(
        fileName,
        [&](QIODevice &out) {
            const QByteArray first = (summary + QLatin1Char('\n')).toUtf8();
            if (out.write(first) != first.size() || !refusals.seek(0))
                throw std::runtime_error(out.errorString().toStdString());
            while (!refusals.atEnd()) {
                const QByteArray chunk = refusals.read(64 * 1024);
                if (chunk.isEmpty() || out.write(chunk) != chunk.size())
                    throw std::runtime_error(refusals.errorString().toStdString());
            }
        },
        FileReaders::OwnerOnly);
}

// One entry's job goes by its client's name and title, as Save as PDF names
// it in the main window; a job of several by what it holds.
QString ClientsWindow::jobName(const QList<qint64> &ids, const QString &suffix)
{
    if (ids.size() == 1) {
        if (const std::optional<BookEntry> entry = m_book->entry(ids.first()))
            return proposedSaveName(entry->name, entry->title, suffix);
    }
    return proposedSaveName(QString(), tr("Client amulets"), suffix);
}

bool ClientsWindow::sendEntries(const QList<qint64> &ids,
                                const std::function<void(const CardSource &)> &send)
{
    QProgressDialog progress(tr("Making the cards..."), tr("Cancel"), 0, int(ids.size()), this);
    progress.setObjectName(QStringLiteral("CardsProgress"));
    progress.setWindowTitle(applicationTitle());
    // Modal, so that nothing else starts while it processes events.
    progress.setWindowModality(Qt::WindowModal);
    // Kept up and cancellable while the last page is written.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    if (m_progressHook)
        m_progressHook(progress);

    const QString title = jobName(ids, QString());
    qsizetype next = 0;
    const CardSource cards = [&]() -> std::optional<CardTexts> {
        for (;;) {
            progress.setValue(int(next));
            if (progress.wasCanceled())
                throw JobCancelled{};
            if (next == ids.size())
                return std::nullopt;
            // An entry deleted meanwhile is left out.
            if (const std::optional<BookEntry> entry = m_book->entry(ids.at(next++)))
                return cardOfEntry(*entry, title);
        }
    };
    try {
        send(cards);
    } catch (const JobCancelled &) {
        return false;
    }
    return true;
}

// The cards are reprints of kept entries: unlike the main window's Print and
// Save as PDF, these commands add nothing to the book. The dialog opened for
// an earlier selection makes way for the new one.
void ClientsWindow::printEntries()
{
    const QList<qint64> ids = selectedIds();
    if (ids.isEmpty())
        return;
    QList<CardTexts> cards;
    if (!sendEntries(ids, [&](const CardSource &next) {
            while (std::optional<CardTexts> card = next())
                cards << *card;
        }))
        return;
    if (m_printCardsDialog)
        m_printCardsDialog->close();
    m_printCardsDialog = new PrintCardsDialog(std::move(cards), jobName(ids, PdfSuffix), this);
    m_printCardsDialog->setAttribute(Qt::WA_DeleteOnClose);
    m_printCardsDialog->show();
}

void ClientsWindow::saveEntriesAsPdf()
{
    const QList<qint64> ids = selectedIds();
    if (ids.isEmpty())
        return;
    const QString proposal = QDir(rememberedFolder()).filePath(jobName(ids, PdfSuffix));
    // ".pdf" alone would be a hidden file with no name.
    const QString fileName = askAcceptableSaveName(
        [&] {
            return m_pdfDialog ? m_pdfDialog(proposal)
                               : QFileDialog::getSaveFileName(this, tr("Save as PDF"), proposal,
                                                              tr("PDF files (*.pdf)"));
        },
        PdfSuffix, [this] { showMessage(tr("Please type a name for the file")); });
    if (fileName.isEmpty())
        return;
    const SheetOptions options = PrintCardsDialog::rememberedOptions();
    PdfPrintTarget target(fileName, CardSheet::jobPage(options, DefaultPrinter::pageLayout()));
    if (sendEntries(ids,
                    [&](const CardSource &cards) { Form3->writeCards(cards, options, target); }))
        rememberFolder(fileName);
}
