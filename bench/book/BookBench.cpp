// The client book's costs, printed as a table: keeping one entry after a
// page went out, against writing the page itself; a book of 100,000 entries:
// the Clients window opened to its first rows painted and one search
// keystroke, each against a bare sqlite3 query of the same rows; the memory
// the large book costs; the file's size per 1,000 entries.
// Run under the offscreen platform: BookBench -platform offscreen
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "BookEntries.h"
#include "ClientBook.h"
#include "ClientsWindow.h"
#include "CreateWindows.h"
#include "PdfPrintTarget.h"
#include "Unit1.h"
#include "Unit3.h"

namespace {

constexpr int LargeBook = 100000;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double msSince(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

BookEntry entryFor(const QString &name, const QString &partner, int i)
{
    BookEntry entry;
    entry.madeAt = QDateTime::currentDateTimeUtc().addSecs(-i);
    entry.output = i % 3 ? BookEntry::Output::Printed : BookEntry::Output::Saved;
    entry.destination =
        entry.output == BookEntry::Output::Saved
            ? QStringLiteral("/home/user/Documents/%1 - Personal Yantra.pdf").arg(name)
            : QStringLiteral("Office_Laser");
    entry.name = name;
    entry.day = QString::number(1 + i % 28);
    entry.month = QString::number(1 + i % 12);
    entry.year = QString::number(1940 + i % 70);
    entry.composite = !partner.isEmpty();
    if (entry.composite) {
        entry.partnerName = partner;
        entry.partnerDay = QStringLiteral("3");
        entry.partnerMonth = QStringLiteral("11");
        entry.partnerYear = QStringLiteral("1980");
    }
    entry.title =
        entry.composite ? AmuletDocument::compositeTitle() : AmuletDocument::personalTitle();
    entry.boxes = QString::fromLatin1("5 12 75 9 8 13 76 16 14 74 15 10 78 14 7 11").split(' ');
    entry.added = QStringLiteral("2");
    entry.caption1 = name + QStringLiteral(", ") + entry.title;
    return entry;
}

QList<BookEntry> manyEntries(int count)
{
    const QStringList first = {"Anna",  "Zoë",   "Jürgen", "Maria", "Émile", "Olga",  "Ravi",
                               "Priya", "Tomás", "Ines",   "Lukas", "Chloé", "Arjun", "Sofia"};
    const QStringList last = {"Berg",  "Adams", "Müller", "Kovač", "Sharma",  "Dubois", "Novak",
                              "Rossi", "Silva", "Nowak",  "Patel", "Lefèvre", "Ivanova"};
    QRandomGenerator random(19);
    QList<BookEntry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString name = first[random.bounded(int(first.size()))] + QLatin1Char(' ') +
                             last[random.bounded(int(last.size()))] + QLatin1Char(' ') +
                             QString::number(i);
        const QString partner = i % 4 == 0 ? first[random.bounded(int(first.size()))] : QString();
        entries << entryFor(name, partner, i);
    }
    return entries;
}

// The first screenful the window asks for, straight from sqlite3.
double bareQueryMs(const QString &file, const char *sql, const QByteArray &pattern)
{
    QElapsedTimer timer;
    timer.start();
    sqlite3 *db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (!pattern.isEmpty())
        sqlite3_bind_text(statement, 1, pattern.constData(), int(pattern.size()), SQLITE_STATIC);
    int rows = 0;
    while (rows < 256 && sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < 8; ++column)
            sqlite3_column_text(statement, column);
        ++rows;
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return msSince(timer);
}

constexpr const char *ListSql =
    "SELECT made_at, name, day || '/' || month || '/' || year, partner, title, output, id, "
    "destination FROM entry ORDER BY made_at DESC, id DESC";
constexpr const char *SearchSql =
    "SELECT made_at, name, day || '/' || month || '/' || year, partner, title, output, id, "
    "destination FROM entry WHERE search_key LIKE ? ESCAPE '\\' ORDER BY made_at DESC, id DESC";

} // namespace

// The Clients window on an empty book, then on the large one with a search.
int measureMemory(const QString &largeFile, const QString &emptyFile)
{
    createProgramWindows();
    Form1->show();
    QCoreApplication::processEvents();
    auto empty = std::make_shared<ClientBook>(emptyFile);
    auto *emptyWindow = new ClientsWindow(Form1->mainSquare(), empty);
    emptyWindow->show();
    emptyWindow->list->viewport()->repaint();
    QCoreApplication::processEvents();
    const long baseKb = residentKb();
    delete emptyWindow;

    auto large = std::make_shared<ClientBook>(largeFile);
    auto *window = new ClientsWindow(Form1->mainSquare(), large);
    window->show();
    window->list->viewport()->repaint();
    window->searchBox->setText(QStringLiteral("a"));
    window->list->viewport()->repaint();
    QCoreApplication::processEvents();
    const long largeKb = residentKb();
    std::printf("resident memory with the large book open and searched: %.1f MiB over an "
                "empty book's (%.1f MiB against %.1f MiB)\n",
                (largeKb - baseKb) / 1024.0, largeKb / 1024.0, baseKb / 1024.0);
    delete window;
    destroyProgramWindows();
    return 0;
}

