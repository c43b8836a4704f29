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
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <exception>

#include "BookBackup.h"
#include "BookCsv.h"
#include "BookEntries.h"
#include "BookImport.h"
#include "BookOutbox.h"
#include "DefaultPrinter.h"
#include "FileWriter.h"
#include "Fonts.h"
#include "FormBehaviour.h"
#include "Handlers.h"
#include "MessageBoxes.h"
#include "PdfPrintTarget.h"
#include "PdfSaveName.h"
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

// How often a progress box of Import or Copy to server shows how far the job
// is.
constexpr int ProgressMs = 100;

// Thrown in Copy to server's thread when the user cancels: the server's book
// takes back what the copy added.
struct CopyCancelled {};

// Copy to server sends the file book's amulets in batches of this many.
constexpr int CopyBatch = 500;

} // namespace

ClientsWindow::ClientsWindow(const MainSquare &main, std::shared_ptr<ClientBook> book,
                             const QString &password)
    : QWidget(&main.window, Qt::Window), m_main(main.window), m_document(main.document),
      m_book(std::move(book)), m_password(password),
      m_books(std::make_shared<BookThread>(m_book, password)),
      m_localBookFile(ClientBook::defaultFileName())
{
    const bool server = m_book->location().isServer();
    // The list shows before the whole file is read for damage; the check
    // follows the first rows on another thread.
    m_book->setWholeCheckDeferred(true);

    setWindowTitle(tr("Clients"));
    setObjectName(QStringLiteral("clientsWindow"));
    // The desktop's size, with the program's families for Latin text.
    setFont(inProgramFamilies(font()));

    auto *searchLabel = new QLabel(tr("&Search:"), this);
    searchBox = new QLineEdit(this);
    searchBox->setClearButtonEnabled(true);
    searchBox->setPlaceholderText(tr("Name, partner, notes, phone, e-mail or date"));
    searchLabel->setBuddy(searchBox);
    noMatchLabel = new QLabel(this);
    noMatchLabel->setObjectName(QStringLiteral("noMatchLabel"));
    noMatchLabel->hide();
    damageLabel = new QLabel(this);
    damageLabel->setObjectName(QStringLiteral("damageLabel"));
    damageLabel->setWordWrap(true);
    damageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    damageLabel->setFrameShape(QFrame::StyledPanel);
    damageLabel->setAccessibleName(tr("Damage in the client book"));
    damageLabel->hide();
    waitingLabel = new QLabel(this);
    waitingLabel->setObjectName(QStringLiteral("waitingLabel"));
    waitingLabel->setWordWrap(true);
    waitingLabel->setTextFormat(Qt::PlainText);
    waitingLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    waitingLabel->setFrameShape(QFrame::StyledPanel);
    waitingLabel->setAccessibleName(tr("Amulets waiting for the server"));
    waitingLabel->hide();

    list = new QTableView(this);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Before the model: the view's own sort would search once more.
    list->setSortingEnabled(true);
    list->horizontalHeader()->setStretchLastSection(true);
    list->verticalHeader()->hide();
    list->setAccessibleName(tr("Clients"));
    page = new ClientPage(m_books, this);
    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(list);
    splitter->addWidget(page);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);

    deleteButton = new QPushButton(tr("&Delete"), this);
    exportButton = new QPushButton(tr("&Export..."), this);
    importButton = new QPushButton(tr("&Import..."), this);
    backupButton = new QPushButton(tr("&Back up client book..."), this);
    restoreButton = new QPushButton(tr("&Restore client book..."), this);
    copyToServerButton = new QPushButton(tr("&Copy this computer's book to the server..."), this);
    // A server book is restored by the server's own backups; its amulets
    // come from the file book this computer kept before.
    restoreButton->setEnabled(!server);
    restoreButton->setVisible(!server);
    copyToServerButton->setEnabled(server);
    copyToServerButton->setVisible(server);
    closeButton = new QPushButton(tr("Close"), this);
    printButton = new QPushButton(tr("&Print cards..."), this);
    pdfButton = new QPushButton(tr("Save as PD&F..."), this);

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(searchBox);
    auto *printRow = new QHBoxLayout;
    for (QPushButton *button : {printButton, pdfButton, deleteButton})
        printRow->addWidget(button);
    printRow->addStretch();
    auto *buttonRow = new QHBoxLayout;
    for (QPushButton *button :
         {exportButton, importButton, backupButton, restoreButton, copyToServerButton})
        buttonRow->addWidget(button);
    buttonRow->addStretch();
    buttonRow->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(noMatchLabel);
    layout->addWidget(damageLabel);
    layout->addWidget(waitingLabel);
    layout->addWidget(splitter, 1);
    layout->addLayout(printRow);
    layout->addLayout(buttonRow);

    connect(searchBox, &QLineEdit::textChanged, this, [this](const QString &text) {
        // A new search makes its first match current.
        m_wantedClient = 0;
        m_wantedSelection.clear();
        runGuarded([&] { m_model->setSearch(text); });
    });
    connect(list, &QAbstractItemView::doubleClicked, this,
            [this] { runGuarded([this] { openSelected(); }); });
    connectHandler(deleteButton, &QPushButton::clicked, this, &ClientsWindow::deleteSelected);
    connectHandler(printButton, &QPushButton::clicked, this, &ClientsWindow::printSelected);
    connectHandler(pdfButton, &QPushButton::clicked, this, &ClientsWindow::saveSelectedAsPdf);
    connectHandler(exportButton, &QPushButton::clicked, this, &ClientsWindow::exportEntries);
    connectHandler(importButton, &QPushButton::clicked, this, &ClientsWindow::importEntries);
    connectHandler(backupButton, &QPushButton::clicked, this, &ClientsWindow::backUpBook);
    connectHandler(restoreButton, &QPushButton::clicked, this, &ClientsWindow::restoreBook);
    connectHandler(copyToServerButton, &QPushButton::clicked, this, &ClientsWindow::copyToServer);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    list->installEventFilter(this);
    searchBox->installEventFilter(this);

    connect(page, &ClientPage::openRequested, this,
            [this](qint64 entryId) { runGuarded([&] { openEntry(entryId); }); });
    connect(page, &ClientPage::printRequested, this,
            [this](const QList<qint64> &ids) { runGuarded([&] { printEntries(ids); }); });
    connect(page, &ClientPage::pdfRequested, this,
            [this](const QList<qint64> &ids) { runGuarded([&] { saveEntriesAsPdf(ids); }); });
    connect(page, &ClientPage::deleteRequested, this,
            [this](const QList<qint64> &ids) { runGuarded([&] { deleteEntries(ids); }); });
    connect(page, &ClientPage::detailsSaved, this, [this] { runGuarded([&] { reloadList(); }); });

    connect(&m_wholeCheck, &QFutureWatcher<QStringList>::finished, this, [this] {
        QStringList damage;
        try {
            damage = m_wholeCheck.result();
        } catch (const std::exception &error) {
            damage << QString::fromUtf8(error.what());
        }
        showDamage(damage);
        emit bookChecked(damage);
    });

    // Opens the book: a file book this program cannot use is refused here,
    // before any window; a server book is opened on its thread, and what
    // goes wrong there is shown as the list's search failing.
    makeModel();

    resize(900, 480);
    ProgramSettings settings;
    m_placed = restoreGeometry(settings.clientsGeometry());
    QHeaderView *header = list->horizontalHeader();
    {
        // The remembered sort is the one the list starts with; the header's
        // own state only gives the columns' widths and order.
        const QSignalBlocker quiet(header);
        m_columnsFitted = header->restoreState(settings.clientsColumns());
        // As wide as the headings now, and as the first rows once they come.
        if (!m_columnsFitted)
            list->resizeColumnsToContents();
        const ProgramSettings::ListSort sort = settings.clientsSort().value_or(
            ProgramSettings::ListSort{ClientListModel::Latest, Qt::DescendingOrder});
        header->setSortIndicator(sort.column, sort.order);
    }
    connect(header, &QHeaderView::sortIndicatorChanged, this, [](int column, Qt::SortOrder order) {
        ProgramSettings().setClientsSort({column, order});
    });
    m_model->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    if (!m_model->isSearching())
        m_model->refresh();
    searchBox->setFocus();
    showWaiting();
    watchBook();
}

