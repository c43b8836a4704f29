/*
 * Sends keys to shown, active windows and checks which button is pressed, whether the window
 * closes and where it stands. A Form already has a behaviour, reached through behaviour(), while a
 * plain QDialog is given one by the test. The key tests wait until the window is active before
 * they send anything, because keyboard focus only takes effect in an active window. The click
 * counts add up over a whole test, so each expected number includes the earlier clicks.
 */
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "BoxWatchedTest.h"
#include "Controls.h"
#include "Form.h"

class FormBehaviourTest : public BoxWatchedTest {
    Q_OBJECT

private slots:
    void init() { armBoxWatcher(); }
    void cleanup() { checkNoUnexpectedBox(); }

    void enterAndEscPressTheirButtons()
    {
        Form form(nullptr, Qt::Window, {200, 100});
        QLineEdit *edit = makeEdit(&form, {0, 0, 50, 20});
        QPushButton *insert = makeButton(&form, {0, 30, 75, 25}, QStringLiteral("Insert"));
        QPushButton *cancel = makeButton(&form, {80, 30, 75, 25}, QStringLiteral("Cancel"));
        form.behaviour()->setDefaultButton(insert);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QSignalSpy inserted(insert, &QPushButton::clicked);
        QSignalSpy cancelled(cancel, &QPushButton::clicked);

        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(inserted.count(), 1);
        QTest::keyClick(edit, Qt::Key_Enter);
        QCOMPARE(inserted.count(), 2);

        // Return on a focused button presses that button and not the default one, so the count for
        // Insert stays at 2.
        cancel->setFocus();
        QTest::keyClick(cancel, Qt::Key_Return);
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(inserted.count(), 2);

        // Esc does nothing until the form has a cancel button, then presses it
        // wherever the focus is.
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(form.isVisible());
        // Two clicks on Insert and one on Cancel came before, so a sum of 3 shows that Esc pressed
        // neither.
        QCOMPARE(inserted.count() + cancelled.count(), 3);
        form.behaviour()->setCancelButton(cancel);
        QTest::keyClick(edit, Qt::Key_Escape);
        QCOMPARE(cancelled.count(), 2);
        insert->setFocus();
        QTest::keyClick(insert, Qt::Key_Escape);
        QCOMPARE(cancelled.count(), 3);
        QCOMPARE(inserted.count(), 2);
    }

    void escapeNeverReachesTheWindow_data()
    {
        QTest::addColumn<bool>("withBehaviour");
        QTest::addColumn<bool>("closedByEsc");
        // A dialog closes on Esc by itself: the window the behaviour must stop.
        QTest::newRow("plain dialog closes") << false << true;
        QTest::newRow("dialog with the behaviour stays") << true << false;
    }

    void escapeNeverReachesTheWindow()
    {
        QFETCH(bool, withBehaviour);
        QFETCH(bool, closedByEsc);
        QDialog dialog;
        dialog.resize(200, 100);
        QLineEdit *edit = makeEdit(&dialog, {0, 0, 50, 20});
        QPushButton *insert = makeButton(&dialog, {0, 30, 75, 25}, QStringLiteral("Insert"));
        // No cancel button is set, so Esc has nothing to press and still must not get through to
        // the dialog.
        if (withBehaviour)
            (new FormBehaviour(&dialog))->setDefaultButton(insert);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QSignalSpy inserted(insert, &QPushButton::clicked);
        QSignalSpy rejected(&dialog, &QDialog::rejected);

        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Escape);

        QCOMPARE(!dialog.isVisible(), closedByEsc);
        // QDialog emits rejected() when Esc closes it, so this tells that way of closing from a
        // window that was merely hidden.
        QCOMPARE(rejected.count(), closedByEsc ? 1 : 0);
        QCOMPARE(inserted.count(), 0);
    }

    void keysCloseFormWithoutButtons_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
        // Space closes the form as well, while Tab and letters leave it open.
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << false;
        QTest::newRow("letter") << int(Qt::Key_X) << false;
    }

    void keysCloseFormWithoutButtons()
    {
        QFETCH(int, key);
        QFETCH(bool, closes);
        Form form(nullptr, Qt::Window | Qt::FramelessWindowHint, {120, 80});
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The key is sent once before the setting is on and must do nothing. The closing below is
        // therefore due to setClosesByKeys() alone.
        QTest::keyClick(&form, Qt::Key(key));
        QVERIFY(form.isVisible());

        form.behaviour()->setClosesByKeys(true);
        QTest::keyClick(&form, Qt::Key(key));
        QCOMPARE(form.isVisible(), !closes);
    }

    void centredFirstThenKeepsItsPlace()
    {
        // Without a frame the window's position and its outer geometry are the same, so no title
        // bar shifts the values compared.
        Form form(nullptr, Qt::Window | Qt::FramelessWindowHint, {120, 80});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // QRect::center() rounds to whole pixels, so the two centres may differ by one.
        QVERIFY(qAbs(form.frameGeometry().center().x() - centre.x()) <= 1);
        QVERIFY(qAbs(form.frameGeometry().center().y() - centre.y()) <= 1);

        form.move(10, 20);
        form.close();
        QVERIFY(!form.isVisible());
        // The form was moved and closed before, so this second showing must neither centre it
        // again nor change its size.
        form.showAndRaise();
        QCOMPARE(form.pos(), QPoint(10, 20));
        QCOMPARE(form.size(), QSize(120, 80));
    }
};

QTEST_MAIN(FormBehaviourTest)
#include "FormBehaviourTest.moc"
