#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>

#include <unistd.h>

#include "BookPassword.h"
#include "CardRequest.h"
#include "ClientBook.h"
#include "CommandLine.h"
#include "PdfProbe.h"
#include "PostgresServer.h"

namespace {

// What the code in between writes to standard error.
class StandardErrorCaught {
public:
    StandardErrorCaught()
    {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        m_file.open();
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StandardErrorCaught() { restore(); }
    StandardErrorCaught(const StandardErrorCaught &) = delete;
    StandardErrorCaught &operator=(const StandardErrorCaught &) = delete;

    QString text()
    {
        restore();
        QFile file(m_file.fileName());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};

} // namespace

// The command line's jobs run in a program that has no window class linked
// in at all: one amulet into a PDF file, and a CSV file into one file per row;
// the amulets kept in the client book, which is the user's own (in the data
// folder, here a temporary one), and its backup.
class JobsWithoutWindowsTest : public QObject {
    Q_OBJECT

private:
    static int run(const QStringList &options)
    {
        QCommandLineParser parser;
        describeOptions(parser, false);
        if (!parser.parse(QStringList{QStringLiteral("Amuletta")} + options))
            return -1;
        QString error;
        const std::optional<CommandLineJob> job = jobFromOptions(parser, &error);
        if (!job || !error.isEmpty())
            return -1;
        return runCommandLineJob(*job);
    }

    // The usage error the options give; empty when they make a job.
    static QString usageError(const QStringList &options)
    {
        QCommandLineParser parser;
        describeOptions(parser, false);
        if (!parser.parse(QStringList{QStringLiteral("Amuletta")} + options))
            return parser.errorText();
        QString error;
        jobFromOptions(parser, &error);
        return error;
    }

    // An IPv4 address of this machine that is not a loopback one.
    static QString outsideAddress()
    {
        QProcess hostname;
        hostname.start(QStringLiteral("hostname"), {QStringLiteral("-I")});
        if (!hostname.waitForFinished(5000))
            return {};
        for (const QString &address :
             QString::fromLatin1(hostname.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts))
            if (address.count(u'.') == 3 && !address.startsWith(QLatin1String("127.")))
                return address;
        return {};
    }

    QString bookFile() const { return m_data->filePath(QStringLiteral("Amuletta/book.sqlite")); }

    QString path(const QString &name) const { return m_data->filePath(name); }

    void writeCsv(const QString &fileName) const
    {
        QFile rows(fileName);
        QVERIFY(rows.open(QIODevice::WriteOnly));
        rows.write("name,date,partner,partner_date\n"
                   "Anna,12/5/1975,,\n"
                   "Ben,1/1/1980,Cara,2/2/1982\n"
                   "Dev,31/2/1990,,\n");
    }

    std::unique_ptr<QTemporaryDir> m_data;

private slots:
    void initTestCase()
    {
        // No print server: the paper is A4.
        qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
        // No keyring: a server book's password comes from the environment or
        // nowhere, and the keyring of whoever runs the tests is not asked.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    }

    // The user's data folder, with the client book, is new for each test.
    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid());
        qputenv("XDG_DATA_HOME", m_data->path().toUtf8());
        QCOMPARE(ClientBook::defaultFileName(), bookFile());
    }

    void cleanup() { m_data.reset(); }

