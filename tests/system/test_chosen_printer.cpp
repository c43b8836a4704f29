// A chosen printer through a real CUPS server: the private one
// test_print_cups.sh starts (scripts/cups-test-server.sh), with its cups-pdf
// queue. What the server was handed is read back from its own spool folder
// (it keeps every job's document) and from the queue's PDF files; what the
// job asked for from the server, with ipptool.

#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPageSize>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "CalibrationDialog.h"
#include "ChosenPrinter.h"
#include "CornerMarks.h"
#include "DefaultPrinter.h"
#include "PrinterError.h"
#include "ProgramSettings.h"

namespace {

const QString Queue = qEnvironmentVariable("AMULETTA_CUPS_QUEUE");

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qWarning("%s %s failed: %s", qPrintable(program), qPrintable(arguments.join(u' ')),
                 process.readAllStandardError().constData());
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QDir spoolFolder()
{
    return QDir(qEnvironmentVariable("AMULETTA_CUPS_DIR") + QStringLiteral("/spool"));
}

QStringList jobDocuments()
{
    return spoolFolder().entryList({QStringLiteral("d*-001")}, QDir::Files, QDir::Name);
}

struct Job {
    int id = 0;
    // The document as the server was handed it.
    QString spooled;
};

// The one job that came after `before`.
Job newJob(const QStringList &before)
{
    const QStringList now = jobDocuments();
    Job job;
    for (const QString &document : now) {
        if (!before.contains(document)) {
            if (job.id != 0)
                return {};
            job.id = document.mid(1, document.indexOf(u'-') - 1).toInt();
            job.spooled = spoolFolder().filePath(document);
        }
    }
    return job;
}

// The job's attributes as the server keeps them, "name (type) = value" a line.
QString jobAttributes(int id)
{
    // The socket's path as the host, percent-encoded (one arg() call: the
    // encoding's "%2F" must not be taken for a place marker).
    const QString uri =
        QStringLiteral("ipp://%1/jobs/%2")
            .arg(QString::fromLatin1(QUrl::toPercentEncoding(qEnvironmentVariable("CUPS_SERVER"))),
                 QString::number(id));
    return run(QStringLiteral("ipptool"),
               {QStringLiteral("-tv"), uri, QStringLiteral("get-job-attributes.test")});
}

QString attribute(const QString &attributes, const QString &name)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^\\s*%1 \\([^)]*\\) = (.*)$").arg(name),
                           QRegularExpression::MultilineOption)
            .match(attributes);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

// Waits until the server has done every job; false after the timeout.
bool allJobsDone(int timeoutMs = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (run(QStringLiteral("lpstat"),
                {QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o")})
                .trimmed()
                .isEmpty())
            return true;
        QTest::qWait(200);
    }
    return false;
}

QString queueOutput(int id)
{
    const QDir folder(qEnvironmentVariable("AMULETTA_CUPS_PDF_DIR"));
    const QStringList files =
        folder.entryList({QStringLiteral("job_%1-*.pdf").arg(id)}, QDir::Files);
    return files.size() == 1 ? folder.filePath(files.first()) : QString();
}

// Where the corner of the L mark nearest each paper corner lies, in
// millimetres from the paper's edges: the dark pixels within 18 mm of that
// corner reach no nearer.
std::array<QPointF, 4> lMarkCorners(const QString &pdf, int page)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftocairo"),
        {QStringLiteral("-png"), QStringLiteral("-gray"), QStringLiteral("-singlefile"),
         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
         QStringLiteral("-r"), QString::number(CornerMarks::RenderDpi), pdf, prefix});
    const QImage image =
        QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
    std::array<QPointF, 4> result;
    result.fill(QPointF(-1, -1));
    if (image.isNull())
        return result;
    const int reach = 18 * CornerMarks::RenderDpi / 25.4;
    for (int corner = 0; corner < 4; ++corner) {
        const bool right = corner % 2 == 1;
        const bool bottom = corner >= 2;
        int nearestX = reach, nearestY = reach;
        for (int dy = 0; dy < reach; ++dy) {
            const int y = bottom ? image.height() - 1 - dy : dy;
            const uchar *line = image.constScanLine(y);
            for (int dx = 0; dx < reach; ++dx) {
                const int x = right ? image.width() - 1 - dx : dx;
                if (line[x] < 128) {
                    nearestX = std::min(nearestX, dx);
                    nearestY = std::min(nearestY, dy);
                }
            }
        }
        result[corner] = QPointF(nearestX, nearestY) * 25.4 / CornerMarks::RenderDpi;
    }
    return result;
}

} // namespace

