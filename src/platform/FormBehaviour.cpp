#include "FormBehaviour.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

namespace {

bool canPress(const QPushButton *button)
{
    return button && button->isVisible() && button->isEnabled();
}

// The window system's frame around a window's client area; before a window
// is first shown it has told nothing, and the owner's frame stands in.
QMargins frameMarginsOf(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins border(client.left() - frame.left(), client.top() - frame.top(),
                          frame.right() - client.right(), frame.bottom() - client.bottom());
    if (border.isNull() && !window.testAttribute(Qt::WA_WState_Created) && window.parentWidget())
        return frameMarginsOf(*window.parentWidget()->window());
    return border;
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
        } else {
            keepOnScreen(*m_window, ownersScreen(*m_window));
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

QScreen *ownersScreen(const QWidget &window)
{
    const QWidget *owner = window.parentWidget() ? window.parentWidget()->window() : &window;
    if (QScreen *screen = owner->screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = ownersScreen(*window);
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
    keepOnScreen(*window, screen);
}

QRect fittedInto(QRect frame, const QRect &room)
{
    if (!room.isValid())
        return frame;
    frame.setWidth(std::min(frame.width(), room.width()));
    frame.setHeight(std::min(frame.height(), room.height()));
    frame.moveLeft(std::clamp(frame.left(), room.left(), room.right() + 1 - frame.width()));
    frame.moveTop(std::clamp(frame.top(), room.top(), room.bottom() + 1 - frame.height()));
    return frame;
}

void keepOnScreen(QWidget &window, const QScreen *screen)
{
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QMargins border = frameMarginsOf(window);
    // A window not yet shown stands with its client area where its frame will.
    const QRect frame(window.pos(), window.size().grownBy(border));
    if (room.contains(frame))
        return;
    const QRect fitted = fittedInto(frame, room);
    const QSize size = fitted.size().shrunkBy(border).expandedTo(window.minimumSize());
    if (size != window.size())
        window.resize(size);
    // A window that cannot shrink enough keeps its top left corner on the screen.
    QRect placed(fitted.topLeft(), size.grownBy(border));
    placed.moveLeft(
        std::max(room.left(), std::min(placed.left(), room.right() + 1 - placed.width())));
    placed.moveTop(
        std::max(room.top(), std::min(placed.top(), room.bottom() + 1 - placed.height())));
    window.move(placed.topLeft());
}
