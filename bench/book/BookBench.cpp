// The client book's costs, printed as a Markdown table: at 10,000, 100,000
// and 1,000,000 amulets, one search keystroke (the search thread's
// statements, to its first chunk in the window's thread) against bare
// sqlite3 running the same statements with the same values on the same file;
// the list's first rows after opening (book and model made to the first
// rows); keeping one amulet; the file's size per 1,000 amulets. Before them,
// keeping one amulet against writing its page, and after them the memory a
// large book costs the list. The books are made once and kept in a folder
// under /tmp (AMULETTA_BENCH_BOOKS to choose another) for the next runs.
// Run under the offscreen platform: book_bench -platform offscreen [--small]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "ClientBook.h"
#include "ClientListModel.h"
#include "ClientSearch.h"
#include "CreateWindows.h"
#include "PdfPrintTarget.h"
#include "SampleBook.h"
#include "Unit1.h"
#include "Unit3.h"

namespace {

using sample::AmuletsPerClient;
using sample::entryFor;
using sample::median;
using sample::msSince;

// Gives the memory resident now, in the kernel's kB, from the VmRSS line of the process status, or
// -1 where that can't be read. It is no peak, so measureMemory can take the difference of two
// readings.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The label is six characters, so for "VmRSS:   20480 kB" mid(6) and trimmed() leave
        // "20480 kB", and the first word gives 20480.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// A book of `amulets` amulets, made once in `folder` and reused after.
QString bookOf(const QString &folder, int amulets)
{
    const QString file = QDir(folder).filePath(QStringLiteral("book-%1.sqlite").arg(amulets));
    // The marker is made after the last batch, so a filling that was broken off leaves a book
    // without one, and the next run starts that book afresh.
    const QString done = file + QStringLiteral(".done");
    if (QFileInfo::exists(done))
        return file;
    QFile::remove(file);
    // SQLite keeps its write-ahead log and that log's index under these names. Leftovers belong to
    // the file just removed and must not be taken for part of the new one.
    QFile::remove(file + QStringLiteral("-wal"));
    QFile::remove(file + QStringLiteral("-shm"));
    QElapsedTimer timer;
    timer.start();
    {
        // The block ends the book's life before the marker is written below.
        ClientBook book(file);
        // 10,000 amulets give 2,500 clients. `amulets` must be at least AmuletsPerClient, because
        // entryFor divides by the number of clients.
        const int clients = amulets / AmuletsPerClient;
        constexpr int Batch = 50000;
        // Batches hold down the number of entries in memory at once: 1,000,000 amulets go in as
        // twenty batches of 50,000, while 10,000 fit in one that std::min cuts short.
        for (int from = 0; from < amulets; from += Batch) {
            QList<BookEntry> batch;
            for (int i = from; i < std::min(amulets, from + Batch); ++i)
                batch << entryFor(i, clients);
            book.addAll(batch);
        }
    }
    // Opening for writing creates the empty file, which is enough, as just its existence is
    // tested.
    QFile(done).open(QIODevice::WriteOnly);
    std::printf("made a book of %d amulets in %.1f s\n", amulets, msSince(timer) / 1000);
    return file;
}

// The same statements on the same file through SQLite alone, to the first
// chunk of ids.
class BareSearch {
public:
    explicit BareSearch(const QString &file)
    {
        sqlite3_open_v2(file.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
    }
    ~BareSearch() { sqlite3_close(m_db); }

    // The first look, then, when it found nobody, the whole search to its
    // first 100 ids: what the search thread does before its first chunk.
    double firstChunkMs(const ClientQuery &firstLook, const ClientQuery &query)
    {
        QElapsedTimer timer;
        timer.start();
        // An empty statement means there is no first look for this text. One id from the first
        // look is enough to leave the whole search out, as the first chunk is then there.
        if (firstLook.statement.isEmpty() || run(firstLook) == 0)
            run(query);
        return msSince(timer);
    }

private:
    int run(const ClientQuery &query)
    {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(m_db, query.statement.toUtf8().constData(), -1, &statement, nullptr);
        // SQLITE_STATIC makes SQLite keep the pointers without copying the bytes, so this vector
        // has to hold the UTF-8 texts until the statement is finalized.
        std::vector<QByteArray> texts;
        texts.reserve(query.values.size());
        for (int i = 0; i < query.values.size(); ++i) {
            texts.push_back(query.values.at(i).toString().toUtf8());
            // SQLite counts parameters from 1 and the list counts from 0, hence i + 1.
            sqlite3_bind_text(statement, i + 1, texts.back().constData(), int(texts.back().size()),
                              SQLITE_STATIC);
        }
        std::vector<qint64> ids;
        // The size is tested before the step, so no 101st row is fetched and timed.
        while (ids.size() < 100 && sqlite3_step(statement) == SQLITE_ROW)
            ids.push_back(sqlite3_column_int64(statement, 0));
        sqlite3_finalize(statement);
        return int(ids.size());
    }

    sqlite3 *m_db = nullptr;
};

// The same statements through Qt's driver on this thread: what the search
// thread's own work costs, without the hand-over between threads.
class QtSearch {
public:
    // The connection is registered under one fixed name, so two QtSearch objects must not live at
    // the same time: the second would replace the first one's connection.
    explicit QtSearch(const QString &file)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.open();
    }
    // Qt wants no handle or query left on a connection when it is removed. The constructor and
    // run() keep theirs as locals, so none outlives its call.
    ~QtSearch() { QSqlDatabase::removeDatabase(Connection); }

