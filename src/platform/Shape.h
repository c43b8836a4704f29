#pragma once

#include <QWidget>

// A square outline: a one-pixel line on the outermost pixels of the widget,
// in the palette's window-text colour (black on a light scheme, light on a
// dark one), with a clear inside so whatever lies beneath shows through.
class Shape : public QWidget {
    Q_OBJECT

public:
    explicit Shape(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
