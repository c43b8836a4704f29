#include "Image.h"

#include <QImageReader>
#include <QPainter>

QPixmap builtInPicture(const QString &path, const char *format)
{
    QImageReader reader(path, format);
    // With the format given and guessing off, Qt's own reader for it is
    // taken without asking the plugins first.
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

Image::Image(QWidget *parent) : ClickableWidget(parent) {}

void Image::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void Image::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}