void ClientsWindow::watchBook()
{
    m_watcher = std::make_unique<BookWatcher>(m_book->location(), m_password);
    connect(m_watcher.get(), &BookWatcher::changed, this,
            [this] { runGuarded([this] { followChange(); }); });
    connect(m_watcher.get(), &BookWatcher::watchingChanged, this, [this](bool watching) {
        if (watching && m_refreshWhenBack)
            runGuarded([this] { refresh(); });
    });
}

ClientsWindow::~ClientsWindow()
{
    list->setModel(nullptr);
}

void ClientsWindow::makeModel()
{
    m_model = std::make_unique<ClientListModel>(m_book, m_books, m_password);
    QItemSelectionModel *old = list->selectionModel();
    list->setModel(m_model.get());
    delete old;
    ClientListModel *model = m_model.get();
    connect(model, &ClientListModel::firstRowsShown, this, [this] {
        if (!m_columnsFitted && m_model->rowCount() > 0) {
            m_columnsFitted = true;
            list->resizeColumnsToContents();
        }
        chooseCurrentRow();
        showCurrentClient();
        if (!m_checkStarted && !m_book->location().isServer())
            startWholeCheck();
    });
    connect(model, &ClientListModel::searchFinished, this, &ClientsWindow::showSearchResult);
    connect(model, &ClientListModel::searchFailed, this, &showErrorBox);
    const auto showListState = [this] {
        showCurrentClient();
        showSelectionState();
    };
    connect(model, &QAbstractItemModel::modelReset, this, showListState);
    connect(model, &QAbstractItemModel::layoutChanged, this, showListState);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ClientsWindow::showSelectionState);
    connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ClientsWindow::showCurrentClient);
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ClientsWindow::showSelectionState);
    showSelectionState();
}

