/*
 * Tests the dialog Form4, which opens from box 4 of the main window and replaces that box's number
 * and the square's title. The tests calculate a square on Form1, open the dialog, fill in Edit1
 * (number) and Edit2 (title), then press Insert (Button1) or Cancel (Button2). Afterwards they
 * compare the main window's boxes, title and Edit5 with expected values or with a snapshot taken
 * earlier. The dialog lives as long as the windows do and is merely hidden between openings, so
 * what it keeps from one opening to the next is tested too.
 */
#include <QHash>
#include <QSignalSpy>
#include <QTest>

#include "ProgramTest.h"
#include "ProgramWindows.h"

namespace {

// Everything the dialog may write on the main window.
QStringList mainWindowState()
{
    // Title, the sixteen boxes and Edit5 in one list, so a single comparison before and after an
    // action shows whether it touched any of them.
    return QStringList{Form1->Label21->text()} << boxTexts() << Form1->Edit5->text();
}

// Born 12/5/75: date root 3.
const char *PersonalSquare = "5 12 75 3 73 5 3 14 4 76 11 4 13 2 6 74";

// Does not set the mode. After Composite1Click and typePartner the same call makes a composite
// square, which insertRecomputesAroundNewBox4 relies on.
void calculatePersonal()
{
    typePerson({"Anna", "12", "5", "75"});
    Form1->Button1Click();
}

// With Anna's 5 12 75 in boxes 1 to 3, Ben turns them into the sums 5+1=6, 12+1=13 and 75+80=155,
// so box 1 tells the two kinds of square apart.
const Person Ben{"Ben", "1", "1", "80"};

// The user's way in: a click on box 4.
void openDialog()
{
    QTest::mouseClick(Form1->Label7, Qt::LeftButton);
    QVERIFY(Form4->isVisible());
    // qWaitForWindowActive() would already be satisfied by the active main
    // window, which owns the dialog.
    QTRY_COMPARE(QApplication::activeWindow(), Form4);
}

} // namespace

class Unit4Test : public ProgramTest {
    Q_OBJECT

private slots:
    // Fresh windows for every test: the dialog remembers its texts, focus and
    // place for as long as it lives.
    void init() { openWindows(); }
    void cleanup() { closeWindows(); }

    void clickOnBox4OpensDialogModelessWithTitle()
    {
        calculatePersonal();
        // Typed before the dialog opens, to show that opening it fills in the title but leaves the
        // number alone.
        Form4->Edit1->setText(QStringLiteral("8"));
        openDialog();
        QCOMPARE(Form4->windowTitle(), QStringLiteral("Costumize..."));
        QCOMPARE(Form4->Edit2->text(), QStringLiteral("Personal Yantra"));
        QCOMPARE(Form4->Edit1->text(), QStringLiteral("8"));
        QCOMPARE(Form4->windowModality(), Qt::NonModal);

        // A second click copies the title again into the same dialog.
        Form4->Edit2->setText(QStringLiteral("edited"));
        // Changes the main window's title while the dialog is open, which works because the dialog
        // is not modal. The next click on box 4 must overwrite "edited" with the new title.
        Form1->Composite1Click();
        openDialog();
        QCOMPARE(Form4->Edit2->text(), QStringLiteral("Composite Yantra"));
        QCOMPARE(Form1->findChildren<TForm4 *>().size(), 1);
    }

