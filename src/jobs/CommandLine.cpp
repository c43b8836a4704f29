/*
 * Turns the command line into one job and runs it without a window: a stock list, a book backup,
 * one amulet, or a batch from CSV. describeOptions() declares the options to a parser,
 * jobFromOptions() checks their combinations and fills a CommandLineJob, and runCommandLineJob()
 * carries it out and returns the exit status. Cards are pulled one by one from a source through
 * CardSheet into a PDF file or the printer. Their book entries are collected on the way and stored
 * only once the output has succeeded. Messages go to standard error, so that standard output
 * carries nothing but the stock list.
 */
#include "CommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QUrl>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include "AmuletCsv.h"
#include "BookBackup.h"
#include "BookPassword.h"
#include "ClientBook.h"
#include "CsvReader.h"
#include "DefaultPrinter.h"
#include "FreeFileNames.h"
#include "MessageBoxes.h"
#include "PdfPrintTarget.h"
#include "ProgramSettings.h"

namespace {

// Looks the text up at run time; QT_TRANSLATE_NOOP at the call sites only marks it for extraction.
// The context given there has to be the "CommandLine" used here, or the lookup finds nothing and
// the English source is shown.
QString text(const char *source)
{
    return QCoreApplication::translate("CommandLine", source);
}

// describeOptions() registers these names and jobFromOptions() queries them. QCommandLineParser
// answers a query for an unregistered name with a warning and "not set", so a new option has to be
// added in both functions.
const QString PdfOption = QStringLiteral("pdf");
const QString PrintOption = QStringLiteral("print");
const QString PdfFolderOption = QStringLiteral("pdf-dir");
const QString BatchOption = QStringLiteral("batch");
const QString CardsPerPageOption = QStringLiteral("cards-per-page");
const QString StockOption = QStringLiteral("stock");
const QString LayoutOption = QStringLiteral("layout");
const QString StartOption = QStringLiteral("start");
const QString CopiesOption = QStringLiteral("copies");
const QString BackOption = QStringLiteral("back");
const QString ListStocksOption = QStringLiteral("list-stocks");
const QString NoBookOption = QStringLiteral("no-book");
const QString BackupOption = QStringLiteral("backup");
const QString BookOption = QStringLiteral("book");
const QString NameOption = QStringLiteral("name");
const QString DateOption = QStringLiteral("date");
const QString PartnerOption = QStringLiteral("partner");
const QString PartnerDateOption = QStringLiteral("partner-date");
const QString Box4Option = QStringLiteral("box4");
const QString TitleOption = QStringLiteral("title");

// Options of QCoreApplication, QGuiApplication, QApplication and the X11
// platform that take the next argument as their value, and those that do
// not. QApplication takes them out of the argument list; the first check of
// the command line runs before that, so it must know them.
const char *const QtValueOptions[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "icon",          "style",
    "stylesheet",      "qmljsdebugger",      "visual",        "ncols"};
const char *const QtFlagOptions[] = {"reverse", "widgetcount", "nograb",     "dograb",
                                     "sync",    "cmap",        "testability"};

// The message is passed as an argument, not as the format, so a percent sign in a file name or a
// CSV text is printed as it stands.
void say(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

// "row 17: Please enter a valid birth day." on standard error, and while
// stderr is a terminal, a progress line (rows done / total) that the next
// message or the end overwrites.
class BatchReport {
public:
    // A total of 0 means the number of rows is unknown. The terminal test is made once, so output
    // redirected to a file gets the messages but no progress lines or escape codes.
    explicit BatchReport(qint64 total) : m_total(total), m_terminal(::isatty(STDERR_FILENO) == 1) {}
    ~BatchReport()
    {
        // Moves off a progress line that is still standing, so that whatever the terminal shows
        // next starts on a line of its own.
        if (m_shown)
            std::fputs("\n", stderr);
    }
    // A copy would carry m_shown along, and both destructors would then end the same progress
    // line.
    BatchReport(const BatchReport &) = delete;
    BatchReport &operator=(const BatchReport &) = delete;

    void rowDone(qint64 done)
    {
        if (!m_terminal)
            return;
        // With 250 rows counted ahead, the third row shows "3 / 250 rows"; from a pipe, where the
        // total is 0, it shows "3 rows".
        const QString line =
            m_total > 0
                ? text(QT_TRANSLATE_NOOP("CommandLine", "%1 / %2 rows")).arg(done).arg(m_total)
                : text(QT_TRANSLATE_NOOP("CommandLine", "%1 rows")).arg(done);
        // The carriage return goes back to the start of the line and the escape sequence erases to
        // its end, so a shorter line leaves no rest of a longer one. There is no newline, so the
        // next call can draw over it.
        std::fprintf(stderr, "\r\033[K%s", qPrintable(line));
        m_shown = true;
    }

    void problem(qint64 row, const QString &message)
    {
        // Without this the message would be appended to the progress line that the cursor still
        // stands on.
        clearProgress();
        // Both values go into a single arg() call, which replaces them in one pass: a "%1" inside
        // the message is not taken for a placeholder.
        say(text(QT_TRANSLATE_NOOP("CommandLine", "row %1: %2"))
                .arg(QString::number(row), message));
    }

    // For messages that belong to the whole batch and not to one row, such as a printer error or a
    // book that took no entries.
    void failure(const QString &message)
    {
        clearProgress();
        say(message);
    }

private:
    void clearProgress()
    {
        if (m_shown)
            std::fputs("\r\033[K", stderr);
        // Reset so that the destructor adds no empty line when a message was the last thing
        // printed.
        m_shown = false;
    }

    qint64 m_total = 0;
    bool m_terminal = false;
    bool m_shown = false;
};

// Whether the open input is a regular file, which can be read a second time
// without taking anything from the first reading or waiting for a writer.
bool isRegularFile(const QFile &input)
{
    // The open descriptor is asked, not the path, so the answer is about the very file being read.
    // The file has to be open, since handle() gives no usable descriptor before that.
    struct stat status {};
    return ::fstat(input.handle(), &status) == 0 && S_ISREG(status.st_mode);
}

// The rows of a regular CSV file, read once ahead; 0 when unknown. A pipe, a
// terminal or standard input is read once only, as a stream.
qint64 countRows(const QFile &input)
{
    // Standard input has no file name here. The type is tested before the second open because
    // opening a named pipe for reading could wait for a writer.
    if (input.fileName().isEmpty() || !isRegularFile(input))
        return 0;
    // A second QFile has its own read position, so counting does not move the one runBatch() is
    // reading from. Once open it is tested again, as the name may by now lead to something else.
    QFile file(input.fileName());
    if (!file.open(QIODevice::ReadOnly) || !isRegularFile(file))
        return 0;
    // Records are counted with the CSV reader and not as lines, because a quoted field may contain
    // line breaks.
    CsvReader reader(file);
    QStringList fields;
    qint64 records = 0;
    while (reader.readRecord(fields))
        ++records;
    // The header is a record too: 251 records are 250 rows. An empty file stays at 0 and does not
    // become -1.
    return records > 0 ? records - 1 : 0;
}

// Exception texts are read as UTF-8. Code here that throws a translated text has to encode it the
// same way, as toStdString() does.
QString failureText(const std::exception &error)
{
    return errorBoxText(QString::fromUtf8(error.what()));
}

// Sends the cards to the job's PDF file or to the default printer, and
// gives where they went as the client book keeps it.
QString sendCards(CardSheet &sheet, const CommandLineJob &job, const CardSheet::CardSource &cards)
{
    // print alone decides the destination. When it is false, pdfFile has to be set, which
    // jobFromOptions() ensures for jobs without a PDF folder.
    if (job.print) {
        DefaultPrinter printer;
        sheet.writeCards(cards, job.sheet, printer);
        return printer.destinationName();
    }
    // The PDF takes its page layout from the default printer's settings, so the same job uses the
    // same paper whether it is saved or printed.
    PdfPrintTarget target(job.pdfFile, DefaultPrinter::pageLayout());
    sheet.writeCards(cards, job.sheet, target);
    // The book keeps the absolute path, since a relative one would mean nothing once the program
    // runs from another folder.
    return QFileInfo(job.pdfFile).absoluteFilePath();
}

BookEntry::Output outputOf(const CommandLineJob &job)
{
    return job.print ? BookEntry::Output::Printed : BookEntry::Output::Saved;
}

// The job's book: the one --book names, else the one Preferences chose, else
// the file in the user's data folder. Nothing is opened yet.
std::unique_ptr<ClientBook> bookOf(const CommandLineJob &job)
{
    const BookLocation location = job.book ? *job.book : ProgramSettings().bookLocation();
    // The password lookup is made for a server only; a book in a file gets an empty password.
    return std::make_unique<ClientBook>(
        location, location.isServer() ? BookPassword::forCommandLine(location) : QString());
}

// Keeps the amulets that went out in the client book, in one change, as
// the window keeps them. A book that cannot take them costs one line on
// standard error: the pages are out, and the job's status stays theirs.
void keepInBook(const CommandLineJob &job, QList<BookEntry> entries,
                const std::function<void(const QString &)> &warn)
{
    // Returning early means that with --no-book, or when no card went out, the book is not even
    // opened.
    if (!job.keepInBook || entries.isEmpty())
        return;
    // One time is taken for the whole list, so the amulets of a batch share the same madeAt. The
    // list is a copy, and the caller's entries stay unstamped.
    const QDateTime madeAt = QDateTime::currentDateTimeUtc();
    for (BookEntry &entry : entries)
        entry.madeAt = madeAt;
    try {
        bookOf(job)->addAll(entries);
    } catch (const std::exception &error) {
        // simplified() folds line breaks and runs of spaces in the error text, which keeps the
        // warning on one line.
        warn(text(QT_TRANSLATE_NOOP("CommandLine",
                                    "The amulets went out, but they were not kept in the client "
                                    "book. %1"))
                 .arg(QString::fromUtf8(error.what()).simplified()));
    }
}

// makeCard() fills an entry without output or destination, as those are known only to the code
// that sends the card. madeAt is still open after this; keepInBook() sets it.
BookEntry entryOf(const MadeCard &made, BookEntry::Output output, const QString &destination)
{
    BookEntry entry = made.entry;
    entry.output = output;
    entry.destination = destination;
    return entry;
}

// Makes, sends and then records a single amulet. A refused input gives ExitRefused before any
// output is opened, and a failed file or printer gives ExitFailed with nothing kept in the book.
int runOne(const CommandLineJob &job, CardSheet &sheet)
{
    MadeCard made = makeCard(job.card);
    if (!made.card) {
        say(made.refusal);
        return ExitRefused;
    }
    QString destination;
    try {
        // The card is moved out of made, so made.card must not be used after this. entryOf() below
        // reads made.entry, which the move leaves alone.
        destination = sendCards(sheet, job, CardSheet::oneCard(std::move(*made.card)));
    } catch (const std::exception &error) {
        say(failureText(error));
        return ExitFailed;
    }
    // A failing book is only reported through say(); the job still returns ExitDone because the
    // amulet is out.
    keepInBook(job, {entryOf(made, outputOf(job), destination)}, say);
    return ExitDone;
}

// Works through the CSV input as a stream: opening the input, preparing the folder and reading the
// header come first and end the job on failure. After that a refused row is reported and skipped,
// while an output error stops the batch. Amulets that went out are kept in the book either way.
int runBatch(const CommandLineJob &job, CardSheet &sheet)
{
    QFile input;
    // The comma expression names the file first and then gives the result of open(). For "-" no
    // name is set, which is how countRows() recognises standard input.
    const bool opened = job.batchFile == QStringLiteral("-")
                            ? input.open(stdin, QIODevice::ReadOnly)
                            : (input.setFileName(job.batchFile), input.open(QIODevice::ReadOnly));
    if (!opened) {
        say(text(QT_TRANSLATE_NOOP("CommandLine", "Cannot read %1: %2"))
                .arg(QDir::toNativeSeparators(job.batchFile), input.errorString()));
        return ExitFailed;
    }
    if (!job.pdfFolder.isEmpty()) {
        // A folder that is not there yet is made, with its parents, as
        // mkdir -p would; only a path that is something else is refused.
        const QFileInfo folder(job.pdfFolder);
        if (folder.exists() && !folder.isDir()) {
            say(text(QT_TRANSLATE_NOOP("CommandLine", "Cannot write into %1: it is not a folder."))
                    .arg(QDir::toNativeSeparators(job.pdfFolder)));
            return ExitFailed;
        }
        std::error_code error;
        // The overload with an error code reports failure through it and does not throw; this call
        // stands outside the try block below. A folder that already exists is no error.
        std::filesystem::create_directories(QFile::encodeName(job.pdfFolder).toStdString(), error);
        if (error) {
            say(text(QT_TRANSLATE_NOOP("CommandLine", "Cannot make the folder %1: %2."))
                    .arg(QDir::toNativeSeparators(job.pdfFolder),
                         QString::fromLocal8Bit(error.message())));
            return ExitFailed;
        }
    }

    AmuletCsv csv(input);
    // An unusable header ends the job with ExitRefused, as the input is at fault, whereas a file
    // that cannot be opened gives ExitFailed. The row number is put in front only when the reader
    // had reached a row.
    if (!csv.readHeader()) {
        say(csv.rowNumber() > 0 ? text(QT_TRANSLATE_NOOP("CommandLine", "row %1: %2"))
                                      .arg(QString::number(csv.rowNumber()), csv.error())
                                : csv.error());
        return ExitRefused;
    }
    BatchReport report(countRows(input));
    bool refused = false;
    qint64 rowsRead = 0;
    qint64 made = 0;
    // The amulets of the cards made, kept once their pages are out.
    QList<BookEntry> sent;
    // The next card a row makes; refused rows are reported and left out.
    const auto nextMade = [&]() -> std::optional<MadeCard> {
        // rowsRead counts refused rows as well, so the progress can reach the total; made counts
        // only rows that gave a card. With 10 rows of which 2 are refused, they end at 10 and 8.
        while (std::optional<CardRequest> request = csv.next()) {
            report.rowDone(++rowsRead);
            MadeCard card = makeCard(*request);
            if (card.card) {
                ++made;
                return card;
            }
            report.problem(csv.rowNumber(), card.refusal);
            refused = true;
        }
        // next() gives nothing both at the end of the input and when the CSV breaks off, and only
        // the error text tells the two apart. The cards of the rows before the break still go out,
        // but the status becomes ExitRefused.
        if (!csv.error().isEmpty()) {
            report.problem(csv.rowNumber(), csv.error());
            refused = true;
        }
        return std::nullopt;
    };

    // Warnings from keepInBook() go through the report and not straight to say(), so that a
    // standing progress line is cleared first.
    const auto warn = [&](const QString &message) { report.failure(message); };
    try {
        if (job.pdfFolder.isEmpty()) {
            QList<BookEntry> entries;
            // The sheet pulls cards through this function, so a row is read and checked only when
            // its card is asked for. Refusals are therefore reported while the output is being
            // written.
            const QString destination = sendCards(sheet, job, [&]() -> std::optional<CardTexts> {
                std::optional<MadeCard> card = nextMade();
                if (!card)
                    return std::nullopt;
                // The destination stays empty here because sendCards() names it only when all
                // cards are written; the loop below fills it in.
                entries << entryOf(*card, outputOf(job), QString());
                return card->card;
            });
            for (BookEntry &entry : entries)
                entry.destination = destination;
            // Assigned only after sendCards() has returned. If the one PDF file or the printing
            // fails, sent is still empty and no amulet of the batch enters the book.
            sent = entries;
        } else {
            const QPageLayout layout = DefaultPrinter::pageLayout();
            // One object serves the whole loop, so the names for two rows with the same document
            // title are claimed from the same place.
            FreeFileNames names(job.pdfFolder);
            while (std::optional<MadeCard> card = nextMade()) {
                // The file's name is the one Save as PDF proposes, made free.
                QString error;
                const QString path =
                    names.claim(card->card->documentTitle, QStringLiteral(".pdf"), &error);
                // Leaves the loop for the outer catch, which reports the text and still keeps the
                // rows already written.
                if (path.isEmpty())
                    throw std::runtime_error(error.toStdString());
                try {
                    PdfPrintTarget target(path, layout);
                    sheet.writeCards(CardSheet::oneCard(*card->card), job.sheet, target);
                } catch (...) {
                    // The target is local to the try block, so it is already destroyed when its
                    // file is removed. The error is then passed on, and the batch stops without
                    // leaving a partial PDF for this row.
                    QFile::remove(path);
                    throw;
                }
                // Reached only when the file is written and its target closed, so an entry in sent
                // stands for a finished file.
                sent << entryOf(*card, BookEntry::Output::Saved,
                                QFileInfo(path).absoluteFilePath());
            }
        }
    } catch (const std::exception &error) {
        report.failure(failureText(error));
        // The files of the rows before are out, each whole: theirs are kept.
        keepInBook(job, sent, warn);
        return ExitFailed;
    }
    keepInBook(job, sent, warn);
    // Both conditions together mean that the input held a header and nothing else. If rows were
    // there but all were refused, they have been reported already and this message would be wrong.
    if (made == 0 && !refused) {
        report.failure(text(QT_TRANSLATE_NOOP("CommandLine", "The CSV input has no rows.")));
        return ExitRefused;
    }
    // One refused row is enough: if 99 of 100 rows gave cards, those are out and in the book, yet
    // the status is ExitRefused so that a script notices.
    return refused ? ExitRefused : ExitDone;
}

// Here the book is the job itself, so a book that cannot be opened or read gives ExitFailed,
// unlike in keepInBook(), where it costs only a warning.
int writeBackup(const CommandLineJob &job)
{
    try {
        const std::unique_ptr<ClientBook> book = bookOf(job);
        BookBackup::write(*book, job.backupFile);
    } catch (const std::exception &error) {
        say(failureText(error));
        return ExitFailed;
    }
    return ExitDone;
}

// One line a stock: name, title, paper, card size, columns x rows.
int listStocks()
{
    for (const CardStock &stock : cardStocks()) {
        // leftJustified() pads short names to 16 characters but does not cut longer ones, so a
        // long name shifts its line and stays complete.
        QString line = stock.name.leftJustified(16) + QLatin1Char(' ') +
                       QCoreApplication::translate("CardStock", stock.title);
        // Only a template has fixed paper and card measures to list; for the other kinds the paper
        // is the printer's.
        if (stock.kind == CardStock::Kind::Template) {
            const QString paper = QPageSize::key(stock.paper) +
                                  (stock.orientation == QPageLayout::Landscape
                                       ? text(QT_TRANSLATE_NOOP("CommandLine", " sideways"))
                                       : QString());
            // The sizes are printed with one decimal, so a card of 85 by 54 mm, two across and
            // five down on A4, reads "; A4; 85.0 x 54.0 mm; 2 x 5".
            line += text(QT_TRANSLATE_NOOP("CommandLine", "; %1; %2 x %3 mm; %4 x %5"))
                        .arg(paper)
                        .arg(stock.cardMm.width(), 0, 'f', 1)
                        .arg(stock.cardMm.height(), 0, 'f', 1)
                        .arg(stock.columns)
                        .arg(stock.rows);
        } else {
            line += text(QT_TRANSLATE_NOOP("CommandLine", "; the printer's paper"));
        }
        std::printf("%s\n", qPrintable(line));
    }
    // Output to a file or a pipe is buffered, so a write error such as a full disk may show only
    // at this flush; it then becomes the exit status.
    return std::fflush(stdout) == 0 ? ExitDone : ExitFailed;
}

} // namespace

// Declares the options without reading any argument. withQtOptions is for a parser that sees the
// raw argument list; once QApplication has taken its own options out, they need not be known.
void describeOptions(QCommandLineParser &parser, bool withQtOptions)
{
    // A single dash starts a long option, so that no Qt option is read as a
    // run of letters such as -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        text(QT_TRANSLATE_NOOP("CommandLine",
                               "Makes yantra amulets: four-by-four magic squares from a name "
                               "and birth date, or from two.\n"
                               "Without options it opens its window. With --pdf or --print it "
                               "makes amulets without a window:\n"
                               "  Amuletta --pdf Anna.pdf --name Anna --date 12/5/1975\n"
                               "  Amuletta --print --name Anna --date 12/5/1975 --partner Ben "
                               "--partner-date 1/1/1980\n"
                               "  Amuletta --batch clients.csv --pdf cards.pdf "
                               "--cards-per-page fit\n"
                               "  Amuletta --batch - --pdf-dir amulets < clients.csv\n"
                               "The CSV file's first row names its columns: name and date "
                               "(D/M/Y) are required; partner, partner_date, box4 and title "
                               "are optional.\n"
                               "Exit status: 0 done, 1 wrong options, 2 an input refused, "
                               "3 a file or the printer failed.\n"
                               "Qt's standard options, such as -platform and -style, are "
                               "accepted too.")) +
        QLatin1Char('\n') +
        text(QT_TRANSLATE_NOOP("CommandLine",
                               "The amulets are kept in the client book Preferences "
                               "chose, or in the one --book names for this run:\n"
                               "  Amuletta --book postgresql://desk@books.example.org/"
                               "clients --pdf Anna.pdf --name Anna --date 12/5/1975\n"
                               "A server book's password is read from the environment "
                               "variable AMULETTA_BOOK_PASSWORD, else from the "
                               "desktop's keyring; it is never given on the command "
                               "line.")));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {PdfOption, text(QT_TRANSLATE_NOOP("CommandLine", "Write the amulet as a PDF file.")),
         QStringLiteral("FILE")},
        {PrintOption,
         text(QT_TRANSLATE_NOOP("CommandLine", "Print the amulet on the default printer."))},
        {NameOption, text(QT_TRANSLATE_NOOP("CommandLine", "The person's name.")),
         QStringLiteral("NAME")},
        {DateOption, text(QT_TRANSLATE_NOOP("CommandLine", "The person's birth date.")),
         QStringLiteral("D/M/Y")},
        {PartnerOption,
         text(QT_TRANSLATE_NOOP("CommandLine", "The partner's name (a composite amulet).")),
         QStringLiteral("NAME")},
        {PartnerDateOption, text(QT_TRANSLATE_NOOP("CommandLine", "The partner's birth date.")),
         QStringLiteral("D/M/Y")},
        {Box4Option, text(QT_TRANSLATE_NOOP("CommandLine", "A number of your own for box 4.")),
         QStringLiteral("N")},
        {TitleOption, text(QT_TRANSLATE_NOOP("CommandLine", "The title printed on the card.")),
         QStringLiteral("TEXT")},
        {BatchOption,
         text(QT_TRANSLATE_NOOP("CommandLine",
                                "Make one amulet per row of a CSV file (- for standard input).")),
         QStringLiteral("FILE")},
        {PdfFolderOption,
         text(QT_TRANSLATE_NOOP("CommandLine",
                                "With --batch: write one PDF file per row into this folder.")),
         QStringLiteral("DIR")},
        {CardsPerPageOption,
         text(QT_TRANSLATE_NOOP("CommandLine", "With --batch: one card per page (1, the "
                                               "default) or as many as fit, with cut marks "
                                               "(the stocks one and fit).")),
         QStringLiteral("fit|1")},
        {StockOption,
         text(QT_TRANSLATE_NOOP("CommandLine",
                                "The card stock the cards are printed on (see --list-stocks).")),
         QStringLiteral("NAME")},
        {LayoutOption,
         text(QT_TRANSLATE_NOOP("CommandLine", "The card: the square over its captions (sheet, "
                                               "the default) or beside them (wallet).")),
         QStringLiteral("sheet|wallet")},
        {StartOption,
         text(QT_TRANSLATE_NOOP("CommandLine",
                                "Start at this position of the first sheet (from 1).")),
         QStringLiteral("N")},
        {CopiesOption, text(QT_TRANSLATE_NOOP("CommandLine", "Copies of each card (1 to 1000).")),
         QStringLiteral("N")},
        {
            BackOption,
            text(QT_TRANSLATE_NOOP("CommandLine", "Print the practitioner's details on the back "
                                                  "of each sheet, for two-sided printing.")),
        },
        {ListStocksOption, text(QT_TRANSLATE_NOOP("CommandLine", "List the card stocks and end."))},
        {NoBookOption,
         text(QT_TRANSLATE_NOOP("CommandLine", "Do not keep the amulets in the client book."))},
        {BackupOption,
         text(QT_TRANSLATE_NOOP("CommandLine", "Write a backup of the client book and end.")),
         QStringLiteral("FILE")},
        {BookOption,
         text(QT_TRANSLATE_NOOP("CommandLine",
                                "The client book of this run: an SQLite file, or a server as "
                                "postgresql://user@host[:port]/database.")),
         QStringLiteral("BOOK")},
    });
    if (!withQtOptions)
        return;
    for (const char *name : QtValueOptions) {
        // The value name makes the parser take the next argument along. Without it, "-platform
        // offscreen" would leave "offscreen" as a positional argument, which jobFromOptions()
        // refuses.
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : QtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Has three outcomes: a job; nothing with *error set, for wrong options; or nothing with *error
// untouched, when no option asks for a job. The caller has to pass in an empty error to tell the
// last two apart. The first rule broken is the one reported.
std::optional<CommandLineJob> jobFromOptions(const QCommandLineParser &parser, QString *error)
{
    const auto fail = [&](const char *message) -> std::optional<CommandLineJob> {
        *error = text(message);
        return std::nullopt;
    };
    if (!parser.positionalArguments().isEmpty()) {
        *error = text(QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'."))
                     .arg(parser.positionalArguments().constFirst());
        return std::nullopt;
    }
    const auto anySet = [&](std::initializer_list<QString> names) {
        for (const QString &name : names)
            if (parser.isSet(name))
                return true;
        return false;
    };
    // The two groups differ in where they may stand: the amulet options describe one person and
    // are refused with --batch, while the sheet options also suit a batch that goes to one
    // destination.
    const std::initializer_list<QString> amuletOptions = {
        NameOption, DateOption, PartnerOption, PartnerDateOption, Box4Option, TitleOption};
    const std::initializer_list<QString> sheetOptions = {
        CardsPerPageOption, StockOption, LayoutOption, StartOption, CopiesOption, BackOption};
    // Answered before the other options are looked at, so --list-stocks works even beside a
    // combination that would be refused below.
    if (parser.isSet(ListStocksOption)) {
        CommandLineJob job;
        job.listStocks = true;
        return job;
    }
    // Parsed before the branch for --backup, since a backup may name its book as well; that is why
    // --book is missing from the options --backup refuses.
    std::optional<BookLocation> book;
    if (parser.isSet(BookOption)) {
        QString why;
        book = BookLocation::parse(parser.value(BookOption), &why);
        if (!book) {
            // Named without a password written into it.
            QUrl named(parser.value(BookOption));
            named.setPassword({});
            *error = text(QT_TRANSLATE_NOOP("CommandLine", "--book cannot use '%1': %2."))
                         .arg(named.toString(), why);
            return std::nullopt;
        }
        // A file name is made absolute against the current folder now, so the job keeps meaning
        // the same file if the folder changes later.
        if (!book->isServer())
            book = BookLocation::file(QFileInfo(book->fileName()).absoluteFilePath());
        if (parser.isSet(NoBookOption))
            return fail(QT_TRANSLATE_NOOP("CommandLine", "Give only one of --book and --no-book."));
    }
    if (parser.isSet(BackupOption)) {
        if (anySet(amuletOptions) || anySet(sheetOptions) ||
            anySet({PdfOption, PrintOption, PdfFolderOption, BatchOption, NoBookOption}))
            return fail(QT_TRANSLATE_NOOP("CommandLine", "--backup goes alone."));
        CommandLineJob job;
        job.backupFile = parser.value(BackupOption);
        job.book = book;
        if (job.backupFile.isEmpty())
            return fail(QT_TRANSLATE_NOOP("CommandLine", "--backup needs a file name."));
        return job;
    }
    // The one return without a job and without an error. --book or --no-book alone does not end
    // here: it goes on and is asked for an output.
    if (!anySet(amuletOptions) && !anySet(sheetOptions) &&
        !anySet({PdfOption, PrintOption, PdfFolderOption, BatchOption, NoBookOption, BookOption}))
        return std::nullopt;

    // Counting the outputs catches any pair: --pdf with --print gives 2 and is refused, and none
    // at all gives 0.
    const int outputs = int(parser.isSet(PdfOption)) + int(parser.isSet(PrintOption)) +
                        int(parser.isSet(PdfFolderOption));
    if (outputs == 0)
        return fail(QT_TRANSLATE_NOOP("CommandLine",
                                      "Say where the amulets go: --pdf FILE, --print or, with "
                                      "--batch, --pdf-dir DIR."));
    if (outputs > 1)
        return fail(
            QT_TRANSLATE_NOOP("CommandLine", "Give only one of --pdf, --print and --pdf-dir."));

    // An option that was not given has an empty value, and the run functions rely on that: an
    // empty batchFile means a single amulet, an empty pdfFolder a single destination.
    CommandLineJob job;
    job.print = parser.isSet(PrintOption);
    job.pdfFile = parser.value(PdfOption);
    job.pdfFolder = parser.value(PdfFolderOption);
    job.batchFile = parser.value(BatchOption);
    job.keepInBook = !parser.isSet(NoBookOption);
    job.book = book;
    // isSet() tells an empty value from an absent option. Without these checks, --batch "" from an
    // unset shell variable would be run as a single amulet.
    if (parser.isSet(PdfOption) && job.pdfFile.isEmpty())
        return fail(QT_TRANSLATE_NOOP("CommandLine", "--pdf needs a file name."));
    if (parser.isSet(PdfFolderOption) && job.pdfFolder.isEmpty())
        return fail(QT_TRANSLATE_NOOP("CommandLine", "--pdf-dir needs a folder."));
    if (parser.isSet(BatchOption) && job.batchFile.isEmpty())
        return fail(QT_TRANSLATE_NOOP("CommandLine", "--batch needs a CSV file, or - for "
                                                     "standard input."));

    if (parser.isSet(BatchOption)) {
        if (anySet(amuletOptions))
            return fail(QT_TRANSLATE_NOOP(
                "CommandLine", "--batch takes the amulets from its CSV file: --name, --date, "
                               "--partner, --partner-date, --box4 and --title do not go with it."));
    } else {
        // runOne() does not look at pdfFolder, so this combination has to be stopped before a job
        // is made of it.
        if (parser.isSet(PdfFolderOption))
            return fail(QT_TRANSLATE_NOOP("CommandLine",
                                          "--pdf-dir goes with --batch; for one amulet give "
                                          "--pdf FILE."));
        if (parser.isSet(CardsPerPageOption))
            return fail(QT_TRANSLATE_NOOP("CommandLine", "--cards-per-page goes with --batch."));
        // Only a missing date is a wrong option. Whether the date and the other texts can be used
        // is decided by makeCard(), and a refusal there has its own exit status.
        if (parser.value(DateOption).isEmpty())
            return fail(QT_TRANSLATE_NOOP("CommandLine", "--date is needed."));
    }
    if (parser.isSet(CardsPerPageOption)) {
        // "fit" selects the stock of that name; "1" is accepted but changes nothing, leaving the
        // stock the job starts with.
        const QString perPage = parser.value(CardsPerPageOption);
        if (perPage == QStringLiteral("fit"))
            job.sheet.stock = QStringLiteral("fit");
        else if (perPage != QStringLiteral("1"))
            return fail(QT_TRANSLATE_NOOP("CommandLine", "--cards-per-page takes fit or 1."));
        if (parser.isSet(PdfFolderOption))
            return fail(QT_TRANSLATE_NOOP("CommandLine",
                                          "--pdf-dir makes one card per file; --cards-per-page "
                                          "does not go with it."));
        if (parser.isSet(StockOption))
            return fail(
                QT_TRANSLATE_NOOP("CommandLine", "Give only one of --cards-per-page and --stock."));
    }
    if (parser.isSet(PdfFolderOption) &&
        anySet({StockOption, LayoutOption, StartOption, CopiesOption, BackOption}))
        return fail(QT_TRANSLATE_NOOP("CommandLine",
                                      "--pdf-dir makes one amulet per file; --stock, --layout, "
                                      "--start, --copies and --back do not go with it."));
    if (parser.isSet(StockOption)) {
        job.sheet.stock = parser.value(StockOption);
        // The name is checked here because the lookup below is dereferenced without a test.
        if (!findCardStock(job.sheet.stock)) {
            *error = text(QT_TRANSLATE_NOOP("CommandLine", "There is no card stock '%1'; "
                                                           "--list-stocks lists them."))
                         .arg(job.sheet.stock);
            return std::nullopt;
        }
    }
    if (parser.isSet(LayoutOption)) {
        const QString layout = parser.value(LayoutOption);
        if (layout == QStringLiteral("wallet"))
            job.sheet.layout = CardLayout::Wallet;
        else if (layout != QStringLiteral("sheet"))
            return fail(QT_TRANSLATE_NOOP("CommandLine", "--layout takes sheet or wallet."));
    }
    // Looked up after the last change to the stock name. A name from --stock has been found above;
    // the initial name and "fit" are not tested, so both have to stay in the list of stocks.
    const CardStock &stock = *findCardStock(job.sheet.stock);
    // As many as fit is known only once the paper is: any start up to a
    // full sheet of the largest stock is taken, and a start past the
    // sheet's end is the sheet's last position.
    const int lastPosition = stock.kind == CardStock::Kind::Fit ? 1000 : stock.perSheet();
    // True when the option is absent, which leaves *value at its default, or when it holds a whole
    // number within the limits. Text, an empty value and a number too large for int make toInt()
    // fail. On a stock with 10 cards a sheet, --start 10 passes and --start 11 does not.
    const auto number = [&](const QString &option, int least, int most, int *value) {
        if (!parser.isSet(option))
            return true;
        bool ok = false;
        const int given = parser.value(option).toInt(&ok);
        if (!ok || given < least || given > most)
            return false;
        *value = given;
        return true;
    };
    if (!number(StartOption, 1, lastPosition, &job.sheet.start)) {
        *error = text(QT_TRANSLATE_NOOP("CommandLine",
                                        "--start takes a position from 1 to %1 on this stock."))
                     .arg(lastPosition);
        return std::nullopt;
    }
    if (!number(CopiesOption, 1, 1000, &job.sheet.copies))
        return fail(QT_TRANSLATE_NOOP("CommandLine", "--copies takes a number from 1 to 1000."));
    // The backs show the details the Preferences dialog keeps.
    if (parser.isSet(BackOption)) {
        // The details are read from the settings only when backs are asked for, and are stored in
        // the job, so the run itself does not need the settings for them.
        job.sheet.back = SheetOptions::Back::Duplex;
        job.sheet.practitioner = ProgramSettings().practitioner();
    }

    job.card.name = parser.value(NameOption);
    job.card.date = parser.value(DateOption);
    job.card.partner = parser.value(PartnerOption);
    job.card.partnerDate = parser.value(PartnerDateOption);
    // Box 4 and the title are set only when given, because absent and empty differ: without
    // --title makeCard() uses the document's own title, while --title "" hands it an empty one.
    if (parser.isSet(Box4Option))
        job.card.box4 = parser.value(Box4Option);
    if (parser.isSet(TitleOption))
        job.card.title = parser.value(TitleOption);
    return job;
}

// Expects a job that passed jobFromOptions(), as combinations are not checked again here. The
// stock list and the backup are settled first, since they need no card sheet; after that batchFile
// alone chooses between one amulet and a batch.
int runCommandLineJob(const CommandLineJob &job)
{
    if (job.listStocks)
        return listStocks();
    if (!job.backupFile.isEmpty())
        return writeBackup(job);
    CardSheet sheet;
    return job.batchFile.isEmpty() ? runOne(job, sheet) : runBatch(job, sheet);
}
