/*
 * Pairs a left press with a left release inside the widget and emits clicked() for it.
 */
#include "ClickableWidget.h"

#include <QMetaMethod>
#include <QMouseEvent>

ClickableWidget::ClickableWidget(QWidget *parent) : QWidget(parent) {}

bool ClickableWidget::isClickable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&ClickableWidget::clicked));
}

void ClickableWidget::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void ClickableWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared before the signal goes out, so a slot already finds the press finished.
    m_pressed = false;
    if (click)
        emit clicked();
}
