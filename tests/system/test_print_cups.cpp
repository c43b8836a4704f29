// Print through a real CUPS server: the private one test_print_cups.sh starts
// (scripts/cups-test-server.sh), whose default destination is a cups-pdf queue
// writing PDF files into a folder of its own (without root, a backend that
// stands in for cups-pdf writes them). The windows are the program's
// own, the print target is the real default printer; the server is
// reconfigured with its own tools to make each printing error happen.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <optional>

#include <signal.h>
#include <sys/types.h>
#include <utility>

#include "BoxWatchedTest.h"
#include "CardPixels.h"
#include "CardSheet.h"
#include "DefaultPrinter.h"
#include "FileSizeLimited.h"
#include "PdfProbe.h"
#include "ProgramWindows.h"

namespace {

const QString Queue = qEnvironmentVariable("AMULETTA_CUPS_QUEUE");

// Runs a CUPS tool against the test server (CUPS_SERVER is in the environment).
QString cups(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qWarning("%s %s failed: %s", qPrintable(program), qPrintable(arguments.join(u' ')),
                 process.readAllStandardError().constData());
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

void cupsCommands(const QStringList &commands)
{
    for (const QString &command : commands) {
        QStringList words = command.split(u' ');
        const QString program = words.takeFirst();
        cups(program, words);
    }
}

int jobCount()
{
    return cups(QStringLiteral("lpstat"),
                {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")})
        .count(u'\n');
}

QStringList pdfFiles()
{
    return QDir(qEnvironmentVariable("AMULETTA_CUPS_PDF_DIR"))
        .entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

// Waits until the server has no job left to do and a new PDF file is
// complete; returns its path, or nothing after the timeout.
QString waitForNewPdf(const QStringList &before, int timeoutMs = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        const bool busy =
            !cups(QStringLiteral("lpstat"),
                  {QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o")})
                 .trimmed()
                 .isEmpty();
        if (!busy) {
            for (const QString &file : pdfFiles()) {
                if (!before.contains(file))
                    return QDir(qEnvironmentVariable("AMULETTA_CUPS_PDF_DIR")).filePath(file);
            }
        }
        QTest::qWait(200);
    }
    return {};
}

// Gone, or a zombie that nobody reaps (as under a container's init).
bool processEnded(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray fields = stat.readAll();
    return fields.mid(fields.lastIndexOf(')') + 2, 1) == "Z";
}

pid_t serverPid()
{
    QFile file(qEnvironmentVariable("AMULETTA_CUPS_DIR") + QStringLiteral("/cupsd.pid"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt() : 0;
}

// Lets a stopped server go on, however a test ends.
class ServerContinued {
public:
    explicit ServerContinued(pid_t pid) : m_pid(pid) {}
    ~ServerContinued() { ::kill(m_pid, SIGCONT); }
    ServerContinued(const ServerContinued &) = delete;
    ServerContinued &operator=(const ServerContinued &) = delete;

private:
    pid_t m_pid;
};

// Sets an environment variable for one test.
class EnvironmentSet {
public:
    EnvironmentSet(const char *name, const QByteArray &value)
        : m_name(name), m_was(qEnvironmentVariableIsSet(name)), m_value(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentSet()
    {
        if (m_was)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }
    EnvironmentSet(const EnvironmentSet &) = delete;
    EnvironmentSet &operator=(const EnvironmentSet &) = delete;

private:
    const char *m_name;
    bool m_was;
    QByteArray m_value;
};

bool printerSupportLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QByteArray loaded = maps.readAll();
    return loaded.contains("libcupsprintersupport") || loaded.contains("libcups.so");
}

void calculateAnna()
{
    typePerson({"Anna", "12", "5", "75"});
    Form1->Button1Click();
}

// The program waits at most 5 s for the server (PrintServer::AnswerWaitMs);
// checked with a wide margin, and not through the constant, so that a longer
// wait in the program fails here.
constexpr qint64 BoundCheckedMs = 8000;

const char *DriverDescription = "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd";

// Puts the server back as the other tests expect it, however a test ends.
class ServerRepair {
public:
    explicit ServerRepair(QStringList commands) : m_commands(std::move(commands)) {}
    ~ServerRepair() { cupsCommands(m_commands); }
    ServerRepair(const ServerRepair &) = delete;
    ServerRepair &operator=(const ServerRepair &) = delete;

private:
    QStringList m_commands;
};

// Kills the server while the page is being drawn: after the program found
// the default destination, before it hands over the job.
class ServerKilledDuringJob : public PrintTarget {
public:
    void printPage(const PageDrawing &drawing) override
    {
        m_printer.printPage([&](QPainter &painter, qreal scaleX, qreal scaleY) {
            drawing(painter, scaleX, scaleY);
            const pid_t pid = serverPid();
            if (pid > 0 && ::kill(pid, SIGKILL) == 0)
                QTRY_VERIFY_WITH_TIMEOUT(processEnded(pid), 10000);
        });
    }

private:
    DefaultPrinter m_printer;
};

// Presses Print again while the real job is open: in the middle of drawing
// on the default printer, between QPainter::begin and end.
class PrintPressedDuringJob : public PrintTarget {
public:
    void printPage(const PageDrawing &drawing) override
    {
        m_printer.printPage([&](QPainter &painter, qreal scaleX, qreal scaleY) {
            drawing(painter, scaleX, scaleY);
            Form1->Button3->click();
        });
    }

private:
    DefaultPrinter m_printer;
};

// A server of its own for a test that kills it, started and stopped with the
// script that started the shared one; CUPS_SERVER names it meanwhile.
class OwnServer {
public:
    OwnServer()
    {
        QProcess start;
        start.start(QStringLiteral("bash"),
                    {qEnvironmentVariable("AMULETTA_CUPS_SCRIPT"), QStringLiteral("start")});
        if (!start.waitForFinished(60000) || start.exitCode() != 0) {
            qWarning("the test's own CUPS server did not start: %s",
                     start.readAllStandardError().constData());
            return;
        }
        for (const QString &line :
             QString::fromLocal8Bit(start.readAllStandardOutput()).split(u'\n')) {
            if (line.startsWith(QStringLiteral("AMULETTA_CUPS_DIR=")))
                m_dir = line.section(u'=', 1);
        }
        QFile pid(m_dir + QStringLiteral("/cupsd.pid"));
        if (pid.open(QIODevice::ReadOnly))
            m_pid = pid.readAll().trimmed().toInt();
        m_server.emplace("CUPS_SERVER", QFile::encodeName(socket()));
    }
    ~OwnServer()
    {
        m_server.reset();
        if (m_pid > 0)
            ::kill(m_pid, SIGCONT);
        if (!m_dir.isEmpty())
            QProcess::execute(QStringLiteral("bash"), {qEnvironmentVariable("AMULETTA_CUPS_SCRIPT"),
                                                       QStringLiteral("stop"), m_dir});
    }
    OwnServer(const OwnServer &) = delete;
    OwnServer &operator=(const OwnServer &) = delete;

    pid_t pid() const { return m_pid; }
    QString socket() const { return m_dir + QStringLiteral("/cups.sock"); }

    // Connections the stopped server has not taken yet: the listening
    // socket's accept queue, as ss shows it.
    int waitingConnections() const
    {
        QProcess ss;
        ss.start(QStringLiteral("ss"), {QStringLiteral("-xlnH")});
        ss.waitForFinished(10000);
        for (const QString &line :
             QString::fromLocal8Bit(ss.readAllStandardOutput()).split(u'\n')) {
            const QStringList fields = line.simplified().split(u' ');
            if (fields.size() > 4 && fields.at(4) == socket())
                return fields.at(2).toInt();
        }
        return 0;
    }

private:
    QString m_dir;
    pid_t m_pid = 0;
    std::optional<EnvironmentSet> m_server;
};

} // namespace

Q_DECLARE_METATYPE(CardTexts)

class PrintThroughCupsTest : public BoxWatchedTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (Queue.isEmpty() || qEnvironmentVariableIsEmpty("CUPS_SERVER"))
            QFAIL("run through test_print_cups.sh, which starts the CUPS server");
        // Making the windows, as the program does at start-up, asks nothing of
        // the printing system.
        init();
        QVERIFY(!printerSupportLoaded());
        cleanup();
    }

    void init()
    {
        armBoxWatcher();
        createWindows();
        Form1->show();
    }

    void cleanup()
    {
        destroyWindows();
        checkNoUnexpectedBox();
    }

    void printsTheSquareOnTheDefaultQueue()
    {
        calculateAnna();
        const QStringList numbers = boxTexts();
        const QStringList before = pdfFiles();

        QElapsedTimer timer;
        timer.start();
        Form1->Button3->click();
        const qint64 printMs = timer.elapsed();
        QCOMPARE(boxes().take(), QStringList());
        QVERIFY(!Form5->isVisible());
        qInfo("Print took %lld ms until the job was handed to CUPS", printMs);

        const QString file = waitForNewPdf(before);
        QVERIFY2(!file.isEmpty(), "no PDF came out of the cups-pdf queue");
        qInfo("and %lld ms until the queue's backend had written %s", timer.elapsed(),
              qPrintable(file));
        const PdfProbe pdf(file);
        QCOMPARE(pdf.pages(), 1);
        const QStringList words = pdf.text().split(u' ');
        for (const QString &number : numbers)
            QVERIFY2(words.contains(number),
                     qPrintable(number + QStringLiteral(" in ") + words.join(u' ')));
        QVERIFY2(pdf.text().contains(QStringLiteral("Anna, Personal Yantra")),
                 qPrintable(pdf.text()));
        // The job goes by the name Save as PDF proposes, without the suffix.
        // cups-pdf names its file after the job, blanks made underscores.
        QVERIFY2(QFileInfo(file).fileName().contains(QStringLiteral("Anna_-_Personal_Yantra")),
                 qPrintable(file));

        // The queue's driver gives A4 a printable area from 18 pt (6.35 mm)
        // at the left and 36 pt (12.7 mm) at the top: the sheet starts there
        // at its size on screen, 213 x 272 pixels at 96 per inch.
        const QImage page = pdf.render();
        QVERIFY(!page.isNull());
        const QRectF sheet = PdfProbe::paintedMm(page);
        const QRectF grid = PdfProbe::gridMm(page);
        const double px = PdfProbe::PixelMm;
        const QString where = QStringLiteral("sheet %1,%2 %3x%4 mm, grid %5,%6 %7x%8 mm")
                                  .arg(sheet.left())
                                  .arg(sheet.top())
                                  .arg(sheet.width())
                                  .arg(sheet.height())
                                  .arg(grid.left())
                                  .arg(grid.top())
                                  .arg(grid.width())
                                  .arg(grid.height());
        qInfo("%s", qPrintable(where));
        QVERIFY2(qAbs(sheet.left() - 6.35) < 0.5, qPrintable(where));
        QVERIFY2(qAbs(sheet.top() - 12.7) < 0.5, qPrintable(where));
        QVERIFY2(qAbs(sheet.width() - 56.4) < 0.5, qPrintable(where));
        QVERIFY2(qAbs(sheet.height() - 72.0) < 0.5, qPrintable(where));
        QVERIFY2(qAbs(grid.left() - (6.35 + 7 * px)) < 0.5, qPrintable(where));
        QVERIFY2(qAbs(grid.top() - (12.7 + 6 * px)) < 0.5, qPrintable(where));
        QVERIFY2(qAbs(grid.width() - 197 * px) < 0.5, qPrintable(where));
    }

    void spoolDrawsTheCardAsThePicture_data()
    {
        QTest::addColumn<CardTexts>("card");
        for (const CardPixels::Amulet &amulet : CardPixels::amulets())
            QTest::newRow(amulet.name) << amulet.card;
    }

    // What reaches the printer is the card the PNG export shows, up to the
    // edges the renderers smooth (CardPixels::strayInk), at 300 dpi; the
    // queue's printable area starts at 18 pt and 36 pt, whole pixels there.
    void spoolDrawsTheCardAsThePicture()
    {
        QFETCH(CardTexts, card);
        const QStringList before = pdfFiles();
        DefaultPrinter printer;
        CardSheet().writeCards(CardSheet::oneCard(card), CardSheet::CardsPerPage::One, printer);
        const QString file = waitForNewPdf(before);
        QVERIFY2(!file.isEmpty(), "no PDF came out of the cups-pdf queue");
        const QImage page = PdfProbe(file).render();
        QVERIFY(!page.isNull());
        const QImage png = CardPixels::pngOf(card, PdfProbe::RenderDpi);
        const CardPixels::StrayInk stray =
            CardPixels::strayInk(page.copy(QRect(QPoint(75, 150), png.size())), png);
        QVERIFY2(stray.count == 0, qPrintable(QStringLiteral("%1 stray ink pixels, first at %2,%3")
                                                  .arg(stray.count)
                                                  .arg(stray.first.x())
                                                  .arg(stray.first.y())));
    }

    void printingErrors_data()
    {
        QTest::addColumn<QStringList>("breakServer");
        QTest::addColumn<QStringList>("repairServer");
        QTest::addColumn<QString>("message"); // the start of the error box's text

        QTest::newRow("no default destination")
            << QStringList{"lpadmin -p AmulettaGone -E -v file:///dev/null",
                           "lpadmin -d AmulettaGone", "lpadmin -x AmulettaGone"}
            << QStringList{"lpadmin -d " + Queue}
            << "There is no default printer currently selected.";
        // A stopped queue would keep the job instead of printing it.
        QTest::newRow("default destination stopped")
            << QStringList{"cupsdisable " + Queue} << QStringList{"cupsenable " + Queue}
            << "Printer selected is not valid.";
        // Opens as usual; CUPS turns the job away when it is handed over.
        QTest::newRow("job refused by the default destination")
            << QStringList{"cupsreject " + Queue} << QStringList{"cupsaccept " + Queue}
            << "The printer refused the print job: ";
    }

    void printingErrors()
    {
        QFETCH(QStringList, breakServer);
        QFETCH(QStringList, repairServer);
        QFETCH(QString, message);
        calculateAnna();
        const int jobsBefore = jobCount();

        const ServerRepair repair(repairServer);
        cupsCommands(breakServer);
        Form1->Button3->click();

        const QStringList errors = boxes().take(QStringLiteral("ErrorBox"));
        QCOMPARE(errors.size(), 1);
        qInfo("error box: %s", qPrintable(errors.first()));
        QVERIFY2(errors.first().startsWith(message), qPrintable(errors.first()));
        QVERIFY(!Form5->isVisible());
        QCOMPARE(jobCount(), jobsBefore);
    }

    // Whether a destination's device works shows only once CUPS tries it:
    // the first job is taken, fails in the backend, and CUPS stops the queue;
    // from then on Print says the printer is not valid.
    void brokenDeviceIsReportedOnceCupsStopsTheQueue()
    {
        const QString broken = QStringLiteral("AmulettaSerial");
        const ServerRepair repair({"lpadmin -d " + Queue, "lpadmin -x " + broken});
        cupsCommands({"lpadmin -p " + broken + " -E -v serial:/dev/amuletta-missing -P " +
                          QString(DriverDescription) + " -o printer-error-policy=stop-printer",
                      "lpadmin -d " + broken});
        calculateAnna();

        Form1->Button3->click();
        QCOMPARE(boxes().take(), QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(
            cups(QStringLiteral("lpstat"), {QStringLiteral("-p"), broken}).contains("disabled"),
            30000);
        Form1->Button3->click();

        QCOMPARE(boxes().take(), QStringList{"ErrorBox: Printer selected is not valid."});
        QVERIFY(!Form5->isVisible());
    }

    void secondPrintWhileTheJobIsOpen()
    {
        Form3->setPrintTarget(std::make_unique<PrintPressedDuringJob>());
        calculateAnna();
        const QStringList before = pdfFiles();

        Form1->Button3->click();

        QCOMPARE(boxes().take(), QStringList{"ErrorBox: Printing in progress."});
        QVERIFY(!Form5->isVisible());
        const QString file = waitForNewPdf(before);
        QVERIFY2(!file.isEmpty(), "the first job did not come out");
        QCOMPARE(PdfProbe(file).pages(), 1);
        QCOMPARE(pdfFiles().size(), before.size() + 1);
    }

    // Many cards, as the command line's --batch --print sends them: one job,
    // so one file from the queue, with a page per card or a full sheet.
    void manyCardsAreOneJob_data()
    {
        QTest::addColumn<TForm3::CardsPerPage>("perPage");
        QTest::addColumn<int>("pages");
        QTest::newRow("one card per page") << TForm3::CardsPerPage::One << 3;
        QTest::newRow("full sheet") << TForm3::CardsPerPage::Fit << 1;
    }
    void manyCardsAreOneJob()
    {
        QFETCH(TForm3::CardsPerPage, perPage);
        QFETCH(int, pages);
        const QStringList before = pdfFiles();
        int given = 0;
        Form3->printCards(
            [&]() -> std::optional<CardTexts> {
                if (given == 3)
                    return std::nullopt;
                CardTexts card;
                card.boxes.fill(QString::number(++given * 11));
                card.line1 = QStringLiteral("card%1").arg(given);
                return card;
            },
            perPage);
        QCOMPARE(boxes().take(), QStringList());
        const QString file = waitForNewPdf(before);
        QVERIFY2(!file.isEmpty(), "no PDF came out of the cups-pdf queue");
        QCOMPARE(pdfFiles().size(), before.size() + 1);
        const PdfProbe pdf(file);
        QCOMPARE(pdf.pages(), pages);
        for (const char *text : {"card1", "card2", "card3", "11", "22", "33"})
            QVERIFY2(pdf.text().split(u' ').contains(QString::fromLatin1(text)),
                     qPrintable(pdf.text()));
    }

    // A full temporary folder: the page spooled there cannot be written
    // whole, so the command ends in the box with the reason and no job.
    // (A missing TMPDIR is no fault: Qt then uses /tmp.)
    void spoolFileNotWrittenWholeSendsNoJob()
    {
        calculateAnna();
        const int jobsBefore = jobCount();
        QTemporaryDir temp(qEnvironmentVariable("AMULETTA_CUPS_DIR") +
                           QStringLiteral("/tmp-XXXXXX"));
        QVERIFY(temp.isValid());
        {
            const EnvironmentSet tmpdir("TMPDIR", temp.path().toLocal8Bit());
            const FileSizeLimited full(8192);
            Form1->Button3->click();
        }

        const QStringList errors = boxes().take(QStringLiteral("ErrorBox"));
        QCOMPARE(errors.size(), 1);
        qInfo("error box: %s", qPrintable(errors.first()));
        QVERIFY2(errors.first().startsWith(QStringLiteral("Cannot write %1/").arg(temp.path())) &&
                     errors.first().endsWith(QStringLiteral(": File too large.")),
                 qPrintable(errors.first()));
        QVERIFY(!Form5->isVisible());
        QCOMPARE(jobCount(), jobsBefore);
        QCOMPARE(
            QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }

    void serverNotAnswering_data()
    {
        QTest::addColumn<bool>("print"); // else Save as PDF
        QTest::newRow("Print") << true;
        QTest::newRow("Save as PDF") << false;
    }

    // A stopped server accepts connections but answers nothing: Print ends in
    // the box, Save as PDF uses the locale's paper, both within the bound.
    void serverNotAnswering()
    {
        QFETCH(bool, print);
        const pid_t pid = serverPid();
        QVERIFY(pid > 0);
        const ServerContinued continued(pid);
        QVERIFY(::kill(pid, SIGSTOP) == 0);
        commandEndsInTime(print, Server::Stopped);
    }

    // Kills the server.
    void serverGoneWhileTheJobIsSent()
    {
        Form3->setPrintTarget(std::make_unique<ServerKilledDuringJob>());
        calculateAnna();

        Form1->Button3->click();

        QCOMPARE(boxes().take(),
                 QStringList{"ErrorBox: The print server stopped while the job was sent."});
        QVERIFY(!Form5->isVisible());
    }

    void serverKilledWhileAsked_data()
    {
        QTest::addColumn<bool>("commandLine"); // else the window's Print
        QTest::newRow("Print") << false;
        QTest::newRow("--print") << true;
    }

    // The server is stopped, the program connects and asks for the default
    // destination, and the server is killed before it answers: the job had
    // begun, so it is the server that stopped, not a printer that is missing.
    void serverKilledWhileAsked()
    {
        QFETCH(bool, commandLine);
        const OwnServer server;
        QVERIFY(server.pid() > 0);
        QVERIFY(::kill(server.pid(), SIGSTOP) == 0);
        const QString message = QStringLiteral("The print server stopped while the job was sent.");

        if (commandLine) {
            QProcess program;
            // Qt warns on stderr when it has no runtime folder; the messages are the test's.
            const QTemporaryDir runtime;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
            program.setProcessEnvironment(environment);
            program.start(qEnvironmentVariable("AMULETTA_PROGRAM"),
                          {"--print", "--name", "Anna", "--date", "12/5/1975"});
            QVERIFY(program.waitForStarted());
            QTRY_VERIFY_WITH_TIMEOUT(server.waitingConnections() > 0, 30000);
            QVERIFY(::kill(server.pid(), SIGKILL) == 0);
            QVERIFY(program.waitForFinished(30000));
            QCOMPARE(program.exitCode(), 3);
            QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()).trimmed(), message);
            return;
        }
        calculateAnna();
        // Print waits for the server in an event loop of its own, where this
        // timer goes on.
        bool killed = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, Form1, [&] {
            if (!killed && server.waitingConnections() > 0)
                killed = ::kill(server.pid(), SIGKILL) == 0;
        });
        watch.start(20);
        Form1->Button3->click();
        QVERIFY(killed);
        QCOMPARE(boxes().take(), QStringList{QStringLiteral("ErrorBox: ") + message});
        QVERIFY(!Form5->isVisible());
    }

    void serverNotRunning_data()
    {
        QTest::addColumn<bool>("print"); // else Save as PDF
        QTest::newRow("Print") << true;
        QTest::newRow("Save as PDF") << false;
    }

    // Last: the server is gone, and nothing listens where it was.
    void serverNotRunning()
    {
        QFETCH(bool, print);
        const pid_t pid = serverPid();
        QVERIFY(pid > 0);
        if (!processEnded(pid)) {
            ::kill(pid, SIGTERM);
            QTRY_VERIFY_WITH_TIMEOUT(processEnded(pid), 10000);
        }
        commandEndsInTime(print, Server::Gone);
    }

private:
    enum class Server { Stopped, Gone };

    // Print or Save as PDF on Anna's square while the server is out of
    // order. While the window waits for a stopped server it keeps running its
    // events (a timer fires, the notice is up). Print ends in the box and Save
    // as PDF writes the file on the locale's paper (A4 in the C locale the
    // test runs in) without a box, both well within the bound.
    void commandEndsInTime(bool print, Server server)
    {
        calculateAnna();
        QTemporaryDir folder;
        const QString saved = folder.filePath(QStringLiteral("amulet.pdf"));
        Form1->setSaveDialog([&](const QString &) { return saved; });

        bool timerRan = false;
        bool noticeUp = false;
        QTimer::singleShot(1000, Form1, [&] {
            timerRan = true;
            noticeUp = Form5->isVisible();
        });
        QElapsedTimer waited;
        waited.start();
        if (print)
            Form1->Button3->click();
        else
            Form1->SaveAsPdf1->trigger();
        const qint64 waitedMs = waited.elapsed();
        qInfo("the command ended after %lld ms", waitedMs);

        if (server == Server::Stopped) {
            QVERIFY(timerRan);
            QCOMPARE(noticeUp, print);
        }
        QVERIFY2(waitedMs < BoundCheckedMs, qPrintable(QString::number(waitedMs)));
        if (print) {
            QCOMPARE(boxes().take(),
                     QStringList{server == Server::Stopped
                                     ? "ErrorBox: The print server does not answer."
                                     : "ErrorBox: The print server is not running."});
        } else {
            QCOMPARE(boxes().take(), QStringList());
            const QString info =
                QString::fromUtf8(PdfProbe::run(QStringLiteral("pdfinfo"), {saved}));
            QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
        }
        QVERIFY(!Form5->isVisible());
    }
};

QTEST_MAIN(PrintThroughCupsTest)
#include "test_print_cups.moc"
