/*
 * Opens message and error boxes and examines them while they are on the screen; the functions that
 * only build a title or a text are checked as string tables. A box test first hands the watcher an
 * inspector, which copies what it sees into local variables of the test. Then it makes the call
 * that opens the box, takes the recorded texts and compares everything afterwards. The inspector
 * has to be set before the box opens, and the locals it captures by reference have to outlive that
 * call.
 */
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "BoxWatchedTest.h"
#include "Handlers.h"
#include "MessageBoxes.h"

#include <stdexcept>

namespace {

// The label in the box that holds the given text.
const QLabel *labelShowing(const QMessageBox &box, const QString &text)
{
    // The whole text must match, because a message box can hold other labels, such as the one for
    // its icon. With no match the result is null, and the caller's starting values make its check
    // fail.
    for (const QLabel *label : box.findChildren<QLabel *>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

} // namespace

class MessageBoxesTest : public BoxWatchedTest {
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each data row, not once per test function, so an
    // unexpected box is reported for the row that opened it.
    void init() { armBoxWatcher(); }
    void cleanup() { checkNoUnexpectedBox(); }

    void applicationTitleFromProgramPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain name") << "/usr/bin/Amuletta"
                                    << "Amuletta";
        // The folder goes first, then everything from the first full stop, which leaves AMULETTA;
        // the letters after the first are then made small.
        QTest::newRow("cut at the first full stop") << "/opt/AMULETTA.v2.bin"
                                                    << "Amuletta";
        QTest::newRow("first character kept as it is") << "amuLetta"
                                                       << "amuletta";
        // Cutting at the full stop before removing the folder would leave "/a" and so the wrong
        // title.
        QTest::newRow("folder with dots is ignored") << "/a.b/Prog"
                                                     << "Prog";
    }

    void applicationTitleFromProgramPath()
    {
        QFETCH(QString, path);
        QTEST(applicationTitle(path), "title");
    }

    void errorTextGetsAFullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ends in a letter") << "'x' is not a valid integer value"
                                          << "'x' is not a valid integer value.";
        QTest::newRow("ends in a full stop") << "Done."
                                             << "Done.";
        // The rows agree with a comparison by character code: the comma (0x2C) lies before the
        // full stop (0x2E) and gets nothing added, while digits and letters lie after it and do.
        QTest::newRow("ends in a comma, which sorts before") << "a,"
                                                             << "a,";
        QTest::newRow("ends in a digit") << "code 7"
                                         << "code 7.";
        // There is no last character to look at, and a lone full stop would be a box without a
        // message.
        QTest::newRow("empty") << ""
                               << "";
    }

    void errorTextGetsAFullStop()
    {
        QFETCH(QString, message);
        QTEST(errorBoxText(message), "shown");
    }

    // Markup is shown as typed, not formatted: the box's text is as wide as
    // every character of it, tags included.
    void messageBoxShowsTextUnchanged()
    {
        const QString text = QStringLiteral("<b>Please</b> enter <i>name</i>");
        // Starts below typedWidth, so a box in which no label has the text fails instead of
        // passing by default.
        int shownWidth = -1;
        int typedWidth = 0;
        boxes().setInspector([&](QMessageBox &box) {
            if (const QLabel *label = labelShowing(box, text)) {
                // Formatted as rich text, the label would drop the tags and need less room than
                // the typed characters, even with one word in bold.
                shownWidth = label->sizeHint().width();
                typedWidth = label->fontMetrics().horizontalAdvance(text);
            }
        });
        showMessage(text);
        QCOMPARE(boxes().take(), QStringList{QStringLiteral("MessageBox: ") + text});
        QVERIFY2(
            shownWidth >= typedWidth,
            qPrintable(
                QStringLiteral("%1 pixels shown for %2 typed").arg(shownWidth).arg(typedWidth)));
    }

    void boxesAreCaptionedAndAnsweredByEsc()
    {
        QString caption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool closedByEscape = false;
        boxes().setInspector([&](QMessageBox &box) {
            caption = box.windowTitle();
            icon = box.icon();
            // The key is delivered before keyClick() returns, so the next line can already see
            // whether the box has closed.
            QTest::keyClick(&box, Qt::Key_Escape);
            closedByEscape = !box.isVisible();
        });
        showErrorBox(QStringLiteral("Printing in progress"));
        QCOMPARE(boxes().take(), QStringList{"ErrorBox: Printing in progress."});
        QCOMPARE(caption, applicationTitle());
        QCOMPARE(icon, QMessageBox::Critical);
        QVERIFY(closedByEscape);
    }

    void longTextWrapsAtHalfTheScreen()
    {
        // 19 characters repeated 200 times make 3800, far more than one line can hold.
        const QString text = QStringLiteral("Please enter name. ").repeated(200);
        int labelWidth = -1;
        int lines = 0;
        boxes().setInspector([&](QMessageBox &box) {
            // Qt gives the text label of a message box this object name. Finding it by name works
            // even when the box shows a text different from the one passed in.
            if (const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
                labelWidth = label->width();
                lines = label->height() / label->fontMetrics().lineSpacing();
            }
        });
        showMessage(text);
        QCOMPARE(boxes().take().size(), 1);
        const int half = QGuiApplication::primaryScreen()->availableGeometry().width() / 2;
        QVERIFY2(labelWidth > 0 && labelWidth <= half, qPrintable(QString::number(labelWidth)));
        QVERIFY(lines > 1);
    }

