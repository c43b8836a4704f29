#include "ClientBook.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QVariant>

#include <algorithm>
#include <iterator>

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

using Migration = void (*)(QSqlDatabase &, const std::function<void(QSqlQuery &)> &);
// Migrations[v] brings a book of version v to version v + 1.
constexpr Migration Migrations[] = {createFirstSchema};
static_assert(std::size(Migrations) == ClientBook::SchemaVersion);

BookEntry entryOf(const QSqlQuery &query)
{
    // Columns: id, then EntryColumns.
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
    if (!m_open)
        return;
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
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
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(m_fileName);
        // Another Amuletta writing at the same moment holds the file for
        // milliseconds; wait for it rather than fail.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        try {
            if (!db.open())
                cannotOpen(reasonOf(db.lastError()));
            checkContents(db);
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

// Only reads until the book is known to be ours, whole and not newer.
void ClientBook::checkContents(QSqlDatabase &db)
{
    const auto readNumber = [&](const char *statement, QString *failure) -> qint64 {
        QSqlQuery query(db);
        if (!query.exec(QString::fromLatin1(statement)) || !query.next()) {
            *failure = reasonOf(query.lastError());
            return -1;
        }
        return query.value(0).toLongLong();
    };
    QString failure;
    const qint64 version = readNumber("PRAGMA user_version", &failure);
    const qint64 application = readNumber("PRAGMA application_id", &failure);
    const qint64 objects = readNumber("SELECT count(*) FROM sqlite_schema", &failure);
    if (!failure.isEmpty())
        cannotOpen(tr("it is not an Amuletta client book (%1)").arg(failure));
    const bool empty = version == 0 && application == 0 && objects == 0;
    if (!empty && application != ApplicationId)
        cannotOpen(tr("it is not an Amuletta client book"));
    if (version > SchemaVersion)
        cannotOpen(tr("it was made by a newer version of Amuletta"));

    QSqlQuery check(db);
    if (!check.exec(QStringLiteral("PRAGMA quick_check")))
        cannotOpen(tr("it is damaged (%1)").arg(reasonOf(check.lastError())));
    QStringList problems;
    while (check.next())
        problems << check.value(0).toString();
    if (problems != QStringList{QStringLiteral("ok")})
        cannotOpen(tr("it is damaged (%1)").arg(problems.join(QStringLiteral("; "))));

    // Deleted entries are overwritten, not left in free pages.
    QSqlQuery secure(db);
    if (!secure.exec(QStringLiteral("PRAGMA secure_delete = ON")))
        cannotOpen(reasonOf(secure.lastError()));
    QSqlQuery wal(db);
    if (!wal.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !wal.next())
        cannotOpen(reasonOf(wal.lastError()));
    if (wal.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        cannotOpen(tr("its journal cannot be set up (%1)").arg(wal.value(0).toString()));
}

void ClientBook::bringUpToDate(QSqlDatabase &db)
{
    const auto run = [&](QSqlQuery &query) {
        if (!query.exec())
            cannotOpen(reasonOf(query.lastError()));
    };
    const auto execute = [&](const QString &statement) {
        QSqlQuery query(db);
        if (!query.exec(statement))
            cannotOpen(reasonOf(query.lastError()));
        return query;
    };
    // IMMEDIATE: a second Amuletta starting at the same moment waits here,
    // then finds the book already made.
    execute(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        QSqlQuery version = execute(QStringLiteral("PRAGMA user_version"));
        const int from = version.next() ? version.value(0).toInt() : 0;
        version.finish();
        for (int step = from; step < SchemaVersion; ++step)
            Migrations[step](db, run);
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
        cannotWrite(begin.lastError());
    try {
        change(db);
        QSqlQuery commit(db);
        if (!commit.exec(QStringLiteral("COMMIT")))
            cannotWrite(commit.lastError());
    } catch (...) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

void ClientBook::insert(QSqlDatabase &db, const BookEntry &entry)
{
    // A null text would be bound as NULL, which the columns refuse.
    const auto notNull = [](const QString &text) {
        return text.isNull() ? QStringLiteral("") : text;
    };
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO entry (%1, search_key) VALUES "
                                 "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                      .arg(QLatin1String(EntryColumns)));
    const QVariant values[] = {entry.madeAt.toUTC().toString(Qt::ISODateWithMs),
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
                               notNull(entry.caption2),
                               searchKey(entry.name) + QLatin1Char('\n') +
                                   searchKey(entry.partnerName)};
    for (int i = 0; i < int(std::size(values)); ++i)
        query.bindValue(i, values[i]);
    if (!query.exec())
        cannotWrite(query.lastError());
}

void ClientBook::cannotWrite(const QSqlError &error) const
{
    throw BookError(tr("Cannot write to the client book %1: %2")
                        .arg(QDir::toNativeSeparators(m_fileName), reasonOf(error))
                        .toStdString());
}

qint64 ClientBook::add(const BookEntry &entry)
{
    qint64 id = 0;
    inTransaction([&](QSqlDatabase &db) {
        insert(db, entry);
        QSqlQuery last(db);
        if (last.exec(QStringLiteral("SELECT last_insert_rowid()")) && last.next())
            id = last.value(0).toLongLong();
    });
    return id;
}

void ClientBook::addAll(const QList<BookEntry> &entries)
{
    inTransaction([&](QSqlDatabase &db) {
        for (const BookEntry &entry : entries)
            insert(db, entry);
    });
}

void ClientBook::remove(const QList<qint64> &ids)
{
    inTransaction([&](QSqlDatabase &db) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("DELETE FROM entry WHERE id = ?"));
        for (const qint64 id : ids) {
            query.bindValue(0, id);
            if (!query.exec())
                cannotWrite(query.lastError());
        }
    });
}

void ClientBook::cannotRead(const QSqlError &error) const
{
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
        QStringLiteral("SELECT id, %1 FROM entry").arg(QLatin1String(EntryColumns));
    QList<BookEntry> result;
    if (ids.isEmpty()) {
        if (!query.exec(select + QStringLiteral(" ORDER BY made_at DESC, id DESC")))
            cannotRead(query.lastError());
        while (query.next())
            result << entryOf(query);
        return result;
    }
    query.prepare(select + QStringLiteral(" WHERE id = ?"));
    for (const qint64 id : ids) {
        query.bindValue(0, id);
        if (!query.exec())
            cannotRead(query.lastError());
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
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral("SELECT count(*) FROM entry")) || !query.next())
        cannotRead(query.lastError());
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

QString ClientBook::containsPattern(const QString &typed)
{
    QString pattern = searchKey(typed);
    pattern.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('%'), QLatin1String("\\%"))
        .replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + pattern + QLatin1Char('%');
}
