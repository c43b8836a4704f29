#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "Controls.h"
#include "PdfPrintTarget.h"
#include "PdfProbe.h"
#include "ProgramTest.h"
#include "ProgramWindows.h"

namespace {

const QString BundledFamily = QStringLiteral("Amuletta Garamond");

QImage picture(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    widget->render(&image);
    return image;
}

// Rows of the picture that hold dark pixels: the ink of the text.
int inkHeight(const QImage &image)
{
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

Label *boxOn(const QString &window, int box)
{
    return (window == QStringLiteral("main window") ? Form1->boxes() : Form3->boxes()).at(box - 1);
}

// Page margins standing for a printer's unprintable area.
const QMarginsF Margins(12.0, 8.0, 10.0, 10.0);

// A rectangle of the sheet, in sheet pixels, on the page, in millimetres.
QRectF onPage(const QRect &sheetPixels)
{
    const double px = PdfProbe::PixelMm;
    return QRectF(Margins.left() + sheetPixels.x() * px, Margins.top() + sheetPixels.y() * px,
                  sheetPixels.width() * px, sheetPixels.height() * px);
}

// pdftotext joins a word hyphenated at a line's end, so blanks and hyphens
// are left out of the comparison.
QString withoutBlanks(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("[\\s-]")));
}

} // namespace

// The square's numbers read as numbers and nothing on the sheet is cut off.
class BoxTextTest : public ProgramTest {
    Q_OBJECT

private slots:
    void init() { openWindows(); }
    void cleanup() { closeWindows(); }

    // Runs first: nothing before it has drawn a number in this process.
    void bundledFontWaitsForTheFirstNumber()
    {
        // A skip is a test that did not run, which CI counts as a failure.
        if (QFontDatabase::hasFamily(QStringLiteral("Garamond"))) {
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL("a font named Garamond is installed, so the bundled one cannot be tested");
            QSKIP("a font named Garamond is installed; the bundled one is not used");
        }
        QApplication::processEvents();
        QVERIFY(!QFontDatabase::hasFamily(BundledFamily));
        Form1->Edit4->setText(QStringLiteral("Anna"));
        Form1->Edit1->setText(QStringLiteral("12"));
        Form1->Edit2->setText(QStringLiteral("5"));
        Form1->Edit3->setText(QStringLiteral("75"));
        Form1->Button1Click();
        QVERIFY(!QFontDatabase::hasFamily(BundledFamily));
        Form1->Label4->repaint();
        QVERIFY(QFontDatabase::hasFamily(BundledFamily));
    }

