#pragma once

#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QWidget>

// What every window of the program does with the keyboard and on screen, on
// top of what Qt gives: Enter presses the focused button, or else the
// window's default button; Esc presses the cancel button, closes a window
// that closes by keys, and otherwise does nothing; and the first time the
// window is shown it is placed at the centre of the screen that holds the
// window it belongs to. Later showings keep the place it had when it was
// hidden, as long as that place is still wholly on that screen.
class FormBehaviour : public QObject {
    Q_OBJECT

public:
    explicit FormBehaviour(QWidget *window);

    QPushButton *defaultButton() const { return m_defaultButton; }
    void setDefaultButton(QPushButton *button);

    // The button Esc presses, as Cancel in a dialog.
    void setCancelButton(QPushButton *button) { m_cancelButton = button; }

    // For a window without buttons: Esc, Enter and Space close it.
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

// The screen a window of the program belongs on: the one that holds the
// window that owns it (the main window), or its own when it has no owner.
QScreen *ownersScreen(const QWidget &window);

void centreOnScreen(QWidget *window);

// `frame` moved, and then shrunk if it must be, so that it lies wholly in
// `room`; an invalid room leaves it as it is.
QRect fittedInto(QRect frame, const QRect &room);

// Moves a top-level window, and shrinks it if it must (never below its
// minimum size), so that its frame lies wholly on the screen's available
// area. A window already there is left where it is.
void keepOnScreen(QWidget &window, const QScreen *screen);
