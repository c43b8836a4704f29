/*
 * Stores book entries in a one-table SQLite file, one row of JSON text per entry, until they are
 * taken out by id. The calls that read or write reach the file through open(), which sets up the
 * connection once; after that they fetch it by m_connectionName. Only keep() lets open() make the
 * file, so for the others a missing file means that nothing waits. Failures leave as a BookError
 * through fail().
 */
#include "BookOutbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "BookError.h"

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("BookOutbox", text);
}

// One entry as one JSON object: the outbox only stores and gives back, so
// the entry's fields need no columns of their own. made_at keeps its
// milliseconds, so that the server's book finds an entry that reached it
// before the connection was cut as equal.
QByteArray encode(const BookEntry &entry)
{
    QJsonObject object;
    // 14:30:05.120 on a clock two hours ahead of UTC is written as 12:30:05.120Z, so decode()
    // reads back the same moment whatever the local time zone is by then.
    object[QLatin1String("madeAt")] = entry.madeAt.toUTC().toString(Qt::ISODateWithMs);
    object[QLatin1String("output")] = entry.output == BookEntry::Output::Saved
                                          ? QLatin1String("saved")
                                          : QLatin1String("printed");
    object[QLatin1String("destination")] = entry.destination;
    object[QLatin1String("name")] = entry.name;
    object[QLatin1String("day")] = entry.day;
    object[QLatin1String("month")] = entry.month;
    object[QLatin1String("year")] = entry.year;
    object[QLatin1String("composite")] = entry.composite;
    object[QLatin1String("partnerName")] = entry.partnerName;
    object[QLatin1String("partnerDay")] = entry.partnerDay;
    object[QLatin1String("partnerMonth")] = entry.partnerMonth;
    object[QLatin1String("partnerYear")] = entry.partnerYear;
    object[QLatin1String("title")] = entry.title;
    object[QLatin1String("box4")] = entry.box4;
    object[QLatin1String("boxes")] = QJsonArray::fromStringList(entry.boxes);
    object[QLatin1String("added")] = entry.added;
    object[QLatin1String("caption1")] = entry.caption1;
    object[QLatin1String("caption2")] = entry.caption2;
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The reverse of encode(), except that the id comes from the row. A text that is no JSON object
// does not throw: it gives empty texts, no boxes, an invalid madeAt and the output Printed. A
// field added to encode() is lost unless it is read here under the same key.
BookEntry decode(qint64 id, const QByteArray &json)
{
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    const auto text = [&](const char *key) { return object[QLatin1String(key)].toString(); };
    BookEntry entry;
    entry.id = id;
    entry.madeAt = QDateTime::fromString(text("madeAt"), Qt::ISODateWithMs);
    entry.output = text("output") == QLatin1String("saved") ? BookEntry::Output::Saved
                                                            : BookEntry::Output::Printed;
    entry.destination = text("destination");
    entry.name = text("name");
    entry.day = text("day");
    entry.month = text("month");
    entry.year = text("year");
    entry.composite = object[QLatin1String("composite")].toBool();
    entry.partnerName = text("partnerName");
    entry.partnerDay = text("partnerDay");
    entry.partnerMonth = text("partnerMonth");
    entry.partnerYear = text("partnerYear");
    entry.title = text("title");
    entry.box4 = text("box4");
    for (const QJsonValue &box : object[QLatin1String("boxes")].toArray())
        entry.boxes << box.toString();
    entry.added = text("added");
    entry.caption1 = text("caption1");
    entry.caption2 = text("caption2");
    return entry;
}

} // namespace

BookOutbox::BookOutbox(const BookLocation &server) : m_fileName(fileNameFor(server))
{
    // Qt keeps connections by name for the whole program, and a second one of the same name
    // replaces the first. The counter is atomic because outboxes may be made on different threads.
    static QAtomicInteger<int> outboxes;
    m_connectionName = QStringLiteral("amuletta-outbox-%1").arg(outboxes.fetchAndAddRelaxed(1));
}

BookOutbox::~BookOutbox()
{
    if (!m_open)
        return;
    // This handle is a temporary that ends with the statement, as removeDatabase() wants no
    // QSqlDatabase of that name still in use.
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QString BookOutbox::fileNameFor(const BookLocation &server)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(QStringLiteral("Amuletta/outbox-%1.sqlite").arg(server.outboxKey()));
}

void BookOutbox::fail(const QString &doing, const QString &reason) const
{
    // One arg() call fills both places, so a %2 within the file's path is left as it is.
    throw BookError(doing.arg(QDir::toNativeSeparators(m_fileName), reason).toStdString());
}