void ClientsWindow::startWholeCheck()
{
    m_checkStarted = true;
    m_wholeCheck.setFuture(QtConcurrent::run(&ClientBook::damageIn, m_book->fileName()));
}

void ClientsWindow::showDamage(const QStringList &damage)
{
    damageLabel->setVisible(!damage.isEmpty());
    if (damage.isEmpty())
        return;
    // SQLite names every damaged page; the first few tell the story.
    constexpr int ShownLines = 3;
    QString problem = damage.mid(0, ShownLines).join(QLatin1Char('\n'));
    if (damage.size() > ShownLines)
        problem += QLatin1Char('\n') +
                   tr("and %n more problems", nullptr, int(damage.size() - ShownLines));
    damageLabel->setText(
        tr("The client book %1 is damaged. The clients it can still read are listed; a backup "
           "brings back the rest.\n%2")
            .arg(QDir::toNativeSeparators(m_book->fileName()), problem));
}

void ClientsWindow::showSearchResult(const QString &typed, int rows)
{
    const QString text = typed.trimmed();
    noMatchLabel->setVisible(rows == 0 && !text.isEmpty());
    if (noMatchLabel->isVisible())
        noMatchLabel->setText(tr("No clients match \"%1\".").arg(text));
    chooseCurrentRow();
    showCurrentClient();
}

void ClientsWindow::chooseCurrentRow()
{
    if (list->currentIndex().isValid())
        return;
    int row = m_wantedClient != 0 ? m_model->rowOf(m_wantedClient) : -1;
    if (row < 0 && !m_model->search().trimmed().isEmpty())
        row = 0;
    selectRow(row);
    // The rest of a selection the list was read again under.
    if (row >= 0) {
        for (const qint64 id : std::as_const(m_wantedSelection)) {
            const int selected = m_model->rowOf(id);
            if (selected >= 0 && selected != row)
                list->selectionModel()->select(m_model->index(selected, 0),
                                               QItemSelectionModel::Select |
                                                   QItemSelectionModel::Rows);
        }
    }
    m_wantedSelection.clear();
}