    void figuresStandAsTallAsCapitals_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << "main window";
        QTest::newRow("print sheet") << "print sheet";
    }

    // Old-style figures would make "0" as short as an "o" and drop "1" to
    // the height of a small letter.
    void figuresStandAsTallAsCapitals()
    {
        QFETCH(QString, window);
        Label *box = boxOn(window, 6);
        box->setText(QStringLiteral("H"));
        const int capital = inkHeight(picture(box));
        QVERIFY(capital > 15);
        QVERIFY2(QFontInfo(box->font()).family() == BundledFamily ||
                     QFontInfo(box->font()).family() == QStringLiteral("Garamond"),
                 qPrintable(QFontInfo(box->font()).family()));
        for (const QString &figure : {QStringLiteral("0"), QStringLiteral("1")}) {
            box->setText(figure);
            const int height = inkHeight(picture(box));
            QVERIFY2(
                qAbs(height - capital) <= capital / 10,
                qPrintable(
                    QStringLiteral("%1: %2 px, H: %3 px").arg(figure).arg(height).arg(capital)));
        }
    }

    void fittingNumberLooksAsBefore_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QRect>("designed"); // the box label's place as laid out
        QTest::newRow("main window box 4") << "main window" << QRect(180, 45, 37, 30);
        QTest::newRow("print sheet box 1") << "print sheet" << QRect(16, 17, 33, 30);
    }

    // A number that fits is drawn where and as large as a plain label of the
    // box's laid-out size draws it.
    void fittingNumberLooksAsBefore()
    {
        QFETCH(QString, window);
        QFETCH(QRect, designed);
        const int boxNumber = window == QStringLiteral("main window") ? 4 : 1;
        Label *box = boxOn(window, boxNumber);
        box->setText(QStringLiteral("75"));
        Label *plain = makeLabel(box->parentWidget(), designed, QStringLiteral("75"));
        plain->setFont(box->font());
        plain->setFillColor(window == QStringLiteral("main window")
                                ? box->palette().color(QPalette::Button)
                                : QColor(Qt::white));
        const QImage expected = picture(plain);
        const QImage drawn = picture(box).copy(designed.translated(-box->pos()));
        QCOMPARE(drawn, expected);
        delete plain;
    }

    void wideTextIsDrawnWhole_data()
    {
        QTest::addColumn<int>("box"); // 0: no box text
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        const QString none;
        QTest::newRow("four-digit year in box 3") << 3 << "1975" << none << none;
        QTest::newRow("five digits in a narrow box 1") << 1 << "88888" << none << none;
        QTest::newRow("negative number in box 16") << 16 << "-1234" << none << none;
        QTest::newRow("long name and title")
            << 0 << none << "Maria-Magdalena Schmidt, Personal Yantra" << none;
        QTest::newRow("line 1 too long for one line")
            << 0 << none
            << "Maria-Magdalena Schmidt-Hohenberg von Sachsen-Coburg und Gotha, Personal Yantra"
            << none;
        QTest::newRow("partners' names too long for one line")
            << 0 << none << "Composite Yantra"
            << "Maria-Magdalena Schmidt-Hohenberg + Friedrich-Wilhelm von Sachsen-Coburg";
        QTest::newRow("one word longer than the sheet")
            << 0 << none << "Anna, Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
            << none;
    }

    // Each text on the page is read back whole, and where it is drawn lies
    // inside the place it may take: a box number inside its outline, a caption
    // inside the sheet. A text cut off by its label would reach past them.
    void wideTextIsDrawnWhole()
    {
        QFETCH(int, box);
        QFETCH(QString, number);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        for (Label *label : Form3->boxes())
            label->setText(QString());
        if (box > 0)
            boxOn(QStringLiteral("print sheet"), box)->setText(number);
        Form3->Label1->setText(line1);
        Form3->Label2->setText(line2);

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
        PdfPrintTarget target(file, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                Margins, QPageLayout::Millimeter));
        target.printPage([](QPainter &painter, qreal scaleX, qreal scaleY) {
            Form3->drawSheet(painter, scaleX, scaleY);
        });
        const PdfProbe pdf(file);
        QCOMPARE(withoutBlanks(pdf.text()), withoutBlanks(number + line1 + line2));

        // Where a word may be, in millimetres on the page: inside its box's
        // outline, or inside its caption line, which lies inside the sheet.
        // The line is the label that would cut off what does not fit in it.
        const QRectF sheet = onPage(QRect(0, 0, 213, 272));
        for (const Label *line : {Form3->Label1, Form3->Label2})
            QVERIFY(sheet.contains(onPage(line->geometry())));
        const auto allowedFor = [&](const PdfProbe::Word &word) {
            if (box > 0) {
                const int column = (box - 1) % 4, row = (box - 1) / 4;
                const QRect outline(7 + 49 * column, 6 + 49 * row, 50, 50);
                return onPage(outline.adjusted(1, 1, -1, -1));
            }
            const QRectF second = onPage(Form3->Label2->geometry());
            const bool onSecond = !line2.isEmpty() && word.mm.top() >= second.top() - 0.3;
            return onSecond ? second : onPage(Form3->Label1->geometry());
        };
        const std::vector<PdfProbe::Word> words = pdf.words();
        QVERIFY(!words.empty());
        for (const PdfProbe::Word &word : words) {
            const QRectF allowed = allowedFor(word);
            // Horizontally by the glyphs' advances; vertically by the line's
            // height, which for a box is taller than the figures' ink.
            const bool inside = word.mm.left() >= allowed.left() - 0.05 &&
                                word.mm.right() <= allowed.right() + 0.05 &&
                                (box > 0 || word.mm.bottom() <= allowed.bottom() + 0.3);
            QVERIFY2(inside, qPrintable(QStringLiteral("'%1' at %2-%3 mm, room %4-%5 mm")
                                            .arg(word.text)
                                            .arg(word.mm.left())
                                            .arg(word.mm.right())
                                            .arg(allowed.left())
                                            .arg(allowed.right())));
        }

        // The ink as well: on the rendered page, nothing dark is left of or
        // right of the allowed place on the text's rows, apart from the
        // square's outline.
        const QImage page = pdf.render();
        const double mmPerDot = 25.4 / PdfProbe::RenderDpi;
        const QRectF grid = PdfProbe::gridMm(page);
        for (const PdfProbe::Word &word : words) {
            const QRectF allowed = box > 0 ? allowedFor(word) : sheet;
            const int firstRow = int(word.mm.top() / mmPerDot);
            const int lastRow = int(word.mm.bottom() / mmPerDot);
            for (int y = firstRow; y <= lastRow && y < page.height(); ++y) {
                for (int x = 0; x < page.width(); ++x) {
                    const double xMm = (x + 0.5) * mmPerDot;
                    const QRgb pixel = page.pixel(x, y);
                    if (qAlpha(pixel) < 128 || qGray(pixel) >= 128)
                        continue;
                    if (xMm >= allowed.left() && xMm <= allowed.right())
                        continue;
                    // The outline's lines: on the grid, one sheet pixel wide.
                    bool onLine = false;
                    for (int line = 0; line <= 4; ++line) {
                        const double lineMm = grid.left() + line * 49 * PdfProbe::PixelMm;
                        onLine = onLine || qAbs(xMm - lineMm) < PdfProbe::PixelMm * 1.5;
                    }
                    QVERIFY2(box > 0 && onLine,
                             qPrintable(QStringLiteral("ink at %1 mm, row %2").arg(xMm).arg(y)));
                }
            }
        }
        QCOMPARE(boxes().take(), QStringList());
    }

private:
};

QTEST_MAIN(BoxTextTest)
#include "BoxTextTest.moc"
