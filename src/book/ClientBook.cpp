#include "ClientBook.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <iterator>

#include <sqlite3.h>

#include "BookDates.h"

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ClientBook", text);
}

// SQLite's own words for what went wrong, else Qt's.
QString reasonOf(const QSqlError &error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

// The columns of an entry, in the order of the statements below.
constexpr const char *EntryColumns =
    "made_at, output, destination, name, day, month, year, composite, partner, partner_day, "
    "partner_month, partner_year, title, box4, boxes, added, caption1, caption2";

const char *outputCode(BookEntry::Output output)
{
    return output == BookEntry::Output::Saved ? "saved" : "printed";
}

// What a statement that failed was up against when it is not the file's
// contents: the folder, or the disk.
enum class Cause { Contents, ReadOnlyFolder, NoSpace, DiskError };

Cause causeOf(int code, int systemError)
{
    const int primary = code & 0xff;
    if (primary == SQLITE_FULL)
        return Cause::NoSpace;
    if (code == SQLITE_READONLY_DIRECTORY)
        return Cause::ReadOnlyFolder;
    // SQLite keeps the system's error number for these two only.
    if (primary != SQLITE_IOERR && primary != SQLITE_CANTOPEN)
        return Cause::Contents;
    switch (systemError) {
    // A file that may not grow further (a quota, the process's file size
    // limit) stops the book as a full disk does.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Cause::NoSpace;
    case EROFS:
        return Cause::ReadOnlyFolder;
    case EIO:
        return Cause::DiskError;
    default:
        return primary == SQLITE_IOERR ? Cause::DiskError : Cause::Contents;
    }
}

sqlite3 *handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// The files SQLite keeps beside the book, and the book's size and time: when
// they change while the book is checked, another program was at it.
struct FilesBeside {
    bool log = false;   // -wal
    bool index = false; // -shm
    qint64 size = 0;
    QDateTime modified;

    bool operator==(const FilesBeside &) const = default;
};

FilesBeside filesBeside(const QString &fileName)
{
    const QFileInfo book(fileName);
    return {QFileInfo::exists(fileName + QStringLiteral("-wal")),
            QFileInfo::exists(fileName + QStringLiteral("-shm")), book.size(), book.lastModified()};
}

// How the checks open the book so that no byte of it changes. With a -wal
// and its -shm, the -shm is only read (SQLite then reads the log into memory
// of its own when no other program has the book open). Without a -wal the
// file holds every change and is read as it stands, making no -wal or -shm.
// A -wal without its -shm needs one made, which a refusal removes again.
QString checkUri(const QString &fileName, const FilesBeside &beside)
{
    const QString uri =
        QStringLiteral("file:") +
        QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(fileName).absoluteFilePath(), "/"));
    if (!beside.log)
        return uri + QStringLiteral("?mode=ro&immutable=1");
    if (beside.index)
        return uri + QStringLiteral("?mode=ro&readonly_shm=1");
    return uri + QStringLiteral("?mode=ro");
}

