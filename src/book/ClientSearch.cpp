#include "ClientSearch.h"

#include <QMutex>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <optional>

#include <sqlite3.h>

#include "BookDates.h"
#include "ClientBook.h"

namespace {

// What each column sorts by; only these texts ever reach the statement.
const char *orderOf(ClientColumn column)
{
    switch (column) {
    case ClientColumn::Name:
        return "name_key";
    case ClientColumn::BirthDate:
        return "birth_sort";
    case ClientColumn::Partner:
        return "partner_key";
    case ClientColumn::Amulets:
        return "amulets";
    case ClientColumn::FollowUp:
        return "follow_up";
    case ClientColumn::Latest:
    case ClientColumn::Count:
        break;
    }
    return "latest";
}

// An FTS5 phrase: the text in double quotes, its own quotes doubled. The
// trigram index finds a phrase of three characters or more anywhere.
QString phraseOf(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Keys that begin with `key` lie between it and it followed by the last
// code point, in the byte order the indexes keep.
QString afterEveryKeyBeginning(const QString &key)
{
    return key + QString::fromUcs4(U"\U0010FFFF");
}

constexpr int FirstChunk = 100;
constexpr int LargestChunk = 50000;
constexpr int ChunkGrowth = 8;
// Virtual machine steps between two looks at whether the search is still
// wanted.
constexpr int StepsBetweenLooks = 1000;

} // namespace

namespace {

// What a typed text is looked for as: texts to find in the search documents
// (through the trigram index), or, too short for trigrams, the beginning of
// a name or partner.
struct Looked {
    QStringList texts; // one, for now
    QString beginning;
    bool everyone() const { return texts.isEmpty() && beginning.isEmpty(); }
};

Looked lookedFor(const QString &typed)
{
    Looked looked;
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        return looked;
    const QString key = ClientBook::searchKey(trimmed);
    // A text that reads as a date is searched as one only: "2/5" as written
    // would be found inside " 12/5/1975".
    const QString date = BookDates::typedForm(trimmed);
    if (!date.isEmpty())
        looked.texts << date;
    else if (key.size() >= 3)
        looked.texts << key;
    else
        looked.beginning = key;
    return looked;
}

QString orderByOf(ClientColumn column, Qt::SortOrder order, const QString &table = {})
{
    const QString direction =
        order == Qt::AscendingOrder ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    return QStringLiteral(" ORDER BY ") + table + QLatin1String(orderOf(column)) + direction +
           QStringLiteral(", ") + table + QStringLiteral("id") + direction;
}

constexpr const char *BeginningTest =
    "(name_key >= ? AND name_key < ?) OR (partner_key >= ? AND partner_key < ?)";

QVariantList beginningValues(const QString &beginning)
{
    const QString end = afterEveryKeyBeginning(beginning);
    return {beginning, end, beginning, end};
}

} // namespace

ClientQuery clientQuery(const QString &typed, ClientColumn column, Qt::SortOrder order)
{
    const QString orderBy = orderByOf(column, order);
    const Looked looked = lookedFor(typed);
    if (looked.everyone())
        return {QStringLiteral("SELECT id FROM client") + orderBy, {}};
    if (!looked.texts.isEmpty()) {
        const QString &text = looked.texts.first();
        // A whole date is a date of birth, found through the dates' own
        // indexes: the trigrams of a year (" 19", "197") are in nearly every
        // search text, and reading their lists took 25 ms at a million amulets.
        const QStringList pieces = text.trimmed().split(QLatin1Char('/'));
        if (text.startsWith(QLatin1Char(' ')) && pieces.size() == 3 && !pieces.last().isEmpty()) {
            const int born = BookDates::sortKey(pieces.at(0), pieces.at(1), pieces.at(2));
            return {QStringLiteral("SELECT id FROM client WHERE birth_sort = ? OR "
                                   "partner_birth_sort = ?") +
                        orderBy,
                    {born, born}};
        }
        return {QStringLiteral("SELECT id FROM client WHERE id IN (SELECT rowid FROM "
                               "client_search WHERE client_search MATCH ?)") +
                    orderBy,
                {phraseOf(text)}};
    }
    // Too short for trigrams: names and partners beginning with it, through
    // their indexes.
    return {QStringLiteral("SELECT id FROM client WHERE ") + QLatin1String(BeginningTest) + orderBy,
            beginningValues(looked.beginning)};
}

ClientQuery clientFirstLook(const QString &typed, ClientColumn column, Qt::SortOrder order)
{
    const Looked looked = lookedFor(typed);
    if (looked.everyone())
        return {};
    const QString first = QStringLiteral("(SELECT id, %1, name_key, partner_key FROM client%2 "
                                         "LIMIT %3) AS first")
                              .arg(QLatin1String(orderOf(column)), orderByOf(column, order))
                              .arg(FirstLookClients);
    const QString orderBy = orderByOf(column, order, QStringLiteral("first."));
    if (looked.texts.isEmpty()) {
        return {QStringLiteral("SELECT id FROM ") + first + QStringLiteral(" WHERE ") +
                    QLatin1String(BeginningTest) + orderBy,
                beginningValues(looked.beginning)};
    }
    // The documents hold searchKey() texts, as the typed texts are: finding
    // one inside is what the trigram index's phrase finds.
    QStringList tests;
    QVariantList values;
    for (const QString &text : looked.texts) {
        tests << QStringLiteral("instr(doc, ?) > 0");
        values << text;
    }
    return {QStringLiteral("SELECT id FROM ") + first +
                QStringLiteral(" WHERE EXISTS (SELECT 1 FROM client_search WHERE rowid = "
                               "first.id AND (") +
                tests.join(QStringLiteral(" OR ")) + QStringLiteral("))") + orderBy,
            values};
}

// The searching thread. Requests wait in `pending`; only the newest is run,
// and a running one stops at its next look at `wanted`.
struct ClientSearch::Worker final : QThread {
    struct Request {
        int serial = 0;
        ClientQuery query, firstLook;
    };