    // In the personal case box 4 goes from 3 to 7. To keep the square magic, boxes 6, 9 and 15
    // also grow by 4 (5 to 9, 4 to 8, 6 to 10), one in each remaining row, and every row goes from
    // 95 to 99.
    void insertRecomputesAroundNewBox4_data()
    {
        QTest::addColumn<bool>("composite");
        QTest::addColumn<QStringList>("square");
        // Agrees with the digits of the row sum added up until one is left: 99 gives 18 and then
        // 9; the composite rows add up to 181, which gives 10 and then 1.
        QTest::addColumn<QString>("added");

        // Boxes 1 to 3 and those boxes 5 to 16 that do not depend on box 4 stay.
        QTest::newRow("personal square of 12/5/75")
            << false << squareOf("5 12 75 7 73 9 3 14 8 76 11 4 13 2 10 74") << "9";
        // Composite base row 6 13 155 5; the refill uses step 1, not 2.
        QTest::newRow("composite square keeps its sums in boxes 1 to 3")
            << true << squareOf("6 13 155 7 153 9 4 15 8 156 12 5 14 3 10 154") << "1";
    }

    void insertRecomputesAroundNewBox4()
    {
        QFETCH(bool, composite);
        QFETCH(QStringList, square);
        QFETCH(QString, added);

        if (composite) {
            Form1->Composite1Click();
            typePartner(Ben);
        }
        calculatePersonal();
        const QString title = Form1->Label21->text();
        openDialog();
        Form4->Edit1->setText(QStringLiteral("7"));

        QTest::mouseClick(Form4->Button1, Qt::LeftButton);

        QCOMPARE(boxes().take(), QStringList());
        QCOMPARE(boxTexts(), square);
        QCOMPARE(Form1->Edit5->text(), added);
        // The dialog was opened with a copy of this title, and Insert writes the unedited copy
        // back.
        QCOMPARE(Form1->Label21->text(), title);
        QVERIFY(isMagicSquare(boxTexts()));
        QVERIFY(!Form4->isVisible());
    }

    // Box 4 shows the text with its sign, while the boxes around it are computed from the value 7
    // and come out as for a plain "7".
    void numberIsWrittenAsTyped()
    {
        calculatePersonal();
        openDialog();
        Form4->Edit1->setText(QStringLiteral("+7"));
        Form4->Button1->click();
        QCOMPARE(boxTexts(), squareOf("5 12 75 +7 73 9 3 14 8 76 11 4 13 2 10 74"));
    }

    // A digit of the user's own script is box 4's number as an ASCII digit.
    void numberInAnotherScriptIsTakenAsTyped()
    {
        calculatePersonal();
        openDialog();
        Form4->Edit1->clear();
        // Sent as key input rather than through setText, since the digit has to be converted on
        // entry: the field already shows "7" before Insert is pressed.
        typeKeys(Form4->Edit1, QStringLiteral("७"));
        QCOMPARE(Form4->Edit1->text(), QStringLiteral("7"));
        Form4->Button1->click();
        QCOMPARE(boxTexts(), squareOf("5 12 75 7 73 9 3 14 8 76 11 4 13 2 10 74"));
    }

    // The column box1 tells which mode the second Calculate used: 5 is Anna's own number, 6 is the
    // sum with Ben's 1.
    void titleDecidesModeOfNextCalculate_data()
    {
        QTest::addColumn<bool>("startComposite");
        QTest::addColumn<bool>("partnerTyped");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("box1");
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("new title leaves composite mode with partner shown")
            << true << true << "Our amulet"
            << "5" << QStringList();
        QTest::newRow("empty title is personal too") << true << true << ""
                                                     << "5" << QStringList();
        // Calculate goes composite because of the title, finds no partner and stops with the
        // message, so box 1 keeps the 5 of the earlier personal square.
        QTest::newRow("composite title needs a partner")
            << false << false << "Composite Yantra"
            << "5" << QStringList{QStringLiteral("MessageBox: Please enter partners name.")};
        QTest::newRow("composite title with partner typed") << false << true << "Composite Yantra"
                                                            << "6" << QStringList();
        QTest::newRow("composite title must match exactly") << true << true << "Composite yantra"
                                                            << "5" << QStringList();
    }

