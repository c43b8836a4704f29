#pragma once

#include <QWidget>

#include "FormBehaviour.h"

// A secondary window of the program: created once at start-up and owned by
// the main window, so it never keeps the program alive on its own and sits
// above the main window. Closing it only hides it; showing it again shows the
// same window with the texts it last held, where it was.
class Form : public QWidget {
    Q_OBJECT

public:
    Form(QWidget *owner, Qt::WindowFlags flags, const QSize &clientSize);

    FormBehaviour *behaviour() const { return m_behaviour; }

    // Shows the window, or brings it forward when it is already shown.
    void showAndRaise();

private:
    FormBehaviour *m_behaviour = nullptr;
};
