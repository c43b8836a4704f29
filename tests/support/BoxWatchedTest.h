#pragma once

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include "ModalBoxWatcher.h"

// The base of every Qt test class of the program. Its init() calls
// armBoxWatcher() before anything else, so no button is pressed before a box
// can be answered; its cleanup() calls checkNoUnexpectedBox(). A test that
// expects a box takes it from boxes() and checks it; any box left over fails
// the test in cleanup() instead of blocking it until Qt Test's watchdog.
class BoxWatchedTest : public QObject {
protected:
    void armBoxWatcher(int intervalMs = 5)
    {
        isolateUserFolders();
        m_boxes.emplace(intervalMs);
    }

    ModalBoxWatcher &boxes()
    {
        QTEST_ASSERT(m_boxes);
        return *m_boxes;
    }

    void checkNoUnexpectedBox()
    {
        const QStringList left = m_boxes ? m_boxes->take() : QStringList();
        m_boxes.reset();
        QVERIFY2(left.isEmpty(),
                 qPrintable(QStringLiteral("unexpected box: ") + left.join(QStringLiteral(" | "))));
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

    std::optional<ModalBoxWatcher> m_boxes;
    std::optional<QTemporaryDir> m_userFolders;
};
