/*
 * Runs Save as PDF from the main window and checks the files it leaves and the boxes it shows,
 * reading pages back with PdfProbe and pdfinfo. init() opens the windows for every test row and
 * puts a function in place of the save dialog: it notes the proposed path in m_proposed and hands
 * back the next of m_answers, or m_answer once that list is empty. A test therefore sets its
 * answer before it triggers the command, and an empty answer stands for a cancelled dialog. A
 * square has to be calculated first, or the command refuses. failedDrawingLeavesNoFile() works on
 * PdfPrintTarget directly, without the command.
 */
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "FileSizeLimited.h"
#include "PdfPrintTarget.h"
#include "PdfProbe.h"
#include "PrinterError.h"
#include "ProgramSettings.h"
#include "ProgramTest.h"
#include "ProgramWindows.h"

namespace {

// The numbers are the same for every caller, so the tests differ only in the name. Button1Click()
// is what makes the square; text set in the boxes after it counts as a change since Calculate.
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
    // A line such as "Page size: 595.276 x 841.89 pts (A4)" gives 595.276 by 841.89. Without a
    // match the result is QSizeF(), which is -1 by -1, so a comparison with a real paper size
    // fails instead of passing by chance.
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
        // Set before init() opens the first windows, so that the proposed paths lie in this home's
        // Documents folder. XDG_CONFIG_HOME goes too, because it would take precedence over the
        // .config folder below HOME.
        qputenv("HOME", m_home.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
    }

    void init()
    {
        // Answers left from the test before would otherwise be given to this one's dialog.
        m_proposed.clear();
        m_answer.clear();
        m_answers.clear();
        // The dialog function is set anew each time, because cleanup() closes the windows after
        // every test row. An entry in m_answers is used up by one dialog; m_answer stays and is
        // given again however often the dialog comes back.
        openWindows([this] {
            Form1->setSaveDialog([this](const QString &proposed) {
                m_proposed << proposed;
                return m_answers.isEmpty() ? m_answer : m_answers.takeFirst();
            });
        });
    }

    void cleanup() { closeWindows(); }

