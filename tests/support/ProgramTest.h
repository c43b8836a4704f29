#pragma once

#include <QTest>

#include <functional>

#include "AccessibleFactory.h"
#include "BoxWatchedTest.h"
#include "ProgramStyle.h"
#include "ProgramWindows.h"

// Types text one character a key, as a keyboard of any script does
// (QTest::keyClicks takes Latin-1 only).
inline void typeKeys(QWidget *widget, const QString &text)
{
    for (const char32_t character : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&character, 1),
                            Qt::NoModifier);
}

// The base of the window tests: fresh windows for every test, made the way the
// program makes them, with the box watcher armed before anything is pressed.
class ProgramTest : public BoxWatchedTest {
protected:
    // `prepare` puts stand-ins in place before the main window shows.
    void openWindows(const std::function<void()> &prepare = {})
    {
        armBoxWatcher();
        // As the program does at start.
        installAccessibleFactory();
        installProgramStyle();
        createWindows();
        if (prepare)
            prepare();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    void closeWindows()
    {
        destroyWindows();
        checkNoUnexpectedBox();
    }
};
