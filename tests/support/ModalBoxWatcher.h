#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers the program's modal boxes while a handler waits on them, and keeps
// what they said. Every box that opens while it lives is recorded as
// "objectName: text" and closed with its default button; any other modal
// dialog as "class name: window title" and rejected, so nothing can block a
// test. A Qt test does not make its own: it uses the one BoxWatchedTest arms.
// A test that must look at a box while it is up sets an inspector.
class ModalBoxWatcher {
public:
    explicit ModalBoxWatcher(int intervalMs = 5)
    {
        m_timer.setInterval(intervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }

    // What came up and was not taken yet.
    const QStringList &seen() const { return m_seen; }

    // The texts of the boxes of one kind ("MessageBox" or "ErrorBox") not taken yet.
    QStringList texts(const QString &kind) const
    {
        QStringList result;
        for (const QString &entry : m_seen) {
            if (entry.startsWith(kind + QStringLiteral(": ")))
                result << entry.mid(kind.size() + 2);
        }
        return result;
    }

    // What came up since the last take, forgotten now: the test has seen it.
    QStringList take()
    {
        QStringList taken;
        taken.swap(m_seen);
        return taken;
    }

    // The texts of the boxes of one kind ("MessageBox" or "ErrorBox"), which
    // are forgotten; boxes of other kinds stay.
    QStringList take(const QString &kind)
    {
        const QStringList taken = texts(kind);
        m_seen.removeIf(
            [&](const QString &entry) { return entry.startsWith(kind + QStringLiteral(": ")); });
        return taken;
    }

    // Called with every box that comes up, before it is answered; a box the
    // inspector closes itself is still recorded.
    void setInspector(std::function<void(QMessageBox &)> inspect)
    {
        m_inspect = std::move(inspect);
    }

private:
    void answer()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box) {
            m_seen << QString::fromLatin1(dialog->metaObject()->className()) +
                          QStringLiteral(": ") + dialog->windowTitle();
            dialog->reject();
            return;
        }
        m_seen << box->objectName() + QStringLiteral(": ") + box->text();
        if (m_inspect)
            m_inspect(*box);
        if (!box->isVisible())
            return;
        if (QPushButton *button = box->defaultButton())
            button->click();
        else
            box->close();
    }

    QTimer m_timer;
    QStringList m_seen;
    std::function<void(QMessageBox &)> m_inspect;
};
