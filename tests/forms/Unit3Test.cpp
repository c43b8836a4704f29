/*
 * Tests the Print button of the main window, from the square on show to the finished page. A
 * typical test types a person, calls Form1->Button1Click to calculate and clicks Form1->Button3;
 * Form3 then takes over the sixteen box texts and two caption lines, and its print target draws
 * them. The target is either the RecordingTarget that init installs or a PdfPrintTarget put in its
 * place, whose file is read back through PdfProbe. The forms are globals, so each test runs
 * between openWindows and closeWindows. Messages gather in boxes(), and take() hands them over for
 * comparison.
 */
#include <QFile>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>
#include <string>

#include "ColorScheme.h"
#include "PdfPrintTarget.h"
#include "PdfProbe.h"
#include "PrinterError.h"
#include "ProgramTest.h"
#include "ProgramWindows.h"

namespace {

// Stands in for the printer: draws the page as the screen would, notes what
// the program looked like while the job was open, and can fail the job or do
// something in the middle of it.
class RecordingTarget : public PrintTarget {
public:
    // Runs inside the click on Print, so a test can look at the recorded fields as soon as click()
    // returns. The page is drawn and the painter ended before duringJob and failure get their
    // turn, so both act on a job whose page is already complete.
    void printPage(const PageDrawing &drawing) override
    {
        // Counted before anything can throw, so a job that fails still counts as a page.
        ++pages;
        noticeShownDuringJob = Form5->isVisible();
        page = QImage(Form3->size(), QImage::Format_ARGB32);
        // A new QImage holds undefined pixels. Starting from transparent makes a spot the drawing
        // leaves out differ from opaque white in the pixel checks, instead of passing for paper.
        page.fill(Qt::transparent);
        QPainter painter(&page);
        // The image has the size of Form3 and the drawing gets 1 and 1, so the result can be
        // compared pixel by pixel with a grab of the form, as drawingMatchesTheSheetOnScreen does.
        drawing(painter, 1, 1);
        painter.end();
        if (duringJob)
            duringJob();
        if (failure)
            throw PrinterError(*failure);
    }

    int pages = 0;
    // State at the latest job. It stays false when no job reaches the target, so a true value also
    // proves that one did.
    bool noticeShownDuringJob = false;
    QImage page;
    // Called in the middle of the job; an empty function is skipped.
    std::function<void()> duringJob;
    // Without a value the job succeeds; otherwise the text becomes the message of the PrinterError
    // thrown.
    std::optional<std::string> failure;
};

// Keeps the order of the boxes, so box 4 is at index 3 and two lists are equal when every position
// matches.
QStringList textsOf(const std::array<Label *, 16> &boxes)
{
    QStringList texts;
    for (const Label *box : boxes)
        texts << box->text();
    return texts;
}

// A caption line as read: the isolation marks around the user's texts are
// not shown.
QString readLine(QString line)
{
    return line.remove(QChar(0x2068)).remove(QChar(0x2069));
}

// Born 12/5/75: date root 3.
const char *AnnaSquare = "5 12 75 3 73 5 3 14 4 76 11 4 13 2 6 74";

} // namespace

class Unit3Test : public ProgramTest {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // the texts or print target of another.
    void init()
    {
        openWindows([this] {
            auto target = std::make_unique<RecordingTarget>();
            // Form3 takes ownership of the target, so the raw pointer must be fetched before the
            // move. It is good until another target is set; a test that calls setPrintTarget
            // itself must not use m_target afterwards.
            m_target = target.get();
            Form3->setPrintTarget(std::move(target));
        });
    }

    void cleanup() { closeWindows(); }

    void sheetIsNeverShown()
    {
        QVERIFY(!Form3->isVisible());
        typePerson({QStringLiteral("Anna"), "12", "5", "75"});
        Form1->Button1Click();
        Form1->Button3->click();
        // Proves that a print really took place; otherwise the check that follows would pass
        // without testing anything.
        QCOMPARE(m_target->pages, 1);
        QVERIFY(!Form3->isVisible());
    }

    void printCopiesTheSquareOnScreen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("partner");     // empty: personal
        QTest::addColumn<QString>("customTitle"); // set through the customisation dialog
        QTest::addColumn<QString>("customBox4");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        QTest::addColumn<QString>("expectedSquare"); // empty: only "as on screen"

