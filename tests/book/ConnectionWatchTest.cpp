#include <QElapsedTimer>
#include <QTest>

#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

#include "BookLocation.h"
#include "ConnectionWatch.h"

// The watch on a connected pair of sockets standing in for a server's
// connection: the far end reads the end of the stream once the watch shut
// the near one, and still waits for data when it did not.
class ConnectionWatchTest : public QObject {
    Q_OBJECT

private:
    struct SocketPair {
        int near = -1, far = -1;
        SocketPair()
        {
            int sockets[2];
            if (::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets) == 0) {
                near = sockets[0];
                far = sockets[1];
            }
        }
        ~SocketPair()
        {
            ::close(near);
            ::close(far);
        }
        // The near end was shut: the far one reads the end of the stream.
        bool shut() const
        {
            char byte;
            return ::recv(far, &byte, 1, MSG_DONTWAIT) == 0;
        }
        // Nothing happened to the near end: the far one has nothing to read yet.
        bool open() const
        {
            char byte;
            return ::recv(far, &byte, 1, MSG_DONTWAIT) < 0 && errno == EAGAIN;
        }
    };

private slots:
    // A wait lasts ServerWaitSeconds from its last sign of progress, however
    // long it has run in all.
    void aWaitIsCutWhenNoProgressCameForTheWholeTime()
    {
        SocketPair pair;
        QVERIFY(pair.near >= 0);
        ConnectionWatch watch;
        watch.watch(pair.near, {});
        watch.kick();
        QElapsedTimer sinceKick;
        sinceKick.start();
        QElapsedTimer progress;
        progress.start();
        while (progress.elapsed() < (ServerWaitSeconds + 1) * 1000) {
            QTest::qWait(250);
            watch.kick();
            sinceKick.restart();
        }
        QVERIFY(!watch.fired());
        QVERIFY(pair.open());

        QTRY_VERIFY_WITH_TIMEOUT(watch.fired(), (ServerWaitSeconds + 3) * 1000);
        QVERIFY2(sinceKick.elapsed() >= ServerWaitSeconds * 1000 - 100,
                 "cut before the wait was up");
        QVERIFY(pair.shut());
    }

    // The owner going cuts the wait in progress at once, and the first wait
    // on a connection made after, but never a connection between waits.
    void cutNowCutsTheWaitInProgressAndEveryLaterOne()
    {
        SocketPair first;
        QVERIFY(first.near >= 0);
        ConnectionWatch watch;
        watch.watch(first.near, {});
        watch.kick();
        watch.cutNow();
        QTRY_VERIFY_WITH_TIMEOUT(watch.fired(), ServerWaitSeconds * 1000 / 2);
        QVERIFY(first.shut());
        watch.pause();
        watch.unwatch();

        SocketPair second;
        QVERIFY(second.near >= 0);
        watch.watch(second.near, {});
        QVERIFY(!watch.fired());
        QTest::qWait(200);
        QVERIFY(second.open());
        watch.kick();
        QTRY_VERIFY_WITH_TIMEOUT(watch.fired(), ServerWaitSeconds * 1000 / 2);
        QVERIFY(second.shut());
    }

    // A closed connection's socket number may already be another file's.
    void anUnwatchedSocketIsNeverShut()
    {
        SocketPair pair;
        QVERIFY(pair.near >= 0);
        ConnectionWatch watch;
        watch.watch(pair.near, {});
        watch.kick();
        watch.unwatch();
        watch.cutNow();
        QTest::qWait(200);
        QVERIFY(!watch.fired());
        QVERIFY(pair.open());
    }
};

QTEST_GUILESS_MAIN(ConnectionWatchTest)
#include "ConnectionWatchTest.moc"
