#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "PdfPrintTarget.h"
#include "PdfProbe.h"
#include "PrinterError.h"
#include "ProgramTest.h"
#include "ProgramWindows.h"

namespace {

void calculateFor(const QString &name)
{
    Form1->Edit4->setText(name);
    Form1->Edit1->setText(QStringLiteral("12"));
    Form1->Edit2->setText(QStringLiteral("5"));
    Form1->Edit3->setText(QStringLiteral("75"));
    Form1->Button1Click();
}

// The paper of the PDF file as pdfinfo gives it, in points.
QSizeF pageSizePt(const QString &file)
{
    const QString info = QString::fromUtf8(PdfProbe::run(QStringLiteral("pdfinfo"), {file}));
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble())
                            : QSizeF();
}

} // namespace

// Save as PDF writes the page Print would send into a file the user picks,
// with no printer involved. The save dialog is answered by the test.
class SaveAsPdfTest : public ProgramTest {
    Q_OBJECT

private slots:
    // A home of the test's own, with a documents folder in it.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(m_home.isValid());
        QVERIFY(QDir(m_home.path()).mkdir(QStringLiteral("Documents")));
        qputenv("HOME", m_home.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
    }

    void init()
    {
        m_proposed.clear();
        m_answer.clear();
        openWindows([this] {
            Form1->setSaveDialog([this](const QString &proposed) {
                m_proposed << proposed;
                return m_answer;
            });
        });
    }

    void cleanup() { closeWindows(); }

    // Between Clients and Exit, with Ctrl+S; nothing else in the menu moves.
    void commandSitsAboveExit()
    {
        QStringList items;
        for (const QAction *action : Form1->Options1->actions())
            items << action->text();
        QCOMPARE(items, (QStringList{"&Personal Yantra", "&Composite Yantra", "C&lients...",
                                     "&Save as PDF...", "&Exit"}));
        QCOMPARE(Form1->SaveAsPdf1->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    }

    void savesThePrintedPage()
    {
        calculateFor(QStringLiteral("Anna"));
        const QStringList onScreen = boxTexts();
        m_answer = m_folder.filePath(QStringLiteral("amulet.pdf"));
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));

        QTest::keyClick(Form1, Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(boxes().take(), QStringList());
        QCOMPARE(m_proposed, QStringList{m_home.filePath(
                                 QStringLiteral("Documents/Anna - Personal Yantra.pdf"))});
        const PdfProbe pdf(m_answer);
        QCOMPARE(pdf.pages(), 1);
        const QString text = pdf.text();
        QVERIFY2(text.contains(QStringLiteral("Anna, Personal Yantra")), qPrintable(text));
        const QStringList words = text.split(QLatin1Char(' '));
        for (const QString &number : onScreen)
            QVERIFY2(words.contains(number), qPrintable(number + QStringLiteral(" in ") + text));
        QCOMPARE(Form3->Label1->text(), QStringLiteral("Anna, Personal Yantra"));
        QVERIFY(!Form5->isVisible());

        // The default printer's paper, or A4 without one.
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        const QPageSize paper = printer.isNull() || !printer.defaultPageSize().isValid()
                                    ? QPageSize(QPageSize::A4)
                                    : printer.defaultPageSize();
        const QSizeF size = pageSizePt(m_answer);
        QVERIFY2(qAbs(size.width() - paper.sizePoints().width()) < 1 &&
                     qAbs(size.height() - paper.sizePoints().height()) < 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        // Nothing but the file itself is left in the folder.
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files), QStringList{"amulet.pdf"});
    }

    // A name typed without the suffix still gets a file that opens as a PDF.
    void typedNameGetsPdfSuffix()
    {
        QTemporaryDir folder;
        calculateFor(QStringLiteral("Anna"));
        m_answer = folder.filePath(QStringLiteral("amulet"));

        Form1->SaveAsPdf1->trigger();

        QCOMPARE(boxes().take(), QStringList());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"amulet.pdf"});
        QCOMPARE(PdfProbe(folder.filePath(QStringLiteral("amulet.pdf"))).pages(), 1);
    }

    // A page whose drawing fails half-way leaves neither the file nor its
    // temporary twin, and an earlier file of that name as it was.
    void failedDrawingLeavesNoFile()
    {
        QTemporaryDir folder;
        const QString kept = folder.filePath(QStringLiteral("kept.pdf"));
        QFile earlier(kept);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
        earlier.close();
        const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
        for (const QString &file : {folder.filePath(QStringLiteral("new.pdf")), kept}) {
            PdfPrintTarget target(file, a4);
            bool thrown = false;
            try {
                target.printPage([](QPainter &painter, qreal, qreal) {
                    painter.drawText(10, 10, QStringLiteral("half a page"));
                    throw PrinterError("the drawing failed");
                });
            } catch (const PrinterError &) {
                thrown = true;
            }
            QVERIFY(thrown);
        }
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"kept.pdf"});
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
    }

    void asksForCalculateFirst_data()
    {
        QTest::addColumn<bool>("calculate");
        QTest::newRow("no square yet") << false;
        QTest::newRow("name changed since Calculate") << true;
    }

    void asksForCalculateFirst()
    {
        QFETCH(bool, calculate);
        if (calculate) {
            calculateFor(QStringLiteral("Ann"));
            Form1->Edit4->setText(QStringLiteral("Zoe"));
        }
        m_answer = m_folder.filePath(QStringLiteral("never.pdf"));
        Form1->SaveAsPdf1->trigger();
        QCOMPARE(boxes().take(),
                 QStringList{"MessageBox: Please enter all information, and press Calculate"});
        QCOMPARE(m_proposed, QStringList());
        QVERIFY(!QFile::exists(m_answer));
    }

    void cancelledDialogWritesNothing()
    {
        calculateFor(QStringLiteral("Anna"));
        const QStringList before =
            QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        Form1->SaveAsPdf1->trigger();
        QCOMPARE(m_proposed.size(), 1);
        QCOMPARE(boxes().take(), QStringList());
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    // These fail for root as well: a path through a regular file, and a
    // folder where the file should be.
    void unwritableFileGivesErrorBox_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder is a regular file") << "plain.txt/amulet.pdf"
                                                  << "Not a directory";
        QTest::newRow("file name is a folder") << "folder.pdf"
                                               << "directory";
    }

    void unwritableFileGivesErrorBox()
    {
        QFETCH(QString, relativePath);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile plain(folder.filePath(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.pdf")));
        const QStringList before =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        calculateFor(QStringLiteral("Anna"));
        m_answer = folder.filePath(relativePath);

        Form1->SaveAsPdf1->trigger();

        const QStringList seen = boxes().take();
        QCOMPARE(seen.size(), 1);
        QVERIFY2(seen.first().startsWith(QStringLiteral("ErrorBox: ")) &&
                     seen.first().contains(m_answer) && seen.first().contains(reason),
                 qPrintable(seen.first()));
        QCOMPARE(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            before);
        QVERIFY(QDir(folder.filePath(QStringLiteral("folder.pdf"))).isEmpty());
        QCOMPARE(QFileInfo(plain).size(), 0);
        QVERIFY(!Form3->isPrinting());
    }

private:
    QTemporaryDir m_folder;
    QTemporaryDir m_home;
    QStringList m_proposed;
    QString m_answer;
};

QTEST_MAIN(SaveAsPdfTest)
#include "SaveAsPdfTest.moc"
