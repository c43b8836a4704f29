#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusVariant>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include "ColorScheme.h"
#include "PrivateSessionBus.h"

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString Appearance = QStringLiteral("org.freedesktop.appearance");
const QString SchemeKey = QStringLiteral("color-scheme");

constexpr uint NoPreference = 0, PreferDark = 1, PreferLight = 2;

// Stands in for the desktop's settings portal: answers Read for the colour
// scheme as a portal does (the value in a variant in a variant) and says when
// a setting changes.
class StandInPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit StandInPortal(const QDBusConnection &bus) : m_bus(bus) {}

    uint scheme = NoPreference;
    // A portal of a desktop without the setting answers Read with an error.
    bool knowsScheme = true;
    // Keeps Read waiting until answerHeldRead().
    bool holdRead = false;
    int reads = 0;

    void answerHeldRead()
    {
        QVERIFY(m_held.has_value());
        m_bus.send(m_held->createReply(wrapped(scheme)));
        m_held.reset();
    }

    void changeSetting(const QString &group, const QString &key, const QVariant &value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(PortalPath, SettingsInterface,
                                                         QStringLiteral("SettingChanged"));
        signal << group << key << QVariant::fromValue(QDBusVariant(value));
        QVERIFY(m_bus.send(signal));
    }

public slots:
    QDBusVariant Read(const QString &group, const QString &key)
    {
        ++reads;
        if (group != Appearance || key != SchemeKey || !knowsScheme) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                           QStringLiteral("Requested setting not found"));
            return {};
        }
        if (holdRead) {
            setDelayedReply(true);
            m_held = message();
            return {};
        }
        return QDBusVariant(wrapped(scheme));
    }

private:
    static QVariant wrapped(uint value)
    {
        return QVariant::fromValue(QDBusVariant(QVariant::fromValue(value)));
    }

    QDBusConnection m_bus;
    std::optional<QDBusMessage> m_held;
};

// Counts the portal's SettingChanged signals as the program's own connection
// receives them: once one is counted here, the scheme has had it too.
class SignalCounter : public QObject {
    Q_OBJECT

public:
    int count = 0;

public slots:
    void settingChanged() { ++count; }
};

// The bus takes a connection's requests in order but not one connection's
// against another's: a signal the portal sends right after a match was asked
// for (by the scheme once it has its first answer, or by a test) may pass it.
// A call answered by the bus after the match request means the bus has the
// match.
void waitForMatchesOnBus()
{
    const QDBusReply<QString> id =
        QDBusConnection::sessionBus().interface()->call(QStringLiteral("GetId"));
    QVERIFY(id.isValid());
}

// Has COUNTER count the portal's SettingChanged signals on the program's
// connection, from the next one on.
void countSettingChanged(SignalCounter &counter)
{
    QVERIFY(QDBusConnection::sessionBus().connect(QString(), PortalPath, SettingsInterface,
                                                  QStringLiteral("SettingChanged"), &counter,
                                                  SLOT(settingChanged())));
    waitForMatchesOnBus();
}

} // namespace

class ColorSchemeTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    PrivateSessionBus m_sessionBus;
    QString m_address;
    std::optional<QDBusConnection> m_portalBus;
    std::unique_ptr<StandInPortal> m_portal;
    QPalette m_stylePalette;

    // Makes the stand-in portal, on the bus or not.
    void openPortal(bool onBus)
    {
        m_portal = std::make_unique<StandInPortal>(*m_portalBus);
        if (!onBus)
            return;
        QVERIFY(m_portalBus->registerObject(PortalPath, m_portal.get(),
                                            QDBusConnection::ExportAllSlots));
        QVERIFY(m_portalBus->registerService(PortalService));
    }

    // Waits until the program's connection has had COUNT SettingChanged
    // signals and everything they set off is done.
    void waitForSignals(SignalCounter &counter, int count)
    {
        QTRY_COMPARE(counter.count, count);
        QCoreApplication::processEvents();
    }

