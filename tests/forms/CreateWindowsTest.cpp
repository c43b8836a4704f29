/*
 * Tests that commands given while only the main window exists make the windows they need, and that
 * making the owned windows twice does no harm. Around every test, init() makes and shows Form1
 * alone and cleanup() destroys the windows again, so each row can begin with the other Form
 * pointers null. The command test takes its rows from EarlyCommands: it checks that the needed
 * window is absent, gives the command, then checks both the window and the visible result.
 */
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

#include "AccessibleFactory.h"
#include "BoxWatchedTest.h"
#include "ClientsWindow.h"
#include "ProgramStyle.h"
#include "ProgramWindows.h"
#include "SquareCopy.h"

namespace {

void calculateAnna()
{
    typePerson(
        {QStringLiteral("Anna"), QStringLiteral("12"), QStringLiteral("5"), QStringLiteral("75")});
    Form1->Button1Click();
}

// A command of the main window, the window it needs and what shows it worked.
struct EarlyCommand {
    const char *name;
    // A function rather than a stored pointer, because the global is null when the table is built
    // and has to be read again after the command.
    std::function<QWidget *()> window;
    std::function<void(const QString &folder)> give;
    std::function<bool(const QString &folder)> worked;
};

const EarlyCommand EarlyCommands[] = {
    {"box 4 opens the customisation dialog", [] { return static_cast<QWidget *>(Form4); },
     [](const QString &) { Form1->Label7Click(); },
     [](const QString &) {
         return Form4->isVisible() && Form4->Edit2->text() == Form1->Label21->text();
     }},
    {"About opens the about box", [] { return static_cast<QWidget *>(Form6); },
     [](const QString &) { Form1->About1Click(); },
     [](const QString &) { return Form6->isVisible(); }},
    {"Copy puts the card on the clipboard", [] { return static_cast<QWidget *>(Form3); },
     [](const QString &) {
         calculateAnna();
         Form1->squareCopy().copyAction()->trigger();
     },
     [](const QString &) {
         return QApplication::clipboard()->text().contains(QStringLiteral("Anna"));
     }},
    {"Save as PDF writes the file", [] { return static_cast<QWidget *>(Form3); },
     [](const QString &folder) {
         calculateAnna();
         // Answers with a fixed path in place of a file dialog. The folder is captured by value
         // because the callback is handed to Form1 and must not refer to this call's argument.
         Form1->setSaveDialog([folder](const QString &) { return folder + "/Anna.pdf"; });
         Form1->SaveAsPdf1Click();
     },
     [](const QString &folder) { return QFile::exists(folder + "/Anna.pdf"); }},
    {"Clients opens the clients window", [] { return static_cast<QWidget *>(Form3); },
     [](const QString &) { Form1->Clients1Click(); },
     [](const QString &) {
         // Found by type among the top-level widgets; the window column for this row checks Form3,
         // not the clients window itself.
         const QWidgetList windows = QApplication::topLevelWidgets();
         return std::any_of(windows.begin(), windows.end(), [](const QWidget *window) {
             return qobject_cast<const ClientsWindow *>(window) && window->isVisible();
         });
     }},
};

} // namespace

// The program shows its main window before it makes the windows the main
// window owns; a command given before then makes the window it needs.
class CreateWindowsTest : public BoxWatchedTest {
    Q_OBJECT

private slots:
    void init()
    {
        armBoxWatcher();
        installAccessibleFactory();
        installProgramStyle();
        createMainWindow();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    void cleanup()
    {
        destroyWindows();
        checkNoUnexpectedBox();
    }

    void mainWindowAloneMakesNoOtherWindow()
    {
        QVERIFY(!Form3 && !Form4 && !Form5 && !Form6);
        createOwnedWindows();
        QVERIFY(Form3 && Form4 && Form5 && Form6);
        // Keeps the first addresses, so a second createOwnedWindows() that replaced Form3 or Form6
        // would show up as a different pointer.
        const QWidget *made[] = {Form3, Form4, Form5, Form6};
        createOwnedWindows();
        QCOMPARE(Form3, made[0]);
        QCOMPARE(Form6, made[3]);
        for (const QWidget *window : made)
            QVERIFY(!window->isVisible());
    }

    void commandMakesTheWindowItNeeds_data()
    {
        QTest::addColumn<int>("command");
        // Rows carry only the index, 0 to 4 for the five entries, so the functions need not pass
        // through QTest's data table.
        for (int i = 0; i < int(std::size(EarlyCommands)); ++i)
            QTest::newRow(EarlyCommands[i].name) << i;
    }

    void commandMakesTheWindowItNeeds()
    {
        QFETCH(int, command);
        const EarlyCommand &early = EarlyCommands[command];
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Without this check, a window that already existed would let the later one pass though
        // the command made nothing.
        QVERIFY(!early.window());
        early.give(folder.path());
        QVERIFY(early.window());
        QVERIFY(early.worked(folder.path()));
    }
};

QTEST_MAIN(CreateWindowsTest)
#include "CreateWindowsTest.moc"
