#include "ProgramStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// Two chevrons pointing the way the menus continue, in the colour of button
// text, at SIZE pixels square.
QPixmap extensionArrow(int size, Qt::LayoutDirection direction, const QColor &colour)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (direction == Qt::RightToLeft) {
        painter.translate(size, 0);
        painter.scale(-1, 1);
    }
    painter.scale(size / 16.0, size / 16.0);
    QPainterPath chevrons;
    for (const qreal left : {4.0, 8.5}) {
        chevrons.moveTo(left, 4.5);
        chevrons.lineTo(left + 3.5, 8);
        chevrons.lineTo(left, 11.5);
    }
    painter.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(chevrons);
    return pixmap;
}

} // namespace

ProgramStyle::ProgramStyle(QStyle *base) : QProxyStyle(base) {}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                 const QWidget *widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    const Qt::LayoutDirection direction =
        option ? option->direction : QGuiApplication::layoutDirection();
    const QColor colour = (widget ? widget->palette() : QGuiApplication::palette())
                              .color(QPalette::Active, QPalette::ButtonText);
    QIcon icon;
    for (const int size : {16, 32})
        icon.addPixmap(extensionArrow(size, direction, colour));
    return icon;
}

void installProgramStyle()
{
    if (qobject_cast<ProgramStyle *>(QApplication::style()))
        return;
    // A fresh instance of the style in use, so that -style and
    // QT_STYLE_OVERRIDE keep their say.
    QStyle *base = QStyleFactory::create(QApplication::style()->name());
    if (!base)
        return;
    QApplication::setStyle(new ProgramStyle(base));
}
