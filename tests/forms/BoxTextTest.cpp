#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <utility>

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

void printSheetTo(const QString &file)
{
    PdfPrintTarget target(file, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                            Margins, QPageLayout::Millimeter));
    target.printPage([](QPainter &painter, qreal scaleX, qreal scaleY) {
        Form3->drawSheet(painter, scaleX, scaleY);
    });
}

// The first and last rows of the image, within rows first..last, that hold
// ink: pixels far darker than the lightest.
std::pair<int, int> inkRows(const QImage &image, int first, int last, int left, int right)
{
    int top = -1, bottom = -1;
    for (int y = first; y <= last; ++y) {
        for (int x = left; x <= right; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) > 128 && qGray(pixel) < 128) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
        }
    }
    return {top, bottom};
}

// A name of exactly 100 characters, in words.
QString hundredCharacterName()
{
    const QStringList words{"Maria", "Magdalena", "Schmidt-Hohenberg", "von", "Sachsen-Coburg",
                            "und",   "Gotha"};
    QString name;
    for (int i = 0; name.size() < 100; ++i)
        name += words.at(i % words.size()) + QLatin1Char(' ');
    name.truncate(100);
    return name;
}

// The text read back is the caption whole, or its start up to a whole word
// followed by "…".
bool readsAsStartOf(const QString &read, const QString &caption)
{
    const QString whole = withoutBlanks(caption);
    const QString got = withoutBlanks(read);
    if (got == whole)
        return true;
    // A reader may give "…" as three full stops.
    const QString ellipsis =
        got.endsWith(QChar(0x2026)) ? QString(QChar(0x2026)) : QStringLiteral("...");
    if (!got.endsWith(ellipsis))
        return false;
    const QString start = got.chopped(ellipsis.size());
    QString words;
    for (const QString &word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        words += withoutBlanks(word);
        if (words == start)
            return true;
    }
    return false;
}