int main(int argc, char *argv[])
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--memory"))
        return measureMemory(arguments.at(2), arguments.at(3));
    QTemporaryDir folder;
    qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toUtf8());
    createProgramWindows();
    Form1->show();
    QCoreApplication::processEvents();

    // Keeping one entry, after the page was written, in a book of 1,000.
    auto book = std::make_shared<ClientBook>(folder.filePath(QStringLiteral("small.sqlite")));
    book->addAll(manyEntries(1000));
    Form1->Edit4->setText(QStringLiteral("Anna"));
    Form1->Edit1->setText(QStringLiteral("12"));
    Form1->Edit2->setText(QStringLiteral("5"));
    Form1->Edit3->setText(QStringLiteral("75"));
    Form1->Button1Click();
    std::vector<double> record, save;
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    for (int i = 0; i < 41; ++i) {
        PdfPrintTarget target(folder.filePath(QStringLiteral("page.pdf")), a4);
        QElapsedTimer timer;
        timer.start();
        Form3->writeSquareOf(Form1->cardTexts(), target);
        save.push_back(msSince(timer));
        timer.restart();
        BookEntry kept = Form1->document().entry();
        kept.madeAt = QDateTime::currentDateTimeUtc();
        kept.output = BookEntry::Output::Saved;
        kept.destination = folder.filePath(QStringLiteral("page.pdf"));
        book->add(kept);
        record.push_back(msSince(timer));
    }
    std::printf("keeping one entry: median %.2f ms; writing the page (Save as PDF's work): "
                "median %.2f ms; share of the two: %.0f%%\n",
                median(record), median(save),
                100 * median(record) / (median(record) + median(save)));

    ClientBook(folder.filePath(QStringLiteral("empty.sqlite"))).database();

    // The large book.
    const QString largeFile = folder.filePath(QStringLiteral("large.sqlite"));
    {
        ClientBook large(largeFile);
        const QList<BookEntry> entries = manyEntries(LargeBook);
        QElapsedTimer timer;
        timer.start();
        large.addAll(entries);
        std::printf("made a book of %d entries in %.0f ms\n", LargeBook, msSince(timer));
    }
    std::printf("file size: %.1f KiB per 1,000 entries (%lld bytes for %d)\n",
                QFileInfo(largeFile).size() / 1024.0 / (LargeBook / 1000),
                QFileInfo(largeFile).size(), LargeBook);

    QElapsedTimer firstOpen;
    firstOpen.start();
    auto large = std::make_shared<ClientBook>(largeFile);
    large->database();
    std::printf("opening the book the first time in a run (checks included): %.1f ms\n",
                msSince(firstOpen));

    std::vector<double> open, bareOpen, search, bareSearch;
    const QStringList typed = {"zoe", "mar", "berg", "jur", "emile 9", "ol"};
    for (int run = 0; run < 11; ++run) {
        QElapsedTimer timer;
        timer.start();
        ClientsWindow window(Form1->mainSquare(), large);
        window.show();
        window.list->viewport()->repaint();
        open.push_back(msSince(timer));
        bareOpen.push_back(bareQueryMs(largeFile, ListSql, {}));

        const QString text = typed[run % typed.size()];
        window.searchBox->setText(text.chopped(1));
        window.list->viewport()->repaint();
        timer.restart();
        window.searchBox->setText(text);
        window.list->viewport()->repaint();
        search.push_back(msSince(timer));
        bareSearch.push_back(
            bareQueryMs(largeFile, SearchSql, ClientBook::containsPattern(text).toUtf8()));
        QCoreApplication::processEvents();
    }
    std::printf("Clients window open to first rows painted: median %.1f ms; bare sqlite3 "
                "%.1f ms; ratio %.2f\n",
                median(open), median(bareOpen), median(open) / median(bareOpen));
    std::printf("one search keystroke to the updated list: median %.1f ms; bare sqlite3 %.1f ms; "
                "ratio %.2f\n",
                median(search), median(bareSearch), median(search) / median(bareSearch));

    // Memory in a process of its own, whose heap holds no entries made here.
    QProcess memory;
    memory.setProcessChannelMode(QProcess::ForwardedChannels);
    memory.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--memory"), largeFile,
                  folder.filePath(QStringLiteral("empty.sqlite")), QStringLiteral("-platform"),
                  QStringLiteral("offscreen")});
    memory.waitForFinished(120000);
    destroyProgramWindows();
    return 0;
}
