/*
 * Small factories that create a control, place it on its parent and return it. The parent given to
 * the constructor owns the control, so callers don't delete the pointer while the parent lives.
 */
#include "Controls.h"

Label *makeLabel(QWidget *parent, const QRect &geometry, const QString &text)
{
    auto *label = new Label(parent);
    label->setGeometry(geometry);
    label->setText(text);
    return label;
}

Label *makeCaption(QWidget *parent, const QPoint &position, const QString &text)
{
    auto *label = new Label(parent);
    label->move(position);
    label->setAutoSize(true);
    label->setText(text);
    return label;
}

QLineEdit *makeEdit(QWidget *parent, const QRect &geometry, int maxLength)
{
    auto *edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    // With zero or a negative length the edit keeps QLineEdit's own default limit.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

QPushButton *makeButton(QWidget *parent, const QRect &geometry, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setGeometry(geometry);
    button->setAutoDefault(true);
    return button;
}

Shape *makeShape(QWidget *parent, const QRect &geometry)
{
    auto *shape = new Shape(parent);
    shape->setGeometry(geometry);
    return shape;
}
