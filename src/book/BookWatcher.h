#pragma once

// Tells the windows that the client book changed elsewhere: at another desk
// (a server book) or in another program on this computer (a file book).
// Everything it waits on runs on a thread of its own with a connection of
// its own, so the window's thread never waits on the server.
//
// A server book: the connection LISTENs on "amuletta_book", the channel
// ClientBook notifies with every committed change; while the server is away it connects
// again every RetryMs, and says changed() once it is back, for what it may
// have missed. A file book: PRAGMA data_version, which counts the commits of
// other connections, read every QuietMs.
//
// changed() comes at once for the first change, then at most once every
// QuietMs however many changes come meanwhile: a busy practice does not make
// the window read its list again and again.

#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

#include "BookLocation.h"

class BookWatcher : public QObject {
    Q_OBJECT

public:
    static constexpr int QuietMs = 2000;
    static constexpr int RetryMs = 3000;

    explicit BookWatcher(const BookLocation &location, const QString &password = {},
                         QObject *parent = nullptr);
    // Waits for the watcher's thread: at most a connection attempt's
    // ServerWaitSeconds.
    ~BookWatcher() override;
    BookWatcher(const BookWatcher &) = delete;
    BookWatcher &operator=(const BookWatcher &) = delete;

    // True while the watcher has its connection and listens.
    bool isWatching() const { return m_watching; }

signals:
    void changed();
    void watchingChanged(bool watching);

private:
    class Worker;

    void noticed();

    QThread m_thread;
    Worker *m_worker = nullptr;
    QTimer m_quiet;
    bool m_pending = false;
    bool m_watching = false;
};
