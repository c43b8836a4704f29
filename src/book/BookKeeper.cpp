#include "BookKeeper.h"

#include <QElapsedTimer>
#include <QSqlDriver>
#include <QTimer>

#include <atomic>
#include <mutex>

#include "BookOutbox.h"
#include "ClientBook.h"
#include "Libpq.h"

namespace {

// How many waiting entries go to the server in one change: each batch leaves
// the outbox once the server holds it, so a long outbox on a line that drops
// now and then still gets through, batch by batch.
constexpr int SendBatch = 25;

// Whether the server answered and refused the login: a connection of
// libpq's own, as openBookConnection() makes it, that asked for a password
// and failed. A server that could not be reached never asks for one.
bool refusesLogin(const BookLocation &location, const QString &password)
{
    const Libpq *pq = nullptr;
    try {
        pq = &libpq();
    } catch (const BookError &) {
        return false;
    }
    const BookServer &server = location.serverInfo();
    const QByteArray host = server.host.toUtf8();
    const QByteArray port = QByteArray::number(server.port);
    const QByteArray database = server.database.toUtf8();
    const QByteArray user = server.user.toUtf8();
    const QByteArray secret = password.toUtf8();
    const QByteArray timeout = QByteArray::number(ServerWaitSeconds);
    const char *keys[] = {"host",     "port",    "dbname",          "user",
                          "password", "sslmode", "connect_timeout", nullptr};
    const char *values[] = {host.constData(),     port.constData(),
                            database.constData(), user.constData(),
                            secret.constData(),   location.isLocal() ? "prefer" : "require",
                            timeout.constData(),  nullptr};
    PGconn *connection = pq->connectdbParams(keys, values, 0);
    const bool refused =
        pq->status(connection) == CONNECTION_BAD && pq->connectionUsedPassword(connection);
    pq->finish(connection);
    return refused;
}

} // namespace

// Lives on the keeper's thread; owns the server book's connection and the
// outbox's. Tells the keeper through queued calls, which are dropped once
// the keeper is gone.
class BookKeeper::Worker : public QObject {
public:
    Worker(BookKeeper *keeper, const BookLocation &location, const QString &password)
        : m_keeper(keeper), m_location(location), m_password(password)
    {
    }

    // Entries that waited from an earlier run are sent once the server
    // answers.
    void start()
    {
        m_retry = new QTimer(this);
        m_retry->setInterval(RetryMilliseconds);
        connect(m_retry, &QTimer::timeout, this, [this] { sendWaiting(); });
        try {
            m_outbox = std::make_unique<BookOutbox>(m_location);
            if (m_outbox->count() > 0)
                m_retry->start();
        } catch (const std::exception &error) {
            tell([message = QString::fromUtf8(error.what())](BookKeeper *keeper) {
                emit keeper->failed(message);
            });
        }
    }

    void keep(const QList<BookEntry> &entries)
    {
        if (!m_stopping && sendWaiting()) {
            QString refusal;
            switch (write([&](ClientBook &book) { addAll(book, entries); }, &refusal)) {
            case Outcome::Done:
                tell([](BookKeeper *keeper) { emit keeper->kept(); });
                return;
            case Outcome::Refused:
                tell([refusal](BookKeeper *keeper) { emit keeper->failed(refusal); });
                return;
            case Outcome::Unreachable:
                break;
            }
        }
        keepWaiting(entries);
    }

    // Called from the keeper's thread: what is handed over from now on goes
    // to the outbox, and a statement in progress is cut.
    void stopSoon()
    {
        const std::lock_guard lock(m_bookMutex);
        m_stopping = true;
        if (m_book)
            m_book->cutNow();
    }

    void finish()
    {
        delete m_retry;
        m_retry = nullptr;
        dropBook();
        m_outbox.reset();
        QThread::currentThread()->quit();
    }

private:
    enum class Outcome { Done, Unreachable, Refused };

    template <typename Emit> void tell(Emit emitter)
    {
        BookKeeper *keeper = m_keeper;
        QMetaObject::invokeMethod(
            keeper, [keeper, emitter] { emitter(keeper); }, Qt::QueuedConnection);
    }

    static void addAll(ClientBook &book, const QList<BookEntry> &entries)
    {
        if (entries.size() == 1)
            book.add(entries.front());
        else
            book.addAll(entries);
    }

