/*
 * Drives the "How it works" window the way a user does: a test fills in the main window, presses
 * Calculate, opens the window and compares its wording, marks and place with literal expectations.
 * Data runs from the typed dates through Form1's document into the window, and selecting a group
 * there sends marks back to the square on Form1's panel. The tests share the global Form1 and
 * Form4, which are opened before and closed after each test function and each of its data rows.
 * Changes made through Form1's controls may reach the window only through the event loop, so those
 * checks use the QTRY macros. The expected texts are English and the placement tests need two
 * named screens, so the run stops at the start if either screen is absent.
 */
#include <QAccessible>
#include <QGuiApplication>
#include <QImage>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

#include "ColorScheme.h"
#include "HowItWorksWindow.h"
#include "ProgramTest.h"
#include "ProgramWindows.h"
#include "Translations.h"
#include "YantraGroups.h"

namespace {

// The year is typed with two digits and the expected steps add the century 19, giving 1257519 and
// the digit sum 1+2+5+7+5+1+9 = 30.
const Person Anna{QStringLiteral("Anna"), QStringLiteral("12"), QStringLiteral("5"),
                  QStringLiteral("75")};
// The year is typed in full here, and the steps still split it into year 80 and century 19:
// 3118019, whose digits add up to 23. Together with Anna both ways of writing a year are covered.
const Person Ben{QStringLiteral("Ben"), QStringLiteral("3"), QStringLiteral("11"),
                 QStringLiteral("1980")};

// The steps as a screen reader gets them: one line per paragraph or item.
QStringList stepLines(const HowItWorksWindow &view)
{
    // Blank lines are dropped, so the expected lists hold only lines with text.
    return view.stepsView()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// How often the window shows `text` where the user reads it.
int timesShown(const HowItWorksWindow &view, const QString &text)
{
    // Adds up both places, so a message that stands in the status line and is repeated among the
    // steps counts as 2. A widget that is hidden within the window adds nothing, even if it still
    // holds the text.
    int times = 0;
    if (view.statusLabel()->isVisibleTo(&view))
        times += int(view.statusLabel()->text().count(text));
    if (view.stepsView()->isVisibleTo(&view))
        times += int(view.stepsView()->toPlainText().count(text));
    return times;
}

// For failure messages: a frame at 10,20 that is 300 wide and 200 high reads "10,20 300x200".
QString placeOf(const QRect &frame)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height());
}

// Where the main window stands on its screen.
enum class MainAt { Centre, RightEdge };

// The test's screens (tests/forms/two-screens.json), by name.
QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    // The other tests use the result without a check, so initTestCase must have found both screens
    // first.
    return nullptr;
}
// These must be the names the screens carry in the test platform's configuration, letter for
// letter.
const QString LargeScreen = QStringLiteral("Large 1280x900");
const QString SmallScreen = QStringLiteral("Small 800x480");

// A point inside box `box`'s outline and outside its number's label.
QPoint insideOutline(int box)
{
    // Relies on the panel's Shape children coming in box order, so that index 0 is box 1. Adding
    // another Shape to the panel ahead of them would shift every box. The geometry is relative to
    // the parent, which makes the result a point in the panel's own coordinates.
    const QList<Shape *> outlines = Form1->Panel1->findChildren<Shape *>();
    const QRect outline = outlines.at(box - 1)->geometry();
    return outline.topLeft() + QPoint(3, 3);
}

} // namespace

// Lets a MainAt travel through the test table's QVariant cells. It has to stand outside the
// unnamed namespace and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(MainAt)

// "How it works..." explains the square on show beside the main window, marks
// a selected group on the square and follows the square as it changes.
class HowItWorksTest : public ProgramTest {
    Q_OBJECT

private slots:
    // As the program does on an English desktop: the notes with a count take
    // their singular from the English catalogue.
    void initTestCase()
    {
        installTranslations(QLocale(QLocale::English));
        // A failure here makes Qt Test skip the test functions, so none of them gets a null
        // screen.
        QVERIFY(screenNamed(LargeScreen) && screenNamed(SmallScreen));
    }

    // Fresh windows for each data row as well: no square, selection or mode carries over, and the
    // "How it works" window does not exist yet.
    void init() { openWindows(); }
    void cleanup() { closeWindows(); }

