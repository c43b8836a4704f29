#include "FormBehaviour.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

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
        if (key->key() == Qt::Key_Escape)
            return true;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && m_defaultButton &&
            m_defaultButton->isVisible() && m_defaultButton->isEnabled()) {
            m_defaultButton->click();
            return true;
        }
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
