#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "BookCsv.h"
#include "BookError.h"
#include "ClientBook.h"
#include "ClientsWindow.h"
#include "FormBehaviour.h"
#include "MadeEntry.h"
#include "PdfPrintTarget.h"
#include "PdfProbe.h"
#include "PendingLogBook.h"
#include "PrintCardsDialog.h"
#include "PrinterError.h"
#include "ProgramSettings.h"
#include "ProgramTest.h"
#include "ProgramWindows.h"
#include "Translations.h"

namespace {

const QPageLayout A4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());

// A printer that takes no job.
class RefusingPrinter : public PrintTarget {
public:
    void printPage(const PageDrawing &) override { throw PrinterError("The printer is out"); }
};

// How a square was made before it went out.
enum class Making { Personal, Composite, Customised, RetitledThenCalculated };

void makeSquare(Making making, const QString &name = QStringLiteral("Zoë & \"Bo\", Jr"))
{
    if (making == Making::Composite) {
        Form1->Composite1Click();
        typePartner({QStringLiteral("अर्जुन"), "3", "11", "1980"});
    }
    typePerson({name, "12", "5", "75"});
    Form1->Button1Click();
    if (making == Making::Customised || making == Making::RetitledThenCalculated) {
        Form1->Label7Click();
        Form4->Edit2->setText(QStringLiteral("Für dich"));
        Form4->Edit1->setText(QStringLiteral("7"));
        Form4->Button1Click();
    }
    if (making == Making::RetitledThenCalculated)
        Form1->Button1Click();
}

// How the selection goes out of the Clients window.
enum class Output { Pdf, Print };

QStringList sortedWords(const QString &fileName)
{
    QStringList words;
    for (const PdfProbe::Word &word : PdfProbe(fileName).words())
        words << word.text;
    words.sort();
    return words;
}

QByteArray contentsOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Owner, group and others; the "user" bits repeat whichever applies.
int rightsOf(const QString &path)
{
    return int(QFileInfo(path).permissions() & 0x7077);
}

constexpr int OwnerOnly = int(QFile::ReadOwner | QFile::WriteOwner);

// The header and the entries' records, as Export writes them.
QByteArray csvOf(const QList<BookEntry> &entries)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    BookCsv::write(out, entries);
    return out.data();
}

// Clients with squares Import takes, each different from the others.
QList<BookEntry> clients(int count)
{
    QList<BookEntry> made;
    for (int i = 0; i < count; ++i)
        made << madeEntry(QStringLiteral("Client %1").arg(i));
    return made;
}

// Writes into a named pipe from a thread of its own: opening it waits for
// the reader, as a program piping into it would. The pipe stays open until
// close() once `bytes` are written, unless closeAtEnd.
class PipeWriter {
public:
    PipeWriter(const QString &fifo, const QByteArray &bytes, bool closeAtEnd)
        : m_thread([this, fifo, bytes, closeAtEnd] {
              const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY);
              if (fd < 0)
                  return;
              for (qsizetype at = 0; at < bytes.size() && !m_closing;) {
                  const ssize_t wrote =
                      ::write(fd, bytes.constData() + at, size_t(bytes.size() - at));
                  if (wrote <= 0)
                      break;
                  at += wrote;
              }
              while (!closeAtEnd && !m_closing)
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              ::close(fd);
          })
    {
    }
    ~PipeWriter() { close(); }
    // Ends the writing without waiting for the writer's thread.
    void finish() { m_closing = true; }
    void close()
    {
        m_closing = true;
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::atomic<bool> m_closing{false};
    std::thread m_thread;
};

// Overwrites the first page of an index the client list never reads with
// bytes SQLite cannot take for a b-tree page: the book still opens, and the
// whole-file check finds the page. False when the file could not be damaged.
bool damageAnEntryIndex(const QString &fileName)
{
    int page = 0;
    int pageSize = 0;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
        db.setDatabaseName(fileName);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("PRAGMA page_size")) && query.next())
                pageSize = query.value(0).toInt();
            query.prepare(QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = ?"));
            query.addBindValue(QStringLiteral("entry_search_key"));
            if (query.exec() && query.next())
                page = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("damage"));
    QFile file(fileName);
    if (page < 2 || pageSize <= 0 || !file.open(QIODevice::ReadWrite) ||
        !file.seek(qint64(page - 1) * pageSize))
        return false;
    return file.write(QByteArray(pageSize, char(0x7f))) == pageSize;
}

} // namespace

Q_DECLARE_METATYPE(Making)
Q_DECLARE_METATYPE(Output)
Q_DECLARE_METATYPE(TForm3::CardsPerPage)

// The client book as the program uses it: every page that went out is kept,
// and an entry opened from the Clients window prints the same page again.
// The book is a real file in the test's own data folder.
class ClientsWindowTest : public ProgramTest {
    Q_OBJECT

private:
    QString bookFile() const { return ClientBook::defaultFileName(); }

    QList<BookEntry> keptEntries() const
    {
        ClientBook book(bookFile());
        return book.entries();
    }

    // Keeps one entry for each name, newest last.
    void keepEntriesOf(const QStringList &names)
    {
        for (const QString &name : names) {
            makeSquare(Making::Personal, name);
            saveAsPdf(m_folder->filePath(QStringLiteral("amulet.pdf")));
        }
    }

    QList<QPushButton *> clientCommands(const ClientsWindow &clients) const
    {
        return {clients.deleteButton, clients.printButton, clients.pdfButton};
    }

    // The names the list shows, top to bottom, once its search has ended.
    static QStringList namesListed(const ClientsWindow &clients)
    {
        QStringList names;
        const ClientListModel &model = *clients.model();
        for (int row = 0; row < model.rowCount(); ++row)
            names << model.data(model.index(row, ClientListModel::Name)).toString();
        return names;
    }

    void saveAsPdf(const QString &fileName)
    {
        Form1->setSaveDialog([fileName](const QString &) { return fileName; });
        Form1->SaveAsPdf1->trigger();
    }

    // The window, once its list has its rows.
    ClientsWindow *openClients()
    {
        Form1->Clients1Click();
        ClientsWindow *clients = Form1->clientsWindow();
        if (clients && !waitForList(*clients))
            return nullptr;
        return clients;
    }

    // The search runs off the window's thread: the rows come in later.
    [[nodiscard]] static bool waitForList(const ClientsWindow &clients)
    {
        return QTest::qWaitFor([&] { return !clients.model()->isSearching(); }, 10000);
    }