    void titleDecidesModeOfNextCalculate()
    {
        QFETCH(bool, startComposite);
        QFETCH(bool, partnerTyped);
        QFETCH(QString, title);
        QFETCH(QString, box1);
        QFETCH(QStringList, messages);

        if (startComposite)
            Form1->Composite1Click();
        if (partnerTyped)
            typePartner(Ben);
        calculatePersonal();
        openDialog();
        Form4->Edit2->setText(title);
        Form4->Edit1->setText(QStringLiteral("7"));
        Form4->Button1->click();
        QCOMPARE(Form1->Label21->text(), title);

        // The second Calculate is the one under test. In the rows that start composite, box 1 held
        // 6 until now, because Insert leaves boxes 1 to 3 alone; a 5 therefore proves that the new
        // title led to a personal square.
        Form1->Button1Click();
        QCOMPARE(boxes().take(), messages);
        QCOMPARE(boxTexts().first(), box1);
        QCOMPARE(Form1->Label21->text(), title);
        // The title decides how the square is calculated but does not show or hide the partner
        // fields; these stay as the mode chosen at the start left them.
        QCOMPARE(Form1->Edit9->isVisible(), startComposite);
    }

    void insertThatFailsChangesNothing_data()
    {
        QTest::addColumn<bool>("squareShown");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("shownBoxes");

        QTest::newRow("empty number box")
            << true << ""
            << QStringList{QStringLiteral("MessageBox: Please enter number, or press cancel.")};
        QTest::newRow("number that is no number")
            << true << "ab"
            << QStringList{QStringLiteral("ErrorBox: 'ab' is not a valid integer value.")};
        // Box 3 is converted first, so an empty square is named before the number.
        QTest::newRow("no square yet")
            << false << "7"
            << QStringList{QStringLiteral("ErrorBox: '' is not a valid integer value.")};
    }

    // The title is changed along with the bad number, so the test would notice if Insert wrote the
    // title before it had checked the numbers.
    void insertThatFailsChangesNothing()
    {
        QFETCH(bool, squareShown);
        QFETCH(QString, number);
        QFETCH(QStringList, shownBoxes);

        if (squareShown)
            calculatePersonal();
        openDialog();
        Form4->Edit2->setText(QStringLiteral("New title"));
        Form4->Edit1->setText(number);
        const QStringList before = mainWindowState();

        Form4->Button1->click();

        QCOMPARE(boxes().take(), shownBoxes);
        QCOMPARE(mainWindowState(), before);
        // The dialog stays open with both texts as typed, so the user can correct the number and
        // press Insert again.
        QVERIFY(Form4->isVisible());
        QCOMPARE(Form4->Edit1->text(), number);
        QCOMPARE(Form4->Edit2->text(), QStringLiteral("New title"));
    }

    void closingWithoutInsertKeepsMainWindow_data()
    {
        QTest::addColumn<bool>("closeBox");

        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }

    // Cancel and the window's close box must do the same: hide the dialog and drop the edits as
    // far as the main window is concerned.
    void closingWithoutInsertKeepsMainWindow()
    {
        QFETCH(bool, closeBox);

        calculatePersonal();
        const QStringList before = mainWindowState();
        openDialog();
        Form4->Edit2->setText(QStringLiteral("New title"));
        Form4->Edit1->setText(QStringLiteral("7"));

        if (closeBox)
            Form4->close();
        else
            QTest::mouseClick(Form4->Button2, Qt::LeftButton);

        QVERIFY(!Form4->isVisible());
        QCOMPARE(boxes().take(), QStringList());
        QCOMPARE(mainWindowState(), before);
        // Checks against fixed numbers as well, as the comparison with the snapshot would also
        // pass if the square had been wrong from the start.
        QCOMPARE(boxTexts(), squareOf(PersonalSquare));

        // The number stays for the next opening; the title is copied afresh.
        openDialog();
        QCOMPARE(Form4->Edit1->text(), QStringLiteral("7"));
        QCOMPARE(Form4->Edit2->text(), QStringLiteral("Personal Yantra"));
    }

