#include "Image.h"

#include <QPainter>

Image::Image(QWidget *parent) : QWidget(parent) {}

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

void Image::mousePressEvent(QMouseEvent *event)
{
    m_click.press(event);
}

void Image::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_click.release(event, rect()))
        emit clicked();
}