    void longPathFitsTheScreen_data()
    {
        QTest::addColumn<QString>("path");
        const QString end = QStringLiteral("/end.pdf");
        // 32000 / 11 is 2909 in whole numbers, so the folders make 31999 characters and the path
        // 32007 with its ending.
        QTest::newRow("many folders") << QStringLiteral("/abcdefghij").repeated(32000 / 11) + end;
        QTest::newRow("one long name") << u'/' + QString(32000, u'n') + end;
        // 129 characters in all: enough to need a break inside the name, yet short enough that
        // nothing may be left out.
        QTest::newRow("one name a line long") << u'/' + QString(120, u'n') + end;
    }

    // The path wraps at folders, or anywhere in a name longer than a line;
    // the box never grows past the screen, leaving out the middle if it must,
    // and its OK button stays on it.
    void longPathFitsTheScreen()
    {
        QFETCH(QString, path);
        const QString message = QStringLiteral("Cannot write %1: File name too long").arg(path);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QRect frame;
        QRect button;
        QRect label;
        QString shown;
        boxes().setInspector([&](QMessageBox &box) {
            frame = box.frameGeometry();
            // The button's place is mapped to the box's own coordinates, since its parent may be a
            // button row inside the box. If there is no default button the rectangle stays null.
            if (const QPushButton *ok = box.defaultButton())
                button = QRect(ok->mapTo(&box, QPoint()), ok->size());
            if (const auto *text = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
                label = text->geometry();
            shown = box.text();
        });
        showErrorBox(message);
        QCOMPARE(boxes().take().size(), 1);
        const QString where = QStringLiteral("box %1x%2, label %3x%4, screen %5x%6")
                                  .arg(frame.width())
                                  .arg(frame.height())
                                  .arg(label.width())
                                  .arg(label.height())
                                  .arg(screen.width())
                                  .arg(screen.height());
        QVERIFY2(frame.width() <= screen.width() && frame.height() <= screen.height(),
                 qPrintable(where));
        QVERIFY2(label.width() <= screen.width() / 2, qPrintable(where));
        QVERIFY2(QRect(QPoint(), frame.size()).contains(button), qPrintable(where));
        // Zero-width spaces are places where a line may break and cannot be seen, so they are
        // taken out before the text is compared with the path.
        shown.remove(QChar(0x200B));
        QVERIFY(shown.startsWith(QStringLiteral("Cannot write /")));
        QVERIFY(shown.endsWith(QStringLiteral("/end.pdf: File name too long.")));
        // The ellipsis marks a left-out middle. It must be there for the two paths of about 32000
        // characters and must be missing for the one of 129.
        QCOMPARE(shown.contains(QChar(0x2026)), path.size() > 1000);
    }

    // A box has no parent widget, but its window names the window it answers,
    // which a Wayland compositor needs to show it over that window.
    void boxBelongsToTheWindowItAnswers_data()
    {
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("owner");
        QTest::newRow("the active window, owned by the main one") << "owned"
                                                                  << "owned";
        QTest::newRow("no window active: the main window") << ""
                                                           << "main";
    }

    void boxBelongsToTheWindowItAnswers()
    {
        QFETCH(QString, active);
        QFETCH(QString, owner);
        QWidget main;
        main.setObjectName(QStringLiteral("main"));
        // Qt::Window makes this child a window of its own. It is declared after main so that it is
        // destroyed first; otherwise main would delete a child that lives on the stack.
        QWidget owned(&main, Qt::Window);
        owned.setObjectName(QStringLiteral("owned"));
        for (QWidget *window : {&main, &owned}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        if (active.isEmpty()) {
            // Clears the active window as Qt sees it while both windows stay visible, so the box
            // has to fall back on the main one.
            QApplication::setActiveWindow(nullptr);
            QCOMPARE(QApplication::activeWindow(), nullptr);
        } else {
            owned.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&owned));
        }
        QString transientParent = QStringLiteral("none");
        boxes().setInspector([&](QMessageBox &box) {
            // The native window exists once the box is shown, so this is read in the inspector.
            // Without a transient parent the text stays "none", which matches no row.
            if (const QWindow *parent = box.windowHandle()->transientParent())
                transientParent = parent == main.windowHandle()    ? QStringLiteral("main")
                                  : parent == owned.windowHandle() ? QStringLiteral("owned")
                                                                   : QStringLiteral("other");
        });
        showMessage(QStringLiteral("Please enter name."));
        QCOMPARE(boxes().take(), QStringList{"MessageBox: Please enter name."});
        QCOMPARE(transientParent, owner);
    }

    void guardTurnsAnExceptionIntoTheErrorBox()
    {
        // The exception must not get past runGuarded(), or the test itself would end here. Its
        // text goes through the same full stop rule as other error boxes.
        runGuarded([] { throw std::runtime_error("Printer selected is not valid"); });
        QCOMPARE(boxes().take(), QStringList{"ErrorBox: Printer selected is not valid."});
    }
};

QTEST_MAIN(MessageBoxesTest)
#include "MessageBoxesTest.moc"
