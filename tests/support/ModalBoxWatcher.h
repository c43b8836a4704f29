#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

// Answers the program's modal boxes while a handler waits on them, and keeps
// what they said. Arm it before calling a handler that may show a box; every
// box that opens meanwhile is recorded as "objectName: text" and closed with
// its default button.
class ModalBoxWatcher {
public:
    explicit ModalBoxWatcher(int intervalMs = 5)
    {
        m_timer.setInterval(intervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }

    const QStringList &seen() const { return m_seen; }

    // The texts of the boxes of one kind ("MessageBox" or "ErrorBox").
    QStringList texts(const QString &kind) const
    {
        QStringList result;
        for (const QString &entry : m_seen) {
            if (entry.startsWith(kind + QStringLiteral(": ")))
                result << entry.mid(kind.size() + 2);
        }
        return result;
    }

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        m_seen << box->objectName() + QStringLiteral(": ") + box->text();
        if (QPushButton *button = box->defaultButton())
            button->click();
        else
            box->close();
    }

    QTimer m_timer;
    QStringList m_seen;
};
