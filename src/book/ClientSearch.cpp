#include "ClientSearch.h"

#include <QMutex>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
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

ClientQuery clientQuery(const QString &typed, ClientColumn column, Qt::SortOrder order)
{
    const QString direction =
        order == Qt::AscendingOrder ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    const QString orderBy = QStringLiteral(" ORDER BY ") + QLatin1String(orderOf(column)) +
                            direction + QStringLiteral(", id") + direction;

    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        return {QStringLiteral("SELECT id FROM client") + orderBy, {}};

    const QString key = ClientBook::searchKey(trimmed);
    const QString date = BookDates::typedForm(trimmed);
    QStringList phrases;
    if (!date.isEmpty())
        phrases << phraseOf(date);
    // "2/5" as written would be found inside " 12/5/1975": a text with the
    // documents' own date separator is searched as a date only.
    if (key.size() >= 3 && (date.isEmpty() || !key.contains(QLatin1Char('/'))))
        phrases << phraseOf(key);
    if (!phrases.isEmpty()) {
        return {QStringLiteral("SELECT id FROM client WHERE id IN (SELECT rowid FROM "
                               "client_search WHERE client_search MATCH ?)") +
                    orderBy,
                {phrases.join(QStringLiteral(" OR "))}};
    }
    // Too short for trigrams: names and partners beginning with it, through
    // their indexes.
    const QString end = afterEveryKeyBeginning(key);
    return {QStringLiteral("SELECT id FROM client WHERE (name_key >= ? AND name_key < ?) OR "
                           "(partner_key >= ? AND partner_key < ?)") +
                orderBy,
            {key, end, key, end}};
}

// The searching thread. Requests wait in `pending`; only the newest is run,
// and a running one stops at its next look at `wanted`.
struct ClientSearch::Worker final : QThread {
    struct Request {
        int serial = 0;
        ClientQuery query;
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
        bool failed = false;
        {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            if (!query.prepare(request.query.statement)) {
                fail(request.serial, query.lastError());
                return;
            }
            for (int i = 0; i < request.query.values.size(); ++i)
                query.bindValue(i, request.query.values.at(i));
            int chunk = FirstChunk;
            if (query.exec()) {
                while (query.next()) {
                    ids << query.value(0).toLongLong();
                    if (ids.size() == chunk) {
                        deliver(request.serial, std::exchange(ids, {}), false);
                        chunk = std::min(chunk * ChunkGrowth, LargestChunk);
                    }
                }
            }
            // A search stopped on purpose fails too; only its serial tells.
            if (!wanted(request.serial))
                return;
            if (query.lastError().isValid()) {
                fail(request.serial, query.lastError());
                failed = true;
            }
        }
        if (!failed)
            deliver(request.serial, ids, true);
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
    m_worker->post({m_current, clientQuery(typed, column, order)});
    return m_current;
}

void ClientSearch::cancel()
{
    m_current = 0;
    m_worker->cancel();
}
