/*
 * Starts the built command-line program as a child process and judges it by exit status, messages
 * and the files it leaves. Each test makes a temporary folder if it writes files, goes through one
 * helper that sets up the child's surroundings and collects its output, then compares the result.
 * Rows of input and expected outcome feed the single-amulet, wrong-usage and CSV tests. Where a
 * PDF should exist, poppler and qpdf read it back for page count, text and print settings. The
 * environment variable AMULETTA_PROGRAM must name the program before the tests run.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "CardStock.h"
#include "PdfProbe.h"

#include <sys/stat.h>

// The built program run as scripts and shops run it: no display of any kind
// (no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM) and no print server
// (the paper is then A4 with 5 mm margins).
namespace {

// What one run of the program gave. The status starts at -1, which no test expects, so a
// default-made Run marks a program that did not start, crashed or ran out of time, and the first
// comparison of the status fails.
struct Run {
    int status = -1;
    QString err;
    QString out;
};

// Runs the program to its end and collects exit code, stderr and stdout. `input` becomes its
// standard input, `folder` its working directory when not empty. Past `timeoutMs` the result is
// the default Run, and the QProcess going out of scope kills the child, so a hung program does not
// outlive its test.
Run runProgram(const QStringList &arguments, const QByteArray &input = {},
               const QString &folder = {}, int timeoutMs = 60000)
{
    QProcess process;
    // Starts from the test's own environment so that PATH, locale and the like still reach the
    // program; only the names below are taken out or replaced.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // A socket path that does not exist keeps the machine's real printers out. Their paper and
    // margins would otherwise change how many cards fit a page, and with it the page counts
    // expected below.
    environment.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
    // Qt warns on stderr when it has no runtime folder; the messages are the test's.
    static const QTemporaryDir runtime;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // The amulets made are kept in a client book of the test's, not the user's.
    static const QTemporaryDir data;
    // The folder is static, so the runs of this test process share one client book, which is
    // removed at exit. A new test must not expect an empty book.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    // Without AMULETTA_PROGRAM the program name is empty, the start fails and the tests report
    // status -1.
    process.start(QString::fromLocal8Bit(qgetenv("AMULETTA_PROGRAM")), arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    // Closing the channel gives the program end of file once the input is written. With `--batch
    // -` it would otherwise wait for more rows until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit)
        return {};
    // Both streams are read after the exit, so they are complete. They are decoded as UTF-8
    // whatever the locale.
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError()),
            QString::fromUtf8(process.readAllStandardOutput())};
}

// Born 12/5/75: date root 3.
const QString AnnaSquare = QStringLiteral("5 12 75 3 73 5 3 14 4 76 11 4 13 2 6 74");

} // namespace

// Qt Test runs each slot once per row of the slot of the same name ending in _data, or once if
// there is none. The tests hold the program to these exit codes: 0 for success, 1 for wrong usage,
// 2 for input that was refused wholly or in part, 3 for output that cannot be written.
class CommandLineJobsTest : public QObject {
    Q_OBJECT

private slots:
    void oneAmulet_data()
    {
        // Column names and types must match the QFETCH lines of oneAmulet(), and each row must
        // stream its values in this order; a mismatch shows up when the test runs, not when it is
        // compiled.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("printed"); // texts the page holds
        const QStringList anna{"--name", "Anna", "--date", "12/5/1975"};
        // The expected square is the sixteen boxes read row by row. Its first row is 5, 12, 75 and
        // 3, and each row and column adds up to 95, for example 73 + 5 + 3 + 14.
        QTest::newRow("personal") << anna << 0 << QString()
                                  << QStringList{"Anna, Personal Yantra", AnnaSquare};
        QTest::newRow("composite")
            << anna + QStringList{"--partner", "Ben", "--partner-date", "1/1/1980"} << 0
            << QString() << QStringList{"Composite Yantra", "Anna + Ben"};
        // The given number takes the place of the 3 in the fourth box, so the first row reads 5 12
        // 75 7.
        QTest::newRow("box 4") << anna + QStringList{"--box4", "7"} << 0 << QString()
                               << QStringList{"Anna, Personal Yantra", "5 12 75 7"};
        QTest::newRow("title") << anna + QStringList{"--title", "For Luck & Love"} << 0 << QString()
                               << QStringList{"Anna, For Luck & Love", AnnaSquare};
        QTest::newRow("no name") << QStringList{"--date", "12/5/1975"} << 2 << "Please enter name."
                                 << QStringList();
        QTest::newRow("date without year") << QStringList{"--name", "Anna", "--date", "12/5"} << 2
                                           << "Please enter birth year." << QStringList();
        QTest::newRow("day not in month")
            << QStringList{"--name", "Anna", "--date", "31/4/1975"} << 2
            << "Please enter a valid birth day." << QStringList();
        QTest::newRow("year of three digits")
            << QStringList{"--name", "Anna", "--date", "12/5/197"} << 2
            << "Please enter a valid birth year." << QStringList();
        // The message quotes the text that was to be converted: the parts 1x, 5, 75 and 19 run
        // together. Changing the order in which the date is put together changes this message.
        QTest::newRow("date that does not convert")
            << QStringList{"--name", "Anna", "--date", "1x/5/75"} << 2
            << "'1x57519' is not a valid integer value." << QStringList();
        QTest::newRow("partner without date")
            << anna + QStringList{"--partner", "Ben"} << 2 << "Please enter partners birth day."
            << QStringList();
        // The partner is asked for as soon as either partner option is there, so a date alone is
        // refused just as a name alone is.
        QTest::newRow("partner date without name")
            << anna + QStringList{"--partner-date", "1/1/1980"} << 2
            << "Please enter partners name." << QStringList();
        QTest::newRow("box 4 not a number")
            << anna + QStringList{"--box4", "ab"} << 2 << "'ab' is not a valid integer value."
            << QStringList();
        // An empty value differs from leaving the option out: without `--box4` the amulet is made,
        // with an empty one it is refused.
        QTest::newRow("box 4 empty") << anna + QStringList{"--box4", ""} << 2
                                     << "Please enter number, or press cancel." << QStringList();
        // One character past the limit of 100 that the messages name; the same text serves for
        // both names.
        const QString longName(101, QLatin1Char('n'));
        QTest::newRow("name of 101 characters")
            << QStringList{"--name", longName, "--date", "12/5/1975"} << 2
            << "The name may have at most 100 characters." << QStringList();
        QTest::newRow("partner's name of 101 characters")
            << anna + QStringList{"--partner", longName, "--partner-date", "1/1/1980"} << 2
            << "The partner's name may have at most 100 characters." << QStringList();
        QTest::newRow("box 4 of three characters")
            << anna + QStringList{"--box4", "123"} << 2
            << "The number for box 4 may have at most 2 characters." << QStringList();
        // Two things are wrong here, the day and the length of box 4. The day must be the one
        // reported, which fixes the order of the checks.
        QTest::newRow("box 4 too long after an earlier problem")
            << QStringList{"--name", "Anna", "--date", "31/4/1975", "--box4", "123"} << 2
            << "Please enter a valid birth day." << QStringList();
        QTest::newRow("date with dashes")
            << QStringList{"--name", "Anna", "--date", "12-5-1975"} << 2
            << "Please write the date as day/month/year, for example 12/5/1975." << QStringList();
        QTest::newRow("partner's date with dots")
            << anna + QStringList{"--partner", "Ben", "--partner-date", "1.1.1980"} << 2
            << "Please write the partner's date as day/month/year, for example 1/1/1980."
            << QStringList();
        // The same date and box 4 as in the row "box 4", written in another script, so the page
        // must hold the same square in European digits.
        QTest::newRow("Devanagari digits")
            << QStringList{"--name", "Anna", "--date", "१२/५/१९७५", "--box4", "७"} << 0 << QString()
            << QStringList{"Anna, Personal Yantra", "5 12 75 7"};
        // One date may mix scripts. It reads 1/1/1980 and must give the same page texts as the row
        // "composite".
        QTest::newRow("Arabic-Indic and full-width digits")
            << anna + QStringList{"--partner", "Ben", "--partner-date", "١/１/١٩٨٠"} << 0
            << QString() << QStringList{"Composite Yantra", "Anna + Ben"};
        // The composite title needs a partner, so with one person it is refused although the rest
        // of the input is complete.
        QTest::newRow("composite title on one person")
            << anna + QStringList{"--title", "Composite Yantra"} << 2
            << "Please enter all information, and press Calculate" << QStringList();
    }
    void oneAmulet()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(QStringList, printed);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("amulet.pdf"));
        // The output option comes first and is the same for each row, so the rows hold just what
        // describes the amulet.
        const Run run = runProgram(QStringList{"--pdf", file} + arguments);
        QCOMPARE(run.status, status);
        QCOMPARE(run.err.trimmed(), message);
        // Checks both directions: a finished job leaves its PDF, and a refused one leaves no file
        // behind.
        QCOMPARE(QFile::exists(file), status == 0);
        if (status != 0)
            return;
        const PdfProbe pdf(file);
        QCOMPARE(pdf.pages(), 1);
        const QString faults = pdf.actualSizeFaults();
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        // Runs of white space are already reduced to single blanks, so the expected texts match
        // even where the page breaks a line or spaces the boxes apart.
        const QString text = pdf.text();
        for (const QString &expected : printed)
            QVERIFY2(text.contains(expected), qPrintable(text));
    }

    void usageErrors_data()
    {
        // Here `message` is the beginning of stderr, not the whole of it, since the usage text
        // follows. Some rows therefore give just the first words.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown option") << QStringList{"--bogus"} << "Unknown option 'bogus'.";
        QTest::newRow("no output") << QStringList{"--name", "Anna"} << "Say where the amulets go";
        QTest::newRow("two outputs")
            << QStringList{"--pdf", "a.pdf", "--print"} << "Give only one of";
        QTest::newRow("batch with name")
            << QStringList{"--batch", "a.csv", "--pdf", "a.pdf", "--name", "Anna"}
            << "--batch takes the amulets";
        QTest::newRow("folder without batch")
            << QStringList{"--pdf-dir", "."} << "--pdf-dir goes with --batch";
        QTest::newRow("bad cards per page")
            << QStringList{"--batch", "a.csv", "--pdf", "a.pdf", "--cards-per-page", "2"}
            << "--cards-per-page takes fit or 1.";
        QTest::newRow("unknown stock")
            << QStringList{"--batch", "a.csv", "--pdf", "a.pdf", "--stock", "avery-1"}
            << "There is no card stock 'avery-1'; --list-stocks lists them.";
        QTest::newRow("stock and cards per page")
            << QStringList{"--batch",          "a.csv", "--pdf", "a.pdf", "--stock", "a4-10",
                           "--cards-per-page", "fit"}
            << "Give only one of --cards-per-page and --stock.";
        QTest::newRow("unknown layout")
            << QStringList{"--batch", "a.csv", "--pdf", "a.pdf", "--layout", "pocket"}
            << "--layout takes sheet or wallet.";
        // The stock has ten positions, so 11 is the first past the end; the row "start zero" tests
        // the other end of the range.
        QTest::newRow("start past the sheet")
            << QStringList{"--batch", "a.csv", "--pdf",   "a.pdf",
                           "--stock", "a4-10", "--start", "11"}
            << "--start takes a position from 1 to 10 on this stock.";
        // Without a stock there is one card on the page, so the range shrinks to 1 to 1 and even
        // position 2 is refused.
        QTest::newRow("start on one card a page")
            << QStringList{"--pdf", "a.pdf", "--name", "Anna", "--date", "1/1/1990", "--start", "2"}
            << "--start takes a position from 1 to 1 on this stock.";
        QTest::newRow("start zero")
            << QStringList{"--batch", "a.csv", "--pdf", "a.pdf", "--stock", "a4-10", "--start", "0"}
            << "--start takes a position from 1 to 10";
        QTest::newRow("copies not a number")
            << QStringList{"--batch", "a.csv", "--pdf", "a.pdf", "--copies", "two"}
            << "--copies takes a number from 1 to 1000.";
        QTest::newRow("copies zero")
            << QStringList{"--batch", "a.csv", "--pdf", "a.pdf", "--copies", "0"}
            << "--copies takes a number from 1 to 1000.";
        QTest::newRow("stock with a folder")
            << QStringList{"--batch", "a.csv", "--pdf-dir", ".", "--stock", "a4-10"}
            << "--pdf-dir makes one amulet per file";
        QTest::newRow("stock without an output")
            << QStringList{"--stock", "a4-10"} << "Say where the amulets go";
        QTest::newRow("stray argument")
            << QStringList{"--pdf", "a.pdf", "Anna"} << "Unexpected argument 'Anna'.";
        QTest::newRow("no date") << QStringList{"--pdf", "a.pdf", "--name", "Anna"}
                                 << "--date is needed.";
        // An empty date gets the same answer as a missing one and counts as wrong usage with
        // status 1, not as refused input with status 2.
        QTest::newRow("empty date")
            << QStringList{"--print", "--name", "Anna", "--date", ""} << "--date is needed.";
    }
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // Runs in an empty folder, where a.csv does not exist: the complaint must be about the
        // options, not about the missing input. A relative a.pdf would land here, where the last
        // check looks for it.
        const Run run = runProgram(arguments, {}, dir.path());
        QCOMPARE(run.status, 1);
        // The usage names the program as it was started.
        const QString usage = QStringLiteral("Usage: %1 [options]")
                                  .arg(QString::fromLocal8Bit(qgetenv("AMULETTA_PROGRAM")));
        QVERIFY2(run.err.startsWith(message) && run.err.contains(usage), qPrintable(run.err));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    // One line a stock: its name, title, paper, card size and grid.
    void listsTheStocks()
    {
        const Run run = runProgram({"--list-stocks"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The count comes from the program's own table of stocks, so adding a stock does not break
        // this test.
        QCOMPARE(lines.size(), int(cardStocks().size()));
        // One line is compared whole, which fixes the padding after the name, the separators and
        // the number format. The card is 3.5 by 2 inches, 88.9 by 50.8 mm, and 2 x 5 makes the ten
        // a sheet.
        QVERIFY2(lines.contains(QStringLiteral("avery-5371       Avery 5371 business cards, "
                                               "laser, 10 a sheet; Letter; 88.9 x 50.8 mm; 2 x 5")),
                 qPrintable(run.out));
        // The blank after the name keeps a longer name that begins with the same letters from
        // passing.
        QVERIFY2(lines.first().startsWith(QStringLiteral("one ")), qPrintable(lines.first()));
    }

    void unwritableFileFailsAndLeavesNothing()
    {
        QTemporaryDir dir;
        // A folder in the way of the file blocks the write for root too, which a read-only
        // permission would not.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.pdf")));
        const QString file = dir.filePath(QStringLiteral("taken.pdf"));
        const Run run =
            runProgram({"--pdf", file, "--name", "Anna", "--date", "12/5/1975"}, {}, dir.path());
        QCOMPARE(run.status, 3);
        QVERIFY2(run.err.startsWith(QStringLiteral("Cannot write ") + file), qPrintable(run.err));
        // Hidden entries are listed as well, so a temporary file left beside the target would be
        // found.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"taken.pdf"});
        // The folder in the way must also stay empty: nothing may be written into it instead.
        QVERIFY(QDir(file).isEmpty());
    }

    void batch_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("messages");
        // With no cards per page or stock given, each good row makes one page, so this is also the
        // number of good rows in the rows without options.
        QTest::addColumn<int>("pages"); // 0: no file
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("columns in any order and case, others ignored")
            << QByteArray("Notes,DATE,Name\nfirst,12/5/1975,Anna\n") << QStringList() << 0
            << QString() << 1 << QStringList{"Anna, Personal Yantra", AnnaSquare};
        // Row numbers in messages count the header as row 1, so Bob is row 3 and the name of 101
        // letters row 8. Bad rows are skipped and the rest printed: Anna, Cleo with Dan, and Fay
        // make 3 pages, yet the status is 2.
        QTest::newRow("good and bad rows")
            << QByteArray("name,date,partner,partner_date,box4,title\n"
                          "Anna,12/5/1975,,,,\n"
                          "Bob,31/4/1980,,,,\n"
                          "Cleo,1/2/1990,Dan,3/4/1991,,\n"
                          ",1/1/1980,,,,\n"
                          "Eve,1/1/1980,,,x,\n"
                          "Fay,2/2/1982,,,,Good Luck\n")
                   .append(QByteArray(101, 'G') + ",1/1/1980,,,,\n")
            << QStringList() << 2
            << "row 3: Please enter a valid birth day.\nrow 5: Please enter name.\n"
               "row 6: 'x' is not a valid integer value.\n"
               "row 8: The name may have at most 100 characters."
            << 3 << QStringList{"Anna, Personal Yantra", "Cleo + Dan", "Fay, Good Luck"};
        QTest::newRow("quoted fields and CRLF")
            << QByteArray("name,date\r\n\"Smith, Anna\",12/5/1975\r\n") << QStringList() << 0
            << QString() << 1 << QStringList{"Smith, Anna, Personal Yantra"};
        QTest::newRow("lines ended by lone CRs")
            << QByteArray("name,date,title\r\nAnna,1/1/1990,Luck\rBen,2/2/1990,Joy\r")
            << QStringList() << 0 << QString() << 2 << QStringList{"Anna, Luck", "Ben, Joy"};
        // A CR inside quotes belongs to the field. Taken as a line end, it would split Ben's row,
        // and the count of 3 pages with no message would not hold.
        QTest::newRow("CR, LF and CRLF mixed, CR kept in quotes")
            << QByteArray("name,date\rAnna,12/5/1975\n\"Ben\rBo\",1/1/1980\r\nCleo,1/2/1990\r")
            << QStringList() << 0 << QString() << 3 << QStringList{"Anna", "Ben", "Cleo"};
        // Ten cards on two pages: the expected count holds as long as a page fits from five to
        // nine cards.
        QTest::newRow("full sheet")
            << QByteArray("name,date\n").append(QByteArray("Anna,12/5/1975\n").repeated(10))
            << QStringList{"--cards-per-page", "fit"} << 0 << QString() << 2 << QStringList();
        QTest::newRow("one per page")
            << QByteArray("name,date\n").append(QByteArray("Anna,12/5/1975\n").repeated(3))
            << QStringList{"--cards-per-page", "1"} << 0 << QString() << 3 << QStringList();
        // Three rows of three copies make 9 cards. Starting at position 4 leaves 7 places on the
        // first sheet of ten, so 2 cards go on to a second page.
        QTest::newRow("stock from position 4, three copies each")
            << QByteArray("name,date\n").append(QByteArray("Anna,12/5/1975\n").repeated(3))
            << QStringList{"--stock", "a4-10", "--start", "4", "--copies", "3"} << 0 << QString()
            << 2 << QStringList{"Anna, Personal Yantra"};
        // Eleven cards on a stock of ten a sheet need two sheets, and each sheet's backs take a
        // page of their own, which makes 4 pages.
        QTest::newRow("wallet cards with their backs")
            << QByteArray("name,date\n").append(QByteArray("Anna,12/5/1975\n").repeated(11))
            << QStringList{"--stock", "avery-5371", "--layout", "wallet", "--back"} << 0
            << QString() << 4 << QStringList{"Anna, Personal Yantra"};
        QTest::newRow("missing column")
            << QByteArray("name,birthday\nAnna,12/5/1975\n") << QStringList() << 2
            << "row 1: The CSV input has no column \"date\"." << 0 << QStringList();
        QTest::newRow("empty input")
            << QByteArray() << QStringList() << 2
            << "The CSV input is empty: its first row must name the columns." << 0 << QStringList();
        QTest::newRow("header only") << QByteArray("name,date\n") << QStringList() << 2
                                     << "The CSV input has no rows." << 0 << QStringList();
        // The open quote swallows the rest of the input, so the error belongs to row 3, where the
        // quote began. Anna's row was complete before it and is still printed.
        QTest::newRow("unterminated quote keeps the rows before")
            << QByteArray("name,date\nAnna,12/5/1975\n\"Bob,1/1/1980\n") << QStringList() << 2
            << "row 3: A quoted field is not closed before the end of the input." << 1
            << QStringList{"Anna, Personal Yantra"};
        // The byte 0xff cannot occur in UTF-8. It spoils its own row and not the ones before it.
        QTest::newRow("invalid UTF-8")
            << QByteArray("name,date\nAnna,12/5/1975\nB\xff,1/1/1980\n") << QStringList() << 2
            << "row 3: The text is not valid UTF-8." << 1 << QStringList{"Anna, Personal Yantra"};
        // The length is given because the constructor would otherwise stop at the NUL: 10 bytes of
        // header line and 16 of the row make 26. Change it together with the text.
        QTest::newRow("NUL byte") << QByteArray("name,date\nAn\0na,12/5/1975\n", 26)
                                  << QStringList() << 2 << "row 2: The row contains a NUL byte."
                                  << 0 << QStringList();
    }
    void batch()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, options);
        QFETCH(int, status);
        QFETCH(QString, messages);
        QFETCH(int, pages);
        QFETCH(QStringList, printed);
        QTemporaryDir dir;
        const QString input = dir.filePath(QStringLiteral("clients.csv"));
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(csv);
        // Closing flushes the rows to disk before the program opens the file.
        file.close();
        const QString output = dir.filePath(QStringLiteral("cards.pdf"));

        // From the file, and the same from standard input.
        for (const QString &source : {input, QStringLiteral("-")}) {
            // Without this the PDF of the first pass would still be there in the second and hide
            // that reading standard input wrote none.
            QFile::remove(output);
            const Run run = runProgram(QStringList{"--batch", source, "--pdf", output} + options,
                                       source == QStringLiteral("-") ? csv : QByteArray());
            QCOMPARE(run.status, status);
            QCOMPARE(run.err.trimmed(), messages);
            // A file is expected as soon as one row is good, whatever the status; with no good row
            // there must be no file, not an empty PDF.
            QCOMPARE(QFile::exists(output), pages > 0);
            if (pages == 0)
                continue;
            const PdfProbe pdf(output);
            QCOMPARE(pdf.pages(), pages);
            const QString faults = pdf.actualSizeFaults();
            QVERIFY2(faults.isEmpty(), qPrintable(faults));
            const QString text = pdf.text();
            for (const QString &expected : printed)
                QVERIFY2(text.contains(expected), qPrintable(text));
        }
    }

    // One file per row, named as Save as PDF proposes; a name in use gets a
    // number and an existing file keeps its bytes.
    void filePerRowNeverOverwrites()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkdir(folder));
        // Takes the name that the first row would get, so both rows for Anna must move on to a
        // number.
        QFile existing(folder + QStringLiteral("/Anna - Personal Yantra.pdf"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("keep me");
        existing.close();

        // An empty title falls back to the personal one. With the header as row 1, the bad day
        // stands in row 5.
        const QByteArray csv("name,date,title\nAnna,12/5/1975,\nAnna,12/5/1975,\n"
                             "Ben/Bo,1/1/1980,Luck\nBad,40/1/1980,\n");
        const Run run = runProgram({"--batch", "-", "--pdf-dir", folder}, csv);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err.trimmed(), QStringLiteral("row 5: Please enter a valid birth day."));
        QStringList made = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        // Sorts by character code, in which a blank comes before a dot, so the numbered names
        // stand ahead of the plain one in the expected list.
        made.sort();
        QCOMPARE(made,
                 (QStringList{"Anna - Personal Yantra (2).pdf", "Anna - Personal Yantra (3).pdf",
                              "Anna - Personal Yantra.pdf", "Ben-Bo - Luck.pdf"}));
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("keep me"));
        const PdfProbe pdf(folder + QStringLiteral("/Ben-Bo - Luck.pdf"));
        // The slash is replaced in the file name alone, where it would separate folders; the card
        // keeps the name as written.
        QVERIFY2(pdf.text().contains(QStringLiteral("Ben/Bo, Luck")), qPrintable(pdf.text()));
        const QString faults = pdf.actualSizeFaults();
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    // The README's own example: a folder not there yet is made, parents and
    // all, and a file per row goes into it.
    void missingFolderIsMade()
    {
        QTemporaryDir dir;
        QFile csv(dir.filePath(QStringLiteral("cr.csv")));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        // Mixes CRLF after the header with lone CRs after the rows, so the line endings are read
        // rightly on this path too.
        csv.write("name,date,title\r\nAnna,1/1/1990,Luck\rBen,2/2/1990,Joy\r");
        csv.close();
        // Both paths are relative and resolve against the working folder given to the run. The
        // slash at the end of the output folder must do no harm.
        const Run run =
            runProgram({"--batch", "cr.csv", "--pdf-dir", "cards/amulets/"}, {}, dir.path());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        QStringList made = QDir(dir.filePath(QStringLiteral("cards/amulets")))
                               .entryList(QDir::Files | QDir::Hidden);
        made.sort();
        QCOMPARE(made, (QStringList{"Anna - Luck.pdf", "Ben - Joy.pdf"}));
    }

    void folderThatIsNoFolderFails()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("taken"));
        QFile taken(file);
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.close();
        // The first path is a plain file itself, the second would need a folder below one. Neither
        // can be made, not even by root, and both messages must name the file in the way, since
        // the second path contains it.
        for (const QString &folder : {file, file + QStringLiteral("/below")}) {
            const Run run =
                runProgram({"--batch", "-", "--pdf-dir", folder}, "name,date\nAnna,12/5/1975\n");
            QCOMPARE(run.status, 3);
            QVERIFY2(run.err.startsWith(QStringLiteral("Cannot ")) && run.err.contains(file),
                     qPrintable(run.err));
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"taken"});
    }

    // A named pipe is read once, as it comes: counting its rows ahead would
    // wait for a second writer that never comes.
    void batchFromANamedPipe()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("clients"));
        // A pipe that the user of the test alone may open.
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        QProcess writer;
        // The shell's redirection waits until a reader opens the pipe, so the writer is started
        // first and does not end before the program reads. The second "sh" fills $0, which makes
        // the pipe's path $1, quoted in case it holds blanks.
        writer.start(
            QStringLiteral("sh"),
            {"-c", "printf 'name,date\\nAnna,12/5/1975\\nBen,1/1/1980\\n' > \"$1\"", "sh", fifo});
        QVERIFY(writer.waitForStarted());
        const QString output = dir.filePath(QStringLiteral("cards.pdf"));
        // A program that hangs is stopped after 20 s and fails the test.
        const Run run = runProgram({"--batch", fifo, "--pdf", output}, {}, {}, 20000);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        QCOMPARE(PdfProbe(output).pages(), 2);
        // The writer can end once the pipe was opened and its rows were written; one that still
        // waits here fails the test.
        QVERIFY(writer.waitForFinished(10000));
    }
};

// Builds main() around a QCoreApplication, so the test, like the program it starts, needs no
// display.
QTEST_GUILESS_MAIN(CommandLineJobsTest)
#include "CommandLineJobsTest.moc"