        const QString none;
        QTest::newRow("personal 12/5/75")
            << "Anna" << none << none << none << "Anna, Personal Yantra" << none << AnnaSquare;
        QTest::newRow("composite with partner born 1/1/80")
            << "Anna"
            << "Ben" << none << none << "Composite Yantra"
            << "Anna + Ben" << none;
        QTest::newRow("customised box 4 and title") << "Anna" << none << "Lucky Charm"
                                                    << "9"
                                                    << "Anna, Lucky Charm" << none << none;
        QTest::newRow("custom title in composite mode prints as personal")
            << "Anna"
            << "Ben"
            << "Our Amulet"
            << "7"
            << "Anna, Our Amulet" << none << none;
        QTest::newRow("blanks around the names are left out")
            << "   Ann    "
            << " Ben " << none << none << "Composite Yantra"
            << "Ann + Ben" << none;
        QTest::newRow("ampersands are the user's own text")
            << "A&&B"
            << "Tom & Jerry" << none << none << "Composite Yantra"
            << "A&&B + Tom & Jerry" << none;
    }

    void printCopiesTheSquareOnScreen()
    {
        QFETCH(QString, name);
        QFETCH(QString, partner);
        QFETCH(QString, customTitle);
        QFETCH(QString, customBox4);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        QFETCH(QString, expectedSquare);

        typePerson({name, "12", "5", "75"});
        // Without a partner the window stays in the personal mode it opens in, and the partner
        // fields are left alone.
        if (!partner.isEmpty()) {
            Form1->Composite1Click();
            typePartner({partner, "1", "1", "80"});
        }
        Form1->Button1Click();
        // Goes through the dialog as a user would: Label7Click opens it with the current title,
        // the texts are replaced, and Button1Click inserts them into the main window.
        if (!customTitle.isEmpty()) {
            Form1->Label7Click();
            Form4->Edit2->setText(customTitle);
            if (!customBox4.isEmpty())
                Form4->Edit1->setText(customBox4);
            Form4->Button1Click();
        }
        // Taken before Print, so the sheet is compared with what the user saw when pressing the
        // button and not with anything Print might have changed.
        const QStringList onScreen = textsOf(Form1->boxes());
        if (!expectedSquare.isEmpty())
            QCOMPARE(onScreen, squareOf(expectedSquare.toLatin1().constData()));
        if (!customBox4.isEmpty())
            QCOMPARE(onScreen.at(3), customBox4);

        Form1->Button3->click();

        // No message of either kind may appear, neither from Calculate and Insert nor from Print.
        QCOMPARE(boxes().take(), QStringList());
        QCOMPARE(m_target->pages, 1);
        QCOMPARE(textsOf(Form3->boxes()), onScreen);
        QCOMPARE(readLine(Form3->Label1->text()), line1);
        QCOMPARE(readLine(Form3->Label2->text()), line2);
    }

    // Each row name except the first is also a key in the edits table of the test, so a new row
    // needs an entry there under exactly the same text.
    void printAsksForCalculateFirst_data()
    {
        // What happens between Calculate and Print; empty: no Calculate at all.
        QTest::addColumn<QString>("afterCalculate");
        QTest::newRow("before any Calculate") << QString();
        QTest::newRow("year emptied") << "year emptied";
        QTest::newRow("other person typed") << "other person typed";
        QTest::newRow("name cleared") << "name cleared";
        QTest::newRow("day retyped with a zero") << "day retyped with a zero";
        // The partner was typed with "80" and the field becomes "1980". The changed text alone is
        // enough for Print to refuse.
        QTest::newRow("partner's year changed") << "partner's year changed";
        QTest::newRow("switched to personal mode") << "switched to personal mode";
        QTest::newRow("title typed over") << "title typed over";
        QTest::newRow("partner's date failed") << "partner's date failed";
        QTest::newRow("personal square retitled Composite Yantra")
            << "personal square retitled Composite Yantra";
    }

    // Print stands for the square on show only while the inputs, title and
    // mode are those it was made from; anything else is a wrong amulet.
    void printAsksForCalculateFirst()
    {
        QFETCH(QString, afterCalculate);
        typePerson({QStringLiteral("Ann"), "12", "5", "75"});
        Form1->Composite1Click();
        typePartner({QStringLiteral("Ben"), "1", "1", "80"});
        if (!afterCalculate.isEmpty())
            Form1->Button1Click();
        // Each entry starts from a composite square of Ann and Ben that Print would accept, and
        // makes one kind of change that must turn it stale.
        const QHash<QString, std::function<void()>> edits{
            {"year emptied", [] { Form1->Edit3->clear(); }},
            {"other person typed",
             [] {
                 typePerson({QStringLiteral("Zoe"), "30", "5", "91"});
             }},
            {"name cleared", [] { Form1->Edit4->clear(); }},
            {"day retyped with a zero", [] { Form1->Edit1->setText(QStringLiteral("05")); }},
            {"partner's year changed", [] { Form1->Edit8->setText(QStringLiteral("1980")); }},
            {"switched to personal mode", [] { Form1->PersonalYantra1Click(); }},
            {"title typed over", [] { Form1->Label21->setText(QStringLiteral("Mine")); }},
            {"partner's date failed",
             [this] {
                 // The person's own square stays on show under the composite title.
                 Form1->Edit7->setText(QStringLiteral("13"));
                 Form1->Button1Click();
                 // Takes the expected message out of the log here, so that the check after Print
                 // finds the message of Print alone.
                 QCOMPARE(boxes().take(),
                          QStringList{"MessageBox: Please enter a valid partners birth month."});
                 // The fields now read as they did for the composite square, yet the last
                 // Calculate failed on the partner. Print must therefore judge by what the square
                 // on show was made from, not just by fields that look right again.
                 Form1->Edit7->setText(QStringLiteral("1"));
             }},
            {"personal square retitled Composite Yantra",
             [] {
                 // Calculated in personal mode and then given the composite title by Insert. Title
                 // and square no longer belong together, so this Insert does not keep the square
                 // current, unlike the one in printFollowsTheSquareOnShow.
                 Form1->PersonalYantra1Click();
                 Form1->Button1Click();
                 Form1->Label7Click();
                 Form4->Edit2->setText(QStringLiteral("Composite Yantra"));
                 Form4->Edit1->setText(QStringLiteral("7"));
                 Form4->Button1Click();
             }},
        };
        // QHash::value returns an empty std::function for an unknown key, and calling that throws
        // std::bad_function_call; a row without an entry cannot pass unnoticed.
        if (!afterCalculate.isEmpty())
            edits.value(afterCalculate)();
        // Nothing has been printed yet in these windows, so this is the untouched sheet. A refused
        // Print must leave it so, and must not create the file either.
        const QStringList sheetBefore = textsOf(Form3->boxes());
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("page.pdf"));
        printToPdf(file);

        Form1->Button3->click();

        // A square never made needs all information; one whose details
        // changed needs Calculate, and looks out of date until then.
        const QString message =
            afterCalculate.isEmpty()
                ? QStringLiteral("Please enter all information, and press Calculate")
                : QStringLiteral("The details have changed since the square was made. "
                                 "Please press Calculate.");
        QCOMPARE(boxes().take(), QStringList{QStringLiteral("MessageBox: ") + message});
        // Dimming marks a square that is out of date. In the row without Calculate there is no
        // square to outdate, so all boxes must stay undimmed.
        for (const Label *box : Form1->boxes())
            QCOMPARE(box->isDimmed(), !afterCalculate.isEmpty());
        QVERIFY(!QFile::exists(file));
        QCOMPARE(textsOf(Form3->boxes()), sheetBefore);
        QVERIFY(!Form5->isVisible());
    }

    // Typing a field back to what it was makes the square current again; an
    // Insert keeps it current under its new title.
    void printFollowsTheSquareOnShow()
    {
        typePerson({QStringLiteral("Ann"), "12", "5", "75"});
        Form1->Button1Click();
        // Changes the field from 12 to 13 and back without a Calculate, so the square would be
        // stale if any edit counted instead of the final text.
        Form1->Edit1->setText(QStringLiteral("13"));
        Form1->Edit1->setText(QStringLiteral("12"));
        Form1->Label7Click();
        Form4->Edit1->setText(QStringLiteral("7"));
        Form4->Edit2->setText(QStringLiteral("Health & Wealth"));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("page.pdf"));
        // The PDF target is set while the dialog is still open; the Insert and the Print that
        // follow must both work on this state.
        printToPdf(file);

        Form4->Button1Click();
        Form1->Button3->click();

        QCOMPARE(boxes().take(), QStringList());
        const PdfProbe pdf(file);
        QCOMPARE(pdf.pages(), 1);
        QVERIFY2(pdf.text().contains(QStringLiteral("Ann, Health & Wealth")),
                 qPrintable(pdf.text()));
        // Insert wrote 7 into box 4 on the main window, and Print carried it over to the sheet.
        QCOMPARE(Form3->Label7->text(), QStringLiteral("7"));
    }

    void noticeIsUpForTheJobOnly_data()
    {
        QTest::addColumn<QString>("failure"); // empty: the job goes through
        QTest::addColumn<QStringList>("errorBoxes");
        QTest::newRow("job printed") << QString() << QStringList();
        QTest::newRow("no default printer")
            << QString::fromStdString(PrinterError::NoDefaultPrinter())
            << QStringList{"There is no default printer currently selected."};
        QTest::newRow("printer not valid") << QString::fromStdString(PrinterError::InvalidPrinter())
                                           << QStringList{"Printer selected is not valid."};
        QTest::newRow("job refused after it was sent")
            << "The printer refused the print job: Destination is not accepting jobs."
            << QStringList{"The printer refused the print job: Destination is not accepting jobs."};
    }

    // The recorder throws after it has drawn the page and noted the notice, so the failing rows
    // show that the notice came up and that it is taken down again on the error path as well.
    void noticeIsUpForTheJobOnly()
    {
        QFETCH(QString, failure);
        QFETCH(QStringList, errorBoxes);
        if (!failure.isEmpty())
            m_target->failure = failure.toStdString();
        typePerson({QStringLiteral("Anna"), "12", "5", "75"});
        Form1->Button1Click();

        Form1->Button3->click();

        QVERIFY(m_target->noticeShownDuringJob);
        QVERIFY(!Form5->isVisible());
        // Given a kind, take() yields the bare texts; without one, as in the other tests, each
        // text starts with its kind, such as "ErrorBox: ".
        QCOMPARE(boxes().take(QStringLiteral("ErrorBox")), errorBoxes);
        QCOMPARE(Form5->Panel1->caption(), QStringLiteral("Printing..."));
    }

    // A Print that arrives while a job is open (through an event processed
    // during the job) is turned away, and the first job goes on undisturbed.
    void secondPrintWhileJobOpenIsRefused()
    {
        typePerson({QStringLiteral("Anna"), "12", "5", "75"});
        Form1->Button1Click();
        bool noticeStillUp = false;
        QString lineDuringJob;
        // The nested click must be refused before it reaches the target: a second printPage would
        // call this function again, and so on without end. The notice and caption are read after
        // the click, to show that the refusal did not disturb the open job.
        m_target->duringJob = [&] {
            Form1->Button3->click();
            noticeStillUp = Form5->isVisible();
            lineDuringJob = Form3->Label1->text();
        };

        Form1->Button3->click();

        QCOMPARE(boxes().take(), QStringList{"ErrorBox: Printing in progress."});
        QCOMPARE(m_target->pages, 1);
        QVERIFY(noticeStillUp);
        QCOMPARE(readLine(lineDuringJob), QStringLiteral("Anna, Personal Yantra"));
        QVERIFY(!Form5->isVisible());
        QVERIFY(!Form3->isPrinting());

        // The guard is released: the next Print prints again.
        m_target->duringJob = nullptr;
        // With duringJob still set, this job would click Print from within itself again and log
        // another refusal.
        Form1->Button3->click();
        QCOMPARE(m_target->pages, 2);
    }

    // The page the printer gets is the sheet as it would look on screen.
    void drawingMatchesTheSheetOnScreen()
    {
        typePerson({QStringLiteral("Anna"), "12", "5", "75"});
        Form1->Button1Click();
        Form1->Button3->click();
        QCOMPARE(m_target->pages, 1);
        // Converted to the format of the recorded page, since images in different formats do not
        // compare as equal. Form3 is hidden, but grab() renders a widget without showing it.
        QImage onScreen = Form3->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(m_target->page.size(), QSize(213, 272));
        QCOMPARE(m_target->page, onScreen);
        // Not a blank page: the outline and the numbers are on it.
        QCOMPARE(m_target->page.pixelColor(7, 30), QColor(Qt::black));
        QCOMPARE(m_target->page.pixelColor(0, 0), QColor(Qt::white));
    }

    // The page is paper and ink whatever colours the desktop uses.
    void sheetStaysBlackOnWhiteUnderDarkScheme()
    {
        const QPalette light = QApplication::palette();
        QApplication::setPalette(ColorScheme::darkPalette());
        // The windows take it from the event loop.
        QTRY_COMPARE(Form1->palette().color(QPalette::Window),
                     ColorScheme::darkPalette().color(QPalette::Window));
        typePerson({QStringLiteral("Anna"), "12", "5", "75"});
        Form1->Button1Click();
        Form1->Button3->click();
        // The palette belongs to the whole application. It is put back before the checks because a
        // failing check leaves the function at once, and later tests would then run in dark
        // colours.
        QApplication::setPalette(light);

        QCOMPARE(m_target->pages, 1);
        const QImage &page = m_target->page;
        QCOMPARE(page.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(page.pixelColor(7, 30), QColor(Qt::black));
        // A spot inside the first box, above its number, so the inside of the grid is paper too
        // and not just the margin around it.
        QCOMPARE(page.pixelColor(30, 10), QColor(Qt::white));
        // The numbers are black: no pixel is coloured or lighter than its
        // grey, and the darkest ones are black.
        int black = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QColor pixel = page.pixelColor(x, y);
                QVERIFY(pixel.red() == pixel.green() && pixel.green() == pixel.blue());
                black += pixel == QColor(Qt::black);
            }
        }
        // Five lines each way of 197 pixels give 1970. Lines one pixel wide would share 25
        // crossings and cover 1945, so more than 1970 black pixels means that something besides
        // such a grid is black, namely the numbers.
        QVERIFY(black > 197 * 5 * 2);
    }

    void printsToPdfThroughTheSameDrawing()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
        // The margins stand for a printer's unprintable area.
        const QMarginsF margins(12.0, 8.0, 10.0, 10.0);
        Form3->setPrintTarget(std::make_unique<PdfPrintTarget>(
            file, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins,
                              QPageLayout::Millimeter)));
        typePerson({QStringLiteral("Tom & Jerry"), "12", "5", "75"});
        Form1->Composite1Click();
        typePartner({QStringLiteral("Ben"), "1", "1", "80"});
        Form1->Button1Click();
        const QStringList onScreen = textsOf(Form1->boxes());

        Form1->Button3->click();
        QCOMPARE(boxes().take(), QStringList());

        const PdfProbe pdf(file);
        QCOMPARE(pdf.pages(), 1);
        const QString text = pdf.text();
        QVERIFY2(text.contains(QStringLiteral("Composite Yantra")), qPrintable(text));
        // The user's "&" is printed, never taken for a mnemonic.
        QVERIFY2(text.contains(QStringLiteral("Tom & Jerry + Ben")), qPrintable(text));
        // Compares whole words, so that box 4 of this square, a 5, is not found inside the 155 of
        // box 3.
        for (const QString &number : onScreen)
            QVERIFY2(text.split(QLatin1Char(' ')).contains(number), qPrintable(number));

        // The sheet at the top left of the printable area, at its size on
        // screen: 213 x 272 pixels at 96 per inch.
        const QImage page = pdf.render();
        QVERIFY(!page.isNull());
        const QRectF sheet = PdfProbe::paintedMm(page);
        QVERIFY2(qAbs(sheet.left() - margins.left()) < 0.5,
                 qPrintable(QString::number(sheet.left())));
        QVERIFY2(qAbs(sheet.top() - margins.top()) < 0.5, qPrintable(QString::number(sheet.top())));
        // 213 pixels at 96 per inch are 213 * 25.4 / 96 = 56.4 mm, and 272 pixels are 72.0 mm. A
        // sheet stretched to fill the A4 page would fail here.
        QVERIFY2(qAbs(sheet.width() - 56.4) < 0.5, qPrintable(QString::number(sheet.width())));
        QVERIFY2(qAbs(sheet.height() - 72.0) < 0.5, qPrintable(QString::number(sheet.height())));
        const QRectF grid = PdfProbe::gridMm(page);
        const double px = PdfProbe::PixelMm;
        // The grid starts 7 pixels from the left and 6 from the top of the sheet, about 13.9 mm
        // and 9.6 mm from the paper's edges, and its 197 pixels make about 52.1 mm.
        QVERIFY2(qAbs(grid.left() - (margins.left() + 7 * px)) < 0.5,
                 qPrintable(QString::number(grid.left())));
        QVERIFY2(qAbs(grid.top() - (margins.top() + 6 * px)) < 0.5,
                 qPrintable(QString::number(grid.top())));
        QVERIFY2(qAbs(grid.width() - 197 * px) < 0.5, qPrintable(QString::number(grid.width())));
        QVERIFY2(qAbs(grid.height() - 197 * px) < 0.5, qPrintable(QString::number(grid.height())));

        // The caption lines sit under the square, line 2 under line 1.
        double line1Top = -1, line2Top = -1;
        for (const PdfProbe::Word &word : pdf.words()) {
            if (word.text == QStringLiteral("Composite"))
                line1Top = word.mm.top();
            if (word.text == QStringLiteral("Tom"))
                line2Top = word.mm.top();
        }
        QVERIFY(qAbs(line1Top - (margins.top() + 212 * px)) < 1.0);
        QVERIFY(qAbs(line2Top - (margins.top() + 225 * px)) < 1.0);
    }

private:
    // Replaces the recorder by a PDF file without margins. From here on m_target must not be used
    // in the test.
    static void printToPdf(const QString &file)
    {
        Form3->setPrintTarget(std::make_unique<PdfPrintTarget>(
            file, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF())));
    }

    RecordingTarget *m_target = nullptr;
};

QTEST_MAIN(Unit3Test)
#include "Unit3Test.moc"
