#pragma once

#include <QIcon>
#include <QProxyStyle>

// The style the desktop chose, with one picture drawn instead of read: the
// arrow a menu bar shows when it is too narrow for its menus. Qt's styles read
// it from a PNG as every menu bar is made, and reading a picture by its file
// name loads every one of Qt's image-format plugins (and what they link) to
// ask each whether it wants the file, some millions of instructions before
// the first window can show. With this style nothing at start-up loads them.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit ProgramStyle(QStyle *base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                       const QWidget *widget) const override;
};

// Puts ProgramStyle over the application's style; a second call does nothing.
// Call it before any window is made.
void installProgramStyle();
