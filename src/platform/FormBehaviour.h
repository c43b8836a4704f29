#pragma once

#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

// What every window of the program does with the keyboard and on screen, on
// top of what Qt gives: Enter presses the focused button, or else the
// window's default button; Esc does nothing; and the first time the window is
// shown it is placed at the centre of the screen. Later showings keep the
// place it had when it was hidden.
class FormBehaviour : public QObject {
    Q_OBJECT

public:
    explicit FormBehaviour(QWidget *window);

    QPushButton *defaultButton() const { return m_defaultButton; }
    void setDefaultButton(QPushButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window = nullptr;
    QPointer<QPushButton> m_defaultButton;
    bool m_placed = false;
};

void centreOnScreen(QWidget *window);
