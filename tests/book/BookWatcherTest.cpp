#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "BookFixtures.h"
#include "BookWatcher.h"
#include "ClientBook.h"
#include "PostgresServer.h"

// The watcher against a real PostgreSQL server of the test's own and a real
// SQLite file: changes made elsewhere are told, at most once a quiet time,
// and a server that went away and came back is listened to again.
class BookWatcherTest : public QObject {
    Q_OBJECT

private:
    // Three notifications of one change each, as three desks' commits send
    // them (one transaction folds equal ones into one).
    bool notifyThrice()
    {
        return m_server.psql(QStringLiteral("SELECT pg_notify('amuletta_book', '1'), "
                                            "pg_notify('amuletta_book', '2'), "
                                            "pg_notify('amuletta_book', '3')"),
                             QStringLiteral("book"));
    }

private slots:
    void initTestCase() { QVERIFY2(m_server.start(), qPrintable(m_server.error())); }

    void changesAtOtherDesksComeTogether()
    {
        BookWatcher watcher(m_server.location());
        QSignalSpy changed(&watcher, &BookWatcher::changed);
        QTRY_VERIFY_WITH_TIMEOUT(watcher.isWatching(), 10000);
        QVERIFY(changed.isEmpty());

        // When each changed() came, not when the test saw it: under load the
        // test may look late.
        QElapsedTimer clock;
        clock.start();
        QList<qint64> told;
        connect(&watcher, &BookWatcher::changed, this, [&] { told << clock.elapsed(); });
        QVERIFY2(notifyThrice(), qPrintable(m_server.error()));
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 10000);
        // More changes within the quiet time: one more changed(), after it
        // (a coarse timer may end up to 5% early).
        QVERIFY2(notifyThrice(), qPrintable(m_server.error()));
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 2, 10000);
        QCOMPARE(told.size(), 2);
        QVERIFY2(told.at(1) - told.at(0) >= BookWatcher::QuietMs - 100,
                 qPrintable(QString::number(told.at(1) - told.at(0))));
        QTest::qWait(BookWatcher::QuietMs + 500);
        QCOMPARE(changed.size(), 2);
    }

    void listensAgainAfterTheServerCameBack()
    {
        PostgresServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        BookWatcher watcher(server.location());
        QSignalSpy changed(&watcher, &BookWatcher::changed);
        QSignalSpy watching(&watcher, &BookWatcher::watchingChanged);
        QTRY_VERIFY_WITH_TIMEOUT(watcher.isWatching(), 10000);

        server.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!watcher.isWatching(), 10000);
        QVERIFY2(server.restart(), qPrintable(server.error() + server.log()));
        QTRY_VERIFY_WITH_TIMEOUT(watcher.isWatching(), 20000);
        // What changed meanwhile is not known: the window reads the book again.
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 10000);
        QCOMPARE(watching.size(), 3);

        QTest::qWait(BookWatcher::QuietMs);
        QVERIFY(server.psql(QStringLiteral("SELECT pg_notify('amuletta_book', '')"),
                            QStringLiteral("book")));
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 2, 10000);
    }

    void tellsCommitsOfAnotherConnectionToAFile()
    {
        QTemporaryDir folder;
        const QString fileName = folder.filePath(QStringLiteral("book.sqlite"));
        ClientBook book(fileName);
        book.add(sampleEntry(QStringLiteral("Asha")));
        BookWatcher watcher(BookLocation::file(fileName));
        QSignalSpy changed(&watcher, &BookWatcher::changed);
        QTRY_VERIFY_WITH_TIMEOUT(watcher.isWatching(), 10000);
        QTest::qWait(BookWatcher::QuietMs + 500);
        QVERIFY(changed.isEmpty());

        book.add(sampleEntry(QStringLiteral("Ravi")));
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 10000);
    }

    // Even when the server takes connections and never answers.
    void goesWhileTheServerHangs()
    {
        PostgresServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        server.suspend();
        QElapsedTimer clock;
        {
            BookWatcher watcher(server.location());
            QTest::qWait(200);
            clock.start();
        }
        server.resume();
        QVERIFY2(clock.elapsed() < (ServerWaitSeconds + 3) * 1000,
                 qPrintable(QString::number(clock.elapsed())));
    }

private:
    PostgresServer m_server;
};

QTEST_GUILESS_MAIN(BookWatcherTest)
#include "BookWatcherTest.moc"
