#pragma once

#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

// What every window of the program does with the keyboard and on screen, on
// top of what Qt gives: Enter presses the focused button, or else the
// window's default button; Esc presses the cancel button, closes a window
// that closes by keys, and otherwise does nothing; and the first time the
// window is shown it is placed at the centre of the screen. Later showings
// keep the place it had when it was hidden.
class FormBehaviour : public QObject {
    Q_OBJECT

public:
    explicit FormBehaviour(QWidget *window);

    QPushButton *defaultButton() const { return m_defaultButton; }
    void setDefaultButton(QPushButton *button);

    // The button Esc presses, as Cancel in a dialog.
    QPushButton *cancelButton() const { return m_cancelButton; }
    void setCancelButton(QPushButton *button) { m_cancelButton = button; }

    // For a window without buttons: Esc, Enter and Space close it.
    bool closesByKeys() const { return m_closesByKeys; }
    void setClosesByKeys(bool closes) { m_closesByKeys = closes; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window = nullptr;
    QPointer<QPushButton> m_defaultButton;
    QPointer<QPushButton> m_cancelButton;
    bool m_closesByKeys = false;
    bool m_placed = false;
};

void centreOnScreen(QWidget *window);
