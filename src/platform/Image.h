#pragma once

#include <QPixmap>

#include "ClickableWidget.h"

// A picture compiled into the program (a ":/" path) in a format Qt reads
// itself (png, bmp, ...). Read by its file name, Qt would load every one of
// its image-format plugins to ask each whether it wants the file.
QPixmap builtInPicture(const QString &path, const char *format);

// A picture drawn at its own size from the top left corner, cut off where the
// widget ends.
class Image : public ClickableWidget {
    Q_OBJECT

public:
    explicit Image(QWidget *parent = nullptr);

    const QPixmap &picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};
