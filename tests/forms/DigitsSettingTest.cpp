// The square in the digits of the program's language. CTest runs this once
// with LANG=hi_IN.UTF-8, whose digits are Devanagari, and once with
// LANG=de_DE.UTF-8, whose are 0-9: "of the language" shows the numbers in
// the language's digits on screen, in How it works and on paper, while the
// book, its CSV file, the clipboard's text and what is typed keep ASCII.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "CardPainter.h"
#include "CardSheet.h"
#include "ClientBook.h"
#include "ClientsWindow.h"
#include "HowItWorksWindow.h"
#include "PdfPrintTarget.h"
#include "PdfProbe.h"
#include "PreferencesDialog.h"
#include "ProgramSettings.h"
#include "ProgramTest.h"
#include "ProgramWindows.h"
#include "SquareCopy.h"
#include "Translations.h"

namespace {

const QStringList AnnasSquare = squareOf("5 12 75 3 73 5 3 14 4 76 11 4 13 2 6 74");

// Page margins standing for a printer's unprintable area.
const QMarginsF Margins(12.0, 8.0, 10.0, 10.0);

// The outline of a box (from 1) on a page, from where the grid was found.
QRectF outlineMm(const QRectF &grid, int box)
{
    const int column = (box - 1) % 4, row = (box - 1) / 4;
    return QRectF(grid.left() + 49 * column * PdfProbe::PixelMm,
                  grid.top() + 49 * row * PdfProbe::PixelMm, 50 * PdfProbe::PixelMm,
                  50 * PdfProbe::PixelMm);
}

bool isNumber(const QString &word)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9\\x{0966}-\\x{096F}]+$"));
    return number.match(word).hasMatch();
}

QImage picture(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    widget->render(&image);
    return image;
}

// Columns of the picture, within the rectangle, that hold dark pixels.
std::pair<int, int> inkColumns(const QImage &image, const QRect &area)
{
    int left = -1, right = -1;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
        }
    }
    return {left, right};
}

} // namespace

class DigitsSettingTest : public ProgramTest {
    Q_OBJECT

    QTemporaryDir m_folder;
    bool m_hindi = false;

    // The numbers as the language writes them: Hindi in Devanagari digits,
    // German in 0-9.
    QString written(QString ascii) const
    {
        if (!m_hindi)
            return ascii;
        for (QChar &c : ascii) {
            if (c >= u'0' && c <= u'9')
                c = QChar(char16_t(0x0966 + (c.unicode() - u'0')));
        }
        return ascii;
    }

    QStringList written(const QStringList &ascii) const
    {
        QStringList result;
        for (const QString &text : ascii)
            result << written(text);
        return result;
    }

    // The user's choice, made as the user makes it.
    void chooseInPreferences(bool languageDigits)
    {
        Form1->Preferences1->trigger();
        PreferencesDialog *dialog = Form1->preferencesDialog();
        QVERIFY(dialog && dialog->isVisible());
        dialog->digitsBox->setCurrentIndex(languageDigits ? 1 : 0);
        dialog->buttons->button(QDialogButtonBox::Ok)->click();
    }

    void calculateAnna()
    {
        typePerson({QStringLiteral("Anna"), QStringLiteral("12"), QStringLiteral("5"),
                    QStringLiteral("75")});
        Form1->Button1->click();
        const auto &made = Form1->document().boxes();
        QCOMPARE(QStringList(made.begin(), made.end()), AnnasSquare);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QLocale::Language language = QLocale::system().language();
        QVERIFY2(language == QLocale::German || language == QLocale::Hindi,
                 qPrintable(QStringLiteral("run with LANG=de_DE.UTF-8 or hi_IN.UTF-8, not ") +
                            QLocale::system().name()));
        m_hindi = language == QLocale::Hindi;
        // As the program does at start.
        installTranslations();
        QCOMPARE(programLanguage().language(), language);
    }

    void init()
    {
        openWindows();
        QApplication::clipboard()->clear();
    }

    void cleanup() { closeWindows(); }

