/*
 * Checks the two ways the card leaves the program as a picture: Copy, by Ctrl+C or the square's
 * menu, and Export picture, as PNG or SVG. calculate() makes a square from fixed people whose
 * numbers the tests know, then a test triggers the command and looks at the clipboard, the files
 * or the message boxes. Pictures are judged by where dark pixels lie, and the SVG is also checked
 * by xmllint and drawn by rsvg-convert to be compared with the PNG. The export dialog is replaced
 * by a function that gives m_answer once and then cancels, so a test that exports twice has to
 * clear m_proposed in between.
 */
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "CardPicture.h"
#include "ProgramTest.h"
#include "ProgramWindows.h"
#include "SquareCopy.h"

namespace {

// The expected texts below are worked out from these two people; changing a date here changes the
// numbers there.
const Person Anna{QStringLiteral("Anna"), QStringLiteral("12"), QStringLiteral("5"),
                  QStringLiteral("75")};
const Person Ben{QStringLiteral("Ben"), QStringLiteral("3"), QStringLiteral("11"),
                 QStringLiteral("1980")};

const QString CalculateFirst =
    QStringLiteral("MessageBox: Please enter all information, and press Calculate");
const QString DetailsChanged = QStringLiteral(
    "MessageBox: The details have changed since the square was made. Please press Calculate.");

// Makes Anna's square, or the one for Anna and Ben. The mode is switched before the partner is
// typed, and Button1Click() comes last because later changes to the input make the square out of
// date.
void calculate(bool composite)
{
    typePerson(Anna);
    if (composite) {
        Form1->Composite1Click();
        typePartner(Ben);
    }
    Form1->Button1Click();
}

// A text of the user's as the caption lines carry it: isolated from its
// neighbours, so a right-to-left name keeps the line's order.
QString isolated(const char *text)
{
    return QChar(0x2068) + QString::fromUtf8(text) + QChar(0x2069);
}

// Lightness runs from 0 for black to 255 for white, so the darker half counts as ink and the pale
// edge of an anti-aliased line does not.
bool isInk(QColor colour)
{
    return colour.lightness() < 128;
}

// Whether some dark pixel lies in the rectangle.
bool hasInk(const QImage &image, const QRect &area)
{
    // bottom() and right() are the last row and column inside the rectangle, hence "<=". The
    // rectangle must lie within the picture.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(image.pixelColor(x, y)))
                return true;
    return false;
}

// The exit code stays -1 for a tool that did not start, ran out of time or crashed, so 0 means
// only a normal, successful end.
struct ToolRun {
    int exitCode = -1;
    QByteArray output; // standard output and error
};

// A tool from the test packages (scripts/packages-test.txt); a missing one
// fails the test.
ToolRun runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // False when the tool could not be started as well as when it is still running after 60
    // seconds; the text then says which tool is needed.
    if (!process.waitForFinished(60000))
        return {-1, program.toUtf8() + " did not run (see scripts/packages-test.txt): " +
                        process.errorString().toUtf8()};
    // After a crash exitCode() has no meaning, so it is replaced by -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAll()};
}

// What the tests need to know of an SVG file without drawing it. fontNamed is true as soon as any
// element has an attribute whose name starts with "font", such as font-family.
struct SvgContent {
    QString title;
    QString description;
    QHash<QString, int> elements; // how many of each
    bool fontNamed = false;
};

// Reads the file once from start to end. A file that cannot be opened gives empty content, and one
// that is not well-formed ends the loop at the error, with what was found until then.
SvgContent readSvg(const QString &file)
{
    SvgContent content;
    QFile svg(file);
    if (!svg.open(QIODevice::ReadOnly))
        return content;
    QXmlStreamReader reader(&svg);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = reader.name().toString();
        ++content.elements[name];
        for (const QXmlStreamAttribute &attribute : reader.attributes()) {
            if (attribute.name().startsWith(QLatin1String("font")))
                content.fontNamed = true;
        }
        // readElementText() reads on to the end tag and resolves the markup, so "&amp;" in the
        // file comes back as "&" and can be compared with what the user typed.
        if (name == QLatin1String("title"))
            content.title = reader.readElementText();
        else if (name == QLatin1String("desc"))
            content.description = reader.readElementText();
    }
    return content;
}

// At 300 dpi, a sixth of a millimetre.
constexpr int InkReach = 2;
// None at all: the reach and the paler limit for a neighbour in strayInk() already allow for
// differences at the edges.
constexpr int StrayInkAllowed = 0;

