#include "ImageAccessible.h"

#include "Image.h"

ImageAccessible::ImageAccessible(Image *image) : QAccessibleWidget(image, QAccessible::Graphic) {}

void *ImageAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ImageInterface)
        return static_cast<QAccessibleImageInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ImageAccessible::imageDescription() const
{
    return widget()->accessibleDescription();
}

// The part of the picture that shows: it is cut off where the widget ends.
QSize ImageAccessible::imageSize() const
{
    const Image *image = static_cast<const Image *>(widget());
    return image->picture().size().boundedTo(image->size());
}

QPoint ImageAccessible::imagePosition() const
{
    return rect().topLeft();
}