    // The choice shows on the square at once, "Added" too, is kept, and is
    // what the program shows when it starts again; 0-9 takes it back.
    void choiceShowsAtOnceAndIsKept()
    {
        calculateAnna();
        QCOMPARE(boxTexts(), AnnasSquare);
        const QString added = Form1->document().added();
        QVERIFY2(added.contains(QRegularExpression(QStringLiteral("^[0-9]+$"))), qPrintable(added));
        QCOMPARE(Form1->Edit5->text(), added);
        Form1->Preferences1->trigger();
        // 0-9 until chosen otherwise.
        QCOMPARE(Form1->preferencesDialog()->digitsBox->currentIndex(), 0);
        Form1->preferencesDialog()->reject();

        chooseInPreferences(true);
        QVERIFY(ProgramSettings().languageDigits());
        QCOMPARE(boxTexts(), written(AnnasSquare));
        QCOMPARE(Form1->Edit5->text(), written(added));
        // The amulet itself keeps its numbers.
        QCOMPARE(Form1->document().added(), added);

        // As the program starts again: the window is up, then the settings
        // are read.
        destroyWindows();
        createWindows();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Form1->showChosenDigits();
        calculateAnna();
        QCOMPARE(boxTexts(), written(AnnasSquare));
        Form1->Preferences1->trigger();
        QCOMPARE(Form1->preferencesDialog()->digitsBox->currentIndex(), 1);
        Form1->preferencesDialog()->reject();

        chooseInPreferences(false);
        QVERIFY(!ProgramSettings().languageDigits());
        QCOMPARE(boxTexts(), AnnasSquare);
        QCOMPARE(Form1->Edit5->text(), added);
    }

    // Typed in either digits, a date makes the same square, and the boxes
    // read it back in ASCII.
    void typedDigitsAreReadEitherWay_data()
    {
        QTest::addColumn<QStringList>("date");
        QTest::newRow("0-9") << QStringList{"12", "5", "75"};
        QTest::newRow("Devanagari") << QStringList{"१२", "५", "७५"};
    }

