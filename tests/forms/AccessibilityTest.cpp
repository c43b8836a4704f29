/*
 * Checks what the program's windows report to assistive technology: roles, names, descriptions,
 * places in the tree and actions. Tests ask for a control by a plain name; control() turns it into
 * an object on one of the forms, and accessibleOf() into that object's interface. The helpers read
 * the form pointers when called, so they work only between init() and cleanup(). Qt keeps one
 * interface per object, which lets the tests compare interfaces by pointer.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTableCellInterface>
#include <QAccessibleTableInterface>
#include <QSet>
#include <QTest>

#include <functional>

#include "LabelGrid.h"
#include "ProgramTest.h"
#include "ProgramWindows.h"
#include "Shape.h"

// What assistive technology reads of the program's windows, through the same
// QAccessible interfaces that Qt's AT-SPI bridge hands to a screen reader.

namespace {

LabelGrid *square()
{
    return Form1->Panel1->findChild<LabelGrid *>(QStringLiteral("square"));
}

// The controls the table below names, looked up once the windows exist.
QObject *control(const QString &name)
{
    // Each entry is a function, not a pointer, so building the table touches no form and only the
    // entry asked for is run. A new control needs a line here before a data row can name it.
    const QHash<QString, std::function<QObject *()>> controls{
        {"title", [] { return Form1->Label21; }},
        {"Added caption", [] { return Form1->Label22; }},
        {"Added value", [] { return Form1->Edit5; }},
        {"Name caption", [] { return Form1->Label20; }},
        {"name", [] { return Form1->Edit4; }},
        {"Day caption", [] { return Form1->Label1; }},
        {"day", [] { return Form1->Edit1; }},
        {"Month caption", [] { return Form1->Label2; }},
        {"month", [] { return Form1->Edit2; }},
        {"Year caption", [] { return Form1->Label3; }},
        {"year", [] { return Form1->Edit3; }},
        {"Partners Name caption", [] { return Form1->Label26; }},
        {"partner's name", [] { return Form1->Edit9; }},
        {"partner's Day caption", [] { return Form1->Label23; }},
        {"partner's day", [] { return Form1->Edit6; }},
        {"partner's Month caption", [] { return Form1->Label24; }},
        {"partner's month", [] { return Form1->Edit7; }},
        {"partner's Year caption", [] { return Form1->Label25; }},
        {"partner's year", [] { return Form1->Edit8; }},
        {"Calculate", [] { return Form1->Button1; }},
        {"Print", [] { return Form1->Button3; }},
        {"Exit", [] { return Form1->Button2; }},
        {"square", [] { return square(); }},
        {"box 1", [] { return Form1->Label4; }},
        {"box 4", [] { return Form1->Label7; }},
        {"dialog's Text caption", [] { return Form4->Label2; }},
        {"dialog's title box", [] { return Form4->Edit2; }},
        {"dialog's box 4 caption", [] { return Form4->Label1; }},
        {"dialog's number box", [] { return Form4->Edit1; }},
        {"about box", [] { return Form6; }},
        {"about picture", [] { return Form6->Image1; }},
        {"contact line", [] { return Form6->Label1; }},
        {"printing notice", [] { return Form5->Panel1; }},
    };
    // A name the table lacks gets the fallback function, so a misspelt data row yields null here.
    return controls.value(name, [] { return nullptr; })();
}

QAccessibleInterface *accessibleOf(const QString &name)
{
    QObject *object = control(name);
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// Everything below an interface, walked through the children it reports.
void collect(QAccessibleInterface *node, QList<QAccessibleInterface *> &found)
{
    // Parents come before their children, and a node reached by two paths is listed twice, which
    // the duplicate check in mainWindowShowsSquareOnceAndNoOutlines() depends on. The node passed
    // in must not be null; null children are skipped below.
    found << node;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *child = node->child(i))
            collect(child, found);
    }
}

void calculateAnna()
{
    // The fields come first because Button1Click() calculates from them. It is called directly, so
    // the square is there when this function returns.
    Form1->Edit4->setText(QStringLiteral("Anna"));
    Form1->Edit1->setText(QStringLiteral("12"));
    Form1->Edit2->setText(QStringLiteral("5"));
    Form1->Edit3->setText(QStringLiteral("75"));
    Form1->Button1Click();
}

} // namespace

class AccessibilityTest : public ProgramTest {
    Q_OBJECT

private slots:
    // init() and cleanup() run around every data row too, not just around each test function, so
    // the windows open and close once per row.
    void init() { openWindows(); }
    void cleanup() { closeWindows(); }

    void controlsHaveRoleAndName_data()
    {
        // The first column is the key for control() and doubles as the row's tag in the test
        // output.
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");

        const auto row = [](const char *control, QAccessible::Role role, const char *name,
                            const char *description = "") {
            QTest::newRow(control) << QString::fromUtf8(control) << int(role)
                                   << QString::fromUtf8(name) << QString::fromUtf8(description);
        };
        row("title", QAccessible::StaticText, "Personal Yantra");
        row("Added caption", QAccessible::StaticText, "Added");
        row("Added value", QAccessible::EditableText, "Added");
        row("Name caption", QAccessible::StaticText, "Name:");
        // An edit field is expected to take its caption's text without the colon: "Name:" gives
        // "Name".
        row("name", QAccessible::EditableText, "Name");
        row("Day caption", QAccessible::StaticText, "Day");
        row("day", QAccessible::EditableText, "Day");
        row("Month caption", QAccessible::StaticText, "Month");
        row("month", QAccessible::EditableText, "Month");
        row("Year caption", QAccessible::StaticText, "Year");
        row("year", QAccessible::EditableText, "Year");
        row("Partners Name caption", QAccessible::StaticText, "Partners Name:");
        // The partner's fields have the same names as the first person's Day, Month and Year, so
        // only the description tells the two sets apart.
        row("partner's name", QAccessible::EditableText, "Partners Name", "partner's");
        row("partner's Day caption", QAccessible::StaticText, "Day");
        row("partner's day", QAccessible::EditableText, "Day", "partner's");
        row("partner's Month caption", QAccessible::StaticText, "Month");
        row("partner's month", QAccessible::EditableText, "Month", "partner's");
        row("partner's Year caption", QAccessible::StaticText, "Year");
        row("partner's year", QAccessible::EditableText, "Year", "partner's");
        row("Calculate", QAccessible::Button, "Calculate");
        row("Print", QAccessible::Button, "Print");
        row("Exit", QAccessible::Button, "Exit");
        row("square", QAccessible::Table, "Personal Yantra");
        row("box 1", QAccessible::Cell, "");
        row("box 4", QAccessible::Cell, "", "F2");
        row("dialog's Text caption", QAccessible::StaticText, "Text:");
        row("dialog's title box", QAccessible::EditableText, "Text", "title");
        row("dialog's box 4 caption", QAccessible::StaticText, "Costumize box 4:");
        row("dialog's number box", QAccessible::EditableText, "Costumize box 4", "box 4");
        row("about box", QAccessible::Dialog, "About Amuletta");
        row("about picture", QAccessible::Graphic, "Amuletta 2.0", "Yantra amulets");
        row("contact line", QAccessible::StaticText, "Amuletta 2.0, MIT licence");
        row("printing notice", QAccessible::Pane, "Printing...");
    }

    void controlsHaveRoleAndName()
    {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);

        QAccessibleInterface *accessible = accessibleOf(control);
        QVERIFY(accessible);
        QCOMPARE(int(accessible->role()), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        // The description needs only to contain the expected words, so "F2" may stand inside a
        // longer hint. A row without a description leaves it unchecked; it does not demand an
        // empty one.
        if (!description.isEmpty()) {
            const QString described = accessible->text(QAccessible::Description);
            QVERIFY2(described.contains(description), qPrintable(described));
        }
        // Reachable from its window: the parent it names lists it as a child.
        if (accessible->object()->isWidgetType() &&
            static_cast<QWidget *>(accessible->object())->isWindow())
            return;
        // A control that is itself a window has returned above. For the others the link is
        // followed up to the parent and down again, and must end at the same interface;
        // indexOfChild() answers -1 for a child that is not listed.
        QAccessibleInterface *parent = accessible->parent();
        QVERIFY(parent);
        const int index = parent->indexOfChild(accessible);
        QVERIFY2(index >= 0, qPrintable(parent->text(QAccessible::Name)));
        QCOMPARE(parent->child(index), accessible);
    }

    // The boxes are read once, as cells of the table; their outlines are
    // left out.
    void mainWindowShowsSquareOnceAndNoOutlines()
    {
        QList<QAccessibleInterface *> tree;
        collect(QAccessible::queryAccessibleInterface(Form1), tree);
        QSet<QObject *> seen;
        int tables = 0;
        for (QAccessibleInterface *node : tree) {
            QVERIFY2(!qobject_cast<Shape *>(node->object()), "an outline is in the tree");
            // Every node needs an object of its own here: two nodes without one would both give
            // null, and the second would count as a repeat.
            QVERIFY2(!seen.contains(node->object()), "a control is in the tree twice");
            seen << node->object();
            tables += node->role() == QAccessible::Table;
        }
        QCOMPARE(tables, 1);
        // Leaving out the outlines must not drop the boxes or the ordinary controls. The
        // const_cast only serves the lookup in a set of non-const pointers.
        for (const Label *box : Form1->boxes())
            QVERIFY(seen.contains(const_cast<Label *>(box)));
        for (QObject *input : std::initializer_list<QObject *>{Form1->Edit4, Form1->Edit8,
                                                               Form1->Label21, Form1->Button2})
            QVERIFY(seen.contains(input));
    }

    void squareIsReadAsTable()
    {
        QAccessibleInterface *table = accessibleOf(QStringLiteral("square"));
        QVERIFY(table);
        QAccessibleTableInterface *cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), 4);
        QCOMPARE(cells->columnCount(), 4);
        QCOMPARE(table->childCount(), 16);
        QCOMPARE(cells->caption(), QAccessible::queryAccessibleInterface(Form1->Label21));

        calculateAnna();

        // Born 12/5/75: 5 12 75 3 / 73 5 3 14 / 4 76 11 4 / 13 2 6 74.
        const struct {
            // Rows and columns count from 0: {2, 1} is the second number of the third row, 76. In
            // this square every row adds up to 95, as in 5 + 12 + 75 + 3.
            int row, column;
            const char *text;
        } expected[] = {{0, 0, "5"}, {0, 3, "3"}, {1, 0, "73"}, {2, 1, "76"}, {3, 3, "74"}};
        for (const auto &cell : expected) {
            QAccessibleInterface *box = cells->cellAt(cell.row, cell.column);
            QVERIFY(box);
            QCOMPARE(box->text(QAccessible::Name), QString::fromLatin1(cell.text));
            QAccessibleTableCellInterface *place = box->tableCellInterface();
            QVERIFY(place);
            QCOMPARE(place->rowIndex(), cell.row);
            QCOMPARE(place->columnIndex(), cell.column);
            QCOMPARE(place->table(), table);
            QCOMPARE(box->parent(), table);
        }
        // Row 4 is one past the last, and asking for it gives null instead of a cell.
        QCOMPARE(cells->cellAt(4, 0), nullptr);

        // The table is on screen where the square's outline is.
        const QRect outline(Form1->Panel1->mapToGlobal(QPoint(27, 34)), QSize(197, 197));
        QCOMPARE(table->rect(), outline);
        // right() is the last pixel inside, left + 196, so the point is 186 across and 15 down. A
        // quarter of 197 is about 49, which puts it in the fourth column of the first row: box 4.
        QCOMPARE(table->childAt(outline.right() - 10, outline.top() + 15),
                 QAccessible::queryAccessibleInterface(Form1->Label7));

        // The table is named by the title, as it changes, and a user's "&" in
        // it is read as it is shown.
        Form1->Composite1->trigger();
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Composite Yantra"));
        Form1->Label21->setText(QStringLiteral("Health & Wealth"));
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Health & Wealth"));
        QCOMPARE(QAccessible::queryAccessibleInterface(Form1->Label21)->text(QAccessible::Name),
                 QStringLiteral("Health & Wealth"));
    }

    // A window takes its boxes down before the table; in between a screen
    // reader that asks finds an empty table, not boxes that are gone.
    void tableIsEmptyOnceItsBoxesAndTitleAreGone()
    {
        // The table interface is fetched before the deletions and used after them; it belongs to
        // the table, which stays alive.
        QAccessibleTableInterface *cells = accessibleOf(QStringLiteral("square"))->tableInterface();
        QVERIFY(cells->cellAt(3, 3));
        // One missing label is enough to empty the table: it reports 0 rows, not 15 cells with a
        // gap.
        delete Form1->Label19;
        // The member is cleared so that nothing later, cleanup() included, follows it to the
        // deleted label.
        Form1->Label19 = nullptr;
        QCOMPARE(cells->rowCount(), 0);
        QCOMPARE(cells->cellAt(0, 0), nullptr);
        QCOMPARE(accessibleOf(QStringLiteral("square"))->childCount(), 0);

        // The same for the title that names the table.
        delete Form1->Label21;
        Form1->Label21 = nullptr;
        QCOMPARE(cells->caption(), nullptr);
        QCOMPARE(accessibleOf(QStringLiteral("square"))->text(QAccessible::Name), QString());
    }

    void box4PressOpensCustomisationDialog()
    {
        calculateAnna();
        QAccessibleInterface *box4 = accessibleOf(QStringLiteral("box 4"));
        QAccessibleActionInterface *actions = box4->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Only box 4 can be pressed.
        QVERIFY(!accessibleOf(QStringLiteral("box 1"))
                     ->actionInterface()
                     ->actionNames()
                     .contains(QAccessibleActionInterface::pressAction()));

        // The press has to return with the dialog still open; if it waited for the dialog to
        // close, the checks below would come too late to see it.
        actions->doAction(QAccessibleActionInterface::pressAction());

        QVERIFY(Form4->isVisible());
        QCOMPARE(Form4->Edit2->text(), QStringLiteral("Personal Yantra"));
    }

private:
};

// The tests need real widgets, so this main function creates a QApplication. The moc output comes
// last because it needs the full class, which is declared in this source file.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
