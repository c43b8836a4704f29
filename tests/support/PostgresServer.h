#pragma once

// A PostgreSQL 15 server of the test's own: initdb and pg_ctl in a temporary
// folder, listening on a Unix socket in that folder (and on 127.0.0.1 or
// another address when asked), stopped and its folder removed when the
// object goes. No system service is used or needed. PostgreSQL refuses to
// run as root: as root the server runs as the `postgres` user the Debian
// package makes, and the folder is handed to it.
//
// Roles: `amuletta`, the superuser, logs in without a password through the
// socket; `desk`, with the password deskPassword(), must give it everywhere
// (scram-sha-256), as a practice's desks would.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include "BookLocation.h"

class PostgresServer {
public:
    struct Options {
        // Also listen on TCP at this address ("127.0.0.1", or a non-loopback
        // address of this machine); empty for the socket only.
        QString tcpAddress;
    };

    explicit PostgresServer(Options options = {}) : m_options(std::move(options)) {}
    ~PostgresServer()
    {
        if (m_started) {
            resume();
            pgCtl({QStringLiteral("stop"), QStringLiteral("-m"), QStringLiteral("immediate"),
                   QStringLiteral("-w")});
        }
    }
    PostgresServer(const PostgresServer &) = delete;
    PostgresServer &operator=(const PostgresServer &) = delete;

