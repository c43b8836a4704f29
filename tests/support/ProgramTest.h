#pragma once

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

#include "BoxWatchedTest.h"
#include "ProgramWindows.h"

// The base of the window tests: fresh windows for every test, made the way the
// program makes them, with the box watcher armed before anything is pressed.
class ProgramTest : public BoxWatchedTest {
protected:
    // `prepare` puts stand-ins in place before the main window shows.
    void openWindows(const std::function<void()> &prepare = {})
    {
        isolateUserFolders();
        armBoxWatcher();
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

private:
    // Print and Save as PDF keep entries in the client book, and commands
    // remember settings: every test gets data and settings folders of its
    // own, unless it chose its own folders.
    void isolateUserFolders()
    {
        const QString previous = m_userFolders ? m_userFolders->path() : QString();
        for (const char *variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
            const QString value = qEnvironmentVariable(variable);
            if (!value.isEmpty() && (previous.isEmpty() || !value.startsWith(previous)))
                return;
        }
        m_userFolders.emplace();
        qputenv("XDG_DATA_HOME", m_userFolders->filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", m_userFolders->filePath(QStringLiteral("config")).toUtf8());
    }

    std::optional<QTemporaryDir> m_userFolders;
};
