#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "CommandLine.h"
#include "PdfProbe.h"

// The command line's jobs run in a program that has no window class linked
// in at all: one amulet into a PDF file, and a CSV file into one file per row.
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

private slots:
    void initTestCase()
    {
        // No print server: the paper is A4.
        qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    }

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