    double firstChunkMs(const ClientQuery &firstLook, const ClientQuery &query)
    {
        QElapsedTimer timer;
        timer.start();
        if (firstLook.statement.isEmpty() || run(firstLook) == 0)
            run(query);
        return msSince(timer);
    }

private:
    static int run(const ClientQuery &statement)
    {
        QSqlQuery query(QSqlDatabase::database(Connection));
        // Rows are read once from first to last, so Qt need not cache those already passed. This
        // has to be set before the query is executed.
        query.setForwardOnly(true);
        query.prepare(statement.statement);
        // Positions count from 0 here, unlike in BareSearch, and the values go to the driver as
        // the QVariants they are.
        for (int i = 0; i < statement.values.size(); ++i)
            query.bindValue(i, statement.values.at(i));
        query.exec();
        QList<qint64> ids;
        while (ids.size() < 100 && query.next())
            ids << query.value(0).toLongLong();
        return int(ids.size());
    }

    static inline const QString Connection = QStringLiteral("bench-qt-search");
};

// One keystroke through the program's path: the search asked on this
// thread, its first chunk back in this thread's event loop.
double ourFirstChunkMs(ClientSearch &search, const QString &typed)
{
    QElapsedTimer timer;
    timer.start();
    bool in = false;
    int serial = 0;
    // The handler compares with `serial` by reference, because the number is known only once
    // search() has returned. Chunks of an earlier search carry another number and don't end the
    // wait.
    const auto connection =
        QObject::connect(&search, &ClientSearch::found,
                         [&](int from, const QList<qint64> &, bool) { in = in || from == serial; });
    serial = search.search(typed, ClientColumn::Latest, Qt::DescendingOrder);
    while (!in)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double ms = msSince(timer);
    // The handler refers to this function's locals, so it must be gone before they are; later
    // chunks of the same search may still come.
    QObject::disconnect(connection);
    return ms;
}

// One row of the table. Times are milliseconds; the plain names are the program's own path, `bare`
// is sqlite3 alone and `qt` is Qt's driver on one thread. worstKeystroke is the highest median of
// a single text on the program's path, and worstTyped is that text.
struct Figures {
    int amulets = 0;
    double matching = 0, bareMatching = 0, notMatching = 0, bareNotMatching = 0;
    double qtMatching = 0, qtNotMatching = 0;
    double worstKeystroke = 0;
    QString worstTyped;
    double firstRows = 0, keepOne = 0, kibPer1000 = 0;
};

// These lean on what entryFor makes: a name ends with the client's number, so "sharma 1" runs from
// the last name into it, and 1980 is the birth year of every composite client's partner.
const QStringList Matching = {"zoe", "berg", "anna ber", "12/5/1975", "ma", "sharma 1", "1980"};
// No sample name holds an x or a double z, and entryFor's birth years end at 2009, so 2030 is out
// of their reach.
const QStringList NotMatching = {"qxz", "zzzz", "1/1/2030", "xy"};

Figures measure(const QString &file, int amulets)
{
    Figures figures;
    figures.amulets = amulets;
    // Pages not yet moved into the main file sit in the write-ahead log, so both sizes count; a
    // missing log counts as 0. For example, 5,120,000 bytes for 10,000 amulets are 5,000 KiB over
    // 10, or 500 KiB.
    figures.kibPer1000 =
        (QFileInfo(file).size() + QFileInfo(file + "-wal").size()) / 1024.0 / (amulets / 1000.0);

    // First rows: the book opened as the window opens it, the list made.
    std::vector<double> first;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer timer;
        timer.start();
        auto book = std::make_shared<ClientBook>(file);
        book->setWholeCheckDeferred(true);
        ClientListModel model(book);
        // The spy listens only after the model is made, so the wait below relies on the signal
        // coming from the event loop and not from the model's constructor.
        QSignalSpy shown(&model, &ClientListModel::firstRowsShown);
        while (shown.isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Asking for a cell brings the cost of reading the first row's data into the time.
        model.data(model.index(0, 0));
        first.push_back(msSince(timer));
    }
    figures.firstRows = median(first);

    ClientSearch search(file);
    BareSearch bare(file);
    QtSearch qt(file);
    // A search whose time is dropped, so that the cost of starting up doesn't fall on the first
    // text measured.
    ourFirstChunkMs(search, QStringLiteral("warm"));
    // Each text gives the median of its nine runs, and the list gives the median of those. With
    // the four texts of NotMatching, median() takes index 4 / 2 = 2, the third smallest, and does
    // not average the middle two.
    const auto keystrokes = [&](const QStringList &typed, double *ours, double *theirs,
                                double *throughQt) {
        std::vector<double> all, allBare, allQt;
        for (const QString &text : typed) {
            std::vector<double> one, oneBare, oneQt;
            const ClientQuery query = clientQuery(text, ClientColumn::Latest, Qt::DescendingOrder);
            const ClientQuery firstLook =
                clientFirstLook(text, ClientColumn::Latest, Qt::DescendingOrder);
            // The three paths take turns within a run, so a change in the machine's load or caches
            // falls on all of them much alike.
            for (int run = 0; run < 9; ++run) {
                one.push_back(ourFirstChunkMs(search, text));
                oneBare.push_back(bare.firstChunkMs(firstLook, query));
                oneQt.push_back(qt.firstChunkMs(firstLook, query));
            }
            all.push_back(median(one));
            allBare.push_back(median(oneBare));
            allQt.push_back(median(oneQt));
            // Both lists pass through here, so the worst is taken over matching and not matching
            // texts together; on a tie the earlier text stays.
            if (median(one) > figures.worstKeystroke) {
                figures.worstKeystroke = median(one);
                figures.worstTyped = text;
            }
        }
        *ours = median(all);
        *theirs = median(allBare);
        *throughQt = median(allQt);
    };
    keystrokes(Matching, &figures.matching, &figures.bareMatching, &figures.qtMatching);
    keystrokes(NotMatching, &figures.notMatching, &figures.bareNotMatching, &figures.qtNotMatching);

    // Keeping one: a returning client's amulet, then taken out again so that
    // the kept book stays as made.
    ClientBook book(file);
    std::vector<double> keep;
    for (int run = 0; run < 11; ++run) {
        // Amulets 0, 7, 14 and so on to 70 belong to eleven different clients, each already in the
        // book.
        BookEntry entry = entryFor(run * 7, amulets / AmuletsPerClient);
        entry.madeAt = QDateTime::currentDateTimeUtc();
        QElapsedTimer timer;
        timer.start();
        const qint64 id = book.add(entry);
        // The time is taken before the removal, which is not part of keeping an amulet.
        keep.push_back(msSince(timer));
        book.remove({id});
    }
    figures.keepOne = median(keep);
    return figures;
}

// The list on a large book searched for "a" against the list on an empty
// one, in a process of its own whose heap holds no entries made here.
int measureMemory(const QString &largeFile, const QString &emptyFile)
{
    // The book and its model are returned together to keep both alive; if they were freed here,
    // the reading that follows would miss their memory.
    const auto listed = [](const QString &file, const QString &typed) {
        auto book = std::make_shared<ClientBook>(file);
        auto model = std::make_unique<ClientListModel>(book);
        model->setSearch(typed);
        QSignalSpy finished(model.get(), &ClientListModel::searchFinished);
        while (finished.isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Reads up to 40 rows, so the data the list loads for shown rows is counted too.
        for (int row = 0; row < std::min(40, model->rowCount()); ++row)
            model->data(model->index(row, 0));
        return std::make_pair(book, std::move(model));
    };
    // The empty book's list comes first and stays alive, so that what any list costs is already in
    // the base. Readings of 61,440 and 81,920 kB would then print as 20.0 MiB.
    const auto empty = listed(emptyFile, QStringLiteral("a"));
    const long baseKb = residentKb();
    const auto large = listed(largeFile, QStringLiteral("a"));
    const long largeKb = residentKb();
    std::printf("resident memory with the list of the largest book searched for \"a\" (%d rows): "
                "%.1f MiB over an empty book's\n",
                large.second->rowCount(), (largeKb - baseKb) / 1024.0);
    return 0;
}

void keepingAgainstWritingThePage(const QTemporaryDir &folder)
{
    // Form1 and Form3 are used below, so the windows must be made first; they are destroyed again
    // at the end of this function.
    createProgramWindows();
    Form1->show();
    QCoreApplication::processEvents();
    ClientBook book(folder.filePath(QStringLiteral("small.sqlite")));
    QList<BookEntry> entries;
    for (int i = 0; i < 1000; ++i)
        entries << entryFor(i, 250);
    book.addAll(entries);
    Form1->Edit4->setText(QStringLiteral("Anna"));
    Form1->Edit1->setText(QStringLiteral("12"));
    Form1->Edit2->setText(QStringLiteral("5"));
    Form1->Edit3->setText(QStringLiteral("75"));
    Form1->Button1Click();
    std::vector<double> record, save;
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    for (int i = 0; i < 41; ++i) {
        // The target is made before the timer starts, so its construction is not counted as
        // writing the page.
        PdfPrintTarget target(folder.filePath(QStringLiteral("page.pdf")), a4);
        QElapsedTimer timer;
        timer.start();
        Form3->writeSquareOf(Form1->cardTexts(), target);
        save.push_back(msSince(timer));
        // Starts again from zero, so the second figure covers filling in the entry and adding it,
        // without the page before it. These entries stay, and the book grows from 1,000 to 1,041
        // over the runs.
        timer.restart();
        BookEntry kept = Form1->document().entry();
        kept.madeAt = QDateTime::currentDateTimeUtc();
        kept.output = BookEntry::Output::Saved;
        kept.destination = folder.filePath(QStringLiteral("page.pdf"));
        book.add(kept);
        record.push_back(msSince(timer));
    }
    // The share is keeping over keeping plus writing: medians of 2 ms and 38 ms give 5%.
    std::printf("keeping one amulet in a book of 1,000: median %.2f ms; writing the page (Save as "
                "PDF's work): median %.2f ms; share of the two: %.0f%%\n",
                median(record), median(save),
                100 * median(record) / (median(record) + median(save)));
    destroyProgramWindows();
}

} // namespace

// Runs in two roles: started with --memory and two book files it only measures memory and returns,
// otherwise it does all the timings and at the end starts itself in that other role.
int main(int argc, char *argv[])
{
    // Without buffering, each line appears as it is made, and lines of the child process, which
    // shares this output, fall in their right place.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() >= 4 && arguments.at(1) == QLatin1String("--memory"))
        return measureMemory(arguments.at(2), arguments.at(3));
    QTemporaryDir folder;
    // Set before the windows are made, so that what Qt looks up under the XDG folders lands in the
    // temporary folder and not among the user's own data and settings.
    qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toUtf8());
    keepingAgainstWritingThePage(folder);