    void oneAmuletIntoAPdfFile()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("anna.pdf"));
        QCOMPARE(run({"--pdf", pdf, "--name", "Anna", "--date", "12/5/1975"}), int(ExitDone));
        const PdfProbe probe(pdf);
        QCOMPARE(probe.pages(), 1);
        const QString text = probe.text().simplified();
        QVERIFY2(text.contains(QStringLiteral("Anna, Personal Yantra")), qPrintable(text));
        // Born 12/5/75: the square of date root 3.
        for (const char *box : {"75", "73", "14", "76", "13", "74"})
            QVERIFY2(text.contains(QLatin1String(box)), box);
    }

    // Each amulet that went out is kept in the client book as the window
    // keeps it, with where it went; refused rows are not, and --no-book
    // leaves the book alone.
    void keepsTheAmuletsInTheBook_data()
    {
        QTest::addColumn<QStringList>("options"); // {folder} is the test's folder
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("destinations"); // in the order of the names
        QTest::addColumn<bool>("composite");           // of the second
        QTest::newRow("one amulet into a PDF file")
            << QStringList{"--pdf", "{folder}/anna.pdf", "--name", "Anna", "--date", "12/5/1975"}
            << int(ExitDone) << QStringList{"{folder}/anna.pdf"} << false;
        QTest::newRow("a CSV file into one PDF file")
            << QStringList{"--batch", "{folder}/clients.csv", "--pdf", "{folder}/all.pdf"}
            << int(ExitRefused) << QStringList{"{folder}/all.pdf", "{folder}/all.pdf"} << true;
        QTest::newRow("a CSV file into a file per row")
            << QStringList{"--batch", "{folder}/clients.csv", "--pdf-dir", "{folder}/cards"}
            << int(ExitRefused)
            << QStringList{"{folder}/cards/Anna - Personal Yantra.pdf",
                           "{folder}/cards/Ben - Composite Yantra.pdf"}
            << true;
        QTest::newRow("one amulet, --no-book")
            << QStringList{"--no-book", "--pdf",  "{folder}/anna.pdf", "--name",
                           "Anna",      "--date", "12/5/1975"}
            << int(ExitDone) << QStringList() << false;
        QTest::newRow("a CSV file, --no-book")
            << QStringList{"--batch", "{folder}/clients.csv", "--pdf", "{folder}/all.pdf",
                           "--no-book"}
            << int(ExitRefused) << QStringList() << false;
    }

    void keepsTheAmuletsInTheBook()
    {
        QFETCH(QStringList, options);
        QFETCH(int, status);
        QFETCH(QStringList, destinations);
        QFETCH(bool, composite);
        const QString folder = path(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(folder));
        writeCsv(folder + QStringLiteral("/clients.csv"));
        options.replaceInStrings(QStringLiteral("{folder}"), folder);
        destinations.replaceInStrings(QStringLiteral("{folder}"), folder);
        const QDateTime started = QDateTime::currentDateTimeUtc().addMSecs(-1);
        QCOMPARE(run(options), status);

        if (destinations.isEmpty()) {
            QVERIFY(!QFileInfo::exists(path(QStringLiteral("Amuletta"))));
            return;
        }
        ClientBook book(bookFile());
        QList<BookEntry> kept = book.entries();
        std::sort(kept.begin(), kept.end(),
                  [](const BookEntry &a, const BookEntry &b) { return a.name < b.name; });
        QCOMPARE(kept.size(), destinations.size());
        const QList<CardRequest> asked = {
            {QStringLiteral("Anna"), QStringLiteral("12/5/1975"), {}, {}, {}, {}},
            {QStringLiteral("Ben"),
             QStringLiteral("1/1/1980"),
             QStringLiteral("Cara"),
             QStringLiteral("2/2/1982"),
             {},
             {}}};
        for (int i = 0; i < kept.size(); ++i) {
            BookEntry expected = makeCard(asked.at(i)).entry;
            QVERIFY(QFileInfo::exists(destinations.at(i)));
            expected.output = BookEntry::Output::Saved;
            expected.destination = destinations.at(i);
            expected.id = kept.at(i).id;
            expected.clientId = kept.at(i).clientId;
            QVERIFY(kept.at(i).madeAt >= started &&
                    kept.at(i).madeAt <= QDateTime::currentDateTimeUtc());
            expected.madeAt = kept.at(i).madeAt;
            QCOMPARE(kept.at(i).name, expected.name);
            QCOMPARE(kept.at(i).destination, expected.destination);
            QCOMPARE(kept.at(i).boxes, expected.boxes);
            QVERIFY(kept.at(i) == expected);
        }
        if (kept.size() > 1)
            QCOMPARE(kept.at(1).composite, composite);
        QCOMPARE(book.clientCount(), kept.size());
    }

    // A book that cannot be used is named on one line of standard error; the
    // PDF file is written all the same, the status is the job's, and the
    // file taken for the book keeps its bytes.
    void unusableBookCostsOneLine()
    {
        QVERIFY(QDir().mkpath(QFileInfo(bookFile()).absolutePath()));
        const QByteArray notABook = QByteArray("name,date\nAnna,12/5/75\n").repeated(100);
        {
            QFile file(bookFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(notABook);
        }
        const QString pdf = path(QStringLiteral("anna.pdf"));
        StandardErrorCaught caught;
        const int status = run({"--pdf", pdf, "--name", "Anna", "--date", "12/5/1975"});
        const QString message = caught.text();
        QCOMPARE(status, int(ExitDone));
        QCOMPARE(PdfProbe(pdf).pages(), 1);
        QCOMPARE(message.count(QLatin1Char('\n')), 1);
        QVERIFY2(message.contains(QDir::toNativeSeparators(bookFile())) &&
                     message.contains(QStringLiteral("is not an Amuletta client book")),
                 qPrintable(message));
        QFile file(bookFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), notABook);
    }

    // --backup writes the user's book into the file given, owner-only; a
    // file it cannot write is named, with the status of a failed file.
    void backsUpTheBook()
    {
        {
            BookEntry entry =
                makeCard({QStringLiteral("Anna"), QStringLiteral("12/5/1975"), {}, {}, {}, {}})
                    .entry;
            entry.madeAt = QDateTime::currentDateTimeUtc();
            ClientBook(bookFile()).add(entry);
        }
        const QString backup = path(QStringLiteral("book backup.sqlite"));
        QCOMPARE(run({"--backup", backup}), int(ExitDone));
        QCOMPARE(ClientBook(backup).count(), 1);
        QCOMPARE(int(QFileInfo(backup).permissions() & 0x7077),
                 int(QFile::ReadOwner | QFile::WriteOwner));

        const QString nowhere = path(QStringLiteral("missing/backup.sqlite"));
        StandardErrorCaught caught;
        const int status = run({"--backup", nowhere});
        const QString message = caught.text();
        QCOMPARE(status, int(ExitFailed));
        QVERIFY2(message.contains(QDir::toNativeSeparators(nowhere)), qPrintable(message));
        QCOMPARE(run({"--backup", backup, "--no-book"}), -1);
    }

    // --book names the book of one run: a file's takes the amulet and its
    // backup is written, and the user's own book is left alone.
    void bookOptionNamesAFileBook()
    {
        const QString other = path(QStringLiteral("practice/other book.sqlite"));
        QVERIFY(QDir().mkpath(QFileInfo(other).absolutePath()));
        QCOMPARE(run({"--book", other, "--pdf", path("anna.pdf"), "--name", "Anna", "--date",
                      "12/5/1975"}),
                 int(ExitDone));
        QCOMPARE(ClientBook(other).count(), 1);
        QCOMPARE(ClientBook(other).entries().constFirst().name, QStringLiteral("Anna"));
        QVERIFY(!QFileInfo::exists(bookFile()));

        const QString backup = path(QStringLiteral("backup.sqlite"));
        QCOMPARE(run({"--book", other, "--backup", backup}), int(ExitDone));
        QCOMPARE(ClientBook(backup).count(), 1);
        QVERIFY(!QFileInfo::exists(bookFile()));
    }

    // An address --book cannot use is a usage error that says why.
    void bookOptionRefusesWhatItCannotUse_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("says");
        const QStringList amulet = {"--pdf", "a.pdf", "--name", "Anna", "--date", "12/5/1975"};
        QTest::newRow("a password in the address")
            << (QStringList{"--book", "postgresql://desk:secret@books.example.org/clients"} +
                amulet)
            << QStringLiteral("password");
        QTest::newRow("no database")
            << (QStringList{"--book", "postgresql://desk@books.example.org"} + amulet)
            << QStringLiteral("no database");
        QTest::newRow("no user") << (QStringList{"--book", "postgresql://books.example.org/c"} +
                                     amulet)
                                 << QStringLiteral("no user");
        QTest::newRow("another kind of address")
            << (QStringList{"--book", "https://books.example.org/clients"} + amulet)
            << QStringLiteral("postgresql://");
        QTest::newRow("an empty name")
            << (QStringList{"--book", ""} + amulet) << QStringLiteral("no book");
        QTest::newRow("with --no-book")
            << (QStringList{"--book", "other.sqlite", "--no-book"} + amulet)
            << QStringLiteral("--no-book");
    }

    void bookOptionRefusesWhatItCannotUse()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, says);
        const QString error = usageError(options);
        QVERIFY2(error.contains(says), qPrintable(error));
        QVERIFY2(!error.contains(QStringLiteral("secret")), qPrintable(error));
        QCOMPARE(run(options), -1);
    }

    // A server book named by --book takes the amulet with the password of
    // AMULETTA_BOOK_PASSWORD; through the loopback it needs no TLS, through
    // an address other computers reach it refuses a server without TLS.
    // Without the password the login is refused. Each failure costs one line
    // that says why; the PDF file is out all the same.
    void bookOptionNamesAServerBook()
    {
        const QString outside = outsideAddress();
        QVERIFY2(!outside.isEmpty(), "this machine has no address but the loopback");
        PostgresServer server({outside + QStringLiteral(",127.0.0.1")});
        QVERIFY2(server.start(), qPrintable(server.error()));
        const auto at = [&](const QString &host) {
            return BookLocation::server(
                {host, server.port(), QStringLiteral("book"), QStringLiteral("desk")});
        };
        const auto keep = [&](const BookLocation &book, QString *message) {
            StandardErrorCaught caught;
            const QString pdf = path(QStringLiteral("anna.pdf"));
            QFile::remove(pdf);
            const int status = run(
                {"--book", book.toString(), "--pdf", pdf, "--name", "Anna", "--date", "12/5/1975"});
            *message = caught.text();
            QCOMPARE(PdfProbe(pdf).pages(), 1);
            QCOMPARE(status, int(ExitDone));
        };
        const auto keptOnServer = [&] {
            ClientBook book(server.location(QStringLiteral("book"), QStringLiteral("desk")),
                            PostgresServer::deskPassword());
            return book.count();
        };

        qputenv(BookPassword::EnvironmentVariable, PostgresServer::deskPassword().toUtf8());
        QString message;
        keep(at(outside), &message);
        QCOMPARE(message.count(u'\n'), 1);
        QVERIFY2(message.contains(QStringLiteral("SSL")), qPrintable(message));
        QVERIFY2(!message.contains(PostgresServer::deskPassword()), qPrintable(message));
        QCOMPARE(keptOnServer(), 0);

        keep(at(QStringLiteral("127.0.0.1")), &message);
        QVERIFY2(message.isEmpty(), qPrintable(message));
        QCOMPARE(keptOnServer(), 1);
        keep(server.location(QStringLiteral("book"), QStringLiteral("desk")), &message);
        QVERIFY2(message.isEmpty(), qPrintable(message));
        QCOMPARE(keptOnServer(), 2);

        qunsetenv(BookPassword::EnvironmentVariable);
        keep(at(QStringLiteral("127.0.0.1")), &message);
        QCOMPARE(message.count(u'\n'), 1);
        QVERIFY2(message.contains(QStringLiteral("desk")), qPrintable(message));
        QCOMPARE(keptOnServer(), 2);
        QVERIFY(!QFileInfo::exists(bookFile()));
    }

    void csvRowsIntoOneFileEach()
    {
        QTemporaryDir folder;
        const QString csv = folder.filePath(QStringLiteral("clients.csv"));
        QFile rows(csv);
        QVERIFY(rows.open(QIODevice::WriteOnly));
        rows.write("name,date,partner,partner_date\n"
                   "Anna,12/5/1975,,\n"
                   "Ben,1/1/1980,Cara,2/2/1982\n"
                   "Dev,31/2/1990,,\n");
        rows.close();
        const QString out = folder.filePath(QStringLiteral("cards"));
        QVERIFY(QDir().mkpath(out));
        // The third row's date does not exist: the two others are made.
        QCOMPARE(run({"--batch", csv, "--pdf-dir", out}), int(ExitRefused));
        const QStringList made = QDir(out).entryList(QDir::Files, QDir::Name);
        QCOMPARE(made, QStringList({QStringLiteral("Anna - Personal Yantra.pdf"),
                                    QStringLiteral("Ben - Composite Yantra.pdf")}));
        const QString composite = PdfProbe(QDir(out).filePath(made.at(1))).text().simplified();
        QVERIFY2(composite.contains(QStringLiteral("Ben + Cara")), qPrintable(composite));
    }
};

QTEST_MAIN(JobsWithoutWindowsTest)
#include "JobsWithoutWindowsTest.moc"