Q_DECLARE_METATYPE(PrinterCalibration)

class ChosenPrinterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!Queue.isEmpty(), "run through test_print_cups.sh");
        QVERIFY(m_home.isValid());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
    }

    // The printer's kept calibration moves and scales what it is sent, the
    // backs by the back offset: the squares land in the spooled document and
    // in the queue's output where the correction puts them, within 0.5 mm,
    // at all four corners. The default printer is corrected the same way.
    void keptCalibrationCorrectsThePrint_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<PrinterCalibration>("calibration");
        QTest::newRow("chosen printer, offsets")
            << true << PrinterCalibration{1.8, -1.3, 100, 100, -1.1, 2.4};
        QTest::newRow("chosen printer, offsets and scales")
            << true << PrinterCalibration{-1.5, 2.0, 98.5, 101.5, 0.7, -0.9};
        QTest::newRow("default printer, offsets and scales")
            << false << PrinterCalibration{1.2, 1.6, 101, 99, -2.0, -0.6};
    }

    void keptCalibrationCorrectsThePrint()
    {
        QFETCH(bool, chosen);
        QFETCH(PrinterCalibration, calibration);
        ProgramSettings().setCalibration(Queue, calibration);
        // Another printer's calibration is not this one's.
        ProgramSettings().setCalibration(Queue + QStringLiteral("-other"),
                                         PrinterCalibration{5, 5, 90, 90, 5, 5});

        const QPageSize paper(QPageSize::A4);
        const QSizeF paperMm = paper.size(QPageSize::Millimeter);
        const QStringList before = jobDocuments();
        std::unique_ptr<PrintTarget> target;
        if (chosen)
            target = std::make_unique<ChosenPrinter>(Queue, 1);
        else
            target = std::make_unique<DefaultPrinter>();
        target->setJobPage(QPageLayout(paper, QPageLayout::Portrait, QMarginsF()));
        target->setAlternateBacks(true);
        target->setDocumentTitle(QStringLiteral("corner squares"));
        int pages = 0;
        target->printPages([&](QPainter &painter, qreal scaleX, qreal) {
            CornerMarks::draw(painter, scaleX, paperMm, QPointF());
            return ++pages < 2;
        });
        QCOMPARE(target->destinationName(), Queue);

        const Job job = newJob(before);
        QVERIFY2(job.id > 0, "one new job in the server's spool folder");
        QVERIFY(allJobsDone());
        const QString output = queueOutput(job.id);
        QVERIFY2(!output.isEmpty(), "the queue wrote the job's PDF file");
        const CornerMarks::Squares intended = CornerMarks::intended(paperMm);
        for (const QString &file : {job.spooled, output}) {
            for (int page = 1; page <= 2; ++page) {
                const bool back = page == 2;
                const qreal miss =
                    CornerMarks::largestMiss(CornerMarks::found(file, page),
                                             CornerMarks::corrected(intended, calibration, back));
                QVERIFY2(miss <= 0.5, qPrintable(QStringLiteral("%1, page %2: %3 mm off")
                                                     .arg(QFileInfo(file).fileName())
                                                     .arg(page)
                                                     .arg(miss)));
            }
        }
    }

    // What the job asks of the printer reaches the server with it.
    void copiesAndDuplexReachTheServer_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("backs");
        QTest::addColumn<QString>("sides");
        QTest::newRow("three copies, backs") << 3 << true << QStringLiteral("two-sided-long-edge");
        QTest::newRow("one copy, no backs") << 1 << false << QStringLiteral("one-sided");
        QTest::newRow("two copies, no backs") << 2 << false << QStringLiteral("one-sided");
    }

    void copiesAndDuplexReachTheServer()
    {
        QFETCH(int, copies);
        QFETCH(bool, backs);
        QFETCH(QString, sides);
        const QStringList before = jobDocuments();
        ChosenPrinter printer(Queue, copies);
        printer.setAlternateBacks(backs);
        printer.setDocumentTitle(QStringLiteral("duplex"));
        int pages = 0;
        printer.printPages([&](QPainter &painter, qreal scaleX, qreal) {
            CornerMarks::draw(painter, scaleX, QSizeF(210, 297), QPointF());
            return ++pages < 2;
        });

        const Job job = newJob(before);
        QVERIFY(job.id > 0);
        const QString attributes = jobAttributes(job.id);
        QVERIFY2(attributes.contains(QStringLiteral("job-id")), qPrintable(attributes));
        // A job that does not ask keeps the printer's default: one copy, one side.
        const QString askedCopies = attribute(attributes, QStringLiteral("copies"));
        QCOMPARE(askedCopies.isEmpty() ? QStringLiteral("1") : askedCopies,
                 QString::number(copies));
        const QString askedSides = attribute(attributes, QStringLiteral("sides"));
        QCOMPARE(askedSides.isEmpty() ? QStringLiteral("one-sided") : askedSides, sides);
        QVERIFY(allJobsDone());
    }

    void unknownPrinterIsNamedAndNothingIsSent()
    {
        const QStringList before = jobDocuments();
        ChosenPrinter printer(QStringLiteral("NoSuchQueue"), 1);
        bool drawn = false;
        try {
            printer.printPage([&](QPainter &, qreal, qreal) { drawn = true; });
            QFAIL("printed to a printer the server does not have");
        } catch (const PrinterError &error) {
            QVERIFY2(QString::fromStdString(error.what()).contains(QStringLiteral("NoSuchQueue")),
                     error.what());
        }
        QVERIFY(!drawn);
        QCOMPARE(jobDocuments(), before);
    }

    // "Print calibration sheet" prints the front and the back as one
    // two-sided job, uncorrected although the printer has a calibration: the
    // marks' corners lie 10 mm in from the paper's edges on both pages. Save
    // keeps what was typed for that printer alone.
    void calibrationDialogPrintsTheSheetAndKeepsWhatWasTyped()
    {
        const PrinterCalibration kept{2.5, -1.5, 99, 101, 0.5, 0.5};
        ProgramSettings().setCalibration(Queue, kept);
        const PrinterCalibration other{-3, 3, 102, 98, 1, -1};
        const QString otherPrinter = Queue + QStringLiteral("/instance");
        ProgramSettings().setCalibration(otherPrinter, other);

        CalibrationDialog dialog(nullptr, Queue);
        QCOMPARE(dialog.calibration().offsetXMm, kept.offsetXMm);
        QCOMPARE(dialog.calibration().scaleYPercent, kept.scaleYPercent);
        const QStringList before = jobDocuments();
        dialog.printSheetButton()->click();

        const Job job = newJob(before);
        QVERIFY2(job.id > 0, "the sheet went out as one job");
        QCOMPARE(attribute(jobAttributes(job.id), QStringLiteral("sides")),
                 QStringLiteral("two-sided-long-edge"));
        for (int page = 1; page <= 2; ++page) {
            for (const QPointF &corner : lMarkCorners(job.spooled, page)) {
                // The line is 0.2 mm wide, centred on the mark.
                QVERIFY2(qAbs(corner.x() - 9.9) <= 0.15 && qAbs(corner.y() - 9.9) <= 0.15,
                         qPrintable(QStringLiteral("page %1: mark at %2, %3 mm")
                                        .arg(page)
                                        .arg(corner.x())
                                        .arg(corner.y())));
            }
        }
        QVERIFY(allJobsDone());

        PrinterCalibration typed{0.6, -0.4, 100.3, 99.7, -0.2, 1.1};
        dialog.setCalibration(typed);
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const PrinterCalibration saved = ProgramSettings().calibration(Queue);
        QCOMPARE(saved.offsetXMm, typed.offsetXMm);
        QCOMPARE(saved.offsetYMm, typed.offsetYMm);
        QCOMPARE(saved.scaleXPercent, typed.scaleXPercent);
        QCOMPARE(saved.scaleYPercent, typed.scaleYPercent);
        QCOMPARE(saved.backOffsetXMm, typed.backOffsetXMm);
        QCOMPARE(saved.backOffsetYMm, typed.backOffsetYMm);
        QCOMPARE(ProgramSettings().calibration(otherPrinter).offsetXMm, other.offsetXMm);
    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(ChosenPrinterTest)
#include "test_chosen_printer.moc"
