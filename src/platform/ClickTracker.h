#pragma once

#include <QMouseEvent>
#include <QRect>

// A click is a left press and a left release both inside the control, the way
// buttons behave; dragging off before releasing cancels it.
class ClickTracker {
public:
    void press(const QMouseEvent *event) { m_pressed = event->button() == Qt::LeftButton; }

    bool release(const QMouseEvent *event, const QRect &area)
    {
        const bool click = m_pressed && event->button() == Qt::LeftButton &&
                           area.contains(event->position().toPoint());
        m_pressed = false;
        return click;
    }

private:
    bool m_pressed = false;
};
