#include "ColorScheme.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFileInfo>
#include <QPointer>
#include <QStyle>

#include <functional>
#include <optional>
#include <utility>

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString AppearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString SchemeKey = QStringLiteral("color-scheme");

// Read answers with the value wrapped in a second variant, SettingChanged
// with one; either way the number is inside.
std::optional<uint> schemeNumber(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    if (value.metaType() != QMetaType::fromType<uint>())
        return std::nullopt;
    return value.toUInt();
}

// The session bus only where one is known: without an address libdbus would
// try to start a bus of its own for the X display.
QString sessionBusName()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
        (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") ||
         !QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus"))))
        return {};
    const QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() ? bus.name() : QString();
}

// Takes the portal's SettingChanged signal: QtDBus connects the signals of
// the bus to slots by their names only.
class SettingListener : public QObject {
    Q_OBJECT

public:
    SettingListener(std::function<void(uint)> changed, QObject *parent)
        : QObject(parent), m_changed(std::move(changed))
    {
    }

public slots:
    void settingChanged(const QString &group, const QString &key, const QDBusVariant &value)
    {
        if (group != AppearanceGroup || key != SchemeKey)
            return;
        if (const std::optional<uint> preference = schemeNumber(QVariant::fromValue(value)))
            m_changed(*preference);
    }

private:
    std::function<void(uint)> m_changed;
};

} // namespace

ColorScheme::ColorScheme(QObject *parent) : QObject(parent), m_busName(sessionBusName()) {}

void ColorScheme::start()
{
    if (m_started || m_busName.isEmpty())
        return;
    m_started = true;
    m_startPalette = QApplication::palette();
    QDBusMessage read = QDBusMessage::createMethodCall(PortalService, PortalPath, SettingsInterface,
                                                       QStringLiteral("Read"));
    read << AppearanceGroup << SchemeKey;
    auto *call = new QDBusPendingCallWatcher(QDBusConnection(m_busName).asyncCall(read), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &ColorScheme::answered);
}

void ColorScheme::answered(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *call;
    // No portal, or one that does not know the scheme: the style's palette
    // stays, and nothing listens.
    const std::optional<uint> preference =
        reply.isValid() ? schemeNumber(QVariant::fromValue(reply.value())) : std::nullopt;
    if (preference) {
        listen();
        apply(*preference);
    }
    emit portalAnswered(preference.has_value());
}

void ColorScheme::listen()
{
    if (m_listener)
        return;
    m_listener = new SettingListener([this](uint preference) { apply(preference); }, this);
    // From any sender: naming the portal's service would make QtDBus ask the
    // bus for its owner and wait for the answer.
    QDBusConnection(m_busName).connect(QString(), PortalPath, SettingsInterface,
                                       QStringLiteral("SettingChanged"), m_listener,
                                       SLOT(settingChanged(QString, QString, QDBusVariant)));
}

void ColorScheme::apply(uint number)
{
    const auto preference = static_cast<Preference>(number);
    if (preference != Preference::None && preference != Preference::Dark &&
        preference != Preference::Light)
        return;
    // A desktop whose own palette is dark already keeps it for the dark
    // scheme; the light one is then the style's own.
    const bool startedDark = isDark(m_startPalette);
    QPalette palette;
    if (preference == Preference::Dark)
        palette = startedDark ? m_startPalette : darkPalette();
    else
        palette = startedDark ? QApplication::style()->standardPalette() : m_startPalette;
    if (QApplication::palette() != palette)
        QApplication::setPalette(palette);
    emit applied(preference);
}

bool ColorScheme::isDark(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

QPalette ColorScheme::darkPalette()
{
    const QColor text(0xee, 0xee, 0xee);
    const QColor window(0x2b, 0x2b, 0x2b);
    const QColor button(0x35, 0x35, 0x35);
    const QColor base(0x1e, 0x1e, 0x1e);
    QPalette dark(button, window);
    for (const auto &[role, colour] : {
             std::pair{QPalette::Window, window},
             std::pair{QPalette::WindowText, text},
             std::pair{QPalette::Base, base},
             std::pair{QPalette::AlternateBase, QColor(0x2a, 0x2a, 0x2a)},
             std::pair{QPalette::ToolTipBase, QColor(0x40, 0x40, 0x40)},
             std::pair{QPalette::ToolTipText, text},
             std::pair{QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0)},
             std::pair{QPalette::Text, text},
             std::pair{QPalette::Button, button},
             std::pair{QPalette::ButtonText, text},
             std::pair{QPalette::BrightText, QColor(0xff, 0x6e, 0x6e)},
             // The bevels of panels and boxes: lit edges lighter than a
             // button, shaded ones darker.
             std::pair{QPalette::Light, QColor(0x5c, 0x5c, 0x5c)},
             std::pair{QPalette::Midlight, QColor(0x48, 0x48, 0x48)},
             std::pair{QPalette::Mid, QColor(0x26, 0x26, 0x26)},
             std::pair{QPalette::Dark, QColor(0x1a, 0x1a, 0x1a)},
             std::pair{QPalette::Shadow, QColor(0x0a, 0x0a, 0x0a)},
             std::pair{QPalette::Highlight, QColor(0x2f, 0x65, 0xa8)},
             std::pair{QPalette::HighlightedText, QColor(0xff, 0xff, 0xff)},
             std::pair{QPalette::Link, QColor(0x7a, 0xb4, 0xff)},
             std::pair{QPalette::LinkVisited, QColor(0xc8, 0x9c, 0xff)},
         })
        dark.setColor(role, colour);
    // Dimmed texts (switched-off controls, a square out of date) still read.
    const QColor dimmed(0xa0, 0xa0, 0xa0);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, dimmed);
    dark.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x4a, 0x4a, 0x4a));
    dark.setColor(QPalette::Disabled, QPalette::HighlightedText, dimmed);
    return dark;
}

void followDesktopColorScheme()
{
    static QPointer<ColorScheme> scheme;
    if (scheme)
        return;
    scheme = new ColorScheme(qApp);
    scheme->start();
}

#include "ColorScheme.moc"