// A null text would be bound as NULL, which the columns refuse.
QString notNull(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// The values of an entry's columns, in the order of EntryColumns.
QVariantList valuesOf(const BookEntry &entry)
{
    return {entry.madeAt.toUTC().toString(Qt::ISODateWithMs),
            QString::fromLatin1(outputCode(entry.output)),
            notNull(entry.destination),
            notNull(entry.name),
            notNull(entry.day),
            notNull(entry.month),
            notNull(entry.year),
            entry.composite ? 1 : 0,
            notNull(entry.partnerName),
            notNull(entry.partnerDay),
            notNull(entry.partnerMonth),
            notNull(entry.partnerYear),
            notNull(entry.title),
            notNull(entry.box4),
            entry.boxes.join(QLatin1Char(' ')),
            notNull(entry.added),
            notNull(entry.caption1),
            notNull(entry.caption2)};
}

QString insertStatement()
{
    return QStringLiteral("INSERT INTO entry (%1, search_key, client_id) VALUES "
                          "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .arg(QLatin1String(EntryColumns));
}

// The values of EntryColumns, then search_key.
QVariantList valuesWithKeyOf(const BookEntry &entry)
{
    QVariantList values = valuesOf(entry);
    values << ClientBook::searchKey(entry.name) + QLatin1Char('\n') +
                  ClientBook::searchKey(entry.partnerName);
    return values;
}

// An entry equal in every column; the index on made_at and search_key
// finds it.
QString findStatement()
{
    QStringList columns = QString::fromLatin1(EntryColumns).split(QStringLiteral(", "));
    columns << QStringLiteral("search_key");
    return QStringLiteral("SELECT 1 FROM entry WHERE %1 = ? LIMIT 1")
        .arg(columns.join(QStringLiteral(" = ? AND ")));
}

bool insertEntry(QSqlQuery &insert, const BookEntry &entry, qint64 clientId)
{
    QVariantList values = valuesWithKeyOf(entry);
    values << clientId;
    for (int i = 0; i < values.size(); ++i)
        insert.bindValue(i, values.at(i));
    return insert.exec();
}

// The client columns read into a Client, in this order.
constexpr const char *ClientColumns =
    "id, name, day, month, year, composite, partner, partner_day, partner_month, partner_year, "
    "phone, email, notes, follow_up, version, amulets, latest";

Client clientOf(const QSqlQuery &query)
{
    const auto text = [&](int column) { return query.value(column).toString(); };
    Client client;
    client.id = query.value(0).toLongLong();
    client.name = text(1);
    client.day = text(2);
    client.month = text(3);
    client.year = text(4);
    client.composite = query.value(5).toInt() != 0;
    client.partnerName = text(6);
    client.partnerDay = text(7);
    client.partnerMonth = text(8);
    client.partnerYear = text(9);
    client.phone = text(10);
    client.email = text(11);
    client.notes = text(12);
    client.followUp = QDate::fromString(text(13), Qt::ISODate);
    client.version = query.value(14).toLongLong();
    client.amulets = query.value(15).toLongLong();
    if (!text(16).isEmpty())
        client.latest = QDateTime::fromString(text(16), Qt::ISODateWithMs);
    return client;
}

// Who an entry or a client names, as one text: the name as searched (case
// and accents aside), the date as the program reads it (75 is 1975; a date
// that does not read as one as typed), and for a couple the partner's the
// same way. Two with the same key are the same people.
QString peopleKey(const QString &name, const QString &day, const QString &month,
                  const QString &year, bool composite, const QString &partnerName,
                  const QString &partnerDay, const QString &partnerMonth,
                  const QString &partnerYear)
{
    const auto date = [](const QString &d, const QString &m, const QString &y) {
        const int key = BookDates::sortKey(d, m, y);
        return key ? QString::number(key) : d.trimmed() + u'/' + m.trimmed() + u'/' + y.trimmed();
    };
    QStringList parts{ClientBook::searchKey(name.trimmed()), date(day, month, year)};
    if (composite)
        parts << ClientBook::searchKey(partnerName.trimmed())
              << date(partnerDay, partnerMonth, partnerYear);
    return parts.join(QChar(0));
}

QString peopleKey(const BookEntry &entry)
{
    return peopleKey(entry.name, entry.day, entry.month, entry.year, entry.composite,
                     entry.partnerName, entry.partnerDay, entry.partnerMonth, entry.partnerYear);
}

QString peopleKey(const Client &client)
{
    return peopleKey(client.name, client.day, client.month, client.year, client.composite,
                     client.partnerName, client.partnerDay, client.partnerMonth,
                     client.partnerYear);
}

// Puts entries into the book within a transaction the caller holds: each to
// its client, made when there is none; the clients' counts and search texts
// are brought up to date by finish().
class Keeper {
public:
    using Fail = std::function<void(const QSqlError &)>;

    Keeper(QSqlDatabase &db, Fail fail) : m_db(db), m_fail(std::move(fail))
    {
        prepare(m_insert, insertStatement());
        prepare(m_candidates, QStringLiteral("SELECT %1 FROM client WHERE name_key = ? AND "
                                             "birth_sort = ? ORDER BY latest DESC, id DESC")
                                  .arg(QLatin1String(ClientColumns)));
        prepare(m_newClient,
                QStringLiteral("INSERT INTO client (name, day, month, year, composite, partner, "
                               "partner_day, partner_month, partner_year, name_key, partner_key, "
                               "birth_sort, partner_birth_sort) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    }

    void keep(const BookEntry &entry)
    {
        const qint64 clientId = clientFor(entry);
        if (!insertEntry(m_insert, entry, clientId))
            m_fail(m_insert.lastError());
        m_touched.insert(clientId);
    }

    // Reads the client's entries again for its count, latest amulet and
    // search text; for every client an entry was kept for, and for those
    // named.
    void finish(const QSet<qint64> &alsoClients = {})
    {
        refreshClients(m_db, m_touched + alsoClients, m_fail);
        m_touched.clear();
    }

    qint64 clientFor(const BookEntry &entry)
    {
        // The client the user chose, as long as the entry still names them.
        const QList<Client> like = clientsLike(entry);
        for (const Client &client : like) {
            if (client.id == entry.clientId)
                return client.id;
        }
        if (!like.isEmpty())
            return like.first().id;
        return newClient(entry);
    }

    qint64 newClient(const BookEntry &entry)
    {
        const QVariantList values{
            notNull(entry.name),
            notNull(entry.day),
            notNull(entry.month),
            notNull(entry.year),
            entry.composite ? 1 : 0,
            notNull(entry.partnerName),
            notNull(entry.partnerDay),
            notNull(entry.partnerMonth),
            notNull(entry.partnerYear),
            ClientBook::searchKey(entry.name.trimmed()),
            ClientBook::searchKey(entry.partnerName.trimmed()),
            BookDates::sortKey(entry.day, entry.month, entry.year),
            entry.composite
                ? BookDates::sortKey(entry.partnerDay, entry.partnerMonth, entry.partnerYear)
                : 0};
        for (int i = 0; i < values.size(); ++i)
            m_newClient.bindValue(i, values.at(i));
        if (!m_newClient.exec())
            m_fail(m_newClient.lastError());
        return m_newClient.lastInsertId().toLongLong();
    }

    QList<Client> clientsLike(const BookEntry &entry)
    {
        m_candidates.bindValue(0, ClientBook::searchKey(entry.name.trimmed()));
        m_candidates.bindValue(1, BookDates::sortKey(entry.day, entry.month, entry.year));
        if (!m_candidates.exec())
            m_fail(m_candidates.lastError());
        const QString people = peopleKey(entry);
        QList<Client> like;
        while (m_candidates.next()) {
            Client client = clientOf(m_candidates);
            if (peopleKey(client) == people)
                like << client;
        }
        m_candidates.finish();
        return like;
    }

    // Counts, latest amulet and search text of each client from its entries.
    static void refreshClients(QSqlDatabase &db, const QSet<qint64> &clients, const Fail &fail)
    {
        if (clients.isEmpty())
            return;
        const auto prepared = [&](const QString &statement) {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            if (!query.prepare(statement))
                fail(query.lastError());
            return query;
        };
        QSqlQuery counts = prepared(QStringLiteral(
            "UPDATE client SET amulets = (SELECT count(*) FROM entry WHERE client_id = client.id), "
            "latest = coalesce((SELECT max(made_at) FROM entry WHERE client_id = client.id), '') "
            "WHERE id = ?"));
        QSqlQuery read = prepared(
            QStringLiteral("SELECT %1 FROM client WHERE id = ?").arg(QLatin1String(ClientColumns)));
        QSqlQuery titles = prepared(
            QStringLiteral("SELECT DISTINCT title FROM entry WHERE client_id = ? ORDER BY title"));
        QSqlQuery unindex = prepared(QStringLiteral("DELETE FROM client_search WHERE rowid = ?"));
        QSqlQuery index =
            prepared(QStringLiteral("INSERT INTO client_search (rowid, doc) VALUES (?, ?)"));
        for (const qint64 id : clients) {
            const auto run = [&](QSqlQuery &query) {
                query.bindValue(0, id);
                if (!query.exec())
                    fail(query.lastError());
            };
            run(counts);
            run(read);
            if (!read.next()) {
                read.finish();
                continue;
            }
            const Client client = clientOf(read);
            read.finish();
            run(titles);
            QStringList titleTexts;
            while (titles.next())
                titleTexts << titles.value(0).toString();
            titles.finish();
            run(unindex);
            index.bindValue(0, id);
            index.bindValue(1, ClientBook::searchDocument(client, titleTexts));
            if (!index.exec())
                fail(index.lastError());
        }
    }

private:
    void prepare(QSqlQuery &query, const QString &statement)
    {
        query = QSqlQuery(m_db);
        if (!query.prepare(statement))
            m_fail(query.lastError());
    }

    QSqlDatabase &m_db;
    Fail m_fail;
    QSqlQuery m_insert, m_candidates, m_newClient;
    QSet<qint64> m_touched;
};

// Gives every entry without a client its client (the version 2 migration).
void assignClients(QSqlDatabase &db, const std::function<void(QSqlQuery &)> &run)
{
    const Keeper::Fail fail = [&](const QSqlError &error) {
        throw BookError(error.text().toStdString());
    };
    Keeper keeper(db, fail);
    QSqlQuery entries(db);
    entries.setForwardOnly(true);
    entries.prepare(QStringLiteral("SELECT name, day, month, year, composite, partner, "
                                   "partner_day, partner_month, partner_year, id "
                                   "FROM entry WHERE client_id IS NULL ORDER BY made_at, id"));
    run(entries);
    // The clients by the people they name, made as their first entry comes:
    // a book of many entries is read once, and written after the reading.
    QHash<QString, qint64> known;
    QList<std::pair<qint64, qint64>> owners;
    while (entries.next()) {
        BookEntry entry;
        entry.name = entries.value(0).toString();
        entry.day = entries.value(1).toString();
        entry.month = entries.value(2).toString();
        entry.year = entries.value(3).toString();
        entry.composite = entries.value(4).toInt() != 0;
        entry.partnerName = entries.value(5).toString();
        entry.partnerDay = entries.value(6).toString();
        entry.partnerMonth = entries.value(7).toString();
        entry.partnerYear = entries.value(8).toString();
        const QString key = peopleKey(entry);
        qint64 clientId = known.value(key);
        if (clientId == 0) {
            clientId = keeper.newClient(entry);
            known.insert(key, clientId);
        }
        owners.append({entries.value(9).toLongLong(), clientId});
    }
    entries.finish();
    QSqlQuery assign(db);
    assign.prepare(QStringLiteral("UPDATE entry SET client_id = ? WHERE id = ?"));
    for (const auto &[entryId, clientId] : std::as_const(owners)) {
        assign.bindValue(0, clientId);
        assign.bindValue(1, entryId);
        run(assign);
    }
    const char *statements[] = {
        "UPDATE client SET"
        " amulets = (SELECT count(*) FROM entry WHERE client_id = client.id),"
        " latest = coalesce((SELECT max(made_at) FROM entry WHERE client_id = client.id), '')",
    };
    for (const char *statement : statements) {
        QSqlQuery query(db);
        query.prepare(QString::fromLatin1(statement));
        run(query);
    }
    // Every client's search text, their titles read once.
    QSqlQuery read(db);
    read.setForwardOnly(true);
    read.prepare(QStringLiteral("SELECT %1, (SELECT group_concat(title, char(10)) FROM "
                                "(SELECT DISTINCT title FROM entry WHERE client_id = client.id "
                                "ORDER BY title)) FROM client")
                     .arg(QLatin1String(ClientColumns)));
    run(read);
    QSqlQuery index(db);
    index.prepare(QStringLiteral("INSERT INTO client_search (rowid, doc) VALUES (?, ?)"));
    while (read.next()) {
        const Client client = clientOf(read);
        index.bindValue(0, client.id);
        index.bindValue(1,
                        ClientBook::searchDocument(client, read.value(17).toString().split(u'\n')));
        run(index);
    }
}

// Version 0 to 1: the first schema. made_at is UTC in ISO 8601 with
// milliseconds, so that text order is time order; search_key holds the
// searched names as searchKey() makes them.
void createFirstSchema(QSqlDatabase &db, const std::function<void(QSqlQuery &)> &run)
{
    const char *statements[] = {
        "CREATE TABLE entry ("
        " id INTEGER PRIMARY KEY,"
        " made_at TEXT NOT NULL,"
        " output TEXT NOT NULL CHECK (output IN ('printed', 'saved')),"
        " destination TEXT NOT NULL,"
        " name TEXT NOT NULL, day TEXT NOT NULL, month TEXT NOT NULL, year TEXT NOT NULL,"
        " composite INTEGER NOT NULL CHECK (composite IN (0, 1)),"
        " partner TEXT NOT NULL, partner_day TEXT NOT NULL, partner_month TEXT NOT NULL,"
        " partner_year TEXT NOT NULL,"
        " title TEXT NOT NULL, box4 TEXT NOT NULL,"
        " boxes TEXT NOT NULL, added TEXT NOT NULL,"
        " caption1 TEXT NOT NULL, caption2 TEXT NOT NULL,"
        " search_key TEXT NOT NULL)",
        "CREATE INDEX entry_made_at ON entry (made_at)",
        "CREATE INDEX entry_search_key ON entry (search_key)",
    };
    for (const char *statement : statements) {
        QSqlQuery query(db);
        query.prepare(QString::fromLatin1(statement));
        run(query);
    }
}

// Version 1 to 2: the clients. Every entry goes to the client of its name and
// dates of birth (and its partner's), as add() will find them from now on;
// the clients' counts, latest amulets and search texts are made from the
// entries kept.
void addClients(QSqlDatabase &db, const std::function<void(QSqlQuery &)> &run)
{
    const char *statements[] = {
        "CREATE TABLE client ("
        " id INTEGER PRIMARY KEY,"
        " name TEXT NOT NULL, day TEXT NOT NULL, month TEXT NOT NULL, year TEXT NOT NULL,"
        " composite INTEGER NOT NULL CHECK (composite IN (0, 1)),"
        " partner TEXT NOT NULL, partner_day TEXT NOT NULL, partner_month TEXT NOT NULL,"
        " partner_year TEXT NOT NULL,"
        " phone TEXT NOT NULL DEFAULT '', email TEXT NOT NULL DEFAULT '',"
        " notes TEXT NOT NULL DEFAULT '', follow_up TEXT NOT NULL DEFAULT '',"
        " version INTEGER NOT NULL DEFAULT 1,"
        " name_key TEXT NOT NULL, partner_key TEXT NOT NULL,"
        " birth_sort INTEGER NOT NULL, partner_birth_sort INTEGER NOT NULL,"
        " amulets INTEGER NOT NULL DEFAULT 0, latest TEXT NOT NULL DEFAULT '')",
        "ALTER TABLE entry ADD COLUMN client_id INTEGER REFERENCES client (id)",
        "CREATE INDEX entry_client ON entry (client_id, made_at)",
        "CREATE INDEX client_identity ON client (name_key, birth_sort)",
        "CREATE VIRTUAL TABLE client_search USING fts5 (doc, tokenize = 'trigram')",
    };
    // The list's orders, made once the clients are in: faster than growing them.
    const char *orders[] = {
        "CREATE INDEX client_latest ON client (latest, id)",
        "CREATE INDEX client_name ON client (name_key, id)",
        "CREATE INDEX client_birth ON client (birth_sort, id)",
        "CREATE INDEX client_partner_birth ON client (partner_birth_sort)",
        "CREATE INDEX client_partner ON client (partner_key, id)",
        "CREATE INDEX client_amulets ON client (amulets, id)",
        "CREATE INDEX client_follow_up ON client (follow_up, id)",
    };
    const auto runAll = [&](const auto &list) {
        for (const char *statement : list) {
            QSqlQuery query(db);
            query.prepare(QString::fromLatin1(statement));
            run(query);
        }
    };
    runAll(statements);
    assignClients(db, run);
    runAll(orders);
}

using Migration = void (*)(QSqlDatabase &, const std::function<void(QSqlQuery &)> &);
// Migrations[v] brings a book of version v to version v + 1.
constexpr Migration Migrations[] = {createFirstSchema, addClients};
static_assert(std::size(Migrations) == ClientBook::SchemaVersion);

BookEntry entryOf(const QSqlQuery &query)
{
    // Columns: id, then EntryColumns, then client_id.
    const auto text = [&](int column) { return query.value(column).toString(); };
    BookEntry entry;
    entry.id = query.value(0).toLongLong();
    entry.madeAt = QDateTime::fromString(text(1), Qt::ISODateWithMs);
    entry.output =
        text(2) == QLatin1String("saved") ? BookEntry::Output::Saved : BookEntry::Output::Printed;
    entry.destination = text(3);
    entry.name = text(4);
    entry.day = text(5);
    entry.month = text(6);
    entry.year = text(7);
    entry.composite = query.value(8).toInt() != 0;
    entry.partnerName = text(9);
    entry.partnerDay = text(10);
    entry.partnerMonth = text(11);
    entry.partnerYear = text(12);
    entry.title = text(13);
    entry.box4 = text(14);
    entry.boxes = text(15).split(QLatin1Char(' '));
    entry.added = text(16);
    entry.caption1 = text(17);
    entry.caption2 = text(18);
    entry.clientId = query.value(19).toLongLong();
    return entry;
}

bool isScriptWithAccents(QChar::Script script)
{
    return script == QChar::Script_Latin || script == QChar::Script_Greek ||
           script == QChar::Script_Cyrillic;
}

} // namespace

ClientBook::ClientBook(const QString &fileName) : m_fileName(fileName)
{
    static QAtomicInteger<int> books;
    m_connectionName = QStringLiteral("amuletta-book-%1").arg(books.fetchAndAddRelaxed(1));
}

ClientBook::~ClientBook()
{
    close();
}

QString ClientBook::defaultFileName()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(QStringLiteral("Amuletta/book.sqlite"));
}

QSqlDatabase ClientBook::database()
{
    if (!m_open)
        open();
    return QSqlDatabase::database(m_connectionName, false);
}

void ClientBook::cannotOpen(const QString &reason) const
{
    throw BookError(tr("Cannot open the client book %1: %2")
                        .arg(QDir::toNativeSeparators(m_fileName), reason)
                        .toStdString());
}

void ClientBook::open()
{
    checkFile();
    if (checkContents()) {
        // An empty file taken as the book holds names and birth dates from
        // now on, like a new one; SQLite gives its -wal and -shm these rights.
        QFile adopted(m_fileName);
        if (!adopted.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
            cannotOpen(adopted.errorString());
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(m_fileName);
        // Another Amuletta writing at the same moment holds the file for
        // milliseconds; wait for it rather than fail.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        try {
            if (!db.open())
                cannotOpen(db, db.lastError());
            // Deleted entries are overwritten, not left in free pages.
            QSqlQuery secure(db);
            if (!secure.exec(QStringLiteral("PRAGMA secure_delete = ON")))
                cannotOpen(db, secure.lastError());
            QSqlQuery wal(db);
            if (!wal.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !wal.next())
                cannotOpen(db, wal.lastError());
            if (wal.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
                cannotOpen(tr("its journal cannot be set up (%1)").arg(wal.value(0).toString()));
            wal.finish();
            bringUpToDate(db);
        } catch (...) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_connectionName);
            throw;
        }
    }
    m_open = true;
}

// The folder and the file hold names and birth dates: only their owner may
// read them. A new book starts as an empty file made here with those rights.
void ClientBook::checkFile()
{
    const QFileInfo file(m_fileName);
    const QString folder = file.absolutePath();
    if (!QFileInfo::exists(folder)) {
        if (!QDir().mkpath(folder))
            cannotOpen(tr("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder)));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The book's -wal and -shm are made beside it. As for the file below, a
    // folder marked read-only is not written, whatever the user's rights.
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isWritable() || !(folderInfo.permissions() & QFile::WriteOwner))
        cannotBeWritten(tr("the folder is read-only"));
    if (!file.exists()) {
        QFile created(m_fileName);
        // Another Amuletta may have made it a moment ago; that one is fine.
        if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                          QFile::ReadOwner | QFile::WriteOwner) &&
            !QFileInfo::exists(m_fileName))
            cannotOpen(created.errorString());
        return;
    }
    if (!file.isFile())
        cannotOpen(tr("it is not a file"));
    if (!file.isReadable())
        cannotOpen(tr("it cannot be read"));
    // Also for a user whose rights would let the write through: a book marked
    // read-only is not written.
    if (!file.isWritable() || !(file.permissions() & QFile::WriteOwner))
        cannotOpen(tr("the file is read-only"));
}

// Every check runs on a connection that can neither write nor checkpoint, so
// that a book refused here keeps every byte of its file, -wal and -shm, and
// nothing is left beside it. True when the file is empty and becomes the book.
bool ClientBook::checkContents()
{
    for (int attempt = 1;; ++attempt) {
        const FilesBeside before = filesBeside(m_fileName);
        try {
            return checkContentsOnce(checkUri(m_fileName, before));
        } catch (const BookError &) {
            if (before.log && !before.index)
                QFile::remove(m_fileName + QStringLiteral("-shm"));
            // Read without locks, the file may have been changed by another
            // Amuletta while the checks ran: they read it again.
            if (attempt < 3 && filesBeside(m_fileName) != before)
                continue;
            throw;
        }
    }
}

bool ClientBook::checkContentsOnce(const QString &uri)
{
    const QString name = m_connectionName + QStringLiteral("-check");
    bool empty = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(uri);
        db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=10000"));
        try {
            if (!db.open())
                cannotOpen(db, db.lastError());
            // Read-only, it cannot checkpoint anyway; closing must not try.
            if (sqlite3 *handle = handleOf(db))
                sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            empty = checkOn(db, !m_deferWholeCheck);
        } catch (...) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return empty;
}

// Only reads: whether the book is ours, whole and not newer.
bool ClientBook::checkOn(QSqlDatabase &db, bool wholeFile)
{
    const auto readNumber = [&](const char *statement) -> qint64 {
        QSqlQuery query(db);
        if (!query.exec(QString::fromLatin1(statement)) || !query.next()) {
            throwIfFolderOrDisk(db, query.lastError());
            cannotOpen(
                tr("it is not an Amuletta client book (%1)").arg(reasonOf(query.lastError())));
        }
        return query.value(0).toLongLong();
    };
    const qint64 version = readNumber("PRAGMA user_version");
    const qint64 application = readNumber("PRAGMA application_id");
    const qint64 objects = readNumber("SELECT count(*) FROM sqlite_schema");
    const bool empty = version == 0 && application == 0 && objects == 0;
    if (!empty && application != ApplicationId)
        cannotOpen(tr("it is not an Amuletta client book"));
    if (version > SchemaVersion)
        cannotOpen(tr("it was made by a newer version of Amuletta"));

    if (!wholeFile)
        return empty;
    QSqlQuery check(db);
    if (!check.exec(QStringLiteral("PRAGMA quick_check"))) {
        throwIfFolderOrDisk(db, check.lastError());
        cannotOpen(tr("it is damaged (%1)").arg(reasonOf(check.lastError())));
    }
    QStringList problems;
    while (check.next())
        problems << check.value(0).toString();
    if (problems != QStringList{QStringLiteral("ok")})
        cannotOpen(tr("it is damaged (%1)").arg(problems.join(QStringLiteral("; "))));
    return empty;
}

void ClientBook::bringUpToDate(QSqlDatabase &db)
{
    const auto run = [&](QSqlQuery &query) {
        if (!query.exec())
            cannotOpen(db, query.lastError());
    };
    const auto execute = [&](const QString &statement) {
        QSqlQuery query(db);
        if (!query.exec(statement))
            cannotOpen(db, query.lastError());
        return query;
    };
    // IMMEDIATE: a second Amuletta starting at the same moment waits here,
    // then finds the book already made.
    execute(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        QSqlQuery version = execute(QStringLiteral("PRAGMA user_version"));
        const int from = version.next() ? version.value(0).toInt() : 0;
        version.finish();
        // Made newer by another program since the checks read it.
        if (from > SchemaVersion)
            cannotOpen(tr("it was made by a newer version of Amuletta"));
        for (int step = from; step < SchemaVersion; ++step)
            Migrations[step](db, run);
        // For Import's look-up of entries already kept: a file may give
        // thousands of rows one time, which made_at alone would all visit.
        // Older versions of the program leave an index they do not know.
        execute(QStringLiteral(
            "CREATE INDEX IF NOT EXISTS entry_made_at_key ON entry (made_at, search_key)"));
        if (from < SchemaVersion) {
            // PRAGMA takes no bound values; both numbers are our own constants.
            execute(QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId));
            execute(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion));
        }
        execute(QStringLiteral("COMMIT"));
    } catch (...) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

void ClientBook::inTransaction(const std::function<void(QSqlDatabase &db)> &change)
{
    QSqlDatabase db = database();
    QSqlQuery begin(db);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
        cannotWrite(db, begin.lastError());
    try {
        change(db);
        QSqlQuery commit(db);
        if (!commit.exec(QStringLiteral("COMMIT")))
            cannotWrite(db, commit.lastError());
    } catch (...) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

void ClientBook::cannotOpen(const QSqlDatabase &db, const QSqlError &error) const
{
    throwIfFolderOrDisk(db, error);
    cannotOpen(reasonOf(error));
}

void ClientBook::cannotWrite(const QSqlDatabase &db, const QSqlError &error) const
{
    throwIfFolderOrDisk(db, error);
    throw BookError(tr("Cannot write to the client book %1: %2")
                        .arg(QDir::toNativeSeparators(m_fileName), reasonOf(error))
                        .toStdString());
}

// A full disk or a failing one is not the book's fault: the box says so,
// so that nobody deletes a good book for it.
void ClientBook::throwIfFolderOrDisk(const QSqlDatabase &db, const QSqlError &error) const
{
    sqlite3 *handle = handleOf(db);
    const int code = handle ? sqlite3_extended_errcode(handle) : error.nativeErrorCode().toInt();
    switch (causeOf(code, handle ? sqlite3_system_errno(handle) : 0)) {
    case Cause::Contents:
        return;
    case Cause::ReadOnlyFolder:
        cannotBeWritten(tr("the folder is read-only"));
    case Cause::NoSpace:
        cannotBeWritten(tr("No space left on device"));
    case Cause::DiskError:
        cannotBeWritten(tr("the disk reported an error"));
    }
}

void ClientBook::cannotBeWritten(const QString &cause) const
{
    throw BookError(tr("The client book %1 cannot be written: %2")
                        .arg(QDir::toNativeSeparators(m_fileName), cause)
                        .toStdString());
}

qint64 ClientBook::add(const BookEntry &entry)
{
    qint64 id = 0;
    inTransaction([&](QSqlDatabase &db) {
        Keeper keeper(db, [&](const QSqlError &error) { cannotWrite(db, error); });
        keeper.keep(entry);
        QSqlQuery last(db);
        if (last.exec(QStringLiteral("SELECT last_insert_rowid()")) && last.next())
            id = last.value(0).toLongLong();
        keeper.finish();
    });
    return id;
}

void ClientBook::addAll(const QList<BookEntry> &entries)
{
    inTransaction([&](QSqlDatabase &db) {
        Keeper keeper(db, [&](const QSqlError &error) { cannotWrite(db, error); });
        for (const BookEntry &entry : entries)
            keeper.keep(entry);
        keeper.finish();
    });
}

ClientBook::Added ClientBook::addNew(const std::function<bool(QList<BookEntry> &batch)> &nextBatch)
{
    Added result;
    QList<BookEntry> batch;
    bool more = nextBatch(batch);
    // Nothing is locked while no entry has come yet.
    while (batch.isEmpty() && more)
        more = nextBatch(batch);
    if (batch.isEmpty())
        return result;
    inTransaction([&](QSqlDatabase &db) {
        Keeper keeper(db, [&](const QSqlError &error) { cannotWrite(db, error); });
        QSqlQuery find(db);
        find.setForwardOnly(true);
        if (!find.prepare(findStatement()))
            cannotWrite(db, find.lastError());
        for (;;) {
            for (const BookEntry &entry : std::as_const(batch)) {
                const QVariantList values = valuesWithKeyOf(entry);
                for (int i = 0; i < values.size(); ++i)
                    find.bindValue(i, values.at(i));
                if (!find.exec())
                    cannotWrite(db, find.lastError());
                const bool kept = find.next();
                find.finish();
                if (kept) {
                    ++result.alreadyKept;
                    continue;
                }
                keeper.keep(entry);
                ++result.added;
            }
            batch.clear();
            if (!more)
                break;
            more = nextBatch(batch);
        }
        keeper.finish();
    });
    return result;
}

void ClientBook::remove(const QList<qint64> &ids)
{
    inTransaction([&](QSqlDatabase &db) {
        QSqlQuery owner(db);
        owner.prepare(QStringLiteral("SELECT client_id FROM entry WHERE id = ?"));
        QSqlQuery query(db);
        query.prepare(QStringLiteral("DELETE FROM entry WHERE id = ?"));
        QSet<qint64> clients;
        for (const qint64 id : ids) {
            owner.bindValue(0, id);
            if (!owner.exec())
                cannotWrite(db, owner.lastError());
            if (owner.next())
                clients.insert(owner.value(0).toLongLong());
            owner.finish();
            query.bindValue(0, id);
            if (!query.exec())
                cannotWrite(db, query.lastError());
        }
        Keeper::refreshClients(db, clients,
                               [&](const QSqlError &error) { cannotWrite(db, error); });
        // A client goes with their last amulet unless the practitioner wrote
        // something about them: deleting an amulet deletes its names too.
        QSqlQuery unindex(db);
        unindex.prepare(QStringLiteral(
            "DELETE FROM client_search WHERE rowid = ? AND rowid IN (SELECT id FROM client "
            "WHERE amulets = 0 AND phone = '' AND email = '' AND notes = '' AND follow_up = '')"));
        QSqlQuery forget(db);
        forget.prepare(
            QStringLiteral("DELETE FROM client WHERE id = ? AND amulets = 0 AND "
                           "phone = '' AND email = '' AND notes = '' AND follow_up = ''"));
        for (const qint64 id : std::as_const(clients)) {
            for (QSqlQuery *query : {&unindex, &forget}) {
                query->bindValue(0, id);
                if (!query->exec())
                    cannotWrite(db, query->lastError());
            }
        }
    });
}

void ClientBook::removeClients(const QList<qint64> &clientIds)
{
    inTransaction([&](QSqlDatabase &db) {
        const char *statements[] = {
            "DELETE FROM entry WHERE client_id = ?",
            "DELETE FROM client_search WHERE rowid = ?",
            "DELETE FROM client WHERE id = ?",
        };
        for (const char *statement : statements) {
            QSqlQuery query(db);
            query.prepare(QString::fromLatin1(statement));
            for (const qint64 id : clientIds) {
                query.bindValue(0, id);
                if (!query.exec())
                    cannotWrite(db, query.lastError());
            }
        }
    });
}

void ClientBook::cannotRead(const QSqlDatabase &db, const QSqlError &error) const
{
    throwIfFolderOrDisk(db, error);
    throw BookError(tr("Cannot read the client book %1: %2")
                        .arg(QDir::toNativeSeparators(m_fileName), reasonOf(error))
                        .toStdString());
}

std::optional<BookEntry> ClientBook::entry(qint64 id)
{
    const QList<BookEntry> found = entries({id});
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

QList<BookEntry> ClientBook::entries(const QList<qint64> &ids)
{
    QSqlDatabase db = database();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const QString select =
        QStringLiteral("SELECT id, %1, client_id FROM entry").arg(QLatin1String(EntryColumns));
    QList<BookEntry> result;
    if (ids.isEmpty()) {
        if (!query.exec(select + QStringLiteral(" ORDER BY made_at DESC, id DESC")))
            cannotRead(db, query.lastError());
        while (query.next())
            result << entryOf(query);
        return result;
    }
    query.prepare(select + QStringLiteral(" WHERE id = ?"));
    for (const qint64 id : ids) {
        query.bindValue(0, id);
        if (!query.exec())
            cannotRead(db, query.lastError());
        if (query.next())
            result << entryOf(query);
    }
    std::stable_sort(result.begin(), result.end(), [](const BookEntry &a, const BookEntry &b) {
        return a.madeAt != b.madeAt ? a.madeAt > b.madeAt : a.id > b.id;
    });
    return result;
}

qint64 ClientBook::count()
{
    QSqlDatabase db = database();
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT count(*) FROM entry")) || !query.next())
        cannotRead(db, query.lastError());
    return query.value(0).toLongLong();
}

QString ClientBook::searchKey(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    QChar::Script base = QChar::Script_Unknown;
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing) {
            // Accents go; the vowel signs of other scripts are letters.
            if (isScriptWithAccents(base))
                continue;
        } else {
            base = c.script();
        }
        key += c;
    }
    return key.toCaseFolded();
}

std::optional<Client> ClientBook::client(qint64 id)
{
    QSqlDatabase db = database();
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("SELECT %1 FROM client WHERE id = ?").arg(QLatin1String(ClientColumns)));
    query.bindValue(0, id);
    if (!query.exec())
        cannotRead(db, query.lastError());
    if (!query.next())
        return std::nullopt;
    return clientOf(query);
}

