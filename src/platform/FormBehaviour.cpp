#include "FormBehaviour.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace {

bool canPress(const QPushButton *button)
{
    return button && button->isVisible() && button->isEnabled();
}

} // namespace

FormBehaviour::FormBehaviour(QWidget *window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

void FormBehaviour::setDefaultButton(QPushButton *button)
{
    if (m_defaultButton)
        m_defaultButton->setDefault(false);
    m_defaultButton = button;
    if (button)
        button->setDefault(true);
}

bool FormBehaviour::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        if (!m_placed) {
            centreOnScreen(m_window);
            m_placed = true;
        }
        break;
    case QEvent::KeyPress: {
        // A focused button takes Enter itself; this sees the key only when the
        // control that has the focus let it go.
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (key->key() == Qt::Key_Escape && canPress(m_cancelButton)) {
            m_cancelButton->click();
            return true;
        }
        if (enter && canPress(m_defaultButton)) {
            m_defaultButton->click();
            return true;
        }
        if (m_closesByKeys &&
            (key->key() == Qt::Key_Escape || enter || key->key() == Qt::Key_Space)) {
            m_window->close();
            return true;
        }
        // Esc goes no further: no window of ours does anything else with it.
        if (key->key() == Qt::Key_Escape)
            return true;
        break;
    }
    default:
        break;
    }
    return false;
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}
