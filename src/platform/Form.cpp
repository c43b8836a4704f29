/*
 * Fixes a secondary window's size, font and background, leaving its keys and placing to the
 * FormBehaviour it creates.
 */
#include "Form.h"

#include "Fonts.h"

Form::Form(QWidget *owner, Qt::WindowFlags flags, const QSize &clientSize)
    : QWidget(owner, flags), m_behaviour(new FormBehaviour(this))
{
    setFixedSize(clientSize);
    setFont(sansSerifFont(11));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

void Form::showAndRaise()
{
    show();
    raise();
    activateWindow();
}