// The page follows the current row. While the list is read again it keeps
// the client it shows, so that the details being typed stay as they are.
void ClientsWindow::showCurrentClient()
{
    const qint64 id = currentClientId();
    if (id == 0 && m_model->isSearching())
        return;
    if (id != 0)
        m_wantedClient = id;
    if (page->clientId() != id)
        page->showClient(id);
}

qint64 ClientsWindow::currentClientId() const
{
    const QModelIndex current = list->currentIndex();
    return current.isValid() ? m_model->clientId(current.row()) : 0;
}

void ClientsWindow::reloadList()
{
    m_wantedClient = currentClientId() != 0 ? currentClientId() : m_wantedClient;
    m_wantedSelection = selectedClientIds();
    m_model->refresh();
}

void ClientsWindow::refresh()
{
    readAgain(false);
}

void ClientsWindow::readAgain(bool keepAmuletSelection)
{
    showWaiting();
    // While the server is away the window does not wait on it: the book is
    // read again once the watcher has the server back.
    if (m_book->location().isServer() && !m_watcher->isWatching()) {
        m_refreshWhenBack = true;
        return;
    }
    m_refreshWhenBack = false;
    reloadList();
    page->reload(keepAmuletSelection);
}

void ClientsWindow::followChange()
{
    // The page asks the user about a change already: this one is read once
    // the answer is in.
    if (page->isAsking()) {
        QTimer::singleShot(BookWatcher::QuietMs, this,
                           [this] { runGuarded([this] { followChange(); }); });
        return;
    }
    readAgain(true);
}

// The outbox is read on the window's thread: it is a small file on this
// computer, never the server.
void ClientsWindow::showWaiting()
{
    if (!m_book->location().isServer())
        return;
    QList<BookEntry> waiting;
    try {
        waiting = BookOutbox(m_book->location()).waiting();
    } catch (const std::exception &error) {
        waitingLabel->setText(QString::fromUtf8(error.what()));
        waitingLabel->show();
        return;
    }
    waitingLabel->setVisible(!waiting.isEmpty());
    if (waiting.isEmpty())
        return;
    QStringList lines{tr("Waiting for the server: %n amulets kept on this computer until it "
                         "answers.",
                         nullptr, int(waiting.size()))};
    for (const BookEntry &entry : waiting.mid(0, NamedClients)) {
        const QString name =
            entry.composite ? tr("%1 and %2").arg(entry.name, entry.partnerName) : entry.name;
        lines << tr("%1: %2, made %3")
                     .arg(name, entry.title,
                          QLocale().toString(entry.madeAt.toLocalTime(), QLocale::ShortFormat));
    }
    if (waiting.size() > NamedClients)
        lines << tr("and %n more", nullptr, int(waiting.size() - NamedClients));
    waitingLabel->setText(lines.join(QLatin1Char('\n')));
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
    const bool selected = list->selectionModel() && list->selectionModel()->hasSelection();
    for (QPushButton *button : {deleteButton, printButton, pdfButton})
        button->setEnabled(selected);
}

