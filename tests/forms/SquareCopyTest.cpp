#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "CardPicture.h"
#include "ProgramTest.h"
#include "ProgramWindows.h"
#include "SquareCopy.h"

namespace {

const Person Anna{QStringLiteral("Anna"), QStringLiteral("12"), QStringLiteral("5"),
                  QStringLiteral("75")};
const Person Ben{QStringLiteral("Ben"), QStringLiteral("3"), QStringLiteral("11"),
                 QStringLiteral("1980")};

const QString CalculateFirst =
    QStringLiteral("MessageBox: Please enter all information, and press Calculate");
const QString DetailsChanged = QStringLiteral(
    "MessageBox: The details have changed since the square was made. Please press Calculate.");

void calculate(bool composite)
{
    typePerson(Anna);
    if (composite) {
        Form1->Composite1Click();
        typePartner(Ben);
    }
    Form1->Button1Click();
}

// The texts of an SVG file's <text> elements, in order.
QStringList svgTexts(const QString &file)
{
    QFile svg(file);
    if (!svg.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    QXmlStreamReader reader(&svg);
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (reader.isStartElement() && reader.name() == QLatin1String("text"))
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        else if (!reader.isStartElement())
            reader.readNext();
    }
    return texts;
}

// A text of the user's as the caption lines carry it: isolated from its
// neighbours, so a right-to-left name keeps the line's order.
QString isolated(const char *text)
{
    return QChar(0x2068) + QString::fromUtf8(text) + QChar(0x2069);
}

bool isInk(QColor colour)
{
    return colour.lightness() < 128;
}

// Whether some dark pixel lies in the rectangle.
bool hasInk(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(image.pixelColor(x, y)))
                return true;
    return false;
}

} // namespace

// Copy puts the card on the clipboard as text and a 300-dpi picture; Export
// picture writes it as PNG or SVG. Both refuse what Print refuses.
class SquareCopyTest : public ProgramTest {
    Q_OBJECT

private slots:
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
            Form1->squareCopy().setExportDialog([this](const QString &proposed) {
                m_proposed << proposed;
                // A refused name is asked again; the second time the dialog is cancelled.
                return m_proposed.size() == 1 ? m_answer : QString();
            });
        });
        QApplication::clipboard()->clear();
    }

    void cleanup() { closeWindows(); }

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
        Form1->Edit4->setFocus();
        QVERIFY(!Form1->Edit4->hasSelectedText());

        QTest::keyClick(Form1->Edit4, Qt::Key_C, Qt::ControlModifier);

        const QMimeData *copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied);
        QCOMPARE(copied->text(), text);
        const QImage picture = qvariant_cast<QImage>(copied->imageData());
        QCOMPARE(picture.size(), QSize(666, 850));
        QCOMPARE(picture.dotsPerMeterX(), 11811);
        QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::white));
    }

    // An input box with a selection copies its own text.
    void selectedInputKeepsCtrlC()
    {
        calculate(false);
        Form1->Edit4->setFocus();
        Form1->Edit4->selectAll();
        QTest::keyClick(Form1->Edit4, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Anna"));
    }

    void squareMenuCopies()
    {
        calculate(false);
        const QPoint onBox = Form1->Label13->geometry().center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, onBox, Form1->Panel1->mapToGlobal(onBox));
        QApplication::sendEvent(Form1->Panel1, &click);

        QMenu *menu = Form1->squareCopy().squareMenu();
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(Form1->squareCopy().copyAction()->text().startsWith(QStringLiteral("&Copy")));
        Form1->squareCopy().copyAction()->trigger();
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
        QVERIFY(!hasInk(picture, QRect(0, 0, picture.width(), int(5 * scale))));
        for (int box = 0; box < 16; ++box) {
            const QRect inside(int((7 + 49 * (box % 4) + 6) * scale),
                               int((6 + 49 * (box / 4) + 6) * scale), int(38 * scale),
                               int(38 * scale));
            QVERIFY2(hasInk(picture, inside), qPrintable(QString::number(box + 1)));
        }
        QVERIFY(hasInk(picture, QRect(0, int(212 * scale), picture.width(), int(13 * scale))));
        QVERIFY(!hasInk(picture, QRect(0, int(245 * scale), picture.width(),
                                       picture.height() - int(245 * scale))));
    }

    // Vector lines and text that stays text, with the size of the card.
    void exportWritesSvgWithText_data()
    {
        QTest::addColumn<bool>("composite");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("personal") << false << QStringList{"Anna, Personal Yantra"};
        QTest::newRow("composite") << true << QStringList{"Composite Yantra", "Anna + Ben"};
    }

    void exportWritesSvgWithText()
    {
        QFETCH(bool, composite);
        QFETCH(QStringList, captions);
        QTemporaryDir folder;
        calculate(composite);
        m_answer = folder.filePath(QStringLiteral("card.SVG"));

        Form1->ExportPicture1->trigger();

        QCOMPARE(boxes().take(), QStringList());
        const QString file = folder.filePath(QStringLiteral("card.SVG"));
        QSvgRenderer renderer(file);
        QVERIFY(renderer.isValid());
        // The card's size in its own pixels; its physical size is the printed one.
        QCOMPARE(renderer.viewBox(), QRect(0, 0, 213, 272));
        // The boxes in order, then the caption lines (line 1 is drawn last).
        QStringList texts = svgTexts(file);
        QCOMPARE(texts.mid(0, 16), boxTexts());
        // The lines come as runs of text between the isolates around the
        // user's texts; read back in order they make the lines, spaces aside.
        const auto bare = [](QString text) {
            return text.remove(QRegularExpression(QStringLiteral("[\\s\\x{2068}\\x{2069}]")));
        };
        QString lines = bare(texts.mid(16).join(QString()));
        for (const QString &caption : captions) {
            QVERIFY2(lines.contains(bare(caption)), qPrintable(lines));
            lines.remove(bare(caption));
        }
        QCOMPARE(lines, QString());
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
        if (calculate) {
            ::calculate(false);
            Form1->Edit1->setText(QStringLiteral("13"));
        }
        m_answer = folder.filePath(QStringLiteral("never.png"));

        Form1->ExportPicture1->trigger();
        Form1->squareCopy().copyAction()->trigger();

        QCOMPARE(boxes().take(), (QStringList{message, message}));
        QCOMPARE(m_proposed, QStringList());
        QVERIFY(QDir(folder.path()).isEmpty());
        const QMimeData *clipboard = QApplication::clipboard()->mimeData();
        QVERIFY(!clipboard || clipboard->formats().isEmpty());
    }

    // A file that cannot be written gives the error box and leaves nothing.
    void unwritableExportGivesErrorBox()
    {
        QTemporaryDir folder;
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
        const QStringList before = QDir::current().entryList(QDir::Files | QDir::Hidden);
        Form1->ExportPicture1->trigger();
        QCOMPARE(m_proposed.size(), messages.isEmpty() ? 1 : 2);
        QCOMPARE(boxes().take(), messages);
        QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden), before);
    }

private:
    QTemporaryDir m_home;
    QStringList m_proposed;
    QString m_answer;
};

QTEST_MAIN(SquareCopyTest)
#include "SquareCopyTest.moc"
