#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

// A D-Bus session bus of a test's own, listening in a folder of the test's,
// with nothing on it that starts on demand. start() says why it could not
// start, or sets DBUS_SESSION_BUS_ADDRESS to it so that the program under
// test reaches it as the desktop's session bus. The daemon ends with the
// object.
class PrivateSessionBus {
public:
    PrivateSessionBus() = default;
    ~PrivateSessionBus() { stop(); }
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    // An empty text when the bus runs; what went wrong otherwise.
    QString start(const QString &folder)
    {
        const QString config = folder + QStringLiteral("/bus.conf");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return file.errorString();
        file.write(QStringLiteral("<busconfig><type>session</type>"
                                  "<listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
                                  "<policy context=\"default\"><allow send_destination=\"*\"/>"
                                  "<allow receive_sender=\"*\"/><allow own=\"*\"/></policy>"
                                  "</busconfig>")
                       .arg(folder)
                       .toUtf8());
        file.close();
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                        QStringLiteral("--print-address")});
        if (!m_daemon.waitForStarted())
            return m_daemon.errorString();
        while (!m_daemon.canReadLine()) {
            if (!m_daemon.waitForReadyRead(10000))
                return QStringLiteral("dbus-daemon printed no address: ") +
                       QString::fromLocal8Bit(m_daemon.readAllStandardError());
        }
        const QByteArray address = m_daemon.readLine().trimmed();
        if (!address.startsWith("unix:"))
            return QStringLiteral("dbus-daemon printed no address: ") + QString::fromUtf8(address);
        m_address = QString::fromUtf8(address);
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        return {};
    }

    const QString &address() const { return m_address; }

    void stop()
    {
        if (m_daemon.state() == QProcess::NotRunning)
            return;
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000)) {
            m_daemon.kill();
            m_daemon.waitForFinished();
        }
    }

private:
    QProcess m_daemon;
    QString m_address;
};
