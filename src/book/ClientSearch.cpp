#include "ClientSearch.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include <sqlite3.h>

#include "BookDates.h"
#include "ClientBook.h"
#include "ConnectionWatch.h"
#include "Libpq.h"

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

// A LIKE pattern that finds the text anywhere: its own % _ and \ (the
// default escape) stand for themselves.
QString anywhereIn(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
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

ClientQuery clientQuery(const QString &typed, ClientColumn column, Qt::SortOrder order,
                        BookLocation::Engine engine)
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
        if (engine == BookLocation::Engine::Server) {
            // pg_trgm's index answers LIKE with the text anywhere.
            return {QStringLiteral("SELECT id FROM client WHERE id IN (SELECT id FROM "
                                   "client_search WHERE doc LIKE ?)") +
                        orderBy,
                    {anywhereIn(text)}};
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

ClientQuery clientFirstLook(const QString &typed, ClientColumn column, Qt::SortOrder order,
                            BookLocation::Engine engine)
{
    const Looked looked = lookedFor(typed);
    if (looked.everyone())
        return {};
    // Each column once: PostgreSQL refuses a name the subquery gives twice.
    QStringList columns = {QStringLiteral("id"), QLatin1String(orderOf(column))};
    for (const QString &key : {QStringLiteral("name_key"), QStringLiteral("partner_key")}) {
        if (!columns.contains(key))
            columns << key;
    }
    const QString first = QStringLiteral("(SELECT %1 FROM client%2 LIMIT %3) AS first")
                              .arg(columns.join(QStringLiteral(", ")), orderByOf(column, order))
                              .arg(FirstLookClients);
    const QString orderBy = orderByOf(column, order, QStringLiteral("first."));
    if (looked.texts.isEmpty()) {
        return {QStringLiteral("SELECT id FROM ") + first + QStringLiteral(" WHERE ") +
                    QLatin1String(BeginningTest) + orderBy,
                beginningValues(looked.beginning)};
    }
    // The documents hold searchKey() texts, as the typed texts are: finding
    // one inside is what the trigram index's phrase finds.
    const bool server = engine == BookLocation::Engine::Server;
    QStringList tests;
    QVariantList values;
    for (const QString &text : looked.texts) {
        tests << (server ? QStringLiteral("strpos(doc, ?) > 0")
                         : QStringLiteral("instr(doc, ?) > 0"));
        values << text;
    }
    if (server) {
        // A subquery per row: PostgreSQL would rather read every document
        // for a join than look up the few it needs, which took 70 ms at a
        // million amulets.
        return {QStringLiteral("SELECT id FROM ") + first + QStringLiteral(" WHERE (SELECT ") +
                    tests.join(QStringLiteral(" OR ")) +
                    QStringLiteral(" FROM client_search WHERE id = first.id)") + orderBy,
                values};
    }
    return {QStringLiteral("SELECT id FROM ") + first +
                QStringLiteral(" WHERE EXISTS (SELECT 1 FROM client_search WHERE rowid = "
                               "first.id AND (") +
                tests.join(QStringLiteral(" OR ")) + QStringLiteral("))") + orderBy,
            values};
}

// The searching thread. Requests wait in `pending`; only the newest is run,
// and a running one stops at its next look at `wanted`. On a server book a
// ConnectionWatch looks after the statement running there: one no longer
// wanted is cancelled on the server, and one that waited ServerWaitSeconds
// without a row has its connection cut, which ends the wait at once.
struct ClientSearch::Worker final : QThread {
    struct Request {
        int serial = 0;
        ClientQuery query, firstLook;
    };

    Worker(ClientSearch *owner, BookLocation location, QString password)
        : m_owner(owner), m_location(std::move(location)), m_password(std::move(password)),
          m_connection(QStringLiteral("amuletta-client-search-%1").arg(quintptr(this), 0, 16))
    {
    }

    void post(Request request)
    {
        {
            QMutexLocker lock(&m_mutex);
            m_wanted = request.serial;
            m_pending = std::move(request);
            m_wake.wakeOne();
        }
        m_watch.cancelStatement();
    }

    void cancel()
    {
        {
            QMutexLocker lock(&m_mutex);
            m_wanted = 0;
            m_pending.reset();
        }
        m_watch.cancelStatement();
    }

    // Waits for no server: a statement in progress is cut.
    void stop()
    {
        {
            QMutexLocker lock(&m_mutex);
            m_stopping = true;
            m_wanted = 0;
            m_pending.reset();
            m_wake.wakeOne();
        }
        m_watch.cancelStatement();
        m_watch.cutNow();
        wait();
    }

    void run() override
    {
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
            runOn(request);
        }
        closeBook();
    }

private:
    bool wanted(int serial) const { return m_wanted.load(std::memory_order_relaxed) == serial; }
    bool onServer() const { return m_location.isServer(); }

    static int lookAtWanted(void *context)
    {
        const auto *worker = static_cast<const Worker *>(context);
        return worker->wanted(worker->m_running) ? 0 : 1;
    }

    void runOn(const Request &request)
    {
        if (!wanted(request.serial))
            return;
        if (!m_db.isOpen() && !openBook(request.serial))
            return;
        m_running = request.serial;
        QList<qint64> ids;
        QSet<qint64> sent;
        int chunk = FirstChunk;
        const auto step = [&](qint64 id, bool firstLook) {
            if (!firstLook && sent.remove(id))
                return;
            ids << id;
            if (!firstLook && ids.size() >= chunk) {
                deliver(request.serial, std::exchange(ids, {}), false);
                chunk = std::min(chunk * ChunkGrowth, LargestChunk);
            }
        };
        if (!request.firstLook.statement.isEmpty()) {
            if (!run(request.serial, request.firstLook, [&](qint64 id) { step(id, true); }))
                return;
            // The first rows of the list, whatever their number: the whole
            // search skips them.
            if (!ids.isEmpty()) {
                sent = QSet<qint64>(ids.cbegin(), ids.cend());
                deliver(request.serial, std::exchange(ids, {}), false);
                chunk = FirstChunk * ChunkGrowth;
            }
        }
        if (run(request.serial, request.query, [&](qint64 id) { step(id, false); }))
            deliver(request.serial, ids, true);
    }

    // How one run of a statement ended.
    struct Attempt {
        bool failed = false;
        bool cancelled = false; // on the server, by a cancel request
        QString message;
    };

    // Runs a statement, handing each row to `row`; false when it failed or
    // was stopped, the failure passed on.
    bool run(int serial, const ClientQuery &statement, const std::function<void(qint64)> &row)
    {
        // A cancel meant for the statement before may reach the server after
        // it ended and stop this one: it is run again, and the rows handed
        // on before the cancel are skipped (the order is total: ties go by id).
        qint64 handed = 0;
        for (int attempt = 0;; ++attempt) {
            qint64 seen = 0;
            const auto once = [&](qint64 id) {
                if (++seen > handed) {
                    handed = seen;
                    row(id);
                }
            };
            // Preparing and letting go of a statement talk to a server too.
            beginWait(serial);
            const Attempt ran = m_server ? runOnServer(serial, statement, once)
                                         : runWithDriver(serial, statement, once);
            if (!endStatement(serial))
                return false;
            if (!ran.failed)
                return true;
            if (ran.cancelled && attempt < 3)
                continue;
            failWith(serial, ran.message);
            // The connection may be gone with the server; the next search
            // opens a new one.
            if (onServer())
                closeBook();
            return false;
        }
    }

    // A file book's statements, and a server book's when its connection is
    // not libpq's.
    template <typename Row>
    Attempt runWithDriver(int serial, const ClientQuery &statement, const Row &row)
    {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        if (query.prepare(statement.statement)) {
            for (int i = 0; i < statement.values.size(); ++i)
                query.bindValue(i, statement.values.at(i));
            if (query.exec()) {
                while (query.next()) {
                    if (onServer()) {
                        if (!wanted(serial))
                            break;
                        m_watch.kick();
                    }
                    row(query.value(0).toLongLong());
                }
            }
        }
        const QSqlError error = query.lastError();
        if (!error.isValid())
            return {};
        return {true, onServer() && error.nativeErrorCode() == QLatin1String(QueryCanceled),
                messageOf(error)};
    }

    // On a server the rows come one by one as the server sends them (libpq's
    // single-row mode on the connection Qt's driver opened; Qt's driver reads
    // a whole result before its first row), so the first chunk of a long
    // list goes out long before the list is read.
    template <typename Row>
    Attempt runOnServer(int serial, const ClientQuery &statement, const Row &row)
    {
        // The statements are this program's own: a ? is always a value's place.
        QByteArray sql;
        int count = 0;
        for (const QChar c : statement.statement) {
            if (c == QLatin1Char('?'))
                sql += '$' + QByteArray::number(++count);
            else
                sql += c.toLatin1();
        }
        std::vector<QByteArray> texts;
        std::vector<const char *> values;
        texts.reserve(statement.values.size());
        for (const QVariant &value : statement.values)
            texts.push_back(value.toString().toUtf8());
        for (const QByteArray &text : texts)
            values.push_back(text.constData());
        QString message;
        QByteArray state;
        if (!m_pq->sendQueryParams(m_server, sql.constData(), count, nullptr, values.data(),
                                   nullptr, nullptr, 0) ||
            !m_pq->setSingleRowMode(m_server)) {
            message = QString::fromUtf8(m_pq->errorMessage(m_server));
        }
        while (PGresult *result = m_pq->getResult(m_server)) {
            switch (m_pq->resultStatus(result)) {
            case PGRES_SINGLE_TUPLE:
                // A search no longer wanted is cancelled on the server; what
                // it still sends is read and dropped.
                if (wanted(serial)) {
                    m_watch.kick();
                    row(std::strtoll(m_pq->getvalue(result, 0, 0), nullptr, 10));
                }
                break;
            case PGRES_TUPLES_OK:
                break;
            default:
                if (message.isEmpty()) {
                    message = QString::fromUtf8(m_pq->resultErrorMessage(result)).trimmed();
                    state = m_pq->resultErrorField(result, PG_DIAG_SQLSTATE);
                }
                break;
            }
            m_pq->clear(result);
        }
        if (message.isEmpty() && m_pq->status(m_server) == CONNECTION_BAD)
            message = QString::fromUtf8(m_pq->errorMessage(m_server)).trimmed();
        if (message.isEmpty())
            return {};
        return {true, state == QueryCanceled, message};
    }

    bool openBook(int serial)
    {
        if (onServer()) {
            m_db = openBookConnection(m_location, m_connection, m_password);
            if (!m_db.isOpen()) {
                fail(serial, m_db.lastError());
                closeBook();
                return false;
            }
            if (PGconn *connection = libpqConnectionOf(m_db)) {
                try {
                    m_pq = &libpq();
                    m_watch.watch(m_db);
                } catch (const BookError &error) {
                    failWith(serial, QString::fromUtf8(error.what()));
                    closeBook();
                    return false;
                }
                m_server = connection;
            }
            return true;
        }
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        m_db.setDatabaseName(m_location.fileName());
        m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (!m_db.open()) {
            fail(serial, m_db.lastError());
            closeBook();
            return false;
        }
        const QVariant handle = m_db.driver()->handle();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
            sqlite3 *sqlite = *static_cast<sqlite3 *const *>(handle.constData());
            sqlite3_progress_handler(sqlite, StepsBetweenLooks, &Worker::lookAtWanted, this);
        }
        return true;
    }

    void closeBook()
    {
        m_watch.unwatch();
        m_server = nullptr;
        if (m_db.isValid()) {
            m_db.close();
            m_db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_connection);
        }
    }

    // A statement no longer wanted when it starts (a newer search came
    // between the look at `wanted` and here) is cancelled as it runs.
    void beginWait(int serial)
    {
        if (!onServer())
            return;
        m_watch.kick();
        if (!wanted(serial))
            m_watch.cancelStatement();
    }

    // The statement of search `serial` came to its end. False when the
    // search is over: no longer wanted (a search stopped on purpose fails
    // too; only its serial tells), or cut off by the watch, which is told as
    // its failure. A cut connection is closed; the next search opens another.
    bool endStatement(int serial)
    {
        bool cutOff = false;
        if (onServer()) {
            m_watch.pause();
            cutOff = m_watch.fired();
        }
        if (cutOff)
            closeBook();
        if (!wanted(serial))
            return false;
        if (cutOff) {
            failWith(serial, QCoreApplication::translate(
                                 "ClientSearch", "The server did not answer within %n seconds.",
                                 nullptr, ServerWaitSeconds));
            return false;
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

    static QString messageOf(const QSqlError &error)
    {
        return error.databaseText().isEmpty() ? error.text() : error.databaseText();
    }

    void fail(int serial, const QSqlError &error) { failWith(serial, messageOf(error)); }

    void failWith(int serial, const QString &message)
    {
        ClientSearch *owner = m_owner;
        QMetaObject::invokeMethod(
            owner,
            [owner, serial, message] {
                if (owner->m_current == serial)
                    emit owner->failed(serial, message);
            },
            Qt::QueuedConnection);
    }

    // PostgreSQL's SQLSTATE for a statement cancelled on request.
    static constexpr const char *QueryCanceled = "57014";

    ClientSearch *const m_owner;
    const BookLocation m_location;
    const QString m_password;
    const QString m_connection;
    QSqlDatabase m_db;           // the search thread's own
    PGconn *m_server = nullptr;  // m_db's libpq connection on a server
    const Libpq *m_pq = nullptr; // set with m_server
    QMutex m_mutex;
    QWaitCondition m_wake;
    std::optional<Request> m_pending;
    bool m_stopping = false;
    std::atomic<int> m_wanted{0};
    int m_running = 0; // the search thread's own

    // The server's connection's; m_mutex is not needed for it.
    ConnectionWatch m_watch;
};

ClientSearch::ClientSearch(const QString &bookFile, QObject *parent)
    : ClientSearch(BookLocation::file(bookFile), {}, parent)
{
}

ClientSearch::ClientSearch(const BookLocation &location, const QString &password, QObject *parent)
    : QObject(parent), m_worker(std::make_unique<Worker>(this, location, password)),
      m_engine(location.engine())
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
    m_worker->post({m_current, clientQuery(typed, column, order, m_engine),
                    clientFirstLook(typed, column, order, m_engine)});
    return m_current;
}

void ClientSearch::cancel()
{
    m_current = 0;
    m_worker->cancel();
}