    // Between Clients and Export picture, with Ctrl+S; nothing else in the
    // menu moves (Cards from a list comes after Export picture).
    void commandSitsAboveExit()
    {
        QStringList items;
        // The texts are compared with their "&", so the test also holds the letter that picks each
        // command from the keyboard.
        for (const QAction *action : Form1->Options1->actions())
            items << action->text();
        QCOMPARE(items, (QStringList{"&Personal Yantra", "&Composite Yantra", "C&lients...",
                                     "&Save as PDF...", "E&xport picture...",
                                     "Cards from a lis&t...", "P&references...", "&Exit"}));
        QCOMPARE(Form1->SaveAsPdf1->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    }

    // The full path from the shortcut to the finished file: the proposed name, the one page at its
    // actual size, the numbers and caption, the document's properties and the paper.
    void savesThePrintedPage()
    {
        calculateFor(QStringLiteral("Anna"));
        // Read before saving, so that the page is compared with the square as the user saw it.
        const QStringList onScreen = boxTexts();
        m_answer = m_folder.filePath(QStringLiteral("amulet.pdf"));
        Form1->activateWindow();
        // A shortcut works only in the active window; without this wait the key press could come
        // too early and no dialog would open.
        QVERIFY(QTest::qWaitForWindowActive(Form1));

        QTest::keyClick(Form1, Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(boxes().take(), QStringList());
        QCOMPARE(m_proposed, QStringList{m_home.filePath(
                                 QStringLiteral("Documents/Anna - Personal Yantra.pdf"))});
        const PdfProbe pdf(m_answer);
        QCOMPARE(pdf.pages(), 1);
        // The probe describes what it finds wrong in words, so an empty text means the size is
        // right and any other becomes the failure message.
        const QString faults = pdf.actualSizeFaults();
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        const QString text = pdf.text();
        QVERIFY2(text.contains(QStringLiteral("Anna, Personal Yantra")), qPrintable(text));
        // Whole words are compared: a search in the plain text would find "5" inside "75" and miss
        // a box that was left empty.
        const QStringList words = text.split(QLatin1Char(' '));
        for (const QString &number : onScreen)
            QVERIFY2(words.contains(number), qPrintable(number + QStringLiteral(" in ") + text));
        QVERIFY(Form3->Label1->text().contains(QStringLiteral("Anna")));
        // pdfinfo pads its values with blanks, hence " +" in the patterns. The line break at the
        // end of each makes the whole value count, so "Amuletta 2.0.1" would not pass.
        const QString info =
            QString::fromUtf8(PdfProbe::run(QStringLiteral("pdfinfo"), {m_answer}));
        QVERIFY2(
            info.contains(QRegularExpression(QStringLiteral("Title: +Anna - Personal Yantra\n"))) &&
                info.contains(QRegularExpression(QStringLiteral("Creator: +Amuletta 2.0\n"))),
            qPrintable(info));
        QVERIFY(!Form5->isVisible());

        // The default printer's paper, or A4 without one.
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        // A printer that gives no valid default size is treated like no printer at all, so the
        // test holds on a machine without one.
        const QPageSize paper = printer.isNull() || !printer.defaultPageSize().isValid()
                                    ? QPageSize(QPageSize::A4)
                                    : printer.defaultPageSize();
        const QSizeF size = pageSizePt(m_answer);
        // Less than one point of difference is allowed because sizePoints() is in whole points: A4
        // is 595 x 842 there, while 210 x 297 mm is about 595.28 x 841.89.
        QVERIFY2(qAbs(size.width() - paper.sizePoints().width()) < 1 &&
                     qAbs(size.height() - paper.sizePoints().height()) < 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        // Nothing but the file itself is left in the folder.
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files), QStringList{"amulet.pdf"});
    }

    // Only ".pdf" at the very end counts as the suffix, in small letters or capitals. Text after
    // another full stop is part of the name, so "J. Smith" becomes "J. Smith.pdf" and "amulet.txt"
    // becomes "amulet.txt.pdf".
    void typedNameGetsPdfSuffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no suffix") << "amulet"
                                   << "amulet.pdf";
        QTest::newRow("full stops and the suffix") << "J. Smith - Personal Yantra.pdf"
                                                   << "J. Smith - Personal Yantra.pdf";
        QTest::newRow("full stop and no suffix") << "J. Smith"
                                                 << "J. Smith.pdf";
        QTest::newRow("suffix in capitals") << "amulet.PDF"
                                            << "amulet.PDF";
        QTest::newRow("another suffix") << "amulet.txt"
                                        << "amulet.txt.pdf";
    }

    // A name typed without the suffix still gets a file that opens as a PDF;
    // one that has it keeps its name.
    void typedNameGetsPdfSuffix()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        // A folder for each row, so the listing below shows that row's file alone.
        QTemporaryDir folder;
        calculateFor(QStringLiteral("Anna"));
        m_answer = folder.filePath(typed);

        Form1->SaveAsPdf1->trigger();

