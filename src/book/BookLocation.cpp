/*
 * Turns typed text into a book location and back, and opens Qt database connections to it. parse()
 * checks the text and builds its result through file() or server(), which check nothing
 * themselves; toString() writes the form parse() reads again. isLocal() decides whether
 * openBookConnection() insists on TLS, and displayName() is also what outboxKey() hashes, so
 * changes to either reach further than their own output.
 */
#include "BookLocation.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QUrl>
#include <QUrlQuery>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("BookLocation", text);
}

// A libpq connection option's value: in single quotes, with quotes and
// backslashes escaped, so that nothing typed in Preferences adds options.
QString quotedOption(const QString &value)
{
    // Backslashes go first. For a'b this gives 'a\'b'; in the other order the backslash added
    // before the quote would itself be doubled, and the quote would end the value early.
    QString quoted = value;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

// The server part keeps its defaults, so two locations with the same file name compare equal. The
// name is taken as it is, even when empty.
BookLocation BookLocation::file(const QString &fileName)
{
    BookLocation location;
    location.m_engine = Engine::File;
    location.m_fileName = fileName;
    return location;
}

BookLocation BookLocation::server(const BookServer &server)
{
    BookLocation location;
    location.m_engine = Engine::Server;
    location.m_server = server;
    return location;
}

std::optional<BookLocation> BookLocation::parse(const QString &text, QString *error)
{
    // Lets each check below give its reason and leave in one statement. *error is written only on
    // refusal, so after a success it still holds whatever the caller had there.
    const auto refuse = [&](const QString &reason) -> std::optional<BookLocation> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    const bool isUrl = text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
                       text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
    if (!isUrl) {
        if (text.trimmed().isEmpty())
            return refuse(tr("no book is named"));
        // A mistyped or foreign scheme would otherwise pass as a file name, since what is not a
        // postgres URL is taken for one.
        if (text.contains(QLatin1String("://")))
            return refuse(tr("only postgresql:// addresses and file names can be books"));
        return file(text);
    }
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return refuse(tr("the address cannot be read (%1)").arg(url.errorString()));
    if (!url.password().isEmpty())
        return refuse(tr("the address holds a password; the password is asked for, never written "
                         "in an address"));
    BookServer server;
    server.host = url.host(QUrl::FullyDecoded);
    server.user = url.userName(QUrl::FullyDecoded);
    // A missing port becomes 5432, which toString() relies on when it leaves that port out.
    server.port = url.port(5432);
    server.database = url.path(QUrl::FullyDecoded);
    // Only the slash that separates host and path goes: "/book" becomes "book", while "/a/b"
    // becomes "a/b" and is refused below.
    if (server.database.startsWith(QLatin1Char('/')))
        server.database.remove(0, 1);
    // libpq's own form for a socket folder: postgresql:///db?host=/run/x
    const QUrlQuery query(url);
    // The query's host wins over the one before the path, so the "localhost" that toString()
    // writes for a socket folder is not read back as the host.
    if (query.hasQueryItem(QStringLiteral("host")))
        server.host = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
    if (server.host.isEmpty())
        return refuse(tr("the address names no host"));
    if (server.database.isEmpty() || server.database.contains(QLatin1Char('/')))
        return refuse(tr("the address names no database"));
    if (server.user.isEmpty())
        return refuse(tr("the address names no user"));
    if (server.port <= 0 || server.port > 65535)
        return refuse(tr("the port must be from 1 to 65535"));
    return BookLocation::server(server);
}

// A host that none of these forms matches counts as remote, so a loopback address spelled some
// other way gets sslmode=require rather than less protection.
bool BookLocation::isLocal() const
{
    if (m_engine == Engine::File)
        return true;
    const QString &host = m_server.host;
    if (host.startsWith(QLatin1Char('/')))
        return true;
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // 127.0.0.0/8 written as an address, and ::1.
    static const QRegularExpression loopbackV4(
        QStringLiteral("^127(\\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])){3}$"));
    if (loopbackV4.match(host).hasMatch())
        return true;
    QString v6 = host;
    if (v6.startsWith(QLatin1Char('[')) && v6.endsWith(QLatin1Char(']')))
        v6 = v6.mid(1, v6.size() - 2);
    return v6 == QLatin1String("::1") || v6 == QLatin1String("0:0:0:0:0:0:0:1");
}

QString BookLocation::displayName() const
{
    if (m_engine == Engine::File)
        return QDir::toNativeSeparators(m_fileName);
    // One arg() call with four texts fills the places in a single pass, so a user name containing
    // "%2" is not itself taken for a place to fill.
    return QStringLiteral("%1@%2:%3/%4")
        .arg(m_server.user, m_server.host, QString::number(m_server.port), m_server.database);
}

QString BookLocation::toString() const
{
    if (m_engine == Engine::File)
        return m_fileName;
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setUserName(m_server.user);
    // A folder path cannot stand where a URL has its host, so it travels in the query.
    if (m_server.host.startsWith(QLatin1Char('/'))) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("host"), m_server.host);
        url.setQuery(query);
        url.setHost(QStringLiteral("localhost"));
    } else {
        url.setHost(m_server.host);
    }
    if (m_server.port != 5432)
        url.setPort(m_server.port);
    url.setPath(QLatin1Char('/') + m_server.database);
    return url.toString(QUrl::FullyEncoded);
}

// The first 16 hex digits of the SHA-256, 64 bits, make a short name without characters a file
// system might reject. The password is not part of it, so entries still waiting are found after a
// password change. A change to displayName()'s format would change the key and leave them under
// the old one.
QString BookLocation::outboxKey() const
{
    const QByteArray identity = displayName().toUtf8();
    return QString::fromLatin1(
        QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex().left(16));
}

// Qt replaces an existing connection of the same name, so each connection in use needs its own
// name. It may be used only on the thread that made it.
QSqlDatabase openBookConnection(const BookLocation &location, const QString &connectionName,
                                const QString &password)
{
    if (!location.isServer()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(location.fileName());
        db.open();
        return db;
    }
    const BookServer &server = location.serverInfo();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setHostName(server.host);
    db.setPort(server.port);
    db.setDatabaseName(server.database);
    db.setUserName(server.user);
    QStringList options;
    options << QStringLiteral("connect_timeout=%1").arg(ServerWaitSeconds);
    // Names and birth dates never cross a network in the clear; a socket or
    // the loopback never leaves the computer.
    options << (location.isLocal() ? QStringLiteral("sslmode=prefer")
                                   : QStringLiteral("sslmode=require"));
    options << QStringLiteral("application_name=%1").arg(quotedOption(QStringLiteral("Amuletta")));
    // For a remote server this gives
    // connect_timeout=5;sslmode=require;application_name='Amuletta'. Options must be set before
    // open(), as they have no effect on an open connection.
    db.setConnectOptions(options.join(QLatin1Char(';')));
    // Qt passes a password given here to the driver without storing it in the connection, so a
    // later open() without arguments would not have it.
    db.open(server.user, password);
    return db;
}

pg_conn *libpqConnectionOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // Qt names the type by libpq's typedef or by its struct.
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return nullptr;
    // The variant holds the pointer, and constData() gives the address of that pointer, hence the
    // extra step. The connection still belongs to Qt's driver: callers must not finish it, nor use
    // it after the database is closed.
    return *static_cast<pg_conn *const *>(handle.constData());
}

bool isUnreachable(const QSqlError &error)
{
    // Goes by Qt's error type, not the message, whose wording varies with driver and language. A
    // failed statement, such as one on a missing table, has another type and gives false.
    return error.type() == QSqlError::ConnectionError;
}
