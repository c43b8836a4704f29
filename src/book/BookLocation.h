#pragma once

// Where the client book is kept: an SQLite file on this computer (the
// default), or a PostgreSQL server that every desk of a practice shares.
// Settings, Preferences and `Amuletta --book` make one; ClientBook,
// ClientSearch and the outbox open connections to it through
// openBookConnection().

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <optional>

struct BookServer {
    // A host name, an IP address, or the folder of a Unix socket (a path
    // beginning with '/').
    QString host;
    int port = 5432;
    QString database;
    QString user;

    bool operator==(const BookServer &) const = default;
};

class BookLocation {
public:
    enum class Engine { File, Server };

    BookLocation() = default;
    static BookLocation file(const QString &fileName);
    static BookLocation server(const BookServer &server);

    // `postgresql://user@host[:port]/database` (also `postgres://`; the host
    // may be a [v6] address, and a socket folder is given as libpq writes it,
    // `postgresql://user@/database?host=/run/postgresql`) or a
    // file name. nullopt for a URL this cannot read; the reason in *error.
    // A password written in the URL is refused: it belongs in the keyring.
    static std::optional<BookLocation> parse(const QString &text, QString *error = nullptr);

    Engine engine() const { return m_engine; }
    bool isServer() const { return m_engine == Engine::Server; }
    const QString &fileName() const { return m_fileName; }
    const BookServer &serverInfo() const { return m_server; }

    // A local socket or a loopback address: the connection never leaves this
    // computer, so it needs no TLS. Any other host must speak TLS.
    bool isLocal() const;
    // What the windows and messages name: the file's path, or
    // "user@host:port/database" (never a password).
    QString displayName() const;
    // The postgresql:// form parse() reads back; the file name for a file.
    QString toString() const;
    // The place the outbox of this server book is kept in on this computer:
    // a name made from the server's identity, so two servers never share one.
    QString outboxKey() const;

    bool operator==(const BookLocation &) const = default;

private:
    Engine m_engine = Engine::File;
    QString m_fileName;
    BookServer m_server;
};

// How long any wait on the server may last: connecting, and each statement.
constexpr int ServerWaitSeconds = 5;

// Adds a connection named `connectionName` for the location and opens it.
// For a server: Qt's QPSQL driver, with sslmode=require unless isLocal(),
// connect_timeout ServerWaitSeconds, the given password. For a file: the
// QSQLITE driver (opened only; ClientBook makes and checks the file).
// Returns the database whatever happened; isOpen() and lastError() tell.
QSqlDatabase openBookConnection(const BookLocation &location, const QString &connectionName,
                                const QString &password = {});

// libpq's connection (PGconn) under a connection of Qt's PostgreSQL driver,
// for what the driver does not pass on: the socket, cancelling a statement,
// notifications. Null for a connection of any other driver.
struct pg_conn;
pg_conn *libpqConnectionOf(const QSqlDatabase &db);

// True when a failed connection's error says the server could not be reached
// or refused the login (down, network gone, wrong password, TLS refused),
// as opposed to a book that is there but cannot be used.
bool isUnreachable(const QSqlError &error);
