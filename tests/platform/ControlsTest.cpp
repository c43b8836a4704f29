/*
 * Renders labels, shapes and bevel panels into images and checks single pixels, the columns that
 * hold text, signal counts and sizes. picture() makes the image, and inkColumns() reduces it to
 * the first and last column that differ from a background colour, so text can be checked by its
 * position. The box watcher of the base class is armed before a test and checked after it. Tests
 * with a twin function ending in _data run once for each row that function adds.
 */
#include <QFontInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "BevelPanel.h"
#include "BoxWatchedTest.h"
#include "Controls.h"
#include "Fonts.h"

namespace {

// Columns of the label's picture that hold any text pixel.
QPair<int, int> inkColumns(const QImage &image, QRgb background)
{
    // Both stay -1 when no pixel differs from the background. The callers' checks then fail as
    // well, since they ask for a first column of 0 or more than 0, or for a width close to that of
    // real text.
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // The comparison is exact, so the pale edge pixels of smoothed letters count as ink
            // too. The background must be the very colour the label was filled with.
            if (image.pixel(x, y) != background) {
                if (first < 0)
                    first = x;
                // Each column with ink overwrites the value, so after the scan from left to right
                // it holds the rightmost one. The break leaves only the inner loop, as one such
                // pixel settles the column.
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

QImage picture(QWidget *widget)
{
    // RGB32 has no transparency: pixel() gives full alpha, as qRgb() does, so the two can be
    // compared directly.
    QImage image(widget->size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels. The fill gives a known colour to whatever the widget
    // leaves unpainted.
    image.fill(Qt::magenta);
    widget->render(&image);
    return image;
}

} // namespace

class ControlsTest : public BoxWatchedTest {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row too, so the watcher is armed afresh
    // for each.
    void init() { armBoxWatcher(); }
    void cleanup() { checkNoUnexpectedBox(); }

    void labelFillsAndCentresAtTheTop()
    {
        QWidget parent;
        Label *label = makeLabel(&parent, {0, 0, 60, 30}, QStringLiteral("7"));
        label->setFont(garamondFont(27, true));
        label->setFillColor(Qt::white);
        const QImage image = picture(label);
        // Filled edge to edge: nothing of the parent shows through.
        QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(59, 29), qRgb(255, 255, 255));
        const auto [first, last] = inkColumns(image, qRgb(255, 255, 255));
        QVERIFY(first > 0);
        // The columns run from 0 to 59, so perfectly centred ink has first + last = 59, for
        // example 22 and 37. The 3 pixels allow for rounding and for the unequal blank space at
        // the sides of a glyph.
        QVERIFY2(qAbs((first + last) - 59) <= 3, "text is centred across the label");
    }

    void wideTextIsCutAtBothEnds()
    {
        QWidget parent;
        Label *label = makeLabel(&parent, {0, 0, 37, 30}, QStringLiteral("88888"));
        label->setFont(garamondFont(27, true));
        label->setFillColor(Qt::white);
        const QImage image = picture(label);
        const auto [first, last] = inkColumns(image, qRgb(255, 255, 255));
        // Ink reaches both edges: the middle of the text shows, both ends are cut.
        QCOMPARE(first, 0);
        QCOMPARE(last, 36);
        // The text is wider than the label, yet the label keeps the size it was given.
        QCOMPARE(label->size(), QSize(37, 30));

        // What shows is the middle of the text: the same pixels as the centre
        // of a label wide enough for all of it.
        Label *wide = makeLabel(&parent, {0, 0, 201, 30}, QStringLiteral("88888"));
        wide->setFont(garamondFont(27, true));
        wide->setFillColor(Qt::white);
        // The crop starts at column 82 and ends at 118. Both widths are odd, so the margin is a
        // whole number of pixels and the centre column 100 of the wide label falls on column 18 of
        // the narrow one. An even width on one side would shift the text by half a pixel and could
        // break the exact comparison.
        const QImage middle = picture(wide).copy((201 - 37) / 2, 0, 37, 30);
        QCOMPARE(image, middle);
    }

    void mnemonicMarkers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // In a text with mnemonics, two ampersands stand for one that is drawn, and a single one
        // only marks the letter after it.
        QTest::newRow("double ampersand shows one") << "Tom && Jerry"
                                                    << "Tom & Jerry";
        QTest::newRow("ampersand before a letter is hidden") << "&Anna"
                                                             << "Anna";
    }

    void mnemonicMarkers()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QWidget parent;
        Label *label = makeLabel(&parent, {0, 0, 150, 16}, text);
        label->setFillColor(Qt::white);
        // The ink is as wide as the shown text: the markers themselves are not drawn.
        const auto [first, last] = inkColumns(picture(label), qRgb(255, 255, 255));
        // The advance includes the blank space beside the first and last glyph, which holds no
        // ink, hence the tolerance of 2. A marker drawn by mistake would add the width of a whole
        // ampersand and fail.
        QVERIFY(qAbs((last - first + 1) - label->fontMetrics().horizontalAdvance(shown)) <= 2);
    }

    // The window font names only families that are installed, so the first of
    // them is the one drawn (Debian has no "MS Sans Serif"; the package depends
    // on fonts-liberation).
    void windowFontNamesInstalledFamilies()
    {
        const QFont font = sansSerifFont(11, true);
        QCOMPARE(font.families(),
                 QStringList({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}));
        // QFont only repeats the families asked for, while QFontInfo tells which one was matched
        // on this system, so both are checked.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
        QVERIFY(QFontInfo(font).bold());
    }