private slots:
    // A bus of the test's own, with nothing on it that starts on demand: the
    // program reaches it as the desktop's session bus.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString busProblem = m_sessionBus.start(m_folder.path());
        QVERIFY2(busProblem.isEmpty(), qPrintable(busProblem));
        m_address = m_sessionBus.address();
        m_portalBus = QDBusConnection::connectToBus(m_address, QStringLiteral("portal"));
        QVERIFY(m_portalBus->isConnected());
        // The program's session bus is this one, not one Qt reached before.
        const QString marker = QStringLiteral("org.amuletta.ColorSchemeTest");
        QVERIFY(QDBusConnection::sessionBus().registerService(marker));
        QVERIFY(m_portalBus->interface()->isServiceRegistered(marker));
        m_stylePalette = QApplication::palette();
        QVERIFY(!ColorScheme::isDark(m_stylePalette));
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
        m_sessionBus.stop();
    }

    void cleanup()
    {
        if (m_portal) {
            m_portalBus->unregisterObject(PortalPath);
            m_portalBus->unregisterService(PortalService);
            m_portal.reset();
        }
        QApplication::setPalette(m_stylePalette);
    }

    void firstAnswerSetsPalette_data()
    {
        QTest::addColumn<uint>("scheme");
        QTest::addColumn<bool>("dark");
        QTest::newRow("prefer dark") << PreferDark << true;
        QTest::newRow("prefer light") << PreferLight << false;
        QTest::newRow("no preference") << NoPreference << false;
    }

    void firstAnswerSetsPalette()
    {
        QFETCH(uint, scheme);
        QFETCH(bool, dark);
        openPortal(true);
        m_portal->scheme = scheme;
        ColorScheme colorScheme;
        QSignalSpy answered(&colorScheme, &ColorScheme::portalAnswered);
        QSignalSpy applied(&colorScheme, &ColorScheme::applied);
        colorScheme.start();
        QVERIFY(answered.wait());
        QCOMPARE(answered.first().first().toBool(), true);
        QCOMPARE(m_portal->reads, 1);
        QCOMPARE(applied.size(), 1);
        QCOMPARE(applied.first().first().value<ColorScheme::Preference>(),
                 ColorScheme::Preference(scheme));
        QCOMPARE(QApplication::palette(), dark ? ColorScheme::darkPalette() : m_stylePalette);
    }

    // The question goes out and start() returns; the window's thread runs on
    // until the answer comes, however late.
    void startReturnsBeforeTheAnswer()
    {
        openPortal(true);
        m_portal->scheme = PreferDark;
        m_portal->holdRead = true;
        ColorScheme colorScheme;
        QSignalSpy answered(&colorScheme, &ColorScheme::portalAnswered);
        colorScheme.start();
        QTRY_COMPARE(m_portal->reads, 1);
        QCOMPARE(QApplication::palette(), m_stylePalette);
        QVERIFY(answered.isEmpty());

        m_portal->answerHeldRead();
        QVERIFY(answered.wait());
        QCOMPARE(QApplication::palette(), ColorScheme::darkPalette());
    }

    void followsChanges()
    {
        openPortal(true);
        m_portal->scheme = PreferLight;
        ColorScheme colorScheme;
        QSignalSpy applied(&colorScheme, &ColorScheme::applied);
        colorScheme.start();
        QVERIFY(applied.wait());
        waitForMatchesOnBus();
        QCOMPARE(QApplication::palette(), m_stylePalette);

        for (const auto &[scheme, palette] : {std::pair{PreferDark, ColorScheme::darkPalette()},
                                              std::pair{PreferLight, m_stylePalette},
                                              std::pair{PreferDark, ColorScheme::darkPalette()},
                                              std::pair{NoPreference, m_stylePalette}}) {
            applied.clear();
            m_portal->changeSetting(Appearance, SchemeKey, QVariant::fromValue(scheme));
            QVERIFY(applied.wait());
            QCOMPARE(applied.first().first().value<ColorScheme::Preference>(),
                     ColorScheme::Preference(scheme));
            QCOMPARE(QApplication::palette(), palette);
        }
    }

    void ignoresOtherSettings_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("another group") << QStringLiteral("org.gnome.desktop.interface") << SchemeKey
                                       << QVariant::fromValue(PreferDark);
        QTest::newRow("another key")
            << Appearance << QStringLiteral("accent-color") << QVariant::fromValue(PreferDark);
        QTest::newRow("scheme as a word")
            << Appearance << SchemeKey << QVariant(QStringLiteral("prefer-dark"));
        QTest::newRow("unknown scheme number")
            << Appearance << SchemeKey << QVariant::fromValue(uint(7));
    }

    void ignoresOtherSettings()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        openPortal(true);
        m_portal->scheme = PreferLight;
        ColorScheme colorScheme;
        QSignalSpy applied(&colorScheme, &ColorScheme::applied);
        colorScheme.start();
        QVERIFY(applied.wait());
        SignalCounter counter;
        countSettingChanged(counter);
        applied.clear();
        m_portal->changeSetting(group, key, value);
        waitForSignals(counter, 1);
        QVERIFY(applied.isEmpty());
        QCOMPARE(QApplication::palette(), m_stylePalette);

        // The scheme still follows the setting it is about.
        m_portal->changeSetting(Appearance, SchemeKey, QVariant::fromValue(PreferDark));
        waitForSignals(counter, 2);
        QCOMPARE(applied.size(), 1);
        QCOMPARE(QApplication::palette(), ColorScheme::darkPalette());
    }

    // A desktop whose own palette is dark keeps it in the dark scheme; the
    // light scheme is then the style's.
    void keepsDarkDesktopPalette()
    {
        QPalette dark(QColor(0x30, 0x20, 0x40), QColor(0x20, 0x10, 0x30));
        dark.setColor(QPalette::WindowText, QColor(0xf0, 0xe0, 0xc0));
        QApplication::setPalette(dark);
        const QPalette desktop = QApplication::palette();
        QVERIFY(ColorScheme::isDark(desktop));
        openPortal(true);
        m_portal->scheme = PreferDark;
        ColorScheme colorScheme;
        QSignalSpy applied(&colorScheme, &ColorScheme::applied);
        colorScheme.start();
        QVERIFY(applied.wait());
        waitForMatchesOnBus();
        QCOMPARE(QApplication::palette(), desktop);

        m_portal->changeSetting(Appearance, SchemeKey, QVariant::fromValue(PreferLight));
        QVERIFY(applied.wait());
        QCOMPARE(QApplication::palette(), QApplication::style()->standardPalette());
    }

    void withoutPortalPaletteStays_data()
    {
        QTest::addColumn<bool>("portalOnBus");
        QTest::newRow("no portal on the bus") << false;
        QTest::newRow("portal without the setting") << true;
    }

    // Nothing changes and nothing listens: a setting sent later by a portal
    // that came after is not followed.
    void withoutPortalPaletteStays()
    {
        QFETCH(bool, portalOnBus);
        openPortal(portalOnBus);
        m_portal->knowsScheme = false;
        ColorScheme colorScheme;
        QSignalSpy answered(&colorScheme, &ColorScheme::portalAnswered);
        QSignalSpy applied(&colorScheme, &ColorScheme::applied);
        colorScheme.start();
        QVERIFY(answered.wait());
        QCOMPARE(answered.first().first().toBool(), false);
        QCOMPARE(m_portal->reads, portalOnBus ? 1 : 0);
        QCOMPARE(QApplication::palette(), m_stylePalette);

        SignalCounter counter;
        countSettingChanged(counter);
        m_portal->changeSetting(Appearance, SchemeKey, QVariant::fromValue(PreferDark));
        waitForSignals(counter, 1);
        QVERIFY(applied.isEmpty());
        QCOMPARE(QApplication::palette(), m_stylePalette);
    }

    // Without a session bus the scheme asks nothing (libdbus would otherwise
    // try to start a bus for the display).
    void withoutSessionBusAsksNothing()
    {
        openPortal(true);
        m_portal->scheme = PreferDark;
        const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", m_folder.filePath(QStringLiteral("no-bus-here")).toUtf8());
        ColorScheme colorScheme;
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        qputenv("XDG_RUNTIME_DIR", runtime);
        QSignalSpy answered(&colorScheme, &ColorScheme::portalAnswered);
        colorScheme.start();
        // A question of the test's own, after the moment the scheme would
        // have asked: once it is answered, the scheme's would have been too.
        QDBusMessage read = QDBusMessage::createMethodCall(
            PortalService, PortalPath, SettingsInterface, QStringLiteral("Read"));
        read << Appearance << SchemeKey;
        QDBusPendingCallWatcher call(QDBusConnection::sessionBus().asyncCall(read));
        QSignalSpy ourAnswer(&call, &QDBusPendingCallWatcher::finished);
        QVERIFY(ourAnswer.wait());
        QCoreApplication::processEvents();
        QCOMPARE(m_portal->reads, 1);
        QVERIFY(answered.isEmpty());
        QCOMPARE(QApplication::palette(), m_stylePalette);
    }
};

QTEST_MAIN(ColorSchemeTest)
#include "ColorSchemeTest.moc"