    static QString binFolder()
    {
        const QDir lib(QStringLiteral("/usr/lib/postgresql"));
        for (const QString &version :
             lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed))
            if (QFile::exists(lib.filePath(version + QStringLiteral("/bin/initdb"))))
                return lib.filePath(version + QStringLiteral("/bin"));
        return {};
    }
    static QString deskPassword() { return QStringLiteral("desk's pass: wörd"); }

    // Makes the cluster and starts it; false with the reason in error().
    bool start()
    {
        if (binFolder().isEmpty())
            return fail(QStringLiteral("no PostgreSQL server in /usr/lib/postgresql"));
        if (!m_folder.isValid())
            return fail(QStringLiteral("no temporary folder"));
        if (geteuid() == 0) {
            const passwd *postgres = getpwnam("postgres");
            if (!postgres)
                return fail(QStringLiteral("running as root and there is no postgres user"));
            m_runAs = QStringLiteral("postgres");
            if (chown(QFile::encodeName(m_folder.path()).constData(), postgres->pw_uid,
                      postgres->pw_gid) != 0)
                return fail(QStringLiteral("cannot hand the folder to postgres"));
        }
        if (!run(QStringLiteral("initdb"),
                 {QStringLiteral("-D"), dataFolder(), QStringLiteral("-U"),
                  QStringLiteral("amuletta"), QStringLiteral("--auth-local=trust"),
                  QStringLiteral("--auth-host=scram-sha-256"), QStringLiteral("-E"),
                  QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8"),
                  QStringLiteral("--no-sync")}))
            return false;
        // desk always gives its password, also on the socket.
        QFile hba(dataFolder() + QStringLiteral("/pg_hba.conf"));
        if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return fail(QStringLiteral("cannot write pg_hba.conf"));
        hba.write("local all desk scram-sha-256\n"
                  "local all all trust\n"
                  "host all all 0.0.0.0/0 scram-sha-256\n"
                  "host all all ::/0 scram-sha-256\n");
        hba.close();
        for (int attempt = 0; attempt < 5 && !m_started; ++attempt) {
            m_port = 20000 + int(QRandomGenerator::global()->bounded(30000));
            const QString settings =
                QStringLiteral("-c listen_addresses='%1' -c port=%2 -c unix_socket_directories='%3'"
                               " -c fsync=off -c max_connections=60")
                    .arg(m_options.tcpAddress, QString::number(m_port), m_folder.path());
            m_started = pgCtl({QStringLiteral("start"), QStringLiteral("-w"), QStringLiteral("-t"),
                               QStringLiteral("30"), QStringLiteral("-D"), dataFolder(),
                               QStringLiteral("-l"), m_folder.filePath(QStringLiteral("log")),
                               QStringLiteral("-o"), settings});
        }
        if (!m_started)
            return fail(QStringLiteral("the server did not start: ") + log());
        return psql(QStringLiteral("CREATE ROLE desk LOGIN PASSWORD '%1'")
                        .arg(QString(deskPassword())
                                 .replace(QLatin1Char('\''), QLatin1String("''")))) &&
               createDatabase(QStringLiteral("book"));
    }

    // A new empty database that `desk` may use.
    bool createDatabase(const QString &name)
    {
        return psql(QStringLiteral("CREATE DATABASE \"%1\" OWNER desk").arg(name)) &&
               psql(QStringLiteral("GRANT ALL ON SCHEMA public TO desk"), name);
    }

    // The book in `database`, through the socket, as `user`.
    BookLocation location(const QString &database = QStringLiteral("book"),
                          const QString &user = QStringLiteral("amuletta")) const
    {
        return BookLocation::server({m_folder.path(), m_port, database, user});
    }
    // The same through TCP at the address given in Options.
    BookLocation tcpLocation(const QString &database = QStringLiteral("book"),
                             const QString &user = QStringLiteral("desk")) const
    {
        return BookLocation::server({m_options.tcpAddress, m_port, database, user});
    }

    // Runs SQL as the superuser through psql; its output in *output.
    bool psql(const QString &sql, const QString &database = QStringLiteral("postgres"),
              QString *output = nullptr)
    {
        QProcess process;
        process.start(binFolder() + QStringLiteral("/psql"),
                      {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"),
                       QStringLiteral("-t"), QStringLiteral("-v"),
                       QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), m_folder.path(),
                       QStringLiteral("-p"), QString::number(m_port), QStringLiteral("-U"),
                       QStringLiteral("amuletta"), QStringLiteral("-d"), database,
                       QStringLiteral("-c"), sql});
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0)
            return fail(QStringLiteral("psql: ") +
                        QString::fromUtf8(process.readAllStandardError()));
        if (output)
            *output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
        return true;
    }
    // The first value psql prints for a query; empty on failure.
    QString value(const QString &sql, const QString &database = QStringLiteral("book"))
    {
        QString output;
        return psql(sql, database, &output) ? output : QString();
    }

    // The postmaster and every server process: stopped (SIGSTOP) and let go on.
    void suspend() { signalAll(SIGSTOP); }
    void resume() { signalAll(SIGCONT); }
    // Killed at once (SIGKILL), as a machine that lost power.
    void kill()
    {
        const QList<pid_t> pids = serverProcesses();
        for (pid_t pid : pids)
            ::kill(pid, SIGKILL);
        // Reparented to a process that may never reap them, the dead stay as
        // zombies, which the next postmaster would take for a live server
        // holding the data folder and the socket's lock file: wait until none
        // runs, then remove both lock files as a reboot would.
        for (int wait = 0; wait < 100; ++wait) {
            bool running = false;
            for (pid_t pid : pids) {
                QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
                if (stat.open(QIODevice::ReadOnly)) {
                    const QByteArray line = stat.readAll();
                    running = running || line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
                }
            }
            if (!running)
                break;
            QThread::msleep(50);
        }
        m_started = false;
        QFile::remove(dataFolder() + QStringLiteral("/postmaster.pid"));
        QFile::remove(m_folder.filePath(QStringLiteral(".s.PGSQL.%1.lock").arg(m_port)));
    }
    // Started again on the same folder and port after stop() or kill().
    bool restart()
    {
        pgCtl({QStringLiteral("stop"), QStringLiteral("-m"), QStringLiteral("immediate"),
               QStringLiteral("-w")});
        m_started =
            pgCtl({QStringLiteral("start"), QStringLiteral("-w"), QStringLiteral("-t"),
                   QStringLiteral("30"), QStringLiteral("-D"), dataFolder(), QStringLiteral("-l"),
                   m_folder.filePath(QStringLiteral("log")), QStringLiteral("-o"),
                   QStringLiteral("-c listen_addresses='%1' -c port=%2 "
                                  "-c unix_socket_directories='%3' -c fsync=off "
                                  "-c max_connections=60")
                       .arg(m_options.tcpAddress, QString::number(m_port), m_folder.path())});
        return m_started;
    }
    void stop()
    {
        pgCtl({QStringLiteral("stop"), QStringLiteral("-m"), QStringLiteral("fast"),
               QStringLiteral("-w")});
        m_started = false;
    }

    int port() const { return m_port; }
    QString socketFolder() const { return m_folder.path(); }
    const QString &error() const { return m_error; }
    QString log() const
    {
        QFile file(m_folder.filePath(QStringLiteral("log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll().right(4000))
                                              : QString();
    }

private:
    QString dataFolder() const { return m_folder.filePath(QStringLiteral("data")); }

    bool fail(const QString &reason)
    {
        m_error = reason;
        return false;
    }

    bool run(const QString &tool, const QStringList &arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        const QString program = binFolder() + QLatin1Char('/') + tool;
        if (m_runAs.isEmpty())
            process.start(program, arguments);
        else
            process.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), m_runAs,
                                                                 QStringLiteral("--"), program} +
                                                         arguments);
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0)
            return fail(tool + QStringLiteral(": ") + QString::fromUtf8(process.readAll()));
        return true;
    }
    bool pgCtl(const QStringList &arguments)
    {
        QStringList withFolder = arguments;
        if (!withFolder.contains(QStringLiteral("-D")))
            withFolder << QStringLiteral("-D") << dataFolder();
        return run(QStringLiteral("pg_ctl"), withFolder);
    }

    // The postmaster's pid from its pid file, and its children from /proc.
    QList<pid_t> serverProcesses() const
    {
        QList<pid_t> pids;
        QFile pidFile(dataFolder() + QStringLiteral("/postmaster.pid"));
        if (!pidFile.open(QIODevice::ReadOnly))
            return pids;
        const pid_t postmaster = pid_t(pidFile.readLine().trimmed().toInt());
        if (postmaster <= 0)
            return pids;
        pids << postmaster;
        const QDir proc(QStringLiteral("/proc"));
        for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool isPid = false;
            const pid_t pid = pid_t(entry.toInt(&isPid));
            if (!isPid)
                continue;
            QFile stat(proc.filePath(entry + QStringLiteral("/stat")));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            // pid (comm) state ppid ...: comm may hold blanks, so read after ')'.
            const QByteArray line = stat.readAll();
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && pid_t(fields[1].toInt()) == postmaster)
                pids << pid;
        }
        return pids;
    }
    void signalAll(int signal)
    {
        const QList<pid_t> pids = serverProcesses();
        for (pid_t pid : pids)
            ::kill(pid, signal);
    }

    Options m_options;
    QTemporaryDir m_folder{QDir::tempPath() + QStringLiteral("/amuletta-pg-XXXXXX")};
    QString m_runAs;
    QString m_error;
    int m_port = 0;
    bool m_started = false;
};