    void focusAndTabOrder()
    {
        QVERIFY(Form4->Edit1->text().isEmpty());
        openDialog();
        QCOMPARE(QApplication::focusWidget(), Form4->Edit1);

        const QWidget *chain[] = {Form4->Button1, Form4->Button2, Form4->Edit2, Form4->Edit1};
        // Each Tab goes to whatever has the focus at that moment, so one wrong step shows at once.
        // The chain ends on Edit1, where it began, which proves that the order is a closed circle.
        for (const QWidget *next : chain) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }

        // Later openings return to the control that had the focus.
        QTest::keyClick(Form4->Edit1, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), Form4->Edit2);
        Form4->close();
        QVERIFY(!Form4->isVisible());
        openDialog();
        QCOMPARE(QApplication::focusWidget(), Form4->Edit2);
    }

    // The focus column names a control in the table of the test. The two counts are the clicks
    // expected on Insert and Cancel; every row expects exactly one press in total.
    void keyboard_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("insertPresses");
        QTest::addColumn<int>("cancelPresses");

        QTest::newRow("Enter in number box") << "Edit1" << int(Qt::Key_Return) << 1 << 0;
        QTest::newRow("keypad Enter in title box") << "Edit2" << int(Qt::Key_Enter) << 1 << 0;
        QTest::newRow("Enter on Insert") << "Button1" << int(Qt::Key_Return) << 1 << 0;
        // Enter presses the button that has the focus, so here it must cancel, although Enter in a
        // text box inserts.
        QTest::newRow("Enter on Cancel") << "Button2" << int(Qt::Key_Return) << 0 << 1;
        // Esc presses Cancel wherever the focus is.
        QTest::newRow("Esc in number box") << "Edit1" << int(Qt::Key_Escape) << 0 << 1;
        QTest::newRow("Esc in title box") << "Edit2" << int(Qt::Key_Escape) << 0 << 1;
        QTest::newRow("Esc on Insert") << "Button1" << int(Qt::Key_Escape) << 0 << 1;
    }

    void keyboard()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, insertPresses);
        QFETCH(int, cancelPresses);

        calculatePersonal();
        openDialog();
        Form4->Edit1->setText(QStringLiteral("7"));
        const QHash<QString, QWidget *> controls{{QStringLiteral("Edit1"), Form4->Edit1},
                                                 {QStringLiteral("Edit2"), Form4->Edit2},
                                                 {QStringLiteral("Button1"), Form4->Button1},
                                                 {QStringLiteral("Button2"), Form4->Button2}};
        QWidget *focused = controls.value(focus);
        // An unknown name in the focus column gives a null pointer from the table; stop here
        // before it is used.
        QVERIFY(focused);
        focused->setFocus();
        QCOMPARE(QApplication::focusWidget(), focused);

        // Created before the key is sent, because a spy records just the signals emitted during
        // its life. Counting clicks also catches one key press that triggers a button twice or
        // both buttons.
        QSignalSpy insert(Form4->Button1, &QPushButton::clicked);
        QSignalSpy cancel(Form4->Button2, &QPushButton::clicked);
        QTest::keyClick(focused, Qt::Key(key));

        QCOMPARE(insert.size(), insertPresses);
        QCOMPARE(cancel.size(), cancelPresses);
        QCOMPARE(boxes().take(), QStringList());
        QCOMPARE(Form4->isVisible(), insertPresses + cancelPresses == 0);
        // Box 4 holds the inserted 7 after Insert and still the calculated 3 after Cancel.
        QCOMPARE(boxTexts()[3], QString::fromLatin1(insertPresses ? "7" : "3"));
    }
};

// QTEST_MAIN defines main(), so each of these test files is built as a program of its own. The
// .moc file has to be included because the class with Q_OBJECT is declared in a source file and
// not in a header.
QTEST_MAIN(Unit4Test)
#include "Unit4Test.moc"