// Without the marks of direction a PDF reader may add or a caption holds,
// and with Arabic presentation forms read as the letters they show.
QString withoutIsolates(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}"
                                                  "\\x{2066}-\\x{2069}]")));
    return text.normalized(QString::NormalizationForm_KC);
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

    // A number that fits is drawn as large and as far across as a plain label
    // of the box's laid-out size draws it.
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
        // The ink's size and its place across; its height in the box is the
        // middle (see numbersSitInTheMiddle).
        const auto inkBounds = [](const QImage &image) {
            QRect bounds;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (qGray(image.pixel(x, y)) < 128)
                        bounds |= QRect(x, y, 1, 1);
                }
            }
            return bounds;
        };
        const QRect expected = inkBounds(picture(plain));
        const QImage boxPicture = picture(box);
        const QRect drawn = inkBounds(
            boxPicture.copy(designed.left() - box->x(), 0, designed.width(), boxPicture.height()));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(drawn.size(), expected.size());
        QCOMPARE(drawn.left(), expected.left());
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

    void numbersSitInTheMiddle_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("number");
        for (const char *window : {"main window", "print sheet", "PDF"}) {
            for (const char *number : {"0", "11", "74"})
                QTest::addRow("%s %s", window, number) << window << number;
        }
    }

    // The ink of a number has as much room above it as below in its box,
    // within a pixel of the sheet, on screen and on paper.
    void numbersSitInTheMiddle()
    {
        QFETCH(QString, window);
        QFETCH(QString, number);
        const int box = 6;
        const int column = (box - 1) % 4, row = (box - 1) / 4;
        double above = 0, below = 0; // in sheet pixels
        if (window == QStringLiteral("PDF")) {
            for (Label *label : Form3->boxes())
                label->setText(QString());
            boxOn(QStringLiteral("print sheet"), box)->setText(number);
            QTemporaryDir dir;
            const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
            printSheetTo(file);
            const QImage page = PdfProbe(file).render();
            const QRectF grid = PdfProbe::gridMm(page);
            QVERIFY(grid.isValid());
            const double dotsPerPixel = PdfProbe::PixelMm / (25.4 / PdfProbe::RenderDpi);
            const double left =
                grid.left() / (25.4 / PdfProbe::RenderDpi) + 49 * column * dotsPerPixel;
            const double top = grid.top() / (25.4 / PdfProbe::RenderDpi) + 49 * row * dotsPerPixel;
            const double bottom = top + 50 * dotsPerPixel;
            const double margin = 3 * dotsPerPixel;
            const auto [inkTop, inkBottom] =
                inkRows(page, int(top + margin), int(bottom - margin), int(left + margin),
                        int(left + 50 * dotsPerPixel - margin));
            QVERIFY(inkTop >= 0);
            above = (inkTop - top) / dotsPerPixel;
            below = (bottom - (inkBottom + 1)) / dotsPerPixel;
        } else {
            Label *label = boxOn(window, box);
            label->setText(number);
            QWidget *host = label->parentWidget();
            const QRect outline = window == QStringLiteral("main window")
                                      ? QRect(27 + 49 * column, 34 + 49 * row, 50, 50)
                                      : QRect(7 + 49 * column, 6 + 49 * row, 50, 50);
            const QImage image = picture(host);
            const auto [inkTop, inkBottom] = inkRows(image, outline.top() + 3, outline.bottom() - 3,
                                                     outline.left() + 3, outline.right() - 3);
            QVERIFY(inkTop >= 0);
            above = inkTop - outline.top();
            below = outline.bottom() - inkBottom;
        }
        QVERIFY2(qAbs(above - below) / 2 <= 1.0,
                 qPrintable(QStringLiteral("%1 px above, %2 px below").arg(above).arg(below)));
    }

    void longCaptionsStayLegible_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("partner"); // empty: personal
        QTest::newRow("100-character name") << hundredCharacterName() << QString();
        QTest::newRow("two 100-character names")
            << hundredCharacterName() << hundredCharacterName();
        QTest::newRow("right-to-left name") << QStringLiteral("فاطمة الزهراء") << QString();
    }

    // A caption copied from the window is read back from the page whole, or
    // cut after a whole word with "…"; never smaller than 8 pixels; and a
    // right-to-left name stands where a name stands, before the comma.
    void longCaptionsStayLegible()
    {
        QFETCH(QString, name);
        QFETCH(QString, partner);
        typePerson({name, "12", "5", "75"});
        if (!partner.isEmpty()) {
            Form1->Composite1Click();
            typePartner({partner, "1", "1", "80"});
        }
        Form1->Button1Click();
        QCOMPARE(boxes().take(), QStringList());
        Form3->setCard(Form1->cardTexts());
        for (Label *label : Form3->boxes())
            label->setText(QString());
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
        printSheetTo(file);

        const PdfProbe pdf(file);
        const QString caption = partner.isEmpty() ? name + QStringLiteral(", Personal Yantra")
                                                  : QStringLiteral("Composite Yantra ") + name +
                                                        QStringLiteral(" + ") + partner;
        const QString read = withoutIsolates(pdf.text());
        QVERIFY2(readsAsStartOf(read, caption), qPrintable(read));
        const std::vector<PdfProbe::Word> words = pdf.words();
        for (const PdfProbe::Word &word : words)
            QVERIFY2(word.mm.height() >= 8 * PdfProbe::PixelMm,
                     qPrintable(QStringLiteral("%1: %2 mm").arg(word.text).arg(word.mm.height())));
        if (name.at(0).direction() == QChar::DirAL) {
            // The name's words, in whatever order the reader gives their
            // letters, lie left of the title.
            double nameRight = -1, titleLeft = -1;
            for (const PdfProbe::Word &word : words) {
                if (word.text.contains(QStringLiteral("Personal")))
                    titleLeft = word.mm.left();
                else if (word.text.at(0).direction() == QChar::DirAL)
                    nameRight = std::max(nameRight, word.mm.right());
            }
            QVERIFY(nameRight >= 0);
            QVERIFY2(nameRight < titleLeft,
                     qPrintable(QStringLiteral("%1 %2").arg(nameRight).arg(titleLeft)));
        }
    }

    void titleFitsAboveTheSquare_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("long title") << QStringLiteral("Tom & Jerry's Wedding Yantra of Plenty");
        QTest::newRow("100-character title") << hundredCharacterName();
        QTest::newRow("right-to-left title") << QStringLiteral("تعويذة فاطمة الزهراء للسعادة");
    }

    // The main window's title is read back whole or cut after a whole word,
    // never below 8 pixels, within the space above the square, which stays
    // where it is.
    void titleFitsAboveTheSquare()
    {
        QFETCH(QString, title);
        const QRect square = Form1->Shape1->geometry();
        Form1->Label21->setText(title);
        QCOMPARE(Form1->Shape1->geometry(), square);
        QVERIFY(Form1->Label21->geometry().bottom() < square.top());

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("title.pdf"));
        {
            QPdfWriter writer(file);
            writer.setResolution(96);
            QPainter painter(&writer);
            Form1->Label21->render(&painter);
        }
        const PdfProbe pdf(file);
        QVERIFY2(readsAsStartOf(withoutIsolates(pdf.text()), title), qPrintable(pdf.text()));
        for (const PdfProbe::Word &word : pdf.words())
            QVERIFY2(word.mm.height() >= 8 * PdfProbe::PixelMm,
                     qPrintable(QStringLiteral("%1: %2 mm").arg(word.text).arg(word.mm.height())));
    }

private:
};

QTEST_MAIN(BoxTextTest)
#include "BoxTextTest.moc"
