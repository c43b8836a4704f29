/*
 * Sends key sequences to the program's windows and compares what changed with the effect text of
 * each data row. Before each row, init() installs a launcher and a print target that only report
 * into m_opened and m_pages, then calculates a square. The row's window is opened and a control
 * focused, the visible state is noted, the key is sent, and the differences are joined into one
 * string for the comparison. Two smaller tests look at the hints on box 4 and at the menu items.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "ClientsWindow.h"
#include "HowItWorksWindow.h"
#include "PrintTarget.h"
#include "ProgramTest.h"
#include "ProgramWindows.h"

// The keys that reach every command without a mouse, window by window: one
// row per key and window, with what the user sees happen.

namespace {

// Notes the path instead of opening a document. The list is held by reference, so the test can
// still read it after a window has taken ownership of the launcher; it must outlive the launcher.
class RecordingLauncher : public DocumentLauncher {
public:
    explicit RecordingLauncher(QStringList &opened) : m_opened(opened) {}
    bool openDocument(const QString &path, std::function<void()>) override
    {
        m_opened << path;
        return true;
    }

private:
    QStringList &m_opened;
};

// Counts pages and ignores the drawing, so a row can tell that something was printed but not what
// was on the page.
class CountingTarget : public PrintTarget {
public:
    explicit CountingTarget(int &pages) : m_pages(pages) {}
    void printPage(const PageDrawing &) override { ++m_pages; }

private:
    int &m_pages;
};

} // namespace

class KeyboardTest : public ProgramTest {
    Q_OBJECT

private slots:
    // Help looks for its document in the working folder.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // An empty file is enough, because the launcher installed in init() never opens it.
        QFile document(m_folder.filePath(QStringLiteral("help.doc")));
        QVERIFY(document.open(QIODevice::WriteOnly));
        QVERIFY(QDir::setCurrent(m_folder.path()));
    }

    // Qt Test calls this before every data row, so the list and the count hold only what the
    // current row caused.
    void init()
    {
        m_opened.clear();
        m_pages = 0;
        openWindows([this] {
            Form1->setDocumentLauncher(std::make_unique<RecordingLauncher>(m_opened));
            Form3->setPrintTarget(std::make_unique<CountingTarget>(m_pages));
        });
        // 12/5/75 is a real date, so the calculation has valid input and Ctrl+P has a square to
        // print.
        Form1->Edit4->setText(QStringLiteral("Anna"));
        Form1->Edit1->setText(QStringLiteral("12"));
        Form1->Edit2->setText(QStringLiteral("5"));
        Form1->Edit3->setText(QStringLiteral("75"));
        Form1->Button1Click();
    }

    void cleanup() { closeWindows(); }

    // "window" picks what is opened first, "focus" is a name in the controls table or empty for
    // the window itself, and "effect" must match the joined result exactly, with "nothing"
    // standing for an empty one.
    void keyHasItsEffect_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("effect");

        const QKeySequence esc(Qt::Key_Escape), f1(Qt::Key_F1), f2(Qt::Key_F2);
        const QKeySequence ctrlP(Qt::CTRL | Qt::Key_P);
        QTest::newRow("F2 in the name box opens the customisation dialog")
            << "main"
            << "name" << f2 << "dialog opened";
        // A button handles keys differently from a text box, so the same key is tried from both.
        QTest::newRow("F2 on the Exit button opens the customisation dialog")
            << "main"
            << "Exit" << f2 << "dialog opened";
        QTest::newRow("F1 opens help") << "main"
                                       << "day" << f1 << "help opened";
        QTest::newRow("Ctrl+P prints") << "main"
                                       << "name" << ctrlP << "printed";
        QTest::newRow("Ctrl+P on the Calculate button prints") << "main"
                                                               << "Calculate" << ctrlP << "printed";
        QTest::newRow("Esc in the number box cancels the dialog")
            << "dialog"
            << "number" << esc << "dialog closed";
        QTest::newRow("F2 in the dialog does nothing") << "dialog"
                                                       << "number" << f2 << "nothing";
        QTest::newRow("Esc closes the about box") << "about"
                                                  << "" << esc << "about closed";
        QTest::newRow("Return closes the about box")
            << "about"
            << "" << QKeySequence(Qt::Key_Return) << "about closed";
        // Qt gives the main Return key and the keypad Enter key different codes, so each needs its
        // own row.
        QTest::newRow("keypad Enter closes the about box")
            << "about"
            << "" << QKeySequence(Qt::Key_Enter) << "about closed";
        QTest::newRow("Space closes the about box")
            << "about"
            << "" << QKeySequence(Qt::Key_Space) << "about closed";
        // The counterpart to the rows above: it fails if the box closes on just any key.
        QTest::newRow("a letter leaves the about box open")
            << "about"
            << "" << QKeySequence(Qt::Key_A) << "nothing";
        QTest::newRow("Esc in the steps closes How it works")
            << "how it works"
            << "steps" << esc << "how it works closed";
        QTest::newRow("Esc in the group list closes How it works")
            << "how it works"
            << "groups" << esc << "how it works closed";
        QTest::newRow("Esc in the search box closes the Clients window")
            << "clients"
            << "search" << esc << "clients closed";
        QTest::newRow("Esc on the Close button closes the Clients window")
            << "clients"
            << "Close" << esc << "clients closed";
    }

    void keyHasItsEffect()
    {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        QFETCH(QKeySequence, key);
        QFETCH(QString, effect);

        // Stays the main window for "main", and also for any name not matched below.
        QWidget *active = Form1;
        if (window == QStringLiteral("dialog")) {
            // Puts a number in the dialog first, so that an Esc acting as Insert would have
            // something to put into the square compared below.
            Form4->Edit1->setText(QStringLiteral("7"));
            Form1->Label7Click();
            active = Form4;
        } else if (window == QStringLiteral("about")) {
            Form1->About1Click();
            active = Form6;
        } else if (window == QStringLiteral("how it works")) {
            Form1->HowItWorks1Click();
            active = Form1->howItWorksWindow();
        } else if (window == QStringLiteral("clients")) {
            Form1->Clients1Click();
            active = Form1->clientsWindow();
        }
        // qWaitForWindowActive() would already be satisfied by the main
        // window, which owns the others.
        QTRY_COMPARE(QApplication::activeWindow(), active);
        QHash<QString, QWidget *> controls{{"name", Form1->Edit4},        {"day", Form1->Edit1},
                                           {"month", Form1->Edit2},       {"Exit", Form1->Button2},
                                           {"Calculate", Form1->Button1}, {"number", Form4->Edit1}};
        // These windows may not exist in a given row, so their controls join the table only when
        // the pointer is set.
        const HowItWorksWindow *view = Form1->howItWorksWindow();
        if (view) {
            controls.insert(QStringLiteral("steps"), view->stepsView());
            controls.insert(QStringLiteral("groups"), view->groupList());
        }
        const ClientsWindow *clients = Form1->clientsWindow();
        if (clients) {
            controls.insert(QStringLiteral("search"), clients->searchBox);
            controls.insert(QStringLiteral("Close"), clients->closeButton);
        }
        QWidget *target = active;
        if (!focus.isEmpty()) {
            // value() gives a null pointer for an unknown name, so a misspelt focus fails here and
            // is never dereferenced.
            target = controls.value(focus);
            QVERIFY(target);
            target->setFocus();
            QCOMPARE(QApplication::focusWidget(), target);
        }
        // Taken after the window is opened and before the key is sent, so that only the key's own
        // changes count. The last two flags are false for a null window, which also guards the
        // dereferences further down.
        const QStringList square = boxTexts();
        const bool dialogWasOpen = Form4->isVisible();
        const bool aboutWasOpen = Form6->isVisible();
        const bool viewWasOpen = view && view->isVisible();
        const bool clientsWereOpen = clients && clients->isVisible();

        QTest::keySequence(target, key);
        // Lets events still queued by the key run before the state is read.
        QCoreApplication::processEvents();

        // Each change adds one phrase in a fixed order. A key that closed the dialog and also
        // printed would give "dialog closed, printed", which matches no row.
        QStringList seen;
        if (!dialogWasOpen && Form4->isVisible())
            seen << QStringLiteral("dialog opened");
        if (dialogWasOpen && !Form4->isVisible())
            seen << QStringLiteral("dialog closed");
        if (aboutWasOpen && !Form6->isVisible())
            seen << QStringLiteral("about closed");
        if (viewWasOpen && !view->isVisible())
            seen << QStringLiteral("how it works closed");
        if (clientsWereOpen && !clients->isVisible())
            seen << QStringLiteral("clients closed");
        if (!m_opened.isEmpty())
            seen << QStringLiteral("help opened");
        if (m_pages > 0)
            seen << QStringLiteral("printed");
        // Texts collected from boxes join the result too, so an unexpected message makes the
        // comparison fail.
        seen << boxes().take();
        QCOMPARE(seen.join(QStringLiteral(", ")),
                 effect == QStringLiteral("nothing") ? QString() : effect);
        // No key here changes the square; Esc in the dialog is Cancel, not Insert.
        QCOMPARE(boxTexts(), square);
        if (effect == QStringLiteral("help opened")) {
            // The comparison above only shows that help was opened at least once; this rules out a
            // second opening.
            QCOMPARE(m_opened.size(), 1);
            QVERIFY2(m_opened.first().endsWith(QStringLiteral("help.doc")),
                     qPrintable(m_opened.first()));
        }
        // Being visible is not enough: the dialog must also carry the text of the main window's
        // Label21.
        if (effect == QStringLiteral("dialog opened"))
            QCOMPARE(Form4->Edit2->text(), Form1->Label21->text());
    }

    // The way to box 4 is shown where the pointer is.
    void box4ShowsItIsPressable()
    {
        QCOMPARE(Form1->Label7->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY2(Form1->Label7->toolTip().contains(QStringLiteral("F2")),
                 qPrintable(Form1->Label7->toolTip()));
        // A second label keeps the plain arrow, so the hand cursor really sets Label7 apart.
        QCOMPARE(Form1->Label4->cursor().shape(), Qt::ArrowCursor);
    }

    // The keys sit on the window; the menus read exactly as before.
    void menusShowNoShortcuts()
    {
        // Qt shows an action's shortcut beside its menu text, so an empty one keeps the menu
        // unchanged.
        for (const QAction *item :
             {Form1->PersonalYantra1, Form1->Composite1, Form1->Exit1, Form1->Help2, Form1->About1})
            QVERIFY2(item->shortcut().isEmpty(), qPrintable(item->text()));
    }

private:
    QTemporaryDir m_folder;
    // The launcher and the print target hold references to these two members, so they are reset in
    // place between rows.
    QStringList m_opened;
    int m_pages = 0;
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