QList<Client> ClientBook::clientsLike(const BookEntry &entry)
{
    QSqlDatabase db = database();
    Keeper keeper(db, [&](const QSqlError &error) { cannotRead(db, error); });
    return keeper.clientsLike(entry);
}

QList<BookEntry> ClientBook::amuletsOf(qint64 clientId)
{
    QSqlDatabase db = database();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id, %1, client_id FROM entry WHERE client_id = ? "
                                 "ORDER BY made_at DESC, id DESC")
                      .arg(QLatin1String(EntryColumns)));
    query.bindValue(0, clientId);
    if (!query.exec())
        cannotRead(db, query.lastError());
    QList<BookEntry> result;
    while (query.next())
        result << entryOf(query);
    return result;
}

Client ClientBook::saveDetails(const Client &client)
{
    inTransaction([&](QSqlDatabase &db) {
        QSqlQuery update(db);
        update.prepare(QStringLiteral("UPDATE client SET phone = ?, email = ?, notes = ?, "
                                      "follow_up = ?, version = version + 1 WHERE id = ?"));
        update.bindValue(0, notNull(client.phone));
        update.bindValue(1, notNull(client.email));
        update.bindValue(2, notNull(client.notes));
        update.bindValue(3, client.followUp.isValid() ? client.followUp.toString(Qt::ISODate)
                                                      : QStringLiteral(""));
        update.bindValue(4, client.id);
        if (!update.exec())
            cannotWrite(db, update.lastError());
        Keeper::refreshClients(db, {client.id},
                               [&](const QSqlError &error) { cannotWrite(db, error); });
    });
    return this->client(client.id).value_or(Client{});
}