    // Three kept entries, a composite among them, each saved alone first;
    // the words of those files together are the words every card shows.
    QStringList keepThreeEntries()
    {
        QStringList words;
        const QList<std::pair<Making, QString>> made{
            {Making::Personal, QStringLiteral("Anna")},
            {Making::Composite, QStringLiteral("Ben")},
            {Making::Customised, QStringLiteral("Chitra")}};
        for (const auto &[making, name] : made) {
            Form1->PersonalYantra1Click();
            makeSquare(making, name);
            const QString alone = m_folder->filePath(name + QStringLiteral(".pdf"));
            saveAsPdf(alone);
            words << sortedWords(alone);
        }
        words.sort();
        return words;
    }

    static QString stockOf(TForm3::CardsPerPage perPage)
    {
        return perPage == TForm3::CardsPerPage::One ? QStringLiteral("one") : QStringLiteral("fit");
    }

    // Print cards... opens the dialog with the selection's cards; its Print
    // sends them to the printer chosen, whose stand-in is `fileName`. The
    // pages the dialog's preview showed, or -1 when no dialog opened.
    int printThroughDialog(ClientsWindow *clients, const QString &fileName,
                           TForm3::CardsPerPage perPage = TForm3::CardsPerPage::One)
    {
        clients->printButton->click();
        PrintCardsDialog *dialog = clients->printCardsDialog();
        if (!dialog)
            return -1;
        dialog->stockBox->setCurrentIndex(dialog->stockBox->findData(stockOf(perPage)));
        dialog->setPrinterDialog([](const PrintCardsDialog::PrinterChoice &) {
            return std::optional(PrintCardsDialog::PrinterChoice{QStringLiteral("Shop"), 1});
        });
        dialog->setPrinterTarget([fileName](const PrintCardsDialog::PrinterChoice &) {
            return std::make_unique<PdfPrintTarget>(fileName, A4);
        });
        dialog->printButton->click();
        return dialog->preview->pageCount();
    }

    // Sends every entry the Clients window lists; the PDF file, or the
    // printer's stand-in, is `fileName`. Save as PDF lays the cards out as
    // the "Print cards..." dialog last did. The pages a print's preview
    // showed, or -1.
    int sendAll(Output output, TForm3::CardsPerPage perPage, const QString &fileName)
    {
        ClientsWindow *clients = openClients();
        if (!clients)
            return -2;
        clients->list->selectAll();
        if (output == Output::Print)
            return printThroughDialog(clients, fileName, perPage);
        ProgramSettings().setCardsStock(stockOf(perPage));
        clients->setPdfDialog([fileName](const QString &) { return fileName; });
        clients->pdfButton->click();
        return -1;
    }

    std::unique_ptr<QTemporaryDir> m_folder;

private slots:
    // As the program does on an English desktop: the texts with a count
    // take their singular from the English catalogue.
    void initTestCase() { installTranslations(QLocale(QLocale::English)); }

    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        qputenv("XDG_DATA_HOME", m_folder->filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", m_folder->filePath(QStringLiteral("config")).toUtf8());
        // QSettings keeps the file it found first: each test starts with
        // nothing remembered all the same.
        QSettings(QStringLiteral("Amuletta"), QStringLiteral("Amuletta")).clear();
        openWindows();
    }

    void cleanup()
    {
        closeWindows();
        m_folder.reset();
    }