        QCOMPARE(boxes().take(), QStringList());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{saved});
        QCOMPARE(PdfProbe(folder.filePath(saved)).pages(), 1);
    }

    // The proposal and the page leave out blanks typed around the name; the
    // name box keeps them.
    // With the setting on, Print and Save as PDF put the practitioner's name
    // and contact line under the card; off (as it starts), the page is as
    // it always was.
    void footerUnderTheCardWhenAsked_data()
    {
        // Print runs only with the footer on; the two Save as PDF rows cover both states of the
        // setting.
        QTest::addColumn<bool>("print");
        QTest::addColumn<bool>("footer");
        QTest::newRow("Save as PDF, footer off") << false << false;
        QTest::newRow("Save as PDF, footer on") << false << true;
        QTest::newRow("Print, footer on") << true << true;
    }

    void footerUnderTheCardWhenAsked()
    {
        QFETCH(bool, print);
        QFETCH(bool, footer);
        // Qt keeps the settings file it found first: put back what this test
        // changes.
        const QString pdfFolder = ProgramSettings().pdfFolder();
        // The guard also runs when a failed check leaves the function early. Without it the footer
        // would stay on and the next row would fail at its first check, which expects the setting
        // to be off.
        const auto putBack = qScopeGuard([&] {
            ProgramSettings settings;
            settings.setPdfFolder(pdfFolder);
            settings.setPractitioner({});
            settings.setPractitionerFooter(false);
        });
        {
            ProgramSettings settings;
            QVERIFY(!settings.practitionerFooter());
            settings.setPractitioner(
                {QStringLiteral("Ravi Sharma"), QStringLiteral("Varanasi 0542-1234567"), {}, {}});
            settings.setPractitionerFooter(footer);
        }
        calculateFor(QStringLiteral("Anna"));
        m_answer = m_folder.filePath(QStringLiteral("footer.pdf"));
        // The rows share one file name. Removing the file keeps a page from the row before from
        // being read as this row's result.
        QFile::remove(m_answer);

        if (print) {
            // Print gets a PDF file as its target instead of a printer, so both branches leave
            // their page in m_answer and the checks below serve for both.
            Form3->setPrintTarget(std::make_unique<PdfPrintTarget>(
                m_answer, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter)));
            Form1->Button3->click();
        } else {
            Form1->SaveAsPdf1->trigger();
        }

        QCOMPARE(boxes().take(), QStringList());
        // "Yantra" ends the card's caption, and the bottom edge of the last such word marks the
        // end of the card. Positions grow down the page, so a word whose top is greater lies under
        // the card. If the caption is not found the value stays 0 and the check after the loop
        // fails, where otherwise the card's own words would count as footer.
        qreal cardBottom = 0;
        QStringList under;
        const std::vector<PdfProbe::Word> words = PdfProbe(m_answer).words();
        for (const PdfProbe::Word &word : words) {
            if (word.text == QStringLiteral("Yantra"))
                cardBottom = word.mm.bottom();
        }
        QVERIFY(cardBottom > 0);
        for (const PdfProbe::Word &word : words) {
            if (word.mm.top() > cardBottom)
                under << word.text;
        }
        const QStringList footerWords{"Ravi", "Sharma", "Varanasi", "0542-1234567"};
        // The words must come in this order with nothing between or after them; with the setting
        // off, no word at all may stand under the card.
        QCOMPARE(under, footer ? footerWords : QStringList());
        const QString faults = PdfProbe(m_answer).actualSizeFaults();
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    void strayBlanksAreLeftOut()
    {
        calculateFor(QStringLiteral("   Ann    "));
        m_answer = m_folder.filePath(QStringLiteral("blanks.pdf"));

        Form1->SaveAsPdf1->trigger();

        QCOMPARE(boxes().take(), QStringList());
        QCOMPARE(m_proposed, QStringList{m_home.filePath(
                                 QStringLiteral("Documents/Ann - Personal Yantra.pdf"))});
        // The comma has to follow the name directly, so blanks kept behind "Ann" would fail here.
        // Blanks in front would not, but the exact comparison of the proposed path above catches
        // both.
        const QString text = PdfProbe(m_answer).text();
        QVERIFY2(text.contains(QStringLiteral("Ann, Personal Yantra")), qPrintable(text));
        QCOMPARE(Form1->Edit4->text(), QStringLiteral("   Ann    "));
    }

    // A page whose drawing fails half-way leaves neither the file nor its
    // temporary twin, and an earlier file of that name as it was.
    void failedDrawingLeavesNoFile()
    {
        QTemporaryDir folder;
        const QString kept = folder.filePath(QStringLiteral("kept.pdf"));
        // The bytes need not be a PDF: they only have to be recognised again at the end.
        QFile earlier(kept);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
        earlier.close();
        const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
        // The same failure is tried on a path where nothing exists and on one with an earlier
        // file, since the second must neither be emptied nor replaced.
        for (const QString &file : {folder.filePath(QStringLiteral("new.pdf")), kept}) {
            PdfPrintTarget target(file, a4);
            bool thrown = false;
            try {
                // Something is drawn before the exception, so the page has been started when the
                // drawing breaks off.
                target.printPage([](QPainter &painter, qreal, qreal) {
                    painter.drawText(10, 10, QStringLiteral("half a page"));
                    throw PrinterError("the drawing failed");
                });
            } catch (const PrinterError &) {
                thrown = true;
            }
            // printPage() has to let the PrinterError through to its caller. If it swallowed the
            // error, the program could not tell the user that no file was written.
            QVERIFY(thrown);
        }
        // Hidden files are listed as well, so a temporary file whose name starts with a full stop
        // would show up here.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"kept.pdf"});
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
    }

    // ".pdf" alone would save a hidden file with no name: the dialog comes
    // back until a name is typed or it is cancelled.
    void refusesNameWithoutBody()
    {
        QTemporaryDir folder;
        calculateFor(QStringLiteral("Anna"));
        // One answer in small letters and one in capitals. When both are used up, the dialog gets
        // m_answer, which init() left empty, and that cancels it.
        m_answers = {folder.filePath(QStringLiteral(".pdf")),
                     folder.filePath(QStringLiteral(".PDF"))};

        Form1->SaveAsPdf1->trigger();

        QCOMPARE(boxes().take(), QStringList(2, "MessageBox: Please type a name for the file"));
        // Two refused names and the cancelled dialog make three, each opened with a proposal.
        QCOMPARE(m_proposed.size(), 3);
        QCOMPARE(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }

    void fileTooLargeForTheDisk_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("no file before") << false;
        QTest::newRow("over an existing file") << true;
    }

    // The page is larger than the limit: the box gives the system's reason,
    // an older file keeps its bytes and no temporary file is left.
    void fileTooLargeForTheDisk()
    {
        QFETCH(bool, existing);
        QTemporaryDir folder;
        m_answer = folder.filePath(QStringLiteral("amulet.pdf"));
        // Only the start looks like a PDF; the test compares bytes and never opens it as a page.
        const QByteArray earlier = "%PDF-1.4 an earlier, good file";
        if (existing) {
            QFile old(m_answer);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(earlier);
        }
        calculateFor(QStringLiteral("Anna"));
        {
            // The limit of 8192 bytes holds as long as this object lives. The block ends it right
            // after the command, so the rest of the test runs without it.
            const FileSizeLimited limited(8192);
            Form1->SaveAsPdf1->trigger();
        }

        QCOMPARE(boxes().take(),
                 QStringList{
                     QStringLiteral("ErrorBox: Cannot write %1: File too large.").arg(m_answer)});
        // Folders and hidden files are listed too, so nothing the failed save began can go
        // unnoticed.
        QCOMPARE(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            existing ? QStringList{"amulet.pdf"} : QStringList());
        if (existing) {
            QFile old(m_answer);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), earlier);
        }
    }

    // Two ways to have no square that fits the input, each with its own message: none was made, or
    // the name was changed from Ann to Zoe afterwards.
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
                 QStringList{calculate ? "MessageBox: The details have changed since the square "
                                         "was made. Please press Calculate."
                                       : "MessageBox: Please enter all information, and press "
                                         "Calculate"});
        // The refusal comes before the dialog: the user is not asked for a file name that cannot
        // be used.
        QCOMPARE(m_proposed, QStringList());
        QVERIFY(!QFile::exists(m_answer));
    }

    void cancelledDialogWritesNothing()
    {
        calculateFor(QStringLiteral("Anna"));
        // The folder is shared with other tests and may already hold their files, so it is
        // compared with its own earlier state and not with an empty list. m_answer is still empty
        // from init(), which cancels the dialog.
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
        // The reason is the system's own text. The first row expects "Not a directory"; the second
        // looks only for the word "directory", so the exact wording may differ there.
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
        // Taken once plain.txt and folder.pdf are in place, so that any further entry is the
        // command's doing.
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
        // The listing above does not look inside folder.pdf or at the length of plain.txt, so
        // these two checks make sure that neither was written into.
        QVERIFY(QDir(folder.filePath(QStringLiteral("folder.pdf"))).isEmpty());
        QCOMPARE(QFileInfo(plain).size(), 0);
        // A save that fails must also end the printing state, not just one that succeeds.
        QVERIFY(!Form3->isPrinting());
    }

private:
    // Shared by the tests that do not need an empty folder, so each uses a file name of its own in
    // it. It is removed with the test object.
    QTemporaryDir m_folder;
    QTemporaryDir m_home;
    // One path for each dialog opened, so its size tells how often the user was asked.
    QStringList m_proposed;
    // Empty stands for a cancelled dialog.
    QString m_answer;
    QStringList m_answers; // answered first, one a dialog, before m_answer
};

QTEST_MAIN(SaveAsPdfTest)
#include "SaveAsPdfTest.moc"