    Worker(ClientSearch *owner, QString bookFile) : m_owner(owner), m_bookFile(std::move(bookFile))
    {
    }

    void post(Request request)
    {
        QMutexLocker lock(&m_mutex);
        m_wanted = request.serial;
        m_pending = std::move(request);
        m_wake.wakeOne();
    }

    void cancel()
    {
        QMutexLocker lock(&m_mutex);
        m_wanted = 0;
        m_pending.reset();
    }

    void stop()
    {
        {
            QMutexLocker lock(&m_mutex);
            m_stopping = true;
            m_wanted = 0;
            m_pending.reset();
            m_wake.wakeOne();
        }
        wait();
    }

    void run() override
    {
        const QString connection =
            QStringLiteral("amuletta-client-search-%1").arg(quintptr(this), 0, 16);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(m_bookFile);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
            for (;;) {
                Request request;
                {
                    QMutexLocker lock(&m_mutex);
                    while (!m_stopping && !m_pending)
                        m_wake.wait(&m_mutex);
                    if (m_stopping)
                        break;
                    request = std::move(*m_pending);
                    m_pending.reset();
                }
                runOn(db, request);
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }

private:
    bool wanted(int serial) const { return m_wanted.load(std::memory_order_relaxed) == serial; }

    static int lookAtWanted(void *context)
    {
        const auto *worker = static_cast<const Worker *>(context);
        return worker->wanted(worker->m_running) ? 0 : 1;
    }

    void runOn(QSqlDatabase &db, const Request &request)
    {
        if (!wanted(request.serial))
            return;
        if (!db.isOpen() && !openBook(db, request.serial))
            return;
        m_running = request.serial;
        QList<qint64> ids;
        QSet<qint64> sent;
        int chunk = FirstChunk;
        const auto step = [&](QSqlQuery &query, bool firstLook) {
            const qint64 id = query.value(0).toLongLong();
            if (!firstLook && sent.remove(id))
                return;
            ids << id;
            if (!firstLook && ids.size() >= chunk) {
                deliver(request.serial, std::exchange(ids, {}), false);
                chunk = std::min(chunk * ChunkGrowth, LargestChunk);
            }
        };
        if (!request.firstLook.statement.isEmpty()) {
            if (!run(db, request.serial, request.firstLook, [&](QSqlQuery &q) { step(q, true); }))
                return;
            // The first rows of the list, whatever their number: the whole
            // search skips them.
            if (!ids.isEmpty()) {
                sent = QSet<qint64>(ids.cbegin(), ids.cend());
                deliver(request.serial, std::exchange(ids, {}), false);
                chunk = FirstChunk * ChunkGrowth;
            }
        }
        if (run(db, request.serial, request.query, [&](QSqlQuery &q) { step(q, false); }))
            deliver(request.serial, ids, true);
    }

    // Runs a statement, handing each row to `row`; false when it failed or
    // was stopped, the failure passed on.
    bool run(QSqlDatabase &db, int serial, const ClientQuery &statement,
             const std::function<void(QSqlQuery &)> &row)
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.prepare(statement.statement)) {
            fail(serial, query.lastError());
            return false;
        }
        for (int i = 0; i < statement.values.size(); ++i)
            query.bindValue(i, statement.values.at(i));
        if (query.exec()) {
            while (query.next())
                row(query);
        }
        // A search stopped on purpose fails too; only its serial tells.
        if (!wanted(serial))
            return false;
        if (query.lastError().isValid()) {
            fail(serial, query.lastError());
            return false;
        }
        return true;
    }