bool BookOutbox::open(bool make)
{
    if (m_open)
        return true;
    const QByteArray path = QFile::encodeName(m_fileName);
    if (!QFileInfo::exists(m_fileName)) {
        if (!make)
            return false;
        const QString folder = QFileInfo(m_fileName).absolutePath();
        if (!QDir().mkpath(folder))
            fail(tr("Cannot make the outbox %1: %2"), tr("its folder cannot be made"));
        // Made 0600 before SQLite opens it; SQLite gives its journal the
        // same rights.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        // Without O_EXCL, a file another program made since the check above is simply opened. An
        // empty file is a valid SQLite database without tables.
        if (fd < 0)
            fail(tr("Cannot make the outbox %1: %2"), QString::fromLocal8Bit(strerror(errno)));
        ::close(fd);
    }
    // A file another program made keeps no wider rights than ours.
    if (::chmod(path.constData(), 0600) != 0)
        fail(tr("Cannot open the outbox %1: %2"), QString::fromLocal8Bit(strerror(errno)));

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(m_fileName);
    // In milliseconds: a file locked by another connection is waited for up to 10 seconds before a
    // statement fails.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    // Undoes addDatabase() before throwing, so that a later open() can register the name afresh.
    // The handle db has to be let go before removeDatabase() for the same reason as in the
    // destructor.
    const auto refuse = [&](const QString &reason) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
        fail(tr("Cannot open the outbox %1: %2"), reason);
    };
    if (!db.open())
        refuse(db.lastError().text());
    // secure_delete belongs to the connection, so it is set at every opening; SQLite then
    // overwrites removed entries with zeros. AUTOINCREMENT never gives an id twice: after 1 to 3
    // are removed the next is 4, so an id read earlier cannot come to mean a newer entry.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA secure_delete = ON")) ||
        !query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS waiting ("
                                   " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                   " entry TEXT NOT NULL)")))
        refuse(query.lastError().text());
    // Set last, so that after a failed opening the next call starts again from the beginning.
    m_open = true;
    return true;
}

void BookOutbox::keep(const QList<BookEntry> &entries)
{
    // Comes before open(true), which would make a file with nothing to put in it.
    if (entries.isEmpty())
        return;
    open(true);
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    const QString cannot = tr("Cannot keep the amulet in the outbox %1: %2");
    if (!db.transaction())
        fail(cannot, db.lastError().text());
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO waiting (entry) VALUES (?)"));
    for (const BookEntry &entry : entries) {
        // Bound as a QString to be stored as text; a QByteArray would be stored as a blob.
        insert.bindValue(0, QString::fromUtf8(encode(entry)));
        if (!insert.exec()) {
            const QString reason = insert.lastError().text();
            db.rollback();
            fail(cannot, reason);
        }
    }
    // A failed commit can leave the transaction open, so it is rolled back before the connection
    // is used again. The reason is read first, since rollback() may set an error of its own.
    if (!db.commit()) {
        const QString reason = db.lastError().text();
        db.rollback();
        fail(cannot, reason);
    }
}

QList<BookEntry> BookOutbox::waiting()
{
    QList<BookEntry> entries;
    if (!open(false))
        return entries;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    if (!query.exec(QStringLiteral("SELECT id, entry FROM waiting ORDER BY id")))
        fail(tr("Cannot read the outbox %1: %2"), query.lastError().text());
    while (query.next())
        entries << decode(query.value(0).toLongLong(), query.value(1).toString().toUtf8());
    return entries;
}

qint64 BookOutbox::count()
{
    if (!open(false))
        return 0;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    if (!query.exec(QStringLiteral("SELECT count(*) FROM waiting")) || !query.next())
        fail(tr("Cannot read the outbox %1: %2"), query.lastError().text());
    return query.value(0).toLongLong();
}

// Takes out all the ids or none. An id without a row deletes nothing and is no error; after a
// failure the entries all still wait.
void BookOutbox::remove(const QList<qint64> &ids)
{
    if (ids.isEmpty() || !open(false))
        return;
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    const QString cannot = tr("Cannot write the outbox %1: %2");
    if (!db.transaction())
        fail(cannot, db.lastError().text());
    QSqlQuery remove(db);
    remove.prepare(QStringLiteral("DELETE FROM waiting WHERE id = ?"));
    for (qint64 id : ids) {
        remove.bindValue(0, id);
        if (!remove.exec()) {
            const QString reason = remove.lastError().text();
            db.rollback();
            fail(cannot, reason);
        }
    }
    if (!db.commit()) {
        const QString reason = db.lastError().text();
        db.rollback();
        fail(cannot, reason);
    }
}
