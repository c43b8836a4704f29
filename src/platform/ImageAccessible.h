#pragma once

#include <QAccessibleImageInterface>
#include <QAccessibleWidget>

class Image;

// An Image as assistive technology reads it: a graphic with the name and
// description set on the widget (what the picture shows, in words).
class ImageAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit ImageAccessible(Image *image);

    void *interface_cast(QAccessible::InterfaceType type) override;

    QString imageDescription() const override;
    QSize imageSize() const override;
    QPoint imagePosition() const override;
};
