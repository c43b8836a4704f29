/*
 * Turns changes made to the book elsewhere into a thinned-out changed() signal. The Worker, on its
 * own thread, connects and then either wakes on the server's socket or polls the file; a failed or
 * lost connection is dropped and tried again by m_retry. Its signals are queued to the
 * BookWatcher's thread, where noticed() and m_quiet space them out, so m_pending and m_watching
 * are touched on that thread alone and need no lock.
 */
#include "BookWatcher.h"

#include <QSocketNotifier>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

#include <memory>

#include "BookError.h"
#include "Libpq.h"

namespace {

// The channel ClientBook notifies on in every change's transaction.
const QString Channel = QStringLiteral("amuletta_book");

} // namespace

// Lives on the watcher's thread: owns the connection and everything that
// waits on it.
class BookWatcher::Worker : public QObject {
    Q_OBJECT

public:
    Worker(const BookLocation &location, const QString &password)
        : m_location(location), m_password(password),
          m_connectionName(QStringLiteral("amuletta-watcher-%1").arg(quintptr(this), 0, 16))
    {
        // The timers are only set up here: a QTimer must be started on the thread it lives in, and
        // the worker has not moved yet.
        m_retry.setSingleShot(true);
        m_retry.setInterval(RetryMs);
        connect(&m_retry, &QTimer::timeout, this, &Worker::connectNow);
        m_poll.setInterval(QuietMs);
        connect(&m_poll, &QTimer::timeout, this, &Worker::poll);
    }
    ~Worker() override { drop(); }

    // Called on the watcher's thread once it runs.
    void connectNow()
    {
        QSqlDatabase db = m_location.isServer()
                              ? openBookConnection(m_location, m_connectionName, m_password)
                              : openFile();
        if (!db.isOpen() || !(m_location.isServer() ? listen(db) : readVersion(db))) {
            // This handle is let go first, because drop() removes the connection it refers to. No
            // watching(false) is needed: either none was announced yet or lost() has already said
            // so.
            db = QSqlDatabase();
            drop();
            m_wasLost = true;
            m_retry.start();
            return;
        }
        emit watching(true);
        // What changed while the book was away is not known: read it again.
        if (m_wasLost)
            emit noticed();
        m_wasLost = false;
        if (!m_location.isServer())
            m_poll.start();
    }

signals:
    void noticed();
    void watching(bool watching);

private:
    // Read-only, and never made: a book that is not there yet has not changed.
    QSqlDatabase openFile()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(m_location.fileName());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1")
                                 .arg(ServerWaitSeconds * 1000));
        db.open();
        return db;
    }

    bool listen(QSqlDatabase &db)
    {
        m_connection = libpqConnectionOf(db);
        QSqlQuery query(db);
        // LISTEN takes no bound values, so the channel is put into the statement as a quoted
        // identifier.
        if (!m_connection ||
            !query.exec(QStringLiteral("LISTEN ") +
                        db.driver()->escapeIdentifier(Channel, QSqlDriver::TableName)))
            return false;
        // Caught here because no exception may leave a slot run by the event loop; connectNow()
        // tries again later.
        try {
            m_libpq = &libpq();
        } catch (const BookError &) {
            return false;
        }
        const int socket = m_libpq->socket(m_connection);
        if (socket < 0)
            return false;
        // The driver's own notifications would not say when the connection
        // is lost; reading the socket here does.
        m_socket = std::make_unique<QSocketNotifier>(qintptr(socket), QSocketNotifier::Read);
        connect(m_socket.get(), &QSocketNotifier::activated, this, &Worker::readNotifications);
        // Notifications that came with LISTEN's answer.
        readNotifications();
        // Null when readNotifications() has just found the connection lost and lost() cleared it.
        return m_connection != nullptr;
    }

    // Notifications already taken into libpq's memory do not make the socket readable again, so
    // the loop empties them all, and many together give one noticed(). Those that arrived before a
    // break are still reported, as lost() comes last.
    void readNotifications()
    {
        if (!m_connection)
            return;
        const bool read = m_libpq->consumeInput(m_connection) == 1;
        bool any = false;
        while (PGnotify *notify = m_libpq->notifies(m_connection)) {
            any = true;
            m_libpq->freemem(notify);
        }
        if (any)
            emit noticed();
        if (!read || m_libpq->status(m_connection) != CONNECTION_OK)
            lost();
    }

    // The first reading only sets the mark to compare with: readings of 2, 2 and 3 emit noticed()
    // once, at the 3.
    bool readVersion(QSqlDatabase &db)
    {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("PRAGMA data_version")) || !query.next())
            return false;
        const qint64 version = query.value(0).toLongLong();
        if (m_version != 0 && version != m_version)
            emit noticed();
        m_version = version;
        return true;
    }

    void poll()
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (!db.isOpen() || !readVersion(db)) {
            db = QSqlDatabase();
            lost();
        }
    }

    void lost()
    {
        drop();
        m_wasLost = true;
        emit watching(false);
        m_retry.start();
    }

    // The socket's notifier goes before the connection closes its socket.
    void drop()
    {
        m_poll.stop();
        m_socket.reset();
        m_connection = nullptr;
        if (QSqlDatabase::contains(m_connectionName)) {
            QSqlDatabase::database(m_connectionName, false).close();
            QSqlDatabase::removeDatabase(m_connectionName);
        }
    }

    const BookLocation m_location;
    const QString m_password;
    const QString m_connectionName;
    // Children, so that they move to the watcher's thread with the worker.
    QTimer m_retry{this};
    QTimer m_poll{this};
    std::unique_ptr<QSocketNotifier> m_socket;
    // Belongs to the database driver: drop() forgets it and never closes it itself.
    PGconn *m_connection = nullptr;
    const Libpq *m_libpq = nullptr;
    // data_version is never 0 once read.
    qint64 m_version = 0;
    bool m_wasLost = false;
};

BookWatcher::BookWatcher(const BookLocation &location, const QString &password, QObject *parent)
    : QObject(parent), m_worker(new Worker(location, password))
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(QuietMs);
    // Changes at 0, 500 and 1500 ms give changed() at 0 and at 2000; if none follows, the period
    // ending at 4000 passes silently and the next change is told at once. The flag and timer are
    // set before the signal, so a change noticed while it is handled counts for the new period.
    connect(&m_quiet, &QTimer::timeout, this, [this] {
        if (!m_pending)
            return;
        m_pending = false;
        m_quiet.start();
        emit changed();
    });
    m_thread.setObjectName(QStringLiteral("BookWatcher"));
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::started, m_worker, &Worker::connectNow);
    // The worker is deleted on its own thread as that thread ends, so its connection is closed
    // where it was opened.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &Worker::noticed, this, &BookWatcher::noticed);
    connect(m_worker, &Worker::watching, this, [this](bool watching) {
        if (m_watching == watching)
            return;
        m_watching = watching;
        emit watchingChanged(watching);
    });
    m_thread.start();
}

BookWatcher::~BookWatcher()
{
    m_thread.quit();
    m_thread.wait();
}

void BookWatcher::noticed()
{
    if (m_quiet.isActive()) {
        m_pending = true;
        return;
    }
    m_quiet.start();
    emit changed();
}

#include "BookWatcher.moc"