    void opensFromHelpMenuAndF3()
    {
        QStringList items;
        for (const QAction *action : Form1->Help1->actions())
            items << action->text();
        QCOMPARE(items, (QStringList{"H&elp", "How it &works...", "&About"}));
        // The window is made on first use, so a null pointer here proves that the F3 key below is
        // what creates it.
        QCOMPARE(Form1->howItWorksWindow(), nullptr);
        // Room on the right of the main window.
        Form1->move(Form1->screen()->availableGeometry().topLeft());

        QTest::keyClick(Form1, Qt::Key_F3);

        HowItWorksWindow *view = Form1->howItWorksWindow();
        QVERIFY(view);
        QVERIFY(view->isVisible());
        QVERIFY(Form1->isVisible());
        QVERIFY(!view->isModal());
        QVERIFY(!view->frameGeometry().intersects(Form1->frameGeometry()));
        // QRect::right() is the last column inside the frame, so a strictly greater left edge
        // means the two frames share no column.
        QVERIFY(view->frameGeometry().left() > Form1->frameGeometry().right());
    }

    void stepsExplainTheSquare_data()
    {
        QTest::addColumn<bool>("composite");
        QTest::addColumn<QStringList>("lines");
        // Offset step 1: box 5 is 75 - 2 = 73. The sum 95 less ten times 9 leaves 5 for "Added".
        // The repeated numbers are 3 (boxes 4 and 7), 4 (boxes 9 and 12) and 5 (boxes 1 and 6).
        QTest::newRow("personal")
            << false
            << QStringList{
                   "Date root",
                   "The day 12, the month 5, the year 75 and the century 19, written one after "
                   "the other, give 1257519.",
                   "Its digits add up to 30.",
                   "Taking away 9 while the number is above 9: 30 \u2192 21 \u2192 12 \u2192 3.",
                   "The date root is 3.",
                   "Base row: boxes 1 to 4",
                   "Box 1 is the month (5), box 2 the day (12), box 3 the year in its century "
                   "(75).",
                   "Box 4 is the date root (3).",
                   "Boxes 5 to 16: offset step 1",
                   "Each box is a box of the base row plus or minus a multiple of the offset "
                   "step: 1 for one person, 2 for two, and 1 again after Insert.",
                   "Box 5 = box 3 \u2212 2 = 73",
                   "Box 6 = box 4 + 2 = 5",
                   "Box 7 = box 1 \u2212 2 = 3",
                   "Box 8 = box 2 + 2 = 14",
                   "Box 9 = box 4 + 1 = 4",
                   "Box 10 = box 3 + 1 = 76",
                   "Box 11 = box 2 \u2212 1 = 11",
                   "Box 12 = box 1 \u2212 1 = 4",
                   "Box 13 = box 2 + 1 = 13",
                   "Box 14 = box 1 \u2212 3 = 2",
                   "Box 15 = box 4 + 3 = 6",
                   "Box 16 = box 3 \u2212 1 = 74",
                   "Magic sum and \"Added\"",
                   "Boxes 1 to 4 add up to 5 + 12 + 75 + 3 = 95, the magic sum.",
                   "\"Added\" is the magic sum with 9 taken away while it is above 9: 5.",
                   "Notes",
                   "These numbers stand in more than one box: 3, 4, 5.",
               };
        // Offset step 2 doubles each distance, so box 5 is 155 - 4 = 151 where one person's square
        // takes away 2. The sum 194 less 21 times 9 leaves 5, the same "Added" as Anna's own
        // square, although the boxes differ.
        QTest::newRow("composite")
            << true
            << QStringList{
                   "Date root of Anna",
                   "The day 12, the month 5, the year 75 and the century 19, written one after "
                   "the other, give 1257519.",
                   "Its digits add up to 30.",
                   "Taking away 9 while the number is above 9: 30 \u2192 21 \u2192 12 \u2192 3.",
                   "The date root is 3.",
                   "Date root of Ben",
                   "The day 3, the month 11, the year 80 and the century 19, written one after "
                   "the other, give 3118019.",
                   "Its digits add up to 23.",
                   "Taking away 9 while the number is above 9: 23 \u2192 14 \u2192 5.",
                   "The date root is 5.",
                   "Base row: boxes 1 to 4",
                   "Each box is the sum of both people's values: box 1 the months, 5 + 11 = 16; "
                   "box 2 the days, 12 + 3 = 15; box 3 the years, 75 + 80 = 155.",
                   "Box 4 is the sum of the date roots, 3 + 5 = 8, not reduced again.",
                   "Boxes 5 to 16: offset step 2",
                   "Each box is a box of the base row plus or minus a multiple of the offset "
                   "step: 1 for one person, 2 for two, and 1 again after Insert.",
                   "Box 5 = box 3 \u2212 4 = 151",
                   "Box 6 = box 4 + 4 = 12",
                   "Box 7 = box 1 \u2212 4 = 12",
                   "Box 8 = box 2 + 4 = 19",
                   "Box 9 = box 4 + 2 = 10",
                   "Box 10 = box 3 + 2 = 157",
                   "Box 11 = box 2 \u2212 2 = 13",
                   "Box 12 = box 1 \u2212 2 = 14",
                   "Box 13 = box 2 + 2 = 17",
                   "Box 14 = box 1 \u2212 6 = 10",
                   "Box 15 = box 4 + 6 = 14",
                   "Box 16 = box 3 \u2212 2 = 153",
                   "Magic sum and \"Added\"",
                   "Boxes 1 to 4 add up to 16 + 15 + 155 + 8 = 194, the magic sum.",
                   "\"Added\" is the magic sum with 9 taken away while it is above 9: 5.",
                   "Notes",
                   "These numbers stand in more than one box: 10, 12, 14.",
               };
    }