// Enter in the search box or the list opens the current client's newest
// amulet; Delete in the list deletes the selected clients. Down in the search
// box goes into the list, Esc in the list back to the search box; Esc
// anywhere else closes the window.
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
// is the order the cards go out in. Nothing else: a row that is only current
// is never taken in their place.
QList<qint64> ClientsWindow::selectedClientIds() const
{
    QList<int> rows;
    for (const QModelIndex &index : list->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    QList<qint64> ids;
    for (const int row : rows)
        ids << m_model->clientId(row);
    return ids;
}

void ClientsWindow::withNewestAmuletsOf(const QList<qint64> &clientIds,
                                        std::function<void(const QList<qint64> &)> then)
{
    ask(
        [clientIds](ClientBook &on) {
            QList<qint64> ids;
            for (const qint64 clientId : clientIds) {
                const QList<BookEntry> amulets = on.amuletsOf(clientId);
                if (!amulets.isEmpty())
                    ids << amulets.first().id;
            }
            return ids;
        },
        std::move(then));
}

void ClientsWindow::withEntries(const QList<qint64> &ids,
                                std::function<void(const ReadEntries &)> then)
{
    ask(
        [ids](ClientBook &on) {
            QHash<qint64, BookEntry> byId;
            for (const BookEntry &entry : on.entries(ids))
                byId.insert(entry.id, entry);
            ReadEntries read;
            for (const qint64 id : ids) {
                const auto found = byId.constFind(id);
                read << (found != byId.cend() ? std::optional<BookEntry>(*found) : std::nullopt);
            }
            return read;
        },
        std::move(then));
}

// The current client's newest amulet, when the current row is selected;
// else the first selected client's.
void ClientsWindow::openSelected()
{
    const QList<qint64> ids = selectedClientIds();
    if (ids.isEmpty())
        return;
    const QModelIndex current = list->currentIndex();
    const qint64 clientId =
        current.isValid() && list->selectionModel()->isRowSelected(current.row())
            ? m_model->clientId(current.row())
            : ids.first();
    withNewestAmuletsOf({clientId}, [this](const QList<qint64> &newest) {
        if (!newest.isEmpty())
            openEntry(newest.first());
    });
}

void ClientsWindow::openEntry(qint64 entryId)
{
    ask([entryId](ClientBook &on) { return on.entry(entryId); },
        [this](const std::optional<BookEntry> &entry) {
            if (!entry)
                return;
            m_main.activateWindow();
            m_main.raise();
            restoreEntry(m_document, *entry);
        });
}

void ClientsWindow::deleteSelected()
{
    const QList<qint64> ids = selectedClientIds();
    if (ids.isEmpty())
        return;
    deleteAfterAsking(
        [ids](ClientBook &on) {
            qint64 amulets = 0;
            for (const std::optional<Client> &client : on.clients(ids)) {
                if (client)
                    amulets += client->amulets;
            }
            return amulets;
        },
        [ids](qint64 amulets) {
            return tr("Delete %n clients from the client book for good?", nullptr,
                      int(ids.size())) +
                   QLatin1Char(' ') + tr("Their %n amulets go with them.", nullptr, int(amulets));
        },
        [ids](ClientBook &on) { on.removeClients(ids); }, [this](std::monostate) { reloadList(); });
}

// Asks before something is deleted for good; Cancel is the default.
bool ClientsWindow::confirmsDeletion(const QString &question)
{
    QMessageBox box(QMessageBox::Question, applicationTitle(), question,
                    QMessageBox::Yes | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("ConfirmBox"));
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Yes;
}

void ClientsWindow::deleteEntries(const QList<qint64> &entryIds)
{
    if (entryIds.isEmpty())
        return;
    deleteAfterAsking(
        [entryIds](ClientBook &on) { return on.entries(entryIds); },
        [](const QList<BookEntry> &entries) {
            QStringList names;
            for (const BookEntry &entry : entries) {
                const QString name = entry.composite
                                         ? tr("%1 and %2").arg(entry.name, entry.partnerName)
                                         : entry.name;
                if (!names.contains(name))
                    names << name;
            }
            QString named = names.mid(0, NamedClients).join(QStringLiteral(", "));
            if (names.size() > NamedClients)
                named += tr(" and %n more", nullptr, int(names.size() - NamedClients));
            return tr("Delete %n entries of %1 from the client book for good?", nullptr,
                      int(entries.size()))
                .arg(named);
        },
        [entryIds](ClientBook &on) { on.remove(entryIds); }, [this](std::monostate) { refresh(); });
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

QString ClientsWindow::askOpenName(const FileDialog &dialog, const QString &caption,
                                   const QString &filter)
{
    return dialog ? dialog(rememberedFolder())
                  : QFileDialog::getOpenFileName(this, caption, rememberedFolder(), filter);
}

void ClientsWindow::exportEntries()
{
    const QString fileName = askSaveName(m_exportDialog, tr("Export clients"), tr("Clients"),
                                         QStringLiteral(".csv"), tr("CSV files (*.csv)"));
    if (fileName.isEmpty())
        return;
    // The selected clients' amulets, or every amulet when none is selected.
    const QList<qint64> clientIds = selectedClientIds();
    ask(
        [clientIds](ClientBook &on) {
            QList<BookEntry> entries;
            if (clientIds.isEmpty())
                entries = on.entries();
            for (const qint64 clientId : clientIds)
                entries << on.amuletsOf(clientId);
            return entries;
        },
        [this, fileName](const QList<BookEntry> &entries) {
            // Names and birth dates of clients: the owner's only, like the
            // book.
            writeFileWhole(
                fileName, [&](QIODevice &file) { BookCsv::write(file, entries); },
                FileReaders::OwnerOnly);
            rememberFolder(fileName);
        });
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
        askOpenName(m_importDialog, tr("Import clients"), tr("CSV files (*.csv);;All files (*)"));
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
    const BookLocation location = m_book->location();
    const QString password = m_password;
    ImportReport report;
    const auto import = [&] {
        StreamInput input(fileName, &cancelled);
        if (!input.open(QIODevice::ReadOnly))
            throw std::runtime_error(
                tr("Cannot read %1: %2").arg(fileName, input.errorString()).toStdString());
        ClientBook book(location, password);
        report = importBookCsv(input, book, refusals, [&](qint64 rows) {
            rowsRead = rows;
            bytesRead = input.bytesRead();
            if (cancelled)
                throw ImportCancelled{};
        });
    };

    // A plain file's share read; a pipe's end is not known beforehand.
    const QFileInfo file(fileName);
    const qint64 totalBytes = file.isFile() ? file.size() : 0;
    QProgressDialog progress(tr("Importing clients..."), tr("Cancel"), 0, totalBytes > 0 ? 1000 : 0,
                             this);
    progress.setObjectName(QStringLiteral("ImportProgress"));
    if (!runWithProgress(progress, cancelled, import, [&] {
            progress.setLabelText(tr("Importing clients... Rows read: %1").arg(rowsRead.load()));
            if (totalBytes > 0)
                progress.setValue(int(qMin<qint64>(1000, bytesRead.load() * 1000 / totalBytes)));
        }))
        return;
    rememberFolder(fileName);
    refresh();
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
QString ClientsWindow::jobName(const ReadEntries &entries, const QString &suffix)
{
    if (entries.size() == 1 && entries.first())
        return proposedSaveName(entries.first()->name, entries.first()->title, suffix);
    return proposedSaveName(QString(), tr("Client amulets"), suffix);
}

bool ClientsWindow::sendEntries(const ReadEntries &entries,
                                const std::function<void(const CardSource &)> &send)
{
    QProgressDialog progress(tr("Making the cards..."), tr("Cancel"), 0, int(entries.size()), this);
    progress.setObjectName(QStringLiteral("CardsProgress"));
    progress.setWindowTitle(applicationTitle());
    // Modal, so that nothing else starts while it processes events.
    progress.setWindowModality(Qt::WindowModal);
    // Kept up and cancellable while the last page is written.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    if (m_progressHook)
        m_progressHook(progress);

    const QString title = jobName(entries, QString());
    qsizetype next = 0;
    const CardSource cards = [&]() -> std::optional<CardTexts> {
        for (;;) {
            progress.setValue(int(next));
            if (progress.wasCanceled())
                throw JobCancelled{};
            if (next == entries.size())
                return std::nullopt;
            // An entry deleted meanwhile is left out.
            if (const std::optional<BookEntry> &entry = entries.at(next++))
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
void ClientsWindow::printSelected()
{
    withNewestAmuletsOf(selectedClientIds(),
                        [this](const QList<qint64> &ids) { printEntries(ids); });
}

void ClientsWindow::saveSelectedAsPdf()
{
    withNewestAmuletsOf(selectedClientIds(),
                        [this](const QList<qint64> &ids) { saveEntriesAsPdf(ids); });
}

void ClientsWindow::printEntries(const QList<qint64> &ids)
{
    if (ids.isEmpty())
        return;
    withEntries(ids, [this](const ReadEntries &entries) {
        QList<CardTexts> cards;
        if (!sendEntries(entries, [&](const CardSource &next) {
                while (std::optional<CardTexts> card = next())
                    cards << *card;
            }))
            return;
        if (m_printCardsDialog)
            m_printCardsDialog->close();
        m_printCardsDialog =
            new PrintCardsDialog(std::move(cards), jobName(entries, PdfSuffix), this);
        m_printCardsDialog->setAttribute(Qt::WA_DeleteOnClose);
        m_printCardsDialog->show();
    });
}

void ClientsWindow::saveEntriesAsPdf(const QList<qint64> &ids)
{
    if (ids.isEmpty())
        return;
    withEntries(ids, [this](const ReadEntries &entries) {
        const QString proposal = QDir(rememberedFolder()).filePath(jobName(entries, PdfSuffix));
        const QString fileName = askPdfSaveName(this, m_pdfDialog, proposal);
        if (fileName.isEmpty())
            return;
        const SheetOptions options = PrintCardsDialog::rememberedOptions();
        PdfPrintTarget target(fileName, CardSheet::jobPage(options, DefaultPrinter::pageLayout()));
        if (sendEntries(entries, [&](const CardSource &cards) {
                Form3->writeCards(cards, options, target);
            }))
            rememberFolder(fileName);
    });
}

// A copy of the book as it is now, named by the day, where the user last
// put the Clients window's files.
void ClientsWindow::backUpBook()
{
    const QString fileName =
        askSaveName(m_backupDialog, tr("Back up client book"),
                    tr("Amuletta client book %1")
                        .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))),
                    QStringLiteral(".sqlite"), tr("Client books (*.sqlite)"));
    if (fileName.isEmpty())
        return;
    ask([fileName](ClientBook &on) { BookBackup::write(on, fileName); },
        [this, fileName](std::monostate) { rememberFolder(fileName); });
}

// A file the book would refuse changes nothing; one it takes replaces the
// book after the user agreed, and the replaced book stays beside it.
void ClientsWindow::restoreBook()
{
    const QString fileName = askOpenName(m_restoreDialog, tr("Restore client book"),
                                         tr("Client books (*.sqlite);;All files (*)"));
    if (fileName.isEmpty())
        return;
    BookBackup::check(fileName);
    rememberFolder(fileName);
    QMessageBox box(
        QMessageBox::Question, applicationTitle(),
        tr("Replace the client book with %1? The current book is kept in %2.")
            .arg(QDir::toNativeSeparators(fileName),
                 QDir::toNativeSeparators(QFileInfo(m_book->fileName()).absolutePath())),
        QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("RestoreBox"));
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return;

    // The list's searches and the whole-file check read the old file: they
    // end before it is replaced, and a new list reads the new one.
    m_wholeCheck.waitForFinished();
    page->showClient(0);
    m_wantedClient = 0;
    QItemSelectionModel *selection = list->selectionModel();
    list->setModel(nullptr);
    delete selection;
    m_model.reset();
    // The header keeps its sort indicator while it has no model.
    const auto listAgain = [this] {
        makeModel();
        const QHeaderView *header = list->horizontalHeader();
        m_model->setSearch(searchBox->text());
        m_model->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    };
    QString kept;
    try {
        kept = BookBackup::restore(*m_book, fileName);
    } catch (...) {
        listAgain();
        throw;
    }
    damageLabel->hide();
    // The watcher's connection still reads the file the restore replaced.
    watchBook();
    listAgain();
    showMessage(tr("The client book was restored from %1. The book it replaced is kept as %2.")
                    .arg(QDir::toNativeSeparators(fileName), QDir::toNativeSeparators(kept)));
}

// The copy runs in a thread of its own with connections of its own to both
// books, as one change of the server's book: a cancelled or failed copy adds
// nothing.
void ClientsWindow::copyToServer()
{
    if (m_copying || !m_book->location().isServer())
        return;
    const QScopedValueRollback copying(m_copying, true);
    const QString fileName = m_localBookFile;
    const BookLocation server = m_book->location();
    if (!QFileInfo::exists(fileName)) {
        showMessage(tr("There is no client book on this computer to copy (%1).")
                        .arg(QDir::toNativeSeparators(fileName)));
        return;
    }
    QMessageBox box(QMessageBox::Question, applicationTitle(),
                    tr("Copy every amulet of the client book on this computer (%1) to the "
                       "server's book %2? Amulets the server holds already are not copied again.")
                        .arg(QDir::toNativeSeparators(fileName), server.displayName()),
                    QMessageBox::Yes | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("CopyBox"));
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() != QMessageBox::Yes)
        return;

    std::atomic<bool> cancelled{false};
    std::atomic<qint64> sent{0};
    ClientBook::Added added;
    const QString password = m_password;
    const auto copy = [&] {
        ClientBook local(fileName);
        // The file's own ids mean nothing on the server: each amulet goes to
        // the server's client of its name and dates, oldest first, as they
        // were made.
        QList<BookEntry> entries = local.entries();
        local.close();
        std::reverse(entries.begin(), entries.end());
        for (BookEntry &entry : entries) {
            entry.id = 0;
            entry.clientId = 0;
        }
        ClientBook remote(server, password);
        added = remote.addNew([&](QList<BookEntry> &batch) {
            if (cancelled)
                throw CopyCancelled{};
            batch = entries.mid(sent, CopyBatch);
            sent += batch.size();
            return sent < entries.size();
        });
    };

    QProgressDialog progress(tr("Copying amulets to the server..."), tr("Cancel"), 0, 0, this);
    progress.setObjectName(QStringLiteral("CopyProgress"));
    if (!runWithProgress(progress, cancelled, copy, [&] {
            progress.setLabelText(tr("Copying amulets to the server... %1 read").arg(sent.load()));
        }))
        return;
    refresh();
    showMessage(
        tr("%1 amulets copied, %2 already on the server.").arg(added.added).arg(added.alreadyKept));
}

bool ClientsWindow::runWithProgress(QProgressDialog &progress, std::atomic<bool> &cancelled,
                                    const std::function<void()> &job,
                                    const std::function<void()> &update)
{
    std::exception_ptr failure;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            job();
        } catch (...) {
            failure = std::current_exception();
        }
    }));

    progress.setWindowTitle(applicationTitle());
    // Modal, so that nothing else starts while the job runs.
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setMinimumDuration(500);
    if (m_progressHook)
        m_progressHook(progress);
    connect(&progress, &QProgressDialog::canceled, this, [&cancelled] { cancelled = true; });
    QTimer timer;
    timer.setInterval(ProgressMs);
    connect(&timer, &QTimer::timeout, this, [&] {
        // Also when cancel() was called rather than the button pressed.
        if (progress.wasCanceled())
            cancelled = true;
        update();
    });
    QEventLoop loop;
    connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    progress.setValue(0);
    timer.start();
    loop.exec();
    // The loop also ends when the program quits: the job then stops.
    if (!worker->isFinished())
        cancelled = true;
    worker->wait();
    timer.stop();
    progress.reset();

    if (failure) {
        if (cancelled)
            return false;
        std::rethrow_exception(failure);
    }
    return true;
}