Client ClientBook::appendToNotes(qint64 clientId, const QString &line)
{
    std::optional<Client> current = client(clientId);
    if (!current)
        return {};
    if (!current->notes.isEmpty() && !current->notes.endsWith(QLatin1Char('\n')))
        current->notes += QLatin1Char('\n');
    current->notes += line;
    return saveDetails(*current);
}

qint64 ClientBook::clientCount()
{
    QSqlDatabase db = database();
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT count(*) FROM client")) || !query.next())
        cannotRead(db, query.lastError());
    return query.value(0).toLongLong();
}

void ClientBook::close()
{
    if (!m_open)
        return;
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
    m_open = false;
}

QStringList ClientBook::damageIn(const QString &fileName)
{
    static QAtomicInteger<int> checks;
    const QString name =
        QStringLiteral("amuletta-book-damage-%1").arg(checks.fetchAndAddRelaxed(1));
    QStringList problems;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(fileName);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=10000"));
        if (!db.open()) {
            problems << reasonOf(db.lastError());
        } else {
            QSqlQuery check(db);
            check.setForwardOnly(true);
            if (!check.exec(QStringLiteral("PRAGMA quick_check")))
                problems << reasonOf(check.lastError());
            while (check.next())
                problems << check.value(0).toString();
            if (problems == QStringList{QStringLiteral("ok")})
                problems.clear();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return problems;
}

bool ClientBook::checkAsOpening(const QString &fileName)
{
    ClientBook book(fileName);
    const QFileInfo file(fileName);
    if (!file.isFile())
        book.cannotOpen(tr("it is not a file"));
    if (!file.isReadable())
        book.cannotOpen(tr("it cannot be read"));
    const FilesBeside before = filesBeside(fileName);
    const bool empty = book.checkContents();
    // A -wal without its -shm has one made by the checks; it goes again.
    if (before.log && !before.index)
        QFile::remove(fileName + QStringLiteral("-shm"));
    return empty;
}

QString ClientBook::searchDocument(const Client &client, const QStringList &titles)
{
    QStringList lines{ClientBook::searchKey(client.name)};
    const QString born = BookDates::canonical(client.day, client.month, client.year);
    if (!born.isEmpty())
        lines << QLatin1Char(' ') + born;
    if (client.composite) {
        lines << ClientBook::searchKey(client.partnerName);
        const QString partnerBorn =
            BookDates::canonical(client.partnerDay, client.partnerMonth, client.partnerYear);
        if (!partnerBorn.isEmpty())
            lines << QLatin1Char(' ') + partnerBorn;
    }
    for (const QString &title : titles)
        lines << ClientBook::searchKey(title);
    lines << ClientBook::searchKey(client.notes) << client.phone.trimmed()
          << ClientBook::searchKey(client.email);
    lines.removeAll(QString());
    return lines.join(QLatin1Char('\n'));
}
