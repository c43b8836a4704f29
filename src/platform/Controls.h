#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>

#include "Label.h"
#include "Shape.h"

// Controls placed at fixed pixel positions on their parent, the way every
// window of the program is laid out.

// A label of fixed size.
Label *makeLabel(QWidget *parent, const QRect &geometry, const QString &text = {});
// A caption sized to its text.
Label *makeCaption(QWidget *parent, const QPoint &position, const QString &text);
// maxLength 0 means no limit.
QLineEdit *makeEdit(QWidget *parent, const QRect &geometry, int maxLength = 0);
// Buttons answer Enter when they have the focus.
QPushButton *makeButton(QWidget *parent, const QRect &geometry, const QString &text);
Shape *makeShape(QWidget *parent, const QRect &geometry);