    void captionTakesTheSizeOfItsText()
    {
        QWidget parent;
        // The font is set on the parent first, and the caption is then measured with its own
        // metrics, whatever font it ends up with.
        parent.setFont(sansSerifFont(11));
        Label *caption = makeCaption(&parent, {5, 6}, QStringLiteral("Name:"));
        parent.show();
        QCOMPARE(caption->pos(), QPoint(5, 6));
        QVERIFY(caption->width() >= caption->fontMetrics().horizontalAdvance("Name:"));
        QVERIFY(caption->height() >= caption->fontMetrics().height());
        const int shortWidth = caption->width();
        caption->setText(QStringLiteral("Partners Name:"));
        // Nothing here asks for a new size after setText(), so the caption has to grow by itself.
        QVERIFY(caption->width() > shortWidth);
    }

    void clickCountsOnlyInside()
    {
        QWidget parent;
        Label *label = makeLabel(&parent, {0, 0, 40, 30}, QStringLiteral("4"));
        QSignalSpy clicks(label, &Label::clicked);
        QTest::mouseClick(label, Qt::LeftButton, {}, {10, 10});
        QCOMPARE(clicks.count(), 1);
        QTest::mouseClick(label, Qt::RightButton, {}, {10, 10});
        QCOMPARE(clicks.count(), 1);
        // Pressed inside, released outside: no click.
        QTest::mousePress(label, Qt::LeftButton, {}, {10, 10});
        // The release goes to the label itself, as Qt delivers it to the widget that took the
        // press. Its x of 60 lies past the label's width of 40.
        QTest::mouseRelease(label, Qt::LeftButton, {}, {60, 10});
        QCOMPARE(clicks.count(), 1);
    }

    void shapeIsAnOutlineWithAClearInside()
    {
        QWidget parent;
        parent.resize(50, 50);
        QPalette magenta;
        magenta.setColor(QPalette::Window, Qt::magenta);
        parent.setPalette(magenta);
        parent.setAutoFillBackground(true);
        makeShape(&parent, {0, 0, 50, 50});
        const QImage image = picture(&parent);
        // The last pixel of a 50 by 50 shape is at 49. Four corners and two edge points must be
        // black.
        for (const QPoint corner : {QPoint(0, 0), QPoint(49, 0), QPoint(0, 49), QPoint(49, 49),
                                    QPoint(25, 0), QPoint(0, 25)})
            QCOMPARE(image.pixel(corner), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(25, 25), qRgb(255, 0, 255));
        // One pixel in from the corner the parent already shows, so the outline is one pixel
        // thick.
        QCOMPARE(image.pixel(1, 1), qRgb(255, 0, 255));
    }

    // Outlines and texts are drawn in the window-text colour over the panel's
    // colour, so they stay clear under a dark colour scheme too.
    void drawnInWindowTextOverPanel_data()
    {
        QTest::addColumn<QColor>("panel");
        QTest::addColumn<QColor>("ink");
        QTest::newRow("light scheme") << QColor(0xd4, 0xd0, 0xc8) << QColor(Qt::black);
        QTest::newRow("dark scheme") << QColor(0x2a, 0x2a, 0x2e) << QColor(0xee, 0xee, 0xee);
    }

    void drawnInWindowTextOverPanel()
    {
        QFETCH(QColor, panel);
        QFETCH(QColor, ink);
        QPalette scheme;
        // Both roles get the same colour, so the checks hold whichever of them a widget fills
        // itself with.
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
            scheme.setColor(role, panel);
        scheme.setColor(QPalette::WindowText, ink);
        BevelPanel parent(2);
        parent.setPalette(scheme);
        parent.resize(80, 80);
        makeShape(&parent, {10, 10, 50, 50});
        Label *label = makeLabel(&parent, {15, 20, 40, 30}, QStringLiteral("88"));
        label->setFont(garamondFont(27, true));

        const QImage image = picture(&parent);
        // The shape starts at 10 and is 50 wide, so its outline runs through column 10 and ends at
        // 10 + 50 - 1 = 59. The point (12, 12) is inside the outline but outside the label, which
        // starts at (15, 20).
        QCOMPARE(image.pixelColor(10, 30), ink);
        QCOMPARE(image.pixelColor(59, 59), ink);
        QCOMPARE(image.pixelColor(12, 12), panel);
        // The label's fill is the panel's colour, and its text is in the ink.
        QCOMPARE(image.pixelColor(16, 21), panel);
        const QImage text = picture(label);
        QList<QRgb> colours;
        for (int y = 0; y < text.height(); ++y) {
            for (int x = 0; x < text.width(); ++x)
                colours << text.pixel(x, y);
        }
        // Smoothed edges mix ink and panel colour, so the test looks for at least one pixel in the
        // full ink colour.
        QVERIFY(colours.contains(ink.rgb()));
    }

    void panelHasRaisedAndLoweredBevels()
    {
        BevelPanel panel(3);
        panel.resize(40, 30);
        const QImage image = picture(&panel);
        const QPalette colors = panel.palette();
        // Row 10 is clear of the top and bottom bevels. Columns 0 and 39 belong to the outer,
        // raised bevel, light on the left and dark on the right. Columns 4 and 35, each four in
        // from its side, belong to the inner, lowered one with the colours swapped. Column 2 lies
        // between them and shows the face.
        QCOMPARE(image.pixel(0, 10), colors.color(QPalette::Light).rgb());
        QCOMPARE(image.pixel(39, 10), colors.color(QPalette::Dark).rgb());
        QCOMPARE(image.pixel(4, 10), colors.color(QPalette::Dark).rgb());
        QCOMPARE(image.pixel(35, 10), colors.color(QPalette::Light).rgb());
        QCOMPARE(image.pixel(2, 10), colors.color(QPalette::Button).rgb());
    }
};

// Widgets need a QApplication, which this macro creates. The moc output is included below it
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(ControlsTest)
#include "ControlsTest.moc"