    bool openBook(QSqlDatabase &db, int serial)
    {
        if (!db.open()) {
            fail(serial, db.lastError());
            db.close();
            return false;
        }
        const QVariant handle = db.driver()->handle();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
            sqlite3 *sqlite = *static_cast<sqlite3 *const *>(handle.constData());
            sqlite3_progress_handler(sqlite, StepsBetweenLooks, &Worker::lookAtWanted, this);
        }
        return true;
    }

    // Queued to the owner's thread, where a search the owner no longer waits
    // for is dropped: its ids never arrive.
    void deliver(int serial, const QList<qint64> &ids, bool last)
    {
        ClientSearch *owner = m_owner;
        QMetaObject::invokeMethod(
            owner,
            [owner, serial, ids, last] {
                if (owner->m_current == serial)
                    emit owner->found(serial, ids, last);
            },
            Qt::QueuedConnection);
    }

    void fail(int serial, const QSqlError &error)
    {
        ClientSearch *owner = m_owner;
        const QString message =
            error.databaseText().isEmpty() ? error.text() : error.databaseText();
        QMetaObject::invokeMethod(
            owner,
            [owner, serial, message] {
                if (owner->m_current == serial)
                    emit owner->failed(serial, message);
            },
            Qt::QueuedConnection);
    }

    ClientSearch *const m_owner;
    const QString m_bookFile;
    QMutex m_mutex;
    QWaitCondition m_wake;
    std::optional<Request> m_pending;
    bool m_stopping = false;
    std::atomic<int> m_wanted{0};
    int m_running = 0; // the worker's own
};

ClientSearch::ClientSearch(const QString &bookFile, QObject *parent)
    : QObject(parent), m_worker(std::make_unique<Worker>(this, bookFile))
{
    m_worker->start();
}

ClientSearch::~ClientSearch()
{
    m_current = 0;
    m_worker->stop();
}

int ClientSearch::search(const QString &typed, ClientColumn column, Qt::SortOrder order)
{
    m_current = ++m_lastSerial;
    m_worker->post(
        {m_current, clientQuery(typed, column, order), clientFirstLook(typed, column, order)});
    return m_current;
}

void ClientSearch::cancel()
{
    m_current = 0;
    m_worker->cancel();
}