// Pixels in the area that are ink in one picture while the other has not
// even a grey pixel within `reach`.
int strayInk(const QImage &one, const QImage &other, const QRect &area, int reach)
{
    // This looks one way only: ink missing from `one` is not noticed. The caller therefore asks
    // twice, with the pictures exchanged.
    int stray = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!isInk(one.pixelColor(x, y)))
                continue;
            bool near = false;
            // With a reach of 2 this searches up to 5 x 5 pixels around the point and stops at the
            // first match.
            for (int dy = -reach; dy <= reach && !near; ++dy) {
                for (int dx = -reach; dx <= reach && !near; ++dx) {
                    const QPoint p(x + dx, y + dy);
                    // A neighbour counts below 224, well above the 128 for ink, so a pale grey
                    // edge is enough of a match. Points outside the other picture are left out, as
                    // it may be a pixel smaller.
                    near = other.valid(p) && other.pixelColor(p).lightness() < 224;
                }
            }
            stray += near ? 0 : 1;
        }
    }
    return stray;
}

} // namespace

// Copy puts the card on the clipboard as text and a 300-dpi picture; Export
// picture writes it as PNG or SVG. Both refuse what Print refuses.
class SquareCopyTest : public ProgramTest {
    Q_OBJECT

private slots:
    // The home folder is set before init() opens any window, so the proposed paths lie in a
    // Documents folder that belongs to this test alone.
    void initTestCase()
    {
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
            // The number of proposals so far decides the answer: the first dialog gets m_answer
            // and any later one is cancelled, so a name that is refused cannot keep the program
            // asking for ever.
            Form1->squareCopy().setExportDialog([this](const QString &proposed) {
                m_proposed << proposed;
                // A refused name is asked again; the second time the dialog is cancelled.
                return m_proposed.size() == 1 ? m_answer : QString();
            });
        });
        // What an earlier test copied would otherwise look like this one's result, and the test of
        // a refused copy needs an empty clipboard.
        QApplication::clipboard()->clear();
    }

    void cleanup() { closeWindows(); }

    // Tabs part the numbers and each row ends with a line break, as a spreadsheet takes them. The
    // composite square starts with the sums of both dates: 5 + 11 = 16, 12 + 3 = 15 and 75 + 80 =
    // 155, with Ben's 1980 counted as 80. Each row adds up to 95 in the personal square and 194 in
    // the composite one, a quick check when these texts are changed.
    void copyGivesTextAndPicture_data()
    {
        QTest::addColumn<bool>("composite");
        QTest::addColumn<QString>("text");
        QTest::newRow("personal") << false
                                  << "5\t12\t75\t3\n73\t5\t3\t14\n4\t76\t11\t4\n13\t2\t6\t74\n" +
                                         isolated("Anna") + ", " + isolated("Personal Yantra") +
                                         "\n";
        QTest::newRow("composite") << true
                                   << "16\t15\t155\t8\n151\t12\t12\t19\n10\t157\t13\t14\n"
                                      "17\t10\t14\t153\n" +
                                          isolated("Composite Yantra") + "\n" + isolated("Anna") +
                                          " + " + isolated("Ben") + "\n";
    }

    void copyGivesTextAndPicture()
    {
        QFETCH(bool, composite);
        QFETCH(QString, text);
        calculate(composite);
        // The key is pressed in an input box on purpose: with nothing selected there, Ctrl+C must
        // copy the card instead of doing nothing.
        Form1->Edit4->setFocus();
        QVERIFY(!Form1->Edit4->hasSelectedText());

        QTest::keyClick(Form1->Edit4, Qt::Key_C, Qt::ControlModifier);

        const QMimeData *copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied);
        QCOMPARE(copied->text(), text);
        const QImage picture = qvariant_cast<QImage>(copied->imageData());
        // The sheet is 213 x 272 pixels at 96 dpi. At 300 dpi that is 665.6 x 850, rounded up to
        // 666 in width.
        QCOMPARE(picture.size(), QSize(666, 850));
        // 300 dots per inch, divided by 0.0254 metres per inch, is 11811 dots per metre. Programs
        // that paste the picture take its printed size from this value.
        QCOMPARE(picture.dotsPerMeterX(), 11811);
        // The corner must be painted white; a transparent one could turn black where the picture
        // is pasted.
        QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::white));
    }

    // An input box with a selection copies its own text.
    void selectedInputKeepsCtrlC()
    {
        calculate(false);
        Form1->Edit4->setFocus();
        // The selection alone makes the difference to copyGivesTextAndPicture(), where the same
        // key in the same box copies the card.
        Form1->Edit4->selectAll();
        QTest::keyClick(Form1->Edit4, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Anna"));
    }

    // The menu has to open over a box of the square and copy the same text as Ctrl+C, and must
    // stay away elsewhere on the panel.
    void squareMenuCopies()
    {
        calculate(false);
        const QPoint onBox = Form1->Label13->geometry().center();
        // The event carries the point twice: in the panel's coordinates, which tell whether it is
        // on the square, and on the screen, where the menu opens.
        QContextMenuEvent click(QContextMenuEvent::Mouse, onBox, Form1->Panel1->mapToGlobal(onBox));
        QApplication::sendEvent(Form1->Panel1, &click);

        QMenu *menu = Form1->squareCopy().squareMenu();
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(Form1->squareCopy().copyAction()->text().startsWith(QStringLiteral("&Copy")));
        Form1->squareCopy().copyAction()->trigger();
        // Closed before the second click, so that a visible menu at the end could only come from
        // that click.
        menu->hide();
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("5\t12\t75\t3\n")));

        // Beside the square there is no menu of its own.
        menu->hide();
        const QPoint beside(400, 260);
        QContextMenuEvent elsewhere(QContextMenuEvent::Mouse, beside,
                                    Form1->Panel1->mapToGlobal(beside));
        QApplication::sendEvent(Form1->Panel1, &elsewhere);
        QVERIFY(!menu->isVisible());
    }

    void exportWritesPng()
    {
        QTemporaryDir folder;
        calculate(false);
        // Without a suffix the file becomes card.png, so PNG is the format when the name does not
        // choose one.
        m_answer = folder.filePath(QStringLiteral("card"));

        Form1->ExportPicture1->trigger();

        QCOMPARE(boxes().take(), QStringList());
        QCOMPARE(m_proposed, QStringList{m_home.filePath(
                                 QStringLiteral("Documents/Anna - Personal Yantra.png"))});
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"card.png"});
        QImage picture;
        QVERIFY(picture.load(folder.filePath(QStringLiteral("card.png")), "PNG"));
        QCOMPARE(picture.size(), QSize(666, 850));
        QCOMPARE(picture.dotsPerMeterX(), 11811);
        QCOMPARE(picture.dotsPerMeterY(), 11811);
        // White paper around the card, a number in every box and the
        // caption below the square, at 300 / 96 of the sheet's pixels.
        const qreal scale = 300.0 / 96;
        QCOMPARE(picture.pixelColor(picture.width() - 1, picture.height() - 1), QColor(Qt::white));
        // The square starts 6 sheet pixels from the top, so the first 5, which are 15 rows of the
        // picture, must be blank.
        QVERIFY(!hasInk(picture, QRect(0, 0, picture.width(), int(5 * scale))));
        for (int box = 0; box < 16; ++box) {
            // Boxes lie 49 sheet pixels apart, the first at 7, 6. The area begins 6 further in and
            // is 38 wide, so the box's lines stay outside and only a number can give ink. Box 6,
            // with index 5, starts at sheet point 62, 61, which is 193, 190 in the picture.
            const QRect inside(int((7 + 49 * (box % 4) + 6) * scale),
                               int((6 + 49 * (box / 4) + 6) * scale), int(38 * scale),
                               int(38 * scale));
            QVERIFY2(hasInk(picture, inside), qPrintable(QString::number(box + 1)));
        }
        QVERIFY(hasInk(picture, QRect(0, int(212 * scale), picture.width(), int(13 * scale))));
        // Below the captions, from sheet pixel 245 down to the bottom at 272, nothing may be
        // drawn.
        QVERIFY(!hasInk(picture, QRect(0, int(245 * scale), picture.width(),
                                       picture.height() - int(245 * scale))));
    }

    // The SVG drawing is valid SVG 1.1 whatever the user typed, and shows the
    // card as the PNG does in a viewer without the program's fonts: the
    // numbers and captions are glyph outlines, not text in a named font.
    void exportedSvgShowsWhatThePngShows_data()
    {
        // The plain composite square has 155 but neither 154 nor 156, so finding those two shows
        // that the number typed for box 4 was used.
        QTest::addColumn<bool>("composite");
        QTest::addColumn<QString>("title"); // empty: the mode's own
        QTest::addColumn<QString>("documentTitle");
        QTest::addColumn<QStringList>("numbers"); // that must be on the card
        QTest::newRow("personal") << false << QString() << "Anna - Personal Yantra"
                                  << QStringList{"75", "76"};
        // "&" and "<" are markup in XML; 154 and 155 are the widest numbers.
        QTest::newRow("composite, own title and box 4")
            << true << "Love & <Harmony>"
            << "Anna - Love & <Harmony>" << QStringList{"154", "155", "156"};
    }

    // Exports one square in both formats, checks the SVG as a document, then draws it with another
    // program and compares the two pictures area by area.
    void exportedSvgShowsWhatThePngShows()
    {
        QFETCH(bool, composite);
        QFETCH(QString, title);
        QFETCH(QString, documentTitle);
        QFETCH(QStringList, numbers);
        QTemporaryDir folder;
        calculate(composite);
        if (!title.isEmpty()) {
            Form1->Label7Click();
            Form4->Edit2->setText(title);
            Form4->Edit1->setText(QStringLiteral("15"));
            Form4->Button1Click();
        }
        // Checked on the screen first, so that a wrong square is not mistaken for a fault of the
        // export.
        for (const QString &number : numbers)
            QVERIFY2(boxTexts().contains(number), qPrintable(boxTexts().join(u' ')));
        const QString png = folder.filePath(QStringLiteral("card.png"));
        // The suffix chooses the format, and capitals must do so as well.
        const QString svg = folder.filePath(QStringLiteral("card.SVG"));
        for (const QString &file : {png, svg}) {
            // The dialog answers only while this list holds one proposal; without clearing it the
            // second export would be cancelled and no SVG written.
            m_proposed.clear();
            m_answer = file;
            Form1->ExportPicture1->trigger();
            QCOMPARE(boxes().take(), QStringList());
        }

        // Checked against the DTD it names, which the XML catalogue finds
        // on this machine: nothing is fetched.
        const ToolRun xmllint = runTool(
            QStringLiteral("xmllint"),
            {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--valid"), svg});
        QVERIFY2(xmllint.exitCode == 0, xmllint.output.constData());
        // xmllint can end with 0 and still print a warning, so its silence is checked too.
        QVERIFY2(xmllint.output.isEmpty(), xmllint.output.constData());
        const SvgContent content = readSvg(svg);
        QCOMPARE(content.title, documentTitle);
        QCOMPARE(content.description, SquareCopy::cardText());
        QCOMPARE(content.elements.value(QStringLiteral("text")), 0);
        // More than one path for each of the 16 boxes, as the captions and lines need theirs as
        // well.
        QVERIFY(content.elements.value(QStringLiteral("path")) > 16);
        QVERIFY2(!content.fontNamed, "a font is named");
        // The card's size in its own pixels; its physical size is the printed one.
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBox(), QRect(0, 0, 213, 272));

        // Drawn by another renderer at the PNG's resolution.
        const QString drawn = folder.filePath(QStringLiteral("drawn.png"));
        const ToolRun rsvg =
            runTool(QStringLiteral("rsvg-convert"),
                    {QStringLiteral("--dpi-x=300"), QStringLiteral("--dpi-y=300"),
                     QStringLiteral("--format=png"), QStringLiteral("--output=") + drawn, svg});
        QVERIFY2(rsvg.exitCode == 0, rsvg.output.constData());
        const QImage exported(png);
        const QImage other(drawn);
        QCOMPARE(exported.size(), QSize(666, 850));
        // The exact width is 665.6, which one program may round up and another down, so one pixel
        // of difference is accepted.
        QVERIFY2(qAbs(other.width() - exported.width()) <= 1 &&
                     qAbs(other.height() - exported.height()) <= 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(other.width()).arg(other.height())));

        const qreal scale = 300.0 / 96;
        QList<std::pair<QString, QRect>> areas;
        // Unlike in exportWritesPng(), an area is 50 wide and takes in the lines on both sides of
        // its box, so a missing or shifted line is found too.
        for (int box = 0; box < 16; ++box)
            areas.append(
                {QStringLiteral("box %1").arg(box + 1),
                 QRect(int((7 + 49 * (box % 4)) * scale), int((6 + 49 * (box / 4)) * scale),
                       int(50 * scale), int(50 * scale))});
        // The last column and row are left out because the other picture may be a pixel smaller,
        // and strayInk() reads every point of the area in both.
        areas.append({QStringLiteral("captions"), QRect(0, int(209 * scale), exported.width() - 1,
                                                        exported.height() - int(209 * scale) - 1)});
        // Each area is compared on its own so that a failure names the box, or the captions, where
        // the pictures differ.
        for (const auto &[name, area] : areas) {
            // Ink in either picture that the other has nowhere near: a
            // number cut short, drawn in another font or moved. Edges
            // anti-aliased a little differently leave none.
            const int stray = strayInk(exported, other, area, InkReach) +
                              strayInk(other, exported, area, InkReach);
            QVERIFY2(
                stray <= StrayInkAllowed,
                qPrintable(QStringLiteral("%1: %2 pixels of ink differ").arg(name).arg(stray)));
        }
    }

    void exportAsksForCalculateFirst_data()
    {
        QTest::addColumn<bool>("calculate");
        QTest::addColumn<QString>("message");
        QTest::newRow("no square yet") << false << CalculateFirst;
        QTest::newRow("day changed since Calculate") << true << DetailsChanged;
    }

    void exportAsksForCalculateFirst()
    {
        QFETCH(bool, calculate);
        QFETCH(QString, message);
        QTemporaryDir folder;
        // The fetched flag `calculate` hides the function of that name in here, hence the "::" in
        // the call.
        if (calculate) {
            ::calculate(false);
            Form1->Edit1->setText(QStringLiteral("13"));
        }
        m_answer = folder.filePath(QStringLiteral("never.png"));

        Form1->ExportPicture1->trigger();
        // Copy follows the same rule as the export, so the message is expected twice.
        Form1->squareCopy().copyAction()->trigger();

        QCOMPARE(boxes().take(), (QStringList{message, message}));
        QCOMPARE(m_proposed, QStringList());
        QVERIFY(QDir(folder.path()).isEmpty());
        const QMimeData *clipboard = QApplication::clipboard()->mimeData();
        // Still as empty as init() left it: a refused copy must not put anything on the clipboard.
        QVERIFY(!clipboard || clipboard->formats().isEmpty());
    }

    // A file that cannot be written gives the error box and leaves nothing.
    void unwritableExportGivesErrorBox()
    {
        QTemporaryDir folder;
        // A folder already has the name the file should get, so the write must fail, and the
        // folder must still be there afterwards.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken.png")));
        calculate(false);
        m_answer = folder.filePath(QStringLiteral("taken.png"));

        Form1->ExportPicture1->trigger();

        const QStringList seen = boxes().take();
        QCOMPARE(seen.size(), 1);
        QVERIFY2(seen.first().startsWith(QStringLiteral("ErrorBox: Cannot write ")) &&
                     seen.first().contains(m_answer),
                 qPrintable(seen.first()));
        QCOMPARE(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"taken.png"});
    }

    // A name that is only a suffix, in either format and in capitals too, is refused with a
    // message and asked for again; the second dialog is then cancelled.
    void cancelledExportWritesNothing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("cancelled") << "" << QStringList();
        QTest::newRow("only the suffix")
            << ".png" << QStringList{"MessageBox: Please type a name for the file"};
        QTest::newRow("only the other suffix")
            << ".SVG" << QStringList{"MessageBox: Please type a name for the file"};
    }

    void cancelledExportWritesNothing()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, messages);
        calculate(false);
        m_answer = answer;
        // The answers have no folder, so a file written by mistake would land in the current one.
        // That folder is not the test's own, so its state before the command is what counts.
        const QStringList before = QDir::current().entryList(QDir::Files | QDir::Hidden);
        Form1->ExportPicture1->trigger();
        // One dialog when it is cancelled at once, two when the first name was refused.
        QCOMPARE(m_proposed.size(), messages.isEmpty() ? 1 : 2);
        QCOMPARE(boxes().take(), messages);
        QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden), before);
    }

private:
    QTemporaryDir m_home;
    // Besides recording the proposals, its size decides whether the next dialog is answered or
    // cancelled.
    QStringList m_proposed;
    QString m_answer;
};

QTEST_MAIN(SquareCopyTest)
#include "SquareCopyTest.moc"