    // Runs one change on the server book, which cuts a statement the server
    // does not answer. Unreachable when the server could not be reached,
    // refused the login, or did not answer in time; the connection is then
    // dropped and made again next time.
    Outcome write(const std::function<void(ClientBook &)> &change, QString *refusal)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        try {
            if (!m_book) {
                auto book = std::make_unique<ClientBook>(m_location, m_password);
                const std::lock_guard lock(m_bookMutex);
                m_book = std::move(book);
                if (m_stopping)
                    m_book->cutNow();
            }
            change(*m_book);
            return Outcome::Done;
        } catch (const BookError &error) {
            if (!error.unreachable()) {
                *refusal = QString::fromUtf8(error.what());
                dropBook();
                return Outcome::Refused;
            }
        } catch (const std::exception &error) {
            *refusal = QString::fromUtf8(error.what());
            dropBook();
            return Outcome::Refused;
        }
        dropBook();
        // A quick refusal is either no server at that address or a refused
        // login; only the second needs the user. A statement cut after
        // ServerWaitSeconds, or while stopping, is neither.
        if (!m_loginRefused && !m_stopping &&
            elapsed.elapsed() < qint64(ServerWaitSeconds) * 1000 &&
            refusesLogin(m_location, m_password)) {
            m_loginRefused = true;
            // Asking again every few seconds would only fill the server's
            // log with refused logins; the next keep asks again.
            if (m_retry)
                m_retry->stop();
            tell([](BookKeeper *keeper) { emit keeper->loginRefused(); });
        }
        return Outcome::Unreachable;
    }

    // Closed outside the lock: stopSoon() never waits for the server.
    void dropBook()
    {
        std::unique_ptr<ClientBook> dropped;
        const std::lock_guard lock(m_bookMutex);
        dropped = std::move(m_book);
    }

    void keepWaiting(const QList<BookEntry> &entries)
    {
        try {
            m_outbox->keep(entries);
        } catch (const std::exception &error) {
            tell([message = QString::fromUtf8(error.what())](BookKeeper *keeper) {
                emit keeper->failed(message);
            });
            return;
        }
        tell([](BookKeeper *keeper) {
            emit keeper->waitingChanged();
            emit keeper->keptLocally();
        });
        if (m_retry && !m_stopping && !m_loginRefused)
            m_retry->start();
    }

    // Sends what waits, oldest first, batch by batch; each batch leaves the
    // outbox once the server holds it. addNew skips an entry the server
    // already holds, one whose change reached the server before the
    // connection was cut included, so each arrives once. True when nothing
    // waits any more.
    bool sendWaiting()
    {
        if (!m_outbox || m_stopping)
            return false;
        QList<BookEntry> waiting;
        try {
            waiting = m_outbox->waiting();
        } catch (const std::exception &error) {
            tell([message = QString::fromUtf8(error.what())](BookKeeper *keeper) {
                emit keeper->failed(message);
            });
            return false;
        }
        int count = 0;
        bool allSent = true;
        for (qsizetype first = 0; first < waiting.size(); first += SendBatch) {
            QList<BookEntry> batch = waiting.mid(first, SendBatch);
            QList<qint64> ids;
            for (BookEntry &entry : batch) {
                ids << entry.id;
                entry.id = 0;
            }
            QString refusal;
            const Outcome outcome = write(
                [&](ClientBook &book) {
                    bool given = false;
                    book.addNew([&](QList<BookEntry> &next) {
                        if (given)
                            return false;
                        next = batch;
                        given = true;
                        return true;
                    });
                },
                &refusal);
            if (outcome != Outcome::Done) {
                // A book the server refuses for good is said once; its
                // entries wait for a program that can write it.
                if (outcome == Outcome::Refused && !m_refusalTold) {
                    m_refusalTold = true;
                    tell([refusal](BookKeeper *keeper) { emit keeper->failed(refusal); });
                }
                if (outcome == Outcome::Refused && m_retry)
                    m_retry->stop();
                allSent = false;
                break;
            }
            try {
                m_outbox->remove(ids);
            } catch (const std::exception &error) {
                // Sent again later, addNew skips them.
                tell([message = QString::fromUtf8(error.what())](BookKeeper *keeper) {
                    emit keeper->failed(message);
                });
                allSent = false;
                break;
            }
            count += int(batch.size());
        }
        if (count > 0) {
            tell([count](BookKeeper *keeper) {
                emit keeper->waitingChanged();
                emit keeper->sent(count);
            });
        }
        if (allSent && m_retry)
            m_retry->stop();
        return allSent;
    }

    BookKeeper *m_keeper;
    BookLocation m_location;
    QString m_password;
    // Made and dropped on the worker's thread, under the mutex; stopSoon()
    // cuts it from the keeper's.
    std::mutex m_bookMutex;
    std::unique_ptr<ClientBook> m_book;
    std::unique_ptr<BookOutbox> m_outbox;
    QTimer *m_retry = nullptr;
    std::atomic<bool> m_stopping = false;
    bool m_loginRefused = false;
    bool m_refusalTold = false;
};

BookKeeper::BookKeeper(const BookLocation &location, const QString &password, QObject *parent)
    : QObject(parent), m_location(location)
{
    if (!location.isServer()) {
        // A file location without a name is the book in the data folder.
        m_fileBook = std::make_unique<ClientBook>(
            location.fileName().isEmpty() ? ClientBook::defaultFileName() : location.fileName());
        return;
    }
    m_thread.setObjectName(QStringLiteral("Book keeper"));
    m_worker = new Worker(this, location, password);
    m_worker->moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker] { worker->start(); }, Qt::QueuedConnection);
}

BookKeeper::~BookKeeper()
{
    if (!m_worker)
        return;
    // Queued after every keep handed over: those still queued go to the
    // outbox at once, then the thread ends.
    m_worker->stopSoon();
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker] { worker->finish(); }, Qt::QueuedConnection);
    m_thread.wait();
    delete m_worker;
}

void BookKeeper::keep(const QList<BookEntry> &entries)
{
    if (entries.isEmpty())
        return;
    if (m_fileBook) {
        try {
            if (entries.size() == 1)
                m_fileBook->add(entries.front());
            else
                m_fileBook->addAll(entries);
        } catch (const std::exception &error) {
            emit failed(QString::fromUtf8(error.what()));
            return;
        }
        emit kept();
        return;
    }
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, entries] { worker->keep(entries); }, Qt::QueuedConnection);
}