    void stepsExplainTheSquare()
    {
        QFETCH(bool, composite);
        QFETCH(QStringList, lines);
        typePerson(Anna);
        if (composite) {
            Form1->Composite1Click();
            typePartner(Ben);
        }
        // Calculate comes after the mode and both people are set, because the steps explain the
        // square it makes; a later change would turn them into the out-of-date notice.
        Form1->Button1Click();
        Form1->HowItWorks1Click();
        const HowItWorksWindow &view = *Form1->howItWorksWindow();

        // Compares the whole list, so an added, lost or reordered line fails too. New wording in
        // the window has to be entered in both data rows.
        QCOMPARE(stepLines(view), lines);
        QCOMPARE(view.groupList()->count(), int(amuletta::EqualSumGroups().size()));
    }

    void groupsListTheirNumbersAndSums()
    {
        typePerson(Anna);
        Form1->Button1Click();
        Form1->HowItWorks1Click();
        const HowItWorksWindow &view = *Form1->howItWorksWindow();

        QCOMPARE(view.groupSummaryLabel()->text(),
                 QStringLiteral("All 44 groups of four boxes below add up to the magic sum 95. "
                                "Select one to mark its boxes on the square."));
        // List rows count from 0 while the names count from 1: item 0 is Row 1 and item 3 is Row
        // 4.
        QCOMPARE(view.groupList()->item(0)->text(),
                 QStringLiteral("Row 1: boxes 1, 2, 3 and 4: 5 + 12 + 75 + 3 = 95"));
        QCOMPARE(view.groupList()->item(15)->text(),
                 QStringLiteral("The four corners: boxes 1, 4, 13 and 16: 5 + 3 + 13 + 74 = 95"));

        // Boxes that wrap around the 32-bit range (box 4 far larger than the
        // dialog takes, put straight into the document) take the groups
        // through them off the sum, and the list says which.
        AmuletDocument &document = Form1->document();
        // Box 4 becomes the largest 32-bit number, so the boxes made by adding to it wrap: box 6
        // (+2) to -2147483647, box 9 (+1) to -2147483648 and box 15 (+3) to -2147483646. The
        // document's own title is passed back in to leave it as it is.
        QVERIFY(document.insert(document.title(), QStringLiteral("2147483647")).ok());
        // The document was changed behind the main window's back, so the window is told to read it
        // again.
        Form1->howItWorksWindow()->refresh();
        // The magic sum 5 + 12 + 75 + 2147483647 = 2147483739 is itself beyond 32 bits and must be
        // shown unwrapped.
        QCOMPARE(view.groupSummaryLabel()->text(),
                 QStringLiteral("10 of the 44 groups of four boxes below add up to the magic "
                                "sum 2147483739; the others are marked. Select one to mark its "
                                "boxes on the square."));
        // Row 4 holds the wrapped box 15, so its total is 4294967296 (2 to the power 32) less than
        // the magic sum. Negative numbers stand in brackets within a sum.
        QCOMPARE(view.groupList()->item(3)->text(),
                 QStringLiteral("Row 4: boxes 13, 14, 15 and 16: 13 + 2 + (-2147483646) + 74 = "
                                "-2147483557, not the magic sum"));
    }

