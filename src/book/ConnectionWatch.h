#pragma once

// Ends a wait on a PostgreSQL server that the server does not answer. libpq
// waits for an answer for ever (a server stopped, a line that silently went
// away); shutting the connection's socket down makes the waiting call fail at
// once, as a lost connection does. The server's statement_timeout covers a
// server that is slow; this covers one that does not answer at all.
//
// The book, the keeper's book and the search each have one. The thread that
// uses the connection calls watch() once connected and unwatch() before it
// closes, and marks each wait with kick() and pause(); cutNow() and
// cancelStatement() may come from any thread. The watch's thread starts with
// the first connection watched and never waits on the server itself.

#include <QSqlDatabase>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

struct pg_cancel;

class ConnectionWatch {
public:
    ConnectionWatch() = default;
    ~ConnectionWatch();
    ConnectionWatch(const ConnectionWatch &) = delete;
    ConnectionWatch &operator=(const ConnectionWatch &) = delete;

    // Watches the libpq connection under a connection of Qt's PostgreSQL
    // driver; nothing for any other. Throws BookError when libpq cannot be
    // loaded.
    void watch(const QSqlDatabase &db);
    // Watches the socket; `cancel` (may be null) is what cancelStatement()
    // sends.
    void watch(int socket, std::shared_ptr<pg_cancel> cancel);
    // Before the connection closes: its socket's number may be given to
    // another file, which must never be shut.
    void unwatch();

    // A wait on the server begins, or made progress (a row came): it is cut
    // when ServerWaitSeconds pass without another kick. Cheap while a wait
    // runs, for a call on every row.
    void kick();
    // No wait on the server now.
    void pause();

    // The owner is going: the wait in progress is cut now, and every later
    // one as it begins.
    void cutNow();
    // Asks the server to end the statement the wait in progress waits for,
    // once per wait. The request connects to the server, so it goes out on a
    // thread of its own.
    void cancelStatement();

    // The socket was shut since it was watched (until unwatch()).
    bool fired() const;

private:
    void run();
    static std::int64_t now();

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_socket = -1;
    std::shared_ptr<pg_cancel> m_cancel;
    // Written under the mutex; read without it by kick() on the same thread
    // that writes it.
    std::atomic<bool> m_waiting = false;
    // When the wait began or last made progress, in steady_clock's ticks.
    std::atomic<std::int64_t> m_lastSign = 0;
    bool m_cancelSent = false;
    bool m_cutting = false;
    bool m_fired = false;
    bool m_quit = false;
    std::thread m_thread;
};
