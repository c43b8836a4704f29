#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "BoxWatchedTest.h"
#include "Unit1.h"
#include "Unit6.h"

// The about box as the program makes it: created hidden with the main window
// as its owner, shown by the main window's About command.
class Unit6Test : public BoxWatchedTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Form1 = new TForm1;
        Form6 = new TForm6(Form1);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void cleanupTestCase()
    {
        delete Form1;
        Form1 = nullptr;
        Form6 = nullptr;
    }

    void init() { armBoxWatcher(); }

    void cleanup()
    {
        Form6->hide();
        checkNoUnexpectedBox();
    }

    // Runs first, before anything has shown the box.
    void createdHiddenAndOwnedByMainWindow()
    {
        QVERIFY(!Form6->isVisible());
        QVERIFY(Form6->isWindow());
        QCOMPARE(Form6->parentWidget(), Form1);
        QCOMPARE(Form6->size(), QSize(228, 160));
        // Read on first show, not at start-up.
        QVERIFY(Form6->Image1->picture().isNull());
        // Nothing in it can take the keyboard focus.
        for (const QWidget *control : Form6->findChildren<QWidget *>())
            QCOMPARE(control->focusPolicy(), Qt::NoFocus);
    }

    // Above the program's own windows through ownership, not floating above
    // every program; no border and no caption bar.
    void aboutShowsBoxAboveMainWindowCentred()
    {
        Form1->About1->trigger();

        QVERIFY(QTest::qWaitForWindowExposed(Form6));
        QVERIFY(Form6->windowHandle());
        QCOMPARE(Form6->windowHandle()->transientParent(), Form1->windowHandle());
        // Only for a dialog-type window does X11 get the transient-for hint
        // that keeps it above its owner.
        QCOMPARE(Form6->windowHandle()->type(), Qt::Dialog);
        const Qt::WindowFlags flags = Form6->windowHandle()->flags();
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowStaysOnTopHint));
        const QRect screen = Form6->screen()->availableGeometry();
        QVERIFY(qAbs(Form6->frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(Form6->frameGeometry().center().y() - screen.center().y()) <= 1);
    }

    // The picture at its own size from the top left; the rows below the
    // control's height are cut off.
    void pictureDrawnUnscaledAndCut()
    {
        Form1->About1->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(Form6));

        const QImage original = QImage(QStringLiteral(AMULETTA_RESOURCES_DIR "/about.bmp"))
                                    .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(original.size(), QSize(203, 138));
        QCOMPARE(Form6->Image1->picture().size(), original.size());
        QCOMPARE(Form6->Image1->size(), QSize(203, 116));

        QImage shot(Form6->Image1->size(), QImage::Format_RGB32);
        shot.fill(Qt::magenta);
        Form6->Image1->render(&shot);
        int differing = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x)
                differing += shot.pixel(x, y) != original.pixel(x, y);
        }
        QCOMPARE(differing, 0);
    }

    void clickClosesBox_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("picture") << QStringLiteral("Image1") << QPoint(100, 60);
        QTest::newRow("panel below picture") << QStringLiteral("Panel1") << QPoint(20, 140);
        QTest::newRow("panel band") << QStringLiteral("Panel1") << QPoint(3, 3);
    }

    void clickClosesBox()
    {
        QFETCH(QString, target);
        QFETCH(QPoint, position);
        Form1->About1->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(Form6));
        QWidget *clicked = target == QStringLiteral("Image1")
                               ? static_cast<QWidget *>(Form6->Image1)
                               : static_cast<QWidget *>(Form6->Panel1);
        QCOMPARE(clicked->childAt(position), nullptr);

        QTest::mouseClick(clicked, Qt::LeftButton, {}, position);

        QTRY_VERIFY(!Form6->isVisible());
    }

    void inputThatLeavesBoxOpen_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("click on contact line") << QStringLiteral("contact");
        QTest::newRow("click on strip outside panel") << QStringLiteral("strip");
        QTest::newRow("right click on picture") << QStringLiteral("right click");
        QTest::newRow("Tab") << QStringLiteral("Tab");
    }

    void inputThatLeavesBoxOpen()
    {
        QFETCH(QString, input);
        Form1->About1->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(Form6));

        if (input == QStringLiteral("contact"))
            QTest::mouseClick(Form6->Label1, Qt::LeftButton);
        else if (input == QStringLiteral("strip"))
            QTest::mouseClick(Form6, Qt::LeftButton, {}, QPoint(1, 1));
        else if (input == QStringLiteral("right click"))
            QTest::mouseClick(Form6->Image1, Qt::RightButton);
        else
            QTest::keyClick(Form6, Qt::Key_Tab);
        QCoreApplication::processEvents();

        QVERIFY(Form6->isVisible());
        QCOMPARE(boxes().take(), QStringList());
    }

    void shownAgainWhereItWas()
    {
        Form1->About1->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(Form6));
        const QPoint moved = Form6->pos() + QPoint(-37, 21);
        Form6->move(moved);
        QTest::mouseClick(Form6->Image1, Qt::LeftButton);
        QTRY_VERIFY(!Form6->isVisible());

        Form1->About1->trigger();

        QVERIFY(QTest::qWaitForWindowExposed(Form6));
        QCOMPARE(Form6->pos(), moved);
    }

    // A second About brings the same box forward instead of making another.
    void aboutWhenShownKeepsOneBox()
    {
        Form1->About1->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(Form6));
        Form1->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), Form1);

        Form1->About1->trigger();

        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form6));
        QVERIFY(Form6->isVisible());
        QCOMPARE(Form1->findChildren<TForm6 *>().size(), 1);
    }
};

QTEST_MAIN(Unit6Test)
#include "Unit6Test.moc"