    // The view's own wording and Form1's accessible tree both carry it.
    void screenReaderReadsStepsAndGroups()
    {
        typePerson(Anna);
        Form1->Button1Click();
        Form1->HowItWorks1Click();
        const HowItWorksWindow &view = *Form1->howItWorksWindow();

        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view.groupList());
        // The query gives null for a widget without an accessible interface; checking first turns
        // that into a failed test rather than a crash.
        QVERIFY(list);
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Groups of four boxes"));
        QCOMPARE(list->childCount(), 44);
        QCOMPARE(list->child(0)->text(QAccessible::Name), view.groupList()->item(0)->text());
        QAccessibleInterface *steps = QAccessible::queryAccessibleInterface(view.stepsView());
        QVERIFY(steps);
        QCOMPARE(steps->text(QAccessible::Name), QStringLiteral("How the square is made"));
        QVERIFY(steps->textInterface());
        // The range runs from 0 to the character count, so the whole text is read as a screen
        // reader could fetch it.
        QVERIFY(steps->textInterface()
                    ->text(0, steps->textInterface()->characterCount())
                    .contains(QStringLiteral("The date root is 3.")));
    }

    void selectedGroupIsMarkedOnTheSquareUntilLeft()
    {
        typePerson(Anna);
        Form1->Button1Click();
        Form1->HowItWorks1Click();
        HowItWorksWindow &view = *Form1->howItWorksWindow();
        const QColor highlight = Form1->palette().color(QPalette::Highlight);
        const QColor plain = Form1->palette().color(QPalette::Button);
        // With equal colours the checks below could not tell a marked box from a plain one.
        QVERIFY(highlight != plain);
        const auto colourAt = [](int box) {
            // Each call grabs the panel anew, which paints its present state without waiting for a
            // paint event. The point is used directly as a pixel position, which holds at a scale
            // factor of 1.
            return Form1->Panel1->grab().toImage().pixelColor(insideOutline(box));
        };
        QCOMPARE(colourAt(1), plain);
        QCOMPARE(view.selectionLabel()->text(),
                 QStringLiteral("Select a group to mark its boxes on the square."));

        view.groupList()->setCurrentRow(8); // Diagonal 1: boxes 1, 6, 11, 16

        for (const int box : {1, 6, 11, 16}) {
            // Both the box's fill and its number's colour must change, or the number could become
            // hard to read on the highlight.
            QCOMPARE(colourAt(box), highlight);
            QCOMPARE(Form1->boxes()[box - 1]->palette().color(QPalette::WindowText),
                     Form1->palette().color(QPalette::HighlightedText));
        }
        // Box 2 is not on the diagonal, so the marking must leave it alone.
        QCOMPARE(colourAt(2), plain);
        QCOMPARE(view.selectionLabel()->text(),
                 QStringLiteral("Marked on the square: Diagonal 1, boxes 1, 6, 11 and 16."));

        // Clearing the selection leaves the list's current row where it was, so the marks have to
        // follow the selection and not the current row.
        view.groupList()->clearSelection();
        QCOMPARE(colourAt(1), plain);
        QCOMPARE(Form1->Label4->palette().color(QPalette::WindowText),
                 Form1->palette().color(QPalette::WindowText));

        // Row 1 holds box 4, which the diagonal does not, so a mark left over from before cannot
        // pass for this one. It must be on show when the window closes.
        view.groupList()->setCurrentRow(0);
        QCOMPARE(colourAt(4), highlight);
        view.close();
        QVERIFY(!view.isVisible());
        QCOMPARE(colourAt(4), plain);
        // Checks the stored marks as well as the painted ones, so that a later repaint does not
        // bring them back.
        QVERIFY(view.highlight().marked().empty());
    }

    // Marks on show when the desktop's scheme changes take its colours.
    void marksFollowTheScheme()
    {
        const QPalette light = QApplication::palette();
        // The palette belongs to the whole application. The guard puts it back even when a failed
        // check returns early; otherwise later tests would start in the dark colours.
        const auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
        typePerson(Anna);
        Form1->Button1Click();
        Form1->HowItWorks1Click();
        HowItWorksWindow &view = *Form1->howItWorksWindow();
        view.groupList()->setCurrentRow(8); // Diagonal 1: boxes 1, 6, 11, 16

        const QPalette dark = ColorScheme::darkPalette();
        QVERIFY(dark.color(QPalette::Highlight) != light.color(QPalette::Highlight));
        QApplication::setPalette(dark);
        // The windows take it from the event loop.
        QTRY_COMPARE(Form1->palette().color(QPalette::Highlight), dark.color(QPalette::Highlight));
        // One picture serves the checks below, as nothing changes between them.
        const QImage panel = Form1->Panel1->grab().toImage();
        for (const int box : {1, 6, 11, 16}) {
            QCOMPARE(panel.pixelColor(insideOutline(box)), dark.color(QPalette::Highlight));
            QCOMPARE(Form1->boxes()[box - 1]->palette().color(QPalette::WindowText),
                     dark.color(QPalette::HighlightedText));
        }
        // An unmarked box must take the new scheme's plain colour too.
        QCOMPARE(panel.pixelColor(insideOutline(2)), dark.color(QPalette::Button));
    }

    // The view says when there is no square or an out-of-date one, and
    // follows Calculate, typing, the mode and Insert.
    void followsTheSquare()
    {
        // Opened before anything is calculated, to see the window with no square at all; it then
        // stays open for the rest of the test.
        Form1->HowItWorks1Click();
        const HowItWorksWindow &view = *Form1->howItWorksWindow();
        const QString none = QStringLiteral(
            "There is no square yet. Type a name and a birth date and press Calculate; this "
            "window then shows how the square is made.");
        const QString stale =
            QStringLiteral("The square on show is out of date: the name, a date, the mode or the "
                           "title changed after it was made. Press Calculate to make it again. "
                           "Until then only its groups are shown.");
        const QString current =
            QStringLiteral("The square on show, made from the name and dates as they read now.");
        QCOMPARE(view.statusLabel()->text(), none);
        // Exactly once: the notice must not also be repeated in the steps' text.
        QCOMPARE(timesShown(view, none), 1);
        QCOMPARE(view.groupList()->count(), 0);

        typePerson(Anna);
        Form1->Button1Click();
        QTRY_COMPARE(view.statusLabel()->text(), current);
        QCOMPARE(view.groupList()->count(), 44);

        Form1->Edit1->setText(QStringLiteral("13"));
        QTRY_COMPARE(view.statusLabel()->text(), stale);
        QCOMPARE(timesShown(view, stale), 1);
        // The square on show is still there when its inputs have changed, so its groups stay
        // listed.
        QCOMPARE(view.groupList()->count(), 44);
        Form1->Edit1->setText(QStringLiteral("12"));
        // Typing the old day back is enough, without Calculate. "Out of date" therefore rests on
        // comparing what is entered with what the square was made from, not on a flag that any
        // edit sets.
        QTRY_COMPARE(view.statusLabel()->text(), current);

        Form1->Composite1Click();
        QTRY_COMPARE(view.statusLabel()->text(), stale);
        Form1->PersonalYantra1Click();
        // The same holds for the mode: going back to the one the square was made in makes it
        // current again.
        QTRY_COMPARE(view.statusLabel()->text(), current);

        // Insert: box 4 becomes the user's, the groups add up to the new sum.
        Form1->Label7Click();
        Form4->Edit1->setText(QStringLiteral("42"));
        Form4->Button1Click();
        // Waits for the new steps; the plain comparisons after it rely on the same update having
        // changed the group summary.
        QTRY_VERIFY(stepLines(view).contains(QStringLiteral(
            "Box 4 holds 42, a number of your own put in with Insert, in place of the date root "
            "3.")));
        // 5 + 12 + 75 + 42 = 134, and box 6 follows the new box 4: 42 + 2 = 44.
        QCOMPARE(view.groupSummaryLabel()->text(),
                 QStringLiteral("All 44 groups of four boxes below add up to the magic sum 134. "
                                "Select one to mark its boxes on the square."));
        QVERIFY(stepLines(view).contains(QStringLiteral("Box 6 = box 4 + 2 = 44")));
    }

    // A January or February date gives negative boxes; the note names them,
    // in the singular for one.
    void notesNameNegativeBoxes_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("note");
        // Boxes 7, 12 and 14 are the month less 2, 1 and 3. January gives -1, 0 and -2, so the
        // zero in box 12 must stay out of the note.
        QTest::newRow("two boxes")
            << "1"
            << "These boxes hold a negative number: box 7 (-1), box 14 (-2).";
        // February gives 0, 1 and -1, which leaves box 14 alone and calls for the singular.
        QTest::newRow("one box") << "2"
                                 << "This box holds a negative number: box 14 (-1).";
    }

    void notesNameNegativeBoxes()
    {
        QFETCH(QString, month);
        QFETCH(QString, note);
        // Day 10 and year 85 are large enough that no box taken from them drops below zero; only
        // the month decides the note.
        typePerson({QStringLiteral("Jan"), QStringLiteral("10"), month, QStringLiteral("1985")});
        Form1->Button1Click();
        Form1->HowItWorks1Click();
        const QStringList lines = stepLines(*Form1->howItWorksWindow());
        // Looks for the one line and prints them all on failure, since the other steps are not
        // this test's concern.
        QVERIFY2(lines.contains(note), qPrintable(lines.join(QLatin1Char('\n'))));
    }

    // The window opens wholly on the screen that holds the main window:
    // beside it where there is room, moved up or in where there is not, and
    // shorter on a screen less tall than the window.
    void opensWhollyOnTheMainWindowsScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<MainAt>("mainAt");
        QTest::addColumn<bool>("besideMain");
        QTest::newRow("1280x900, main window centred") << LargeScreen << MainAt::Centre << true;
        QTest::newRow("1280x900, main window at the right edge")
            << LargeScreen << MainAt::RightEdge << true;
        // Beside a centred main window there is no room on this screen, so the two must overlap.
        QTest::newRow("800x480, main window centred") << SmallScreen << MainAt::Centre << false;
    }

    void opensWhollyOnTheMainWindowsScreen()
    {
        QFETCH(QString, screen);
        QFETCH(MainAt, mainAt);
        QFETCH(bool, besideMain);
        const QRect room = screenNamed(screen)->availableGeometry();
        QRect mainFrame = Form1->frameGeometry();
        // Moves the frame without resizing it. The right-edge case then shifts it sideways only,
        // which leaves room on the left alone.
        mainFrame.moveCenter(room.center());
        if (mainAt == MainAt::RightEdge)
            mainFrame.moveRight(room.right());
        Form1->move(mainFrame.topLeft());
        // The change of screen may arrive through the event loop. Opening the window sooner could
        // place it by the screen the main window came from.
        QTRY_COMPARE(Form1->screen(), screenNamed(screen));

        Form1->HowItWorks1Click();
        const HowItWorksWindow *view = Form1->howItWorksWindow();
        QVERIFY(view->isVisible());
        QVERIFY2(room.contains(view->frameGeometry()), qPrintable(placeOf(view->frameGeometry())));
        // Checked both ways: the frames must be apart where there is room and must overlap where
        // there is none.
        QCOMPARE(view->frameGeometry().intersects(Form1->frameGeometry()), !besideMain);
    }

    // Shown again after the main window went to the other screen, it follows.
    void reopensOnTheMainWindowsNewScreen()
    {
        Form1->HowItWorks1Click();
        HowItWorksWindow *view = Form1->howItWorksWindow();
        QCOMPARE(view->screen(), screenNamed(LargeScreen));
        // The pointer is used again after the window is reopened, so this test relies on closing
        // to hide the window and on the next opening to show the same object.
        view->close();
        const QRect small = screenNamed(SmallScreen)->availableGeometry();
        Form1->move(small.topLeft());
        QTRY_COMPARE(Form1->screen(), screenNamed(SmallScreen));

        Form1->HowItWorks1Click();
        // The whole frame must lie on the small screen, so a place or height kept from the large
        // one would fail.
        QVERIFY2(small.contains(view->frameGeometry()), qPrintable(placeOf(view->frameGeometry())));
    }
};

// Supplies main() with a QApplication. The moc include has to follow the class, because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(HowItWorksTest)
#include "HowItWorksTest.moc"
