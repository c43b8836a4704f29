#pragma once

#include <QWidget>

class QMouseEvent;

// A control that can be clicked: a click is a left press and a left release
// both inside it, the way buttons behave; dragging off before releasing
// cancels it. Label, BevelPanel and Image are such controls.
class ClickableWidget : public QWidget {
    Q_OBJECT

public:
    explicit ClickableWidget(QWidget *parent = nullptr);

    // Something acts on a click, so assistive technology can offer a press.
    bool isClickable() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
