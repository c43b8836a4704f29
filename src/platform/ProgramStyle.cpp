#include "ProgramStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// Two chevrons pointing the way the menus continue, in COLOUR, at SIZE pixels
// square.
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

// The arrow's icon, drawn the first time it is asked for. Every menu bar asks
// for it as it is made, but shows it only when it is too narrow for its menus,
// which the main window never is at start-up. It is drawn again in the
// application's colours when the desktop's scheme changes them.
class ExtensionArrowEngine : public QIconEngine {
public:
    explicit ExtensionArrowEngine(Qt::LayoutDirection direction) : m_direction(direction) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // As a pixmap icon paints: its best pixmap, stretched over RECT.
        const QPaintDevice *device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, icon().pixmap(rect.size(), ratio, mode, state));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QIconEngine *clone() const override { return new ExtensionArrowEngine(*this); }
    QString key() const override { return QStringLiteral("ExtensionArrowEngine"); }

private:
    const QIcon &icon()
    {
        const QColor colour =
            QGuiApplication::palette().color(QPalette::Active, QPalette::ButtonText);
        if (colour != m_colour) {
            m_colour = colour;
            m_icon = QIcon();
        }
        if (m_icon.isNull()) {
            for (const int size : {16, 32})
                m_icon.addPixmap(extensionArrow(size, m_direction, m_colour));
        }
        return m_icon;
    }

    Qt::LayoutDirection m_direction;
    QColor m_colour;
    QIcon m_icon;
};

} // namespace

ProgramStyle::ProgramStyle(QStyle *base) : QProxyStyle(base) {}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                 const QWidget *widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    const Qt::LayoutDirection direction =
        option ? option->direction : QGuiApplication::layoutDirection();
    return QIcon(new ExtensionArrowEngine(direction));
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