    // Above Save as PDF, with Ctrl+L.
    void commandSitsAboveSaveAsPdf()
    {
        const QList<QAction *> items = Form1->Options1->actions();
        QCOMPARE(items.indexOf(Form1->Clients1) + 1, items.indexOf(Form1->SaveAsPdf1));
        QCOMPARE(Form1->Clients1->text(), QStringLiteral("C&lients..."));
        QCOMPARE(Form1->Clients1->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    }

    // Start-up and Calculate leave the data folder as they found it.
    void bookUntouchedUntilNeeded()
    {
        makeSquare(Making::Personal);
        QVERIFY(!QFileInfo::exists(QFileInfo(bookFile()).absolutePath()));
    }

    void printAndSaveKeepOneEntryEach_data()
    {
        QTest::addColumn<Making>("making");
        QTest::newRow("personal") << Making::Personal;
        QTest::newRow("composite") << Making::Composite;
        QTest::newRow("box 4 and title customised") << Making::Customised;
        QTest::newRow("retitled, then calculated again") << Making::RetitledThenCalculated;
    }

    void printAndSaveKeepOneEntryEach()
    {
        QFETCH(Making, making);
        makeSquare(making);
        const QString printed = m_folder->filePath(QStringLiteral("printed.pdf"));
        const QString saved = m_folder->filePath(QStringLiteral("saved.pdf"));
        Form3->setPrintTarget(std::make_unique<PdfPrintTarget>(printed, A4));
        Form1->Button3->click();
        saveAsPdf(saved);
        QCOMPARE(boxes().take(), QStringList());

        const QList<BookEntry> kept = keptEntries();
        QCOMPARE(kept.size(), 2);
        QCOMPARE(kept.at(0).output, BookEntry::Output::Saved);
        QCOMPARE(kept.at(0).destination, saved);
        QCOMPARE(kept.at(1).output, BookEntry::Output::Printed);
        QCOMPARE(kept.at(1).destination, printed);
        for (const BookEntry &entry : kept) {
            QCOMPARE(entry.name, Form1->Edit4->text());
            QCOMPARE((QStringList{entry.day, entry.month, entry.year}),
                     (QStringList{"12", "5", "75"}));
            QCOMPARE(entry.composite, making == Making::Composite);
            QCOMPARE(entry.partnerName,
                     making == Making::Composite ? QStringLiteral("अर्जुन") : QString());
            QCOMPARE(entry.title, Form1->Label21->text());
            QCOMPARE(entry.box4, making == Making::Customised ? QStringLiteral("7") : QString());
            QCOMPARE(entry.boxes, boxTexts());
            QCOMPARE(entry.added, Form1->Edit5->text());
            QCOMPARE(entry.caption1, Form3->Label1->text());
            QCOMPARE(entry.caption2, Form3->Label2->text());
            QVERIFY(qAbs(entry.madeAt.secsTo(QDateTime::currentDateTimeUtc())) < 600);
        }
    }

    // Only a page that went out is kept.
    void failedOutputKeepsNothing()
    {
        makeSquare(Making::Personal);
        Form3->setPrintTarget(std::make_unique<RefusingPrinter>());
        Form1->Button3->click();
        saveAsPdf(m_folder->filePath(QStringLiteral("no such folder/amulet.pdf")));
        const QStringList errors = boxes().take(QStringLiteral("ErrorBox"));
        QCOMPARE(errors.size(), 2);
        QVERIFY(!QFileInfo::exists(bookFile()));
    }

    // The page comes first: a book that cannot be used says so, and is left
    // as it was.
    void unusableBookKeepsTheAmulet()
    {
        QVERIFY(QDir().mkpath(QFileInfo(bookFile()).absolutePath()));
        QFile foreign(bookFile());
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.write(QByteArray("not a book\n").repeated(100));
        foreign.close();
        const QByteArray before = contentsOf(bookFile());
        makeSquare(Making::Personal);
        const QString saved = m_folder->filePath(QStringLiteral("amulet.pdf"));
        saveAsPdf(saved);

        QCOMPARE(PdfProbe(saved).pages(), 1);
        const QStringList errors = boxes().take(QStringLiteral("ErrorBox"));
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("not kept in the client book")) &&
                     errors.first().contains(bookFile()) &&
                     errors.first().contains(QStringLiteral("not an Amuletta client book")),
                 qPrintable(errors.first()));
        QCOMPARE(contentsOf(bookFile()), before);
    }

    void openGivesTheSamePage_data() { printAndSaveKeepOneEntryEach_data(); }

    // Enter on an entry puts its square back, current: Save as PDF then
    // writes the text of the first page.
    void openGivesTheSamePage()
    {
        QFETCH(Making, making);
        makeSquare(making);
        const QString first = m_folder->filePath(QStringLiteral("first.pdf"));
        saveAsPdf(first);
        const QStringList firstBoxes = boxTexts();

        // Something else on show meanwhile.
        Form1->PersonalYantra1Click();
        makeSquare(Making::Personal, QStringLiteral("Somebody Else"));
        Form1->Edit9->setText(QStringLiteral("Other Partner"));

        ClientsWindow *clients = openClients();
        QVERIFY(clients);
        QVERIFY(QTest::qWaitForWindowExposed(clients));
        const int row = clients->model()->rowOf(keptEntries().last().clientId);
        QVERIFY(row >= 0);
        clients->list->selectRow(row);
        QTest::keyClick(clients->list, Qt::Key_Return);

        QVERIFY(Form1->squareIsCurrent());
        QCOMPARE(boxTexts(), firstBoxes);
        const QString second = m_folder->filePath(QStringLiteral("second.pdf"));
        saveAsPdf(second);
        QCOMPARE(boxes().take(), QStringList());
        const QString firstText = PdfProbe(first).text();
        QVERIFY(!firstText.isEmpty());
        QCOMPARE(PdfProbe(second).text(), firstText);
    }

    // Each keystroke filters the list.
    void searchFiltersAsYouType()
    {
        for (const char *name : {"Zoë Adams", "Anna Berg", "zoe baker"}) {
            makeSquare(Making::Personal, QString::fromUtf8(name));
            saveAsPdf(m_folder->filePath(QStringLiteral("amulet.pdf")));
        }
        ClientsWindow *clients = openClients();
        QVERIFY(clients);
        QCOMPARE(clients->model()->rowCount(), 3);
        QTest::keyClicks(clients->searchBox, QStringLiteral("ZOE"));
        QVERIFY(waitForList(*clients));
        QTRY_COMPARE(clients->model()->rowCount(), 2);
        QTest::keyClicks(clients->searchBox, QStringLiteral(" b"));
        QVERIFY(waitForList(*clients));
        QTRY_COMPARE(namesListed(*clients), QStringList{QStringLiteral("zoe baker")});
        QVERIFY(clients->noMatchLabel->isHidden());
    }

    // A search with text that finds nobody says so under the box, with the
    // text as typed less the blanks around it; any rows hide it again.
    void searchFindingNobodySaysSo()
    {
        keepEntriesOf({QStringLiteral("Anna Berg")});
        ClientsWindow *clients = openClients();
        QVERIFY(clients);
        QVERIFY(clients->noMatchLabel->isHidden());
        clients->searchBox->setText(QStringLiteral("  xq \"z  "));
        QTRY_VERIFY(clients->noMatchLabel->isVisible());
        QCOMPARE(clients->noMatchLabel->text(), QStringLiteral("No clients match \"xq \"z\"."));
        QCOMPARE(clients->page->clientId(), 0);
        clients->searchBox->setText(QStringLiteral("ann"));
        QTRY_VERIFY(clients->noMatchLabel->isHidden());
        QTRY_COMPARE(clients->currentClientId(), clients->model()->clientId(0));
        // Blanks alone are no search: every client, and nothing to report.
        clients->searchBox->setText(QStringLiteral("   "));
        QVERIFY(waitForList(*clients));
        QTRY_COMPARE(clients->model()->rowCount(), 1);
        QVERIFY(clients->noMatchLabel->isHidden());
    }

    // The page beside the list shows the current client, and nobody when no
    // row is current; its commands act on the amulets it names.
    void pageFollowsTheCurrentClient()
    {
        keepEntriesOf({QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Anna")});
        ClientsWindow *clients = openClients();
        QVERIFY(clients);
        QCOMPARE(clients->model()->rowCount(), 2);
        QCOMPARE(clients->page->clientId(), 0);
        for (const int row : {1, 0}) {
            clients->list->selectRow(row);
            QCOMPARE(clients->page->clientId(), clients->model()->clientId(row));
        }
        clients->list->selectionModel()->clearCurrentIndex();
        QCOMPARE(clients->page->clientId(), 0);

        // Both of Anna's amulets through the page's Save as PDF: one card each.
        qint64 anna = 0;
        QList<qint64> annasAmulets;
        for (const BookEntry &entry : keptEntries()) {
            if (entry.name == QLatin1String("Anna")) {
                anna = entry.clientId;
                annasAmulets << entry.id;
            }
        }
        QCOMPARE(annasAmulets.size(), 2);
        const QString saved = m_folder->filePath(QStringLiteral("anna.pdf"));
        clients->setPdfDialog([saved](const QString &) { return saved; });
        ProgramSettings().setCardsStock(stockOf(TForm3::CardsPerPage::One));
        emit clients->page->pdfRequested(annasAmulets);
        QCOMPARE(boxes().take(), QStringList());
        QCOMPARE(PdfProbe(saved).pages(), 2);

        // Open from the page loads that amulet into the main window.
        Form1->Edit4->setText(QStringLiteral("Somebody Else"));
        emit clients->page->openRequested(annasAmulets.last());
        QCOMPARE(Form1->Edit4->text(), QStringLiteral("Anna"));
        QVERIFY(Form1->squareIsCurrent());
        QVERIFY(anna != 0);
    }

    void deleteAsksNamingTheClient_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("question");
        QTest::newRow("one entry, confirmed")
            << 1 << true
            << QStringLiteral("Delete 1 entry of Anna and अर्जुन from the client book for good?");
        QTest::newRow("one entry, cancelled")
            << 1 << false
            << QStringLiteral("Delete 1 entry of Anna and अर्जुन from the client book for good?");
        QTest::newRow("two entries of one couple, confirmed")
            << 2 << true
            << QStringLiteral("Delete 2 entries of Anna and अर्जुन from the client book for good?");
    }

    void deleteAsksNamingTheClient()
    {
        QFETCH(int, entries);
        QFETCH(bool, confirmed);
        QFETCH(QString, question);
        makeSquare(Making::Composite, QStringLiteral("Anna"));
        for (int i = 0; i < entries; ++i)
            saveAsPdf(m_folder->filePath(QStringLiteral("amulet.pdf")));
        ClientsWindow *clients = openClients();
        QVERIFY(clients);
        if (confirmed) {
            boxes().setInspector([](QMessageBox &box) {
                if (QAbstractButton *yes = box.button(QMessageBox::Yes))
                    yes->click();
            });
        }
        QList<qint64> ids;
        for (const BookEntry &entry : keptEntries())
            ids << entry.id;
        emit clients->page->deleteRequested(ids);

        QCOMPARE(boxes().take(QStringLiteral("ConfirmBox")), QStringList{question});
        QCOMPARE(keptEntries().size(), confirmed ? 0 : entries);
    }

    void deleteRemovesClientsWithTheirAmulets_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("one client of three amulets, confirmed")
            << QStringList{"Anna"} << true
            << QStringLiteral("Delete 1 client from the client book for good? Their 3 amulets "
                              "go with them.")
            << QStringList{"Ben", "Chitra"};
        QTest::newRow("two clients, confirmed")
            << QStringList{"Ben", "Chitra"} << true
            << QStringLiteral("Delete 2 clients from the client book for good? Their 2 amulets "
                              "go with them.")
            << QStringList{"Anna"};
        QTest::newRow("one client, cancelled")
            << QStringList{"Ben"} << false
            << QStringLiteral("Delete 1 client from the client book for good? Their 1 amulet "
                              "goes with them.")
            << QStringList{"Anna", "Ben", "Chitra"};
    }

    // Delete in the list takes the selected clients and every amulet of
    // theirs, once the user agreed to the numbers.
    void deleteRemovesClientsWithTheirAmulets()
    {
        QFETCH(QStringList, selected);
        QFETCH(bool, confirmed);
        QFETCH(QString, question);
        QFETCH(QStringList, left);
        ClientBook(bookFile())
            .addAll({madeEntry("Anna"), madeEntry("Anna"), madeEntry("Anna"), madeEntry("Ben"),
                     madeEntry("Chitra")});
        ClientsWindow *clients = openClients();
        QVERIFY(clients);
        clients->list->sortByColumn(ClientListModel::Name, Qt::AscendingOrder);
        QVERIFY(waitForList(*clients));
        QTRY_COMPARE(namesListed(*clients), (QStringList{"Anna", "Ben", "Chitra"}));
        for (const QString &name : selected)
            clients->list->selectionModel()->select(
                clients->model()->index(namesListed(*clients).indexOf(name), 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        if (confirmed) {
            boxes().setInspector([](QMessageBox &box) {
                if (QAbstractButton *yes = box.button(QMessageBox::Yes))
                    yes->click();
            });
        }
        QTest::keyClick(clients->list, Qt::Key_Delete);

        QCOMPARE(boxes().take(QStringLiteral("ConfirmBox")), QStringList{question});
        QVERIFY(waitForList(*clients));
        QTRY_COMPARE(namesListed(*clients), left);
        QStringList kept;
        for (const BookEntry &entry : keptEntries())
            kept << entry.name;
        kept.removeDuplicates();
        kept.sort();
        QCOMPARE(kept, left);
        QCOMPARE(ClientBook(bookFile()).clientCount(), qint64(left.size()));
    }

    // Nothing selected, though a row may be current: the commands that act on
    // entries are greyed, and called all the same they do nothing at all.
    void commandsWaitForASelection_data()
    {
        QTest::addColumn<bool>("currentRow");
        QTest::newRow("no current row") << false;
        QTest::newRow("first row current, not selected") << true;
    }

    void commandsWaitForASelection()
    {
        QFETCH(bool, currentRow);
        keepEntriesOf({QStringLiteral("Anna"), QStringLiteral("Ben")});
        Form1->Edit4->setText(QStringLiteral("Somebody Else"));
        ClientsWindow *clients = openClients();
        QVERIFY(clients);
        if (currentRow)
            clients->list->selectionModel()->setCurrentIndex(clients->model()->index(0, 0),
                                                             QItemSelectionModel::NoUpdate);
        QVERIFY(!clients->list->selectionModel()->hasSelection());
        for (const QPushButton *button : clientCommands(*clients))
            QVERIFY2(!button->isEnabled(), qPrintable(button->text()));

        const QString printed = m_folder->filePath(QStringLiteral("printed.pdf"));
        Form3->setPrintTarget(std::make_unique<PdfPrintTarget>(printed, A4));
        bool pdfAsked = false;
        clients->setPdfDialog([&pdfAsked](const QString &) {
            pdfAsked = true;
            return QString();
        });
        clients->printSelected();
        clients->saveSelectedAsPdf();
        clients->deleteSelected();
        clients->openSelected();
        QTest::keyClick(clients->searchBox, Qt::Key_Return);

        QVERIFY(!QFileInfo::exists(printed));
        QVERIFY(!pdfAsked);
        QCOMPARE(boxes().take(), QStringList());
        QCOMPARE(keptEntries().size(), 2);
        QCOMPARE(Form1->Edit4->text(), QStringLiteral("Somebody Else"));

        clients->list->selectRow(clients->model()->rowOf(keptEntries().last().clientId));
        for (const QPushButton *button : clientCommands(*clients))
            QVERIFY2(button->isEnabled(), qPrintable(button->text()));
        QCOMPARE(printThroughDialog(clients, printed), 1);
        QCOMPARE(PdfProbe(printed).pages(), 1);
        QVERIFY2(PdfProbe(printed).text().contains(QStringLiteral("Anna")),
                 qPrintable(PdfProbe(printed).text()));
    }

    // The first match of a search is selected, so Enter opens the entry the
    // user sees highlighted; Down goes into the list, Esc back, Esc again
    // closes the window.
    void searchSelectsTheFirstMatch()
    {
        keepEntriesOf({QStringLiteral("Zoë Adams"), QStringLiteral("Anna Berg"),
                       QStringLiteral("zoe baker")});
        Form1->Edit4->setText(QStringLiteral("Somebody Else"));
        ClientsWindow *clients = openClients();
        QVERIFY(clients);
        // qWaitForWindowActive() would already be satisfied by the main
        // window, which owns it.
        QTRY_COMPARE(QApplication::activeWindow(), clients);
        QCOMPARE(QApplication::focusWidget(), clients->searchBox);

        QTest::keyClicks(clients->searchBox, QStringLiteral("zoe"));
        QVERIFY(waitForList(*clients));
        QTRY_COMPARE(clients->list->selectionModel()->selectedRows().size(), 1);
        const QModelIndexList selected = clients->list->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().row(), 0);
        QCOMPARE(clients->list->currentIndex().row(), 0);
        const QString firstMatch = namesListed(*clients).value(0);
        QCOMPARE(firstMatch, QStringLiteral("zoe baker"));
        QCOMPARE(clients->page->clientId(), clients->model()->clientId(0));
        QVERIFY(clients->printButton->isEnabled());

        QTest::keyClick(clients->searchBox, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), clients->list);
        QCOMPARE(clients->list->selectionModel()->selectedRows(), selected);
        QTest::keyClick(clients->list, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), clients->searchBox);
        QVERIFY(clients->isVisible());

        QTest::keyClick(clients->searchBox, Qt::Key_Return);
        QCOMPARE(Form1->Edit4->text(), firstMatch);
        QVERIFY(Form1->squareIsCurrent());

        clients->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), clients);
        clients->searchBox->setFocus();
        QTest::keyClick(clients->searchBox, Qt::Key_Escape);
        QVERIFY(!clients->isVisible());
    }

    void selectionGoesOutAsOneJob_data()
    {
        QTest::addColumn<Output>("output");
        QTest::addColumn<TForm3::CardsPerPage>("perPage");
        QTest::addColumn<int>("pages");
        QTest::newRow("PDF, one card per page") << Output::Pdf << TForm3::CardsPerPage::One << 3;
        QTest::newRow("PDF, full sheet") << Output::Pdf << TForm3::CardsPerPage::Fit << 1;
        QTest::newRow("print, one card per page")
            << Output::Print << TForm3::CardsPerPage::One << 3;
        QTest::newRow("print, full sheet") << Output::Print << TForm3::CardsPerPage::Fit << 1;
    }

    // Every selected entry's card as it was first printed, in one file or
    // job; reprints are not kept again.
    void selectionGoesOutAsOneJob()
    {
        QFETCH(Output, output);
        QFETCH(TForm3::CardsPerPage, perPage);
        QFETCH(int, pages);
        const QStringList cardWords = keepThreeEntries();
        QVERIFY(!cardWords.isEmpty());
        const QString all = m_folder->filePath(QStringLiteral("all.pdf"));
        const int previewed = sendAll(output, perPage, all);

        QCOMPARE(boxes().take(), QStringList());
        // A print goes out as its preview showed it.
        if (output == Output::Print)
            QCOMPARE(PdfProbe(all).pages(), previewed);
        else
            QCOMPARE(PdfProbe(all).pages(), pages);
        const QString faults = PdfProbe(all).actualSizeFaults();
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        QCOMPARE(sortedWords(all), cardWords);
        QCOMPARE(keptEntries().size(), 3);
    }

    void pdfIsNamedAfterItsCards_data()
    {
        QTest::addColumn<bool>("several");
        QTest::newRow("one entry") << false;
        QTest::newRow("several entries") << true;
    }

    // One entry's file is proposed and titled as the main window's Save as
    // PDF names that square; a file of several by what it holds.
    void pdfIsNamedAfterItsCards()
    {
        QFETCH(bool, several);
        keepThreeEntries();
        // The newest entry is the square still on show.
        QString mainProposal;
        Form1->setSaveDialog([&mainProposal](const QString &proposed) {
            mainProposal = proposed;
            return QString();
        });
        Form1->SaveAsPdf1->trigger();
        const QString expected =
            several ? QStringLiteral("Client amulets.pdf") : QFileInfo(mainProposal).fileName();

        ClientsWindow *clients = openClients();
        QVERIFY(clients);
        if (several)
            clients->list->selectAll();
        else
            clients->list->selectRow(0);
        const QString saved = m_folder->filePath(QStringLiteral("cards.pdf"));
        QString proposed;
        clients->setPdfDialog([&proposed, saved](const QString &proposal) {
            proposed = proposal;
            return saved;
        });
        clients->pdfButton->click();

        QCOMPARE(boxes().take(), QStringList());
        QCOMPARE(QFileInfo(proposed).fileName(), expected);
        const QString info = QString::fromUtf8(PdfProbe::run(QStringLiteral("pdfinfo"), {saved}));
        const QRegularExpressionMatch title =
            QRegularExpression(QStringLiteral("^Title:[ \\t]*(.*)$"),
                               QRegularExpression::MultilineOption)
                .match(info);
        QCOMPARE(title.captured(1), QFileInfo(expected).completeBaseName());
    }

    void cancelLeavesNothing_data()
    {
        QTest::addColumn<Output>("output");
        QTest::newRow("PDF") << Output::Pdf;
        QTest::newRow("print") << Output::Print;
    }

    // Cancel in the progress dialog, half-way: no file, no job, no box.
    void cancelLeavesNothing()
    {
        QFETCH(Output, output);
        keepThreeEntries();
        ClientsWindow *clients = openClients();
        QVERIFY(clients);
        bool shown = false;
        clients->setProgressHook([&shown](QProgressDialog &progress) {
            progress.setMinimumDuration(0);
            QTimer::singleShot(0, &progress, [&shown, &progress] {
                shown = progress.isVisible();
                progress.cancel();
            });
        });
        const QString all = m_folder->filePath(QStringLiteral("all.pdf"));
        sendAll(output, TForm3::CardsPerPage::One, all);

        QVERIFY(shown);
        QCOMPARE(boxes().take(), QStringList());
        QVERIFY(!QFileInfo::exists(all));
        QCOMPARE(
            QDir(m_folder->path()).entryList({QStringLiteral("*all*")}, QDir::Files | QDir::Hidden),
            QStringList());
    }

    // A size and place kept from a larger screen, or from another one: the
    // window comes back moved, and made shorter if it must, onto the screen
    // that holds the main window (the test's screens: a large one, and a small
    // one to its right).
    void windowStaysOnTheMainWindowsScreen_data()
    {
        QTest::addColumn<QRect>("kept");
        QTest::addColumn<bool>("mainOnSmallScreen");
        QTest::newRow("taller than the screen") << QRect(100, 200, 700, 2000) << false;
        QTest::newRow("off the right edge") << QRect(4000, 100, 700, 333) << false;
        QTest::newRow("on the other screen") << QRect(100, 100, 700, 333) << true;
    }

    void windowStaysOnTheMainWindowsScreen()
    {
        QFETCH(QRect, kept);
        QFETCH(bool, mainOnSmallScreen);
        ClientsWindow *clients = openClients();
        QVERIFY(clients);
        clients->setGeometry(kept);
        clients->close();
        closeWindows();

        openWindows();
        if (mainOnSmallScreen) {
            const QList<QScreen *> screens = QGuiApplication::screens();
            const auto small = std::find_if(screens.begin(), screens.end(), [](QScreen *screen) {
                return screen->name() == QStringLiteral("Small 800x480");
            });
            QVERIFY(small != screens.end());
            Form1->move((*small)->availableGeometry().topLeft());
            QTRY_COMPARE(Form1->screen(), *small);
        }
        clients = openClients();
        QVERIFY(clients);
        const QRect room = Form1->screen()->availableGeometry();
        const QRect frame = clients->frameGeometry();
        QVERIFY2(room.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(frame.width())
                                                      .arg(frame.height())));
        QCOMPARE(clients->width(), kept.width());
    }

    void refusedBookKeepsItsLog_data()
    {
        QTest::addColumn<bool>("clientsWindow");
        QTest::newRow("Save as PDF") << false;
        QTest::newRow("Clients window") << true;
    }

    // A book a newer Amuletta left with changes in its -wal is refused where
    // the program first opens it, and it, its -wal and -shm keep their bytes.
    void refusedBookKeepsItsLog()
    {
        QFETCH(bool, clientsWindow);
        ClientBook(bookFile()).add(madeEntry(QStringLiteral("Anna")));
        QVERIFY(leaveInLog(
            bookFile(),
            {QStringLiteral("PRAGMA user_version = %1").arg(ClientBook::SchemaVersion + 1)}));
        const QString folder = QFileInfo(bookFile()).absolutePath();
        const auto before = fingerprintsIn(folder);
        QVERIFY(before.contains(QStringLiteral("book.sqlite-wal")));
        QVERIFY(before.contains(QStringLiteral("book.sqlite-shm")));

        if (clientsWindow) {
            Form1->Clients1->trigger();
        } else {
            makeSquare(Making::Personal);
            saveAsPdf(m_folder->filePath(QStringLiteral("amulet.pdf")));
        }
        const QStringList errors = boxes().take(QStringLiteral("ErrorBox"));
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("made by a newer version")),
                 qPrintable(errors.first()));
        QCOMPARE(fingerprintsIn(folder), before);
    }

    void exportIsTheOwnersOnly_data()
    {
        QTest::addColumn<bool>("replacing");
        QTest::newRow("new file") << false;
        QTest::newRow("replacing a file all could read") << true;
    }

    // The export holds every client's name and birth date.
    void exportIsTheOwnersOnly()
    {
        QFETCH(bool, replacing);
        ClientBook(bookFile()).addAll(clients(2));
        const QString exported = m_folder->filePath(QStringLiteral("clients.csv"));
        if (replacing) {
            QFile old(exported);
            QVERIFY(old.open(QIODevice::WriteOnly));
            QVERIFY(old.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                       QFile::ReadOther));
        }
        ClientsWindow *clients = openClients();
        QVERIFY(clients);
        clients->setExportDialog([exported](const QString &) { return exported; });
        clients->exportButton->click();
        QCOMPARE(boxes().take(), QStringList());
        QCOMPARE(rightsOf(exported), OwnerOnly);
        QVERIFY(contentsOf(exported).contains("Client 1"));
    }

    // Import of what Export just wrote finds every entry already kept, the
    // first time and every time after.
    void importOfAnExportAddsNothing()
    {
        QList<BookEntry> kept = clients(3);
        kept << madeEntry(QStringLiteral("=Anna+Bo"), QStringLiteral("Chitra"), {},
                          QStringLiteral("Composite Yantra"))
             << madeEntry(QStringLiteral("Dev"), QStringLiteral("@Esha"), {},
                          QStringLiteral("Composite Yantra"))
             << madeEntry(QStringLiteral("Farid"), {}, QStringLiteral("-7"),
                          QStringLiteral("Für dich"));
        ClientBook(bookFile()).addAll(kept);
        const QString exported = m_folder->filePath(QStringLiteral("clients.csv"));
        ClientsWindow *clients = openClients();
        QVERIFY(clients);
        clients->setExportDialog([exported](const QString &) { return exported; });
        clients->setImportDialog([exported](const QString &) { return exported; });
        clients->exportButton->click();
        for (int time = 0; time < 2; ++time) {
            clients->importButton->click();
            QCOMPARE(boxes().take(QStringLiteral("MessageBox")),
                     QStringList{QStringLiteral("Imported 0; already in the book 6; refused 0")});
        }
        QCOMPARE(boxes().take(), QStringList());
        QCOMPARE(keptEntries().size(), 6);
        QVERIFY(waitForList(*clients));
        QTRY_COMPARE(clients->model()->rowCount(), 6);
    }

    // The box names the first refused rows; Save report writes them all.
    void importReportSavesEveryRefusedRow()
    {
        QList<BookEntry> rows = clients(27);
        for (int i = 2; i < rows.size(); ++i)
            rows[i].day = QStringLiteral("32");
        const QString file = m_folder->filePath(QStringLiteral("clients.csv"));
        QFile csv(file);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        QVERIFY(csv.write(csvOf(rows)) > 0);
        csv.close();
        const QString saved = m_folder->filePath(QStringLiteral("report.txt"));
        ClientsWindow *clients = openClients();
        QVERIFY(clients);
        clients->setImportDialog([file](const QString &) { return file; });
        clients->setReportDialog([saved](const QString &) { return saved; });
        boxes().setInspector([](QMessageBox &box) {
            for (QAbstractButton *button : box.buttons()) {
                if (button->text() == QLatin1String("Save report..."))
                    button->click();
            }
        });
        clients->importButton->click();

        const QStringList shown = boxes().take(QStringLiteral("MessageBox"));
        QCOMPARE(shown.size(), 1);
        QStringList lines = shown.first().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 22);
        QCOMPARE(lines.first(), QStringLiteral("Imported 2; refused 25"));
        QCOMPARE(lines.at(1), QStringLiteral("Row 4: Please enter a valid birth day."));
        QCOMPARE(lines.at(20), QStringLiteral("Row 23: Please enter a valid birth day."));
        QCOMPARE(lines.last(), QStringLiteral("5 more refused rows are in the full report."));
        QCOMPARE(boxes().take(), QStringList());

        lines = QString::fromUtf8(contentsOf(saved)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 26);
        QCOMPARE(lines.first(), QStringLiteral("Imported 2; refused 25"));
        for (int row = 4; row <= 28; ++row)
            QCOMPARE(lines.at(row - 3),
                     QStringLiteral("Row %1: Please enter a valid birth day.").arg(row));
        QCOMPARE(rightsOf(saved), OwnerOnly);
        QCOMPARE(keptEntries().size(), 2);
    }

    void importReadsAPipe_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("to its end") << false;
        QTest::newRow("cancelled while the pipe waits") << true;
    }

    // A named pipe is read as it comes, once: while it waits for more, the
    // window answers, and Cancel then keeps nothing of the rows read, two
    // batches of which are in the book's open transaction.
    void importReadsAPipe()
    {
        QFETCH(bool, cancel);
        const QString fifo = m_folder->filePath(QStringLiteral("clients.fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const int rows = cancel ? 1200 : 3;
        // Held open after its rows until the window has answered a while.
        PipeWriter writer(fifo, csvOf(clients(rows)), false);

        ClientsWindow *clients = openClients();
        QVERIFY(clients);
        clients->setImportDialog([fifo](const QString &) { return fifo; });
        QPointer<QProgressDialog> progress;
        clients->setProgressHook([&progress](QProgressDialog &dialog) {
            // Not shown: the box watcher would close it.
            dialog.setMinimumDuration(3600 * 1000);
            progress = &dialog;
        });
        int answered = 0;
        bool sawAllRows = false;
        QTimer watch;
        watch.setInterval(10);
        connect(&watch, &QTimer::timeout, this, [&] {
            if (!progress)
                return;
            ++answered;
            sawAllRows =
                sawAllRows || progress->labelText().endsWith(QStringLiteral(": %1").arg(rows));
            if (cancel && (sawAllRows || answered > 6000))
                progress->cancel();
            if (!cancel && answered > 5)
                writer.finish();
        });
        watch.start();
        clients->importButton->click();
        watch.stop();
        writer.close();

        QVERIFY(answered > 0);
        if (cancel) {
            QVERIFY(sawAllRows);
            QCOMPARE(boxes().take(), QStringList());
            QCOMPARE(keptEntries().size(), 0);
        } else {
            QCOMPARE(boxes().take(QStringLiteral("MessageBox")),
                     QStringList{QStringLiteral("Imported 3; refused 0")});
            QCOMPARE(keptEntries().size(), 3);
        }
    }

    // 100,000 refused rows in a process of its own: its peak resident size
    // is measured and reported, not judged here; the window answers all
    // along and the box names 20 rows.
    void largeImportAnswersAndReportsBriefly()
    {
        QProcess probe;
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.start(QStringLiteral(AMULETTA_IMPORT_PROBE), {QStringLiteral("100000")});
        QVERIFY(probe.waitForFinished(200 * 1000));
        QCOMPARE(probe.exitCode(), 0);
        QMap<QString, QString> said;
        for (const QString &line : QString::fromUtf8(probe.readAllStandardOutput()).split('\n')) {
            const qsizetype colon = line.indexOf(QStringLiteral(": "));
            if (colon > 0)
                said.insert(line.left(colon), line.mid(colon + 2));
        }
        qInfo("peak resident size %s KiB before the import, %s KiB after; %s ms; %s ticks",
              qPrintable(said.value("peak-rss-kib-before")), qPrintable(said.value("peak-rss-kib")),
              qPrintable(said.value("import-ms")), qPrintable(said.value("ticks")));
        QCOMPARE(said.value(QStringLiteral("boxes")), QStringLiteral("1"));
        const QStringList box = said.value(QStringLiteral("box")).split(QStringLiteral(" | "));
        QCOMPARE(box.size(), 22);
        QCOMPARE(box.first(), QStringLiteral("Imported 0; refused 100000"));
        QCOMPARE(box.last(), QStringLiteral("99980 more refused rows are in the full report."));
        // Ten timer ticks of 10 ms while 100,000 rows go by: the window's
        // thread was not held by the import.
        QVERIFY2(said.value(QStringLiteral("ticks")).toInt() >= 10,
                 qPrintable(said.value(QStringLiteral("ticks"))));
    }

    // The mode, and the Clients window's size and columns, come back in the
    // next program.
    void settingsAreRemembered()
    {
        Form1->Composite1Click();
        ClientsWindow *clients = openClients();
        QVERIFY(clients);
        // A size of the user's own, above what the window needs.
        const QSize chosen = clients->minimumSizeHint().expandedTo(QSize(700, 333)) + QSize(7, 11);
        clients->resize(chosen);
        clients->list->horizontalHeader()->resizeSection(ClientListModel::Name, 222);
        clients->close();
        closeWindows();

        openWindows();
        QVERIFY(!Form1->isComposite());
        Form1->restoreRememberedMode();
        QVERIFY(Form1->isComposite());
        QVERIFY(Form1->Edit9->isVisible());
        clients = openClients();
        QVERIFY(clients);
        QCOMPARE(clients->size(), chosen);
        QCOMPARE(clients->list->horizontalHeader()->sectionSize(ClientListModel::Name), 222);
    }

    // A click on a heading sorts the list by it; the next window, in this
    // run or the next, starts sorted the same way.
    void sortIsRemembered()
    {
        ClientBook(bookFile()).addAll({madeEntry("Ben"), madeEntry("Chitra"), madeEntry("Anna")});
        ClientsWindow *clients = openClients();
        QVERIFY(clients);
        QVERIFY(QTest::qWaitForWindowExposed(clients));
        QHeaderView *header = clients->list->horizontalHeader();
        const auto clickHeading = [header](int column) {
            QTest::mouseClick(
                header->viewport(), Qt::LeftButton, {},
                QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
        };
        clickHeading(ClientListModel::Name);
        if (header->sortIndicatorOrder() != Qt::DescendingOrder)
            clickHeading(ClientListModel::Name);
        QCOMPARE(header->sortIndicatorSection(), int(ClientListModel::Name));
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        QVERIFY(waitForList(*clients));
        QTRY_COMPARE(namesListed(*clients), (QStringList{"Chitra", "Ben", "Anna"}));
        closeWindows();

        openWindows();
        clients = openClients();
        QVERIFY(clients);
        QCOMPARE(clients->model()->sortColumn(), int(ClientListModel::Name));
        QCOMPARE(clients->model()->sortOrder(), Qt::DescendingOrder);
        QCOMPARE(clients->list->horizontalHeader()->sortIndicatorSection(),
                 int(ClientListModel::Name));
        QTRY_COMPARE(namesListed(*clients), (QStringList{"Chitra", "Ben", "Anna"}));
    }

    void damageIsReportedAfterTheList_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("damaged index") << true;
        QTest::newRow("whole book") << false;
    }

    // The book opens without reading the whole file; the check runs after
    // the first rows and only damage it finds is shown, naming the book.
    // The list stays as it was.
    void damageIsReportedAfterTheList()
    {
        QFETCH(bool, damaged);
        QList<BookEntry> many = clients(300);
        ClientBook(bookFile()).addAll(many);
        if (damaged)
            QVERIFY(damageAnEntryIndex(bookFile()));
        Form1->Clients1Click();
        ClientsWindow *window = Form1->clientsWindow();
        QVERIFY(window);
        QSignalSpy checked(window, &ClientsWindow::bookChecked);
        QVERIFY(checked.wait(20000));
        QVERIFY(waitForList(*window));
        QCOMPARE(window->model()->rowCount(), 300);
        const QStringList damage = checked.first().first().toStringList();
        QCOMPARE(damage.isEmpty(), !damaged);
        QCOMPARE(window->damageLabel->isVisible(), damaged);
        if (damaged) {
            QVERIFY2(window->damageLabel->text().contains(bookFile()),
                     qPrintable(window->damageLabel->text()));
            QVERIFY2(window->damageLabel->text().contains(damage.first()),
                     qPrintable(window->damageLabel->text()));
        }
        QCOMPARE(boxes().take(), QStringList());
        window->searchBox->setText(QStringLiteral("Client 7"));
        QVERIFY(waitForList(*window));
        QTRY_VERIFY(window->model()->rowCount() > 0);
    }

    // Back up, then restore: the book is again what it was at the backup,
    // the replaced one kept beside it, the list showing the restored book.
    void backupThenRestoreBringsTheBookBack()
    {
        ClientBook(bookFile()).add(madeEntry(QStringLiteral("Anna")));
        ClientsWindow *clients = openClients();
        QVERIFY(clients);
        ProgramSettings().setClientsFolder(m_folder->path());
        const QString backup = m_folder->filePath(QStringLiteral("backup.sqlite"));
        QString proposed;
        clients->setBackupDialog([&proposed, backup](const QString &proposal) {
            proposed = proposal;
            return backup;
        });
        clients->backupButton->click();
        QCOMPARE(boxes().take(), QStringList());
        QCOMPARE(proposed, m_folder->filePath(QStringLiteral("Amuletta client book %1.sqlite")
                                                  .arg(QDate::currentDate().toString(
                                                      QStringLiteral("yyyy-MM-dd")))));
        QCOMPARE(rightsOf(backup), OwnerOnly);

        ClientBook(bookFile()).add(madeEntry(QStringLiteral("Ben")));
        clients->refresh();
        QVERIFY(waitForList(*clients));
        QTRY_COMPARE(clients->model()->rowCount(), 2);

        clients->list->sortByColumn(ClientListModel::Name, Qt::AscendingOrder);
        clients->setRestoreDialog([backup](const QString &) { return backup; });
        boxes().setInspector([](QMessageBox &box) {
            if (QAbstractButton *yes = box.button(QMessageBox::Yes))
                yes->click();
        });
        clients->restoreButton->click();
        const QStringList asked = boxes().take(QStringLiteral("RestoreBox"));
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.first().contains(backup), qPrintable(asked.first()));
        const QStringList said = boxes().take(QStringLiteral("MessageBox"));
        QCOMPARE(said.size(), 1);
        QCOMPARE(boxes().take(), QStringList());
        const QString kept =
            said.first().mid(said.first().lastIndexOf(QStringLiteral(" kept as ")) + 9).chopped(1);
        QVERIFY2(QFileInfo::exists(kept), qPrintable(said.first()));
        QCOMPARE(ClientBook(kept).entries().size(), 2);

        QVERIFY(waitForList(*clients));
        QTRY_COMPARE(namesListed(*clients), QStringList{QStringLiteral("Anna")});
        QCOMPARE(keptEntries().size(), 1);
        // The new list keeps the order the user chose.
        QCOMPARE(clients->model()->sortColumn(), int(ClientListModel::Name));
        QCOMPARE(clients->list->horizontalHeader()->sortIndicatorSection(),
                 int(ClientListModel::Name));
    }

    void restoreRefusedOrDeclinedChangesNothing_data()
    {
        QTest::addColumn<bool>("aBook");
        QTest::newRow("not a client book") << false;
        QTest::newRow("a book, the user says No") << true;
    }

    void restoreRefusedOrDeclinedChangesNothing()
    {
        QFETCH(bool, aBook);
        ClientBook(bookFile()).add(madeEntry(QStringLiteral("Anna")));
        const QString file = m_folder->filePath(QStringLiteral("other.sqlite"));
        if (aBook) {
            ClientBook(file).add(madeEntry(QStringLiteral("Ben")));
        } else {
            QFile other(file);
            QVERIFY(other.open(QIODevice::WriteOnly));
            other.write(QByteArray("not a book\n").repeated(100));
        }
        const QByteArray otherBefore = contentsOf(file);
        ClientsWindow *clients = openClients();
        QVERIFY(clients);
        clients->setRestoreDialog([file](const QString &) { return file; });
        boxes().setInspector([](QMessageBox &box) {
            if (QAbstractButton *no = box.button(QMessageBox::No))
                no->click();
        });
        clients->restoreButton->click();

        QCOMPARE(boxes().take(QStringLiteral("RestoreBox")).size(), aBook ? 1 : 0);
        QCOMPARE(boxes().take(QStringLiteral("ErrorBox")).size(), aBook ? 0 : 1);
        QCOMPARE(boxes().take(), QStringList());
        QCOMPARE(contentsOf(file), otherBefore);
        const QList<BookEntry> kept = keptEntries();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().name, QStringLiteral("Anna"));
        QCOMPARE(QDir(QFileInfo(bookFile()).absolutePath())
                     .entryList({QStringLiteral("book-*")}, QDir::Files),
                 QStringList());
        QCOMPARE(namesListed(*clients), QStringList{QStringLiteral("Anna")});
    }
};

QTEST_MAIN(ClientsWindowTest)
#include "ClientsWindowTest.moc"