    void typedDigitsAreReadEitherWay()
    {
        QFETCH(QStringList, date);
        chooseInPreferences(true);
        Form1->Edit4->setText(QStringLiteral("Anna"));
        for (QLineEdit *edit : {Form1->Edit1, Form1->Edit2, Form1->Edit3}) {
            edit->setFocus();
            typeKeys(edit, date.takeFirst());
        }
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("12"));
        QCOMPARE(Form1->Edit3->text(), QStringLiteral("75"));
        Form1->Button1->click();
        QCOMPARE(boxes().take(), QStringList());
        QCOMPARE(boxTexts(), written(AnnasSquare));
    }

    // Save as PDF prints each box's number in the language's digits, in its
    // box, with its font embedded; what the book keeps, Export writes and
    // Copy gives as text stays ASCII.
    void pdfHasTheDigitsAndTheRestKeepsAscii()
    {
        chooseInPreferences(true);
        calculateAnna();
        const QString file = m_folder.filePath(QStringLiteral("Anna.pdf"));
        QFile::remove(file);
        Form1->setSaveDialog([file](const QString &) { return file; });
        Form1->SaveAsPdf1->trigger();
        QCOMPARE(boxes().take(), QStringList());

        const PdfProbe pdf(file);
        const QString faults = pdf.actualSizeFaults();
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        const QRectF grid = PdfProbe::gridMm(pdf.render());
        QVERIFY(grid.isValid());
        QStringList read(16);
        for (const PdfProbe::Word &word : pdf.words()) {
            if (!isNumber(word.text))
                continue;
            for (int box = 1; box <= 16; ++box) {
                const QRectF outline = outlineMm(grid, box);
                if (!outline.contains(word.mm.center()))
                    continue;
                QVERIFY2(outline.adjusted(0.2, 0, -0.2, 0).contains(word.mm),
                         qPrintable(QStringLiteral("box %1: '%2' reaches out of its box")
                                        .arg(box)
                                        .arg(word.text)));
                read[box - 1] += word.text;
            }
        }
        QCOMPARE(read, written(AnnasSquare));

        // The book, its CSV file and the clipboard.
        const QList<BookEntry> kept = Form1->clientBook().entries();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.front().boxes, AnnasSquare);
        QCOMPARE(kept.front().added, Form1->document().added());
        Form1->Clients1Click();
        const QString csv = m_folder.filePath(QStringLiteral("clients.csv"));
        Form1->clientsWindow()->setExportDialog([csv](const QString &) { return csv; });
        Form1->clientsWindow()->exportEntries();
        QFile exported(csv);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        const QString rows = QString::fromUtf8(exported.readAll());
        QVERIFY2(rows.contains(AnnasSquare.join(u' ')), qPrintable(rows));
        Form1->squareCopy().copy();
        QVERIFY2(QApplication::clipboard()->text().startsWith(
                     QStringLiteral("5\t12\t75\t3\n73\t5\t3\t14\n4\t76\t11\t4\n13\t2\t6\t74\n")),
                 qPrintable(QApplication::clipboard()->text()));
        QCOMPARE(boxes().take(), QStringList());
    }

    // The command line writes its cards, as it prints its messages, in 0-9
    // whatever the windows show.
    void commandLineKeepsAscii()
    {
        ProgramSettings().setLanguageDigits(true);
        typePerson({QStringLiteral("Anna"), QStringLiteral("12"), QStringLiteral("5"),
                    QStringLiteral("1975")});
        Form1->Button1->click();
        QStringList square(Form1->document().boxes().begin(), Form1->document().boxes().end());
        const QString file = m_folder.filePath(QStringLiteral("command line.pdf"));
        QFile::remove(file);

        QProcess program;
        program.start(QStringLiteral(AMULETTA_PROGRAM),
                      {QStringLiteral("--pdf"), file, QStringLiteral("--name"),
                       QStringLiteral("Anna"), QStringLiteral("--date"),
                       QStringLiteral("12/5/1975")});
        QVERIFY(program.waitForFinished(60000));
        const QString said =
            QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
        QVERIFY2(program.exitCode() == 0, qPrintable(said));
        static const QRegularExpression devanagari(QStringLiteral("[\\x{0966}-\\x{096F}]"));
        QVERIFY2(!said.contains(devanagari), qPrintable(said));
        QStringList numbers;
        for (const PdfProbe::Word &word : PdfProbe(file).words()) {
            if (isNumber(word.text))
                numbers << word.text;
        }
        numbers.sort();
        square.sort();
        QCOMPARE(numbers, square);
    }

    // How it works tells its numbers in the digits the square is shown in.
    void howItWorksTellsInTheSameDigits()
    {
        chooseInPreferences(true);
        calculateAnna();
        Form1->HowItWorks1Click();
        HowItWorksWindow *view = Form1->howItWorksWindow();
        QVERIFY(view);
        view->groupList()->setCurrentRow(0);
        const QString steps = view->stepsView()->toPlainText();
        const QStringList shown{steps, view->groupSummaryLabel()->text(),
                                view->groupList()->item(0)->text(), view->selectionLabel()->text()};
        static const QRegularExpression ascii(QStringLiteral("[0-9]"));
        static const QRegularExpression devanagari(QStringLiteral("[\\x{0966}-\\x{096F}]"));
        for (const QString &text : shown) {
            QVERIFY2(text.contains(m_hindi ? devanagari : ascii), qPrintable(text));
            QVERIFY2(!text.contains(m_hindi ? ascii : devanagari), qPrintable(text));
        }
        // The magic sum, 95.
        QVERIFY2(view->groupSummaryLabel()->text().contains(written(QStringLiteral("95"))),
                 qPrintable(view->groupSummaryLabel()->text()));
    }

    void cardSheetsDrawTheDigits_data()
    {
        QTest::addColumn<CardLayout>("layout");
        QTest::newRow("sheet cards") << CardLayout::Sheet;
        QTest::newRow("wallet cards") << CardLayout::Wallet;
    }

    // Sheets of cards, as the Print cards dialog and its preview draw them.
    void cardSheetsDrawTheDigits()
    {
        QFETCH(CardLayout, layout);
        chooseInPreferences(true);
        std::array<QString, 16> boxes;
        std::copy(AnnasSquare.begin(), AnnasSquare.end(), boxes.begin());
        const CardTexts card =
            makeCardTexts(boxes, QStringLiteral("Anna"), {}, QStringLiteral("Amulet"), false);
        SheetOptions options;
        options.stock = QStringLiteral("fit");
        options.layout = layout;
        const QString file = m_folder.filePath(QStringLiteral("cards.pdf"));
        QFile::remove(file);
        {
            PdfPrintTarget target(file, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                    Margins, QPageLayout::Millimeter));
            CardSheet sheet;
            sheet.writeCards(
                2, [&](int) { return card; }, options, target);
        }
        QStringList numbers;
        for (const PdfProbe::Word &word : PdfProbe(file).words()) {
            if (isNumber(word.text))
                numbers << word.text;
        }
        // Read across the sheet: the two cards' rows come in turn.
        QStringList expected = written(AnnasSquare + AnnasSquare);
        numbers.sort();
        expected.sort();
        QCOMPARE(numbers, expected);
    }

    // The box numbers' fonts name a face with Devanagari digits themselves,
    // rather than leaving the digits to whatever face the system falls back to.
    void numberFontHasDevanagariDigits()
    {
        QStringList withDigits;
        for (const QString &family : Form1->Label4->font().families()) {
            if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Devanagari))
                withDigits << family;
        }
        QVERIFY2(!withDigits.isEmpty(), qPrintable(Form1->Label4->font().families().join(", ")));
        QCOMPARE(CardPainter::numberFont().families(), Form1->Label4->font().families());
        // Behind the Garamond's own faces, so that they draw 0-9.
        QVERIFY(Form1->Label4->font().families().indexOf(withDigits.front()) > 1);
    }

    void numbersStayWholeInTheirBoxes_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("number");
        QTest::newRow("two digits in box 6") << 6 << "74";
        QTest::newRow("four digits in box 3") << 3 << "1975";
        QTest::newRow("five digits in a narrow box 1") << 1 << "88888";
        QTest::newRow("negative number in box 16") << 16 << "-1234";
    }

    // Numbers wider than their box in the language's digits shrink until
    // they fit: on paper the ink stays inside the box's outline, on screen
    // inside the label that would cut it off.
    void numbersStayWholeInTheirBoxes()
    {
        QFETCH(int, box);
        QFETCH(QString, number);
        chooseInPreferences(true);

        for (Label *label : Form3->boxes())
            label->setText(QString());
        Form3->boxes().at(box - 1)->setText(number);
        const QString file = m_folder.filePath(QStringLiteral("sheet.pdf"));
        QFile::remove(file);
        {
            PdfPrintTarget target(file, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                    Margins, QPageLayout::Millimeter));
            target.printPage([](QPainter &painter, qreal scaleX, qreal scaleY) {
                Form3->drawSheet(painter, scaleX, scaleY);
            });
        }
        const PdfProbe pdf(file);
        QCOMPARE(pdf.text(), written(number));
        const QImage page = pdf.render();
        const QRectF grid = PdfProbe::gridMm(page);
        QVERIFY(grid.isValid());
        // Where the glyphs stand, drawn or cut off by the drawing's clip:
        // inside the outline, clear of its lines.
        const std::vector<PdfProbe::Word> words = pdf.words();
        QCOMPARE(words.size(), std::size_t(1));
        const QRectF glyphs = words.front().mm;
        const QRectF outline = outlineMm(grid, box);
        const QRectF room = outline.adjusted(PdfProbe::PixelMm, 0, -PdfProbe::PixelMm, 0);
        QVERIFY2(glyphs.left() >= room.left() - 0.05 && glyphs.right() <= room.right() + 0.05,
                 qPrintable(QStringLiteral("'%1' at %2-%3 mm, room %4-%5 mm")
                                .arg(written(number))
                                .arg(glyphs.left())
                                .arg(glyphs.right())
                                .arg(room.left())
                                .arg(room.right())));
        // And the ink on the page, apart from the outline's lines, spans
        // the glyphs up to their side bearings: every digit is drawn, none
        // cut off.
        const double dot = 25.4 / PdfProbe::RenderDpi;
        double inkLeft = outline.right(), inkRight = outline.left();
        for (int y = int(outline.top() / dot) + 5; y < int(outline.bottom() / dot) - 5; ++y) {
            for (int x = int(outline.left() / dot); x <= int(outline.right() / dot); ++x) {
                const QRgb pixel = page.pixel(x, y);
                const double xMm = (x + 0.5) * dot;
                if (qAlpha(pixel) < 128 || qGray(pixel) >= 128 ||
                    xMm < outline.left() + 1.5 * PdfProbe::PixelMm ||
                    xMm > outline.right() - 1.5 * PdfProbe::PixelMm)
                    continue;
                inkLeft = std::min(inkLeft, xMm);
                inkRight = std::max(inkRight, xMm);
            }
        }
        QVERIFY2(qAbs(inkLeft - glyphs.left()) < 1.2 && qAbs(inkRight - glyphs.right()) < 1.2,
                 qPrintable(QStringLiteral("ink %1-%2 mm, glyphs %3-%4 mm")
                                .arg(inkLeft)
                                .arg(inkRight)
                                .arg(glyphs.left())
                                .arg(glyphs.right())));

        // On screen, the main window's label draws it whole: its ink ends
        // short of both ends of the label.
        Label *label = Form1->boxes().at(box - 1);
        label->setText(written(number));
        const QImage onScreen = picture(label);
        const auto [screenLeft, screenRight] =
            inkColumns(onScreen, QRect(QPoint(), onScreen.size()));
        QVERIFY(screenLeft >= 0);
        QVERIFY2(screenLeft > 0 && screenRight < onScreen.width() - 1,
                 qPrintable(QStringLiteral("ink %1-%2 of %3")
                                .arg(screenLeft)
                                .arg(screenRight)
                                .arg(onScreen.width())));
    }
};

QTEST_MAIN(DigitsSettingTest)
#include "DigitsSettingTest.moc"