    QString books = qEnvironmentVariable("AMULETTA_BENCH_BOOKS");
    if (books.isEmpty())
        books = QDir::temp().filePath(QStringLiteral("amuletta-book-bench-v1"));
    QDir().mkpath(books);
    QList<int> sizes = {10000, 100000, 1000000};
    if (arguments.contains(QLatin1String("--small")))
        sizes = {10000, 100000};

    QList<Figures> all;
    for (const int amulets : sizes)
        all << measure(bookOf(books, amulets), amulets);

    std::printf("\nMedians; a keystroke is the first chunk (100 ids) of a search, sorted by latest "
                "amulet; bare sqlite3 runs the same statements on the same file. Matching: %s. "
                "Not matching: %s.\n\n",
                qPrintable(Matching.join(QStringLiteral(", "))),
                qPrintable(NotMatching.join(QStringLiteral(", "))));
    std::printf(
        "| Amulets (clients) | Keystroke, matching: ours (Qt on one thread; bare sqlite3) | "
        "Keystroke, not matching: ours (Qt; bare) | Slowest keystroke | First rows after "
        "opening | Keeping one amulet | File per 1,000 amulets |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (const Figures &f : all) {
        std::printf("| %d (%d) | %.1f ms (%.1f ms; %.1f ms) | %.1f ms (%.1f ms; %.1f ms) | %.1f ms "
                    "(\"%s\") | %.1f ms | %.1f ms | %.0f KiB |\n",
                    f.amulets, f.amulets / AmuletsPerClient, f.matching, f.qtMatching,
                    f.bareMatching, f.notMatching, f.qtNotMatching, f.bareNotMatching,
                    f.worstKeystroke, qPrintable(f.worstTyped), f.firstRows, f.keepOne,
                    f.kibPer1000);
    }
    std::printf("\n");

    // Made before the child starts, by a temporary that is gone at the end of the statement, so
    // this process no longer holds the book when the child opens it.
    ClientBook(folder.filePath(QStringLiteral("empty.sqlite"))).database();
    QProcess memory;
    memory.setProcessChannelMode(QProcess::ForwardedChannels);
    // The largest book already has its marker, so bookOf just returns its path here.
    memory.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--memory"), bookOf(books, sizes.last()),
                  folder.filePath(QStringLiteral("empty.sqlite")), QStringLiteral("-platform"),
                  QStringLiteral("offscreen")});
    // Waits two minutes at most. `folder` is declared before `memory` and so outlives it, which
    // keeps the empty book on disk while the child runs.
    memory.waitForFinished(120000);
    return 0;
}
