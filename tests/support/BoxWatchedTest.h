#pragma once

#include <QObject>
#include <QStringList>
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
    void armBoxWatcher(int intervalMs = 5) { m_boxes.emplace(intervalMs); }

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
    std::optional<ModalBoxWatcher> m_boxes;
};
