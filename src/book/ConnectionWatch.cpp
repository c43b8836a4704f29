/*
 * A background thread sleeps until there is a socket, a wait in progress and no earlier cut, then
 * until the deadline counted from the last kick. When that passes it shuts the socket down, which
 * fails the call blocked on it. The mutex guards the state the threads share; only the time of the
 * last sign and the waiting flag are also touched without it, so that repeated kicks stay cheap.
 */
#include "ConnectionWatch.h"

#include <sys/socket.h>

#include "BookLocation.h"
#include "Libpq.h"

ConnectionWatch::~ConnectionWatch()
{
    {
        // Set under the mutex, so the thread cannot test m_quit, miss the change and then sleep
        // through the notification.
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void ConnectionWatch::watch(const QSqlDatabase &db)
{
    PGconn *connection = libpqConnectionOf(db);
    if (!connection)
        return;
    const Libpq &pq = libpq();
    // freeCancel runs with the last owner, which may be a request thread that outlives the watch.
    watch(pq.socket(connection),
          std::shared_ptr<pg_cancel>(pq.getCancel(connection), pq.freeCancel));
}

void ConnectionWatch::watch(int socket, std::shared_ptr<pg_cancel> cancel)
{
    {
        const std::lock_guard lock(m_mutex);
        m_socket = socket;
        m_cancel = std::move(cancel);
        // Without this, run() would ignore the new connection after an earlier one was cut.
        m_fired = false;
        // A wait that began before connecting has its whole time again.
        m_lastSign.store(now(), std::memory_order_relaxed);
        if (!m_thread.joinable() && socket >= 0)
            m_thread = std::thread([this] { run(); });
    }
    m_changed.notify_all();
}

void ConnectionWatch::unwatch()
{
    // run() shuts the socket with this mutex held, so once unwatch() returns no shutdown of the
    // old number can follow.
    const std::lock_guard lock(m_mutex);
    m_socket = -1;
    m_cancel.reset();
    m_fired = false;
}

void ConnectionWatch::kick()
{
    // Stored before the flag is set: a thread that sees the new wait must not measure it from the
    // previous wait's last sign.
    m_lastSign.store(now(), std::memory_order_relaxed);
    if (m_waiting.load(std::memory_order_relaxed))
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_waiting = true;
        m_cancelSent = false;
    }
    m_changed.notify_all();
}

void ConnectionWatch::pause()
{
    // No notification is needed: the thread wakes at the old deadline at the latest, sees no wait
    // and sleeps on.
    const std::lock_guard lock(m_mutex);
    m_waiting = false;
}

void ConnectionWatch::cutNow()
{
    {
        const std::lock_guard lock(m_mutex);
        // Nothing resets this, so run() skips the deadline for later waits too.
        m_cutting = true;
    }
    m_changed.notify_all();
}

void ConnectionWatch::cancelStatement()
{
    const std::lock_guard lock(m_mutex);
    if (!m_waiting || !m_cancel || m_cancelSent || m_fired)
        return;
    // Set under the same lock as the test, so two callers cannot both send.
    m_cancelSent = true;
    // Loaded: the cancel came from it.
    std::thread([cancel = m_cancel, request = libpq().cancel] {
        // PQcancel writes its failure here; it is dropped, as the deadline still ends the wait.
        char reason[256];
        request(cancel.get(), reason, int(sizeof reason));
    }).detach();
}

bool ConnectionWatch::fired() const
{
    const std::lock_guard lock(m_mutex);
    return m_fired;
}

void ConnectionWatch::run()
{
    using Clock = std::chrono::steady_clock;
    std::unique_lock lock(m_mutex);
    while (!m_quit) {
        // m_fired keeps the same socket from being shut twice.
        if (m_socket < 0 || !m_waiting || m_fired) {
            m_changed.wait(lock);
            continue;
        }
        const Clock::time_point deadline =
            Clock::time_point(Clock::duration(m_lastSign.load(std::memory_order_relaxed))) +
            std::chrono::seconds(ServerWaitSeconds);
        if (!m_cutting && Clock::now() < deadline) {
            // A kick while waiting moves the deadline without a word: it is
            // read again when this one passes.
            m_changed.wait_until(lock, deadline);
            continue;
        }
        ::shutdown(m_socket, SHUT_RDWR);
        m_fired = true;
    }
}

std::int64_t ConnectionWatch::now()
{
    // Raw ticks fit an atomic integer; run() rebuilds the time point from the same clock, so the
    // units agree.
    return std::chrono::steady_clock::now().time_since_epoch().count();
}
