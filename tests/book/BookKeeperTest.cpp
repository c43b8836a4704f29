#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "BookFixtures.h"
#include "BookKeeper.h"
#include "BookOutbox.h"
#include "ClientBook.h"
#include "PostgresServer.h"

// The keeper against a real PostgreSQL server the test starts, stops,
// suspends and kills under it, with its outbox in a temporary data folder:
// nothing handed to it is lost or kept twice, and no wait is unbounded.
class BookKeeperTest : public QObject {
    Q_OBJECT

    // Long enough for a bounded wait on a busy machine, far below "for ever".
    static constexpr int Patience = 20000;

    // A fresh database on the test's server for each test.
    BookLocation freshBook()
    {
        const QString name = QStringLiteral("book%1").arg(++m_books);
        if (!m_server.createDatabase(name))
            qFatal("%s", qPrintable(m_server.error()));
        return m_server.location(name);
    }

    // The names of the server's entries in the order they were added.
    QStringList namesOn(const BookLocation &book)
    {
        const QString names =
            m_server.value(QStringLiteral("SELECT string_agg(name, ',' ORDER BY id) FROM entry"),
                           book.serverInfo().database);
        return names.isEmpty() ? QStringList() : names.split(QLatin1Char(','));
    }

    // Entries that differ in name and in the millisecond they were made.
    static QList<BookEntry> entries(const QString &prefix, int count)
    {
        QList<BookEntry> made;
        for (int i = 0; i < count; ++i) {
            BookEntry entry = sampleEntry(prefix + QString::number(i));
            entry.madeAt = entry.madeAt.addMSecs(i);
            made << entry;
        }
        return made;
    }

    static QStringList namesOf(const QList<BookEntry> &entries)
    {
        QStringList names;
        for (const BookEntry &entry : entries)
            names << entry.name;
        return names;
    }

private slots:
    void initTestCase() { QVERIFY2(m_server.start(), qPrintable(m_server.error())); }

    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid());
        qputenv("XDG_DATA_HOME", m_data->path().toUtf8());
    }

    void cleanup()
    {
        // A test that failed half-way leaves no server stopped for the next.
        m_server.resume();
    }

    void writesAFileBookBeforeReturning()
    {
        const QString fileName = m_data->filePath(QStringLiteral("book.sqlite"));
        BookKeeper keeper(BookLocation::file(fileName), {});
        QSignalSpy kept(&keeper, &BookKeeper::kept);
        QSignalSpy failed(&keeper, &BookKeeper::failed);
        keeper.keep({sampleEntry(QStringLiteral("Anna"))});
        QCOMPARE(kept.size(), 1);
        QCOMPARE(namesOf(ClientBook(fileName).entries()), QStringList{QStringLiteral("Anna")});

        // A book of a newer version is refused, as Print always refused it.
        {
            ClientBook book(fileName);
            QSqlQuery newer(book.database());
            QVERIFY(newer.exec(
                QStringLiteral("PRAGMA user_version = %1").arg(ClientBook::SchemaVersion + 1)));
        }
        BookKeeper newer(BookLocation::file(fileName), {});
        QSignalSpy refused(&newer, &BookKeeper::failed);
        QSignalSpy keptNewer(&newer, &BookKeeper::kept);
        newer.keep({sampleEntry(QStringLiteral("Ben"))});
        QCOMPARE(refused.size(), 1);
        QVERIFY(refused.front().front().toString().contains(QDir::toNativeSeparators(fileName)));
        QCOMPARE(keptNewer.size(), 0);
        QVERIFY(!QFile::exists(BookOutbox::fileNameFor(BookLocation::file(fileName))));
        QCOMPARE(failed.size(), 0);
    }

    // The server stops answering in the middle of the keeper's work (SIGSTOP,
    // as a machine that hangs): the keep ends within its bound, the entry
    // waits, and reaches the server once the server goes on.
    void aServerThatStopsAnsweringGetsTheEntryOnceItAnswers()
    {
        const BookLocation book = freshBook();
        BookKeeper keeper(book, {});
        QSignalSpy kept(&keeper, &BookKeeper::kept);
        QSignalSpy keptLocally(&keeper, &BookKeeper::keptLocally);
        QSignalSpy sent(&keeper, &BookKeeper::sent);
        QSignalSpy failed(&keeper, &BookKeeper::failed);
        keeper.keep({sampleEntry(QStringLiteral("Anna"))});
        QTRY_COMPARE_WITH_TIMEOUT(kept.size(), 1, Patience);

        m_server.suspend();
        QElapsedTimer waited;
        waited.start();
        keeper.keep({sampleEntry(QStringLiteral("Ben"))});
        QTRY_COMPARE_WITH_TIMEOUT(keptLocally.size(), 1, Patience);
        QVERIFY2(waited.elapsed() < Patience, qPrintable(QString::number(waited.elapsed())));
        QCOMPARE(namesOf(BookOutbox(book).waiting()), QStringList{QStringLiteral("Ben")});

        m_server.resume();
        QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 1, Patience);
        QCOMPARE(sent.front().front().toInt(), 1);
        QCOMPARE(namesOn(book), (QStringList{QStringLiteral("Anna"), QStringLiteral("Ben")}));
        QCOMPARE(BookOutbox(book).count(), 0);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(failed.size(), 0);
    }

    // The server is killed while a keep waits on it, and started again.
    void aServerKilledDuringAKeepGetsTheEntryOnceRestarted()
    {
        const BookLocation book = freshBook();
        BookKeeper keeper(book, {});
        QSignalSpy kept(&keeper, &BookKeeper::kept);
        QSignalSpy keptLocally(&keeper, &BookKeeper::keptLocally);
        QSignalSpy sent(&keeper, &BookKeeper::sent);
        keeper.keep({sampleEntry(QStringLiteral("Anna"))});
        QTRY_COMPARE_WITH_TIMEOUT(kept.size(), 1, Patience);

        m_server.suspend();
        keeper.keep({sampleEntry(QStringLiteral("Ben"))});
        // The keeper's statement is on its way to the stopped server.
        QTest::qWait(1000);
        m_server.kill();
        QTRY_COMPARE_WITH_TIMEOUT(keptLocally.size(), 1, Patience);
        // The killed postmaster holds its socket's lock until it is reaped.
        QTRY_VERIFY_WITH_TIMEOUT(m_server.restart(), Patience);
        QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 1, Patience);
        QCOMPARE(namesOn(book), (QStringList{QStringLiteral("Anna"), QStringLiteral("Ben")}));
        QCOMPARE(kept.size(), 1);
    }

    // Many pages while the server is down: they arrive in the order made,
    // across several batches, and an entry that reached the server before
    // its connection was cut (in the book and in the outbox) is kept once.
    void entriesKeptWhileTheServerIsDownArriveInOrderOnce()
    {
        const BookLocation book = freshBook();
        const BookEntry reached = sampleEntry(QStringLiteral("Reached"));
        ClientBook(book).add(reached);
        BookOutbox(book).keep({reached});
        m_server.stop();

        BookKeeper keeper(book, {});
        QSignalSpy keptLocally(&keeper, &BookKeeper::keptLocally);
        QSignalSpy sent(&keeper, &BookKeeper::sent);
        QSignalSpy failed(&keeper, &BookKeeper::failed);
        const QList<BookEntry> single = entries(QStringLiteral("P"), 60);
        for (const BookEntry &entry : single)
            keeper.keep({entry});
        const QList<BookEntry> cards = entries(QStringLiteral("C"), 3);
        keeper.keep(cards);
        QTRY_COMPARE_WITH_TIMEOUT(keptLocally.size(), 61, Patience);
        QCOMPARE(BookOutbox(book).count(), 64);

        QVERIFY2(m_server.restart(), qPrintable(m_server.log()));
        QTRY_COMPARE_WITH_TIMEOUT(BookOutbox(book).count(), 0, Patience);
        QTRY_VERIFY(!sent.isEmpty());
        int sentCount = 0;
        for (const QList<QVariant> &signal : sent)
            sentCount += signal.front().toInt();
        QCOMPARE(sentCount, 64);
        QCOMPARE(namesOn(book), QStringList{reached.name} + namesOf(single) + namesOf(cards));
        QCOMPARE(failed.size(), 0);
    }

    // The server answers and refuses the login: said once, and the entries
    // wait. A server that is not there refuses nothing.
    void aRefusedLoginIsToldOnce_data()
    {
        QTest::addColumn<bool>("serverUp");
        QTest::newRow("wrong password") << true;
        QTest::newRow("no server") << false;
    }
    void aRefusedLoginIsToldOnce()
    {
        QFETCH(bool, serverUp);
        const BookLocation book = freshBook();
        const BookLocation desk =
            m_server.location(book.serverInfo().database, QStringLiteral("desk"));
        if (!serverUp)
            m_server.stop();
        BookKeeper keeper(desk, QStringLiteral("not the password"));
        QSignalSpy loginRefused(&keeper, &BookKeeper::loginRefused);
        QSignalSpy keptLocally(&keeper, &BookKeeper::keptLocally);
        keeper.keep({sampleEntry(QStringLiteral("Anna"))});
        keeper.keep({sampleEntry(QStringLiteral("Ben"))});
        QTRY_COMPARE_WITH_TIMEOUT(keptLocally.size(), 2, Patience);
        QCOMPARE(loginRefused.size(), serverUp ? 1 : 0);
        QCOMPARE(namesOf(BookOutbox(desk).waiting()),
                 (QStringList{QStringLiteral("Anna"), QStringLiteral("Ben")}));
        if (!serverUp)
            QVERIFY2(m_server.restart(), qPrintable(m_server.log()));
        QCOMPARE(namesOn(book), QStringList());
    }

    // Quitting while the server does not answer: the keeper cuts the
    // statement at once, well before the wait's own bound would, and what it
    // was handed waits in the outbox for the next run, which sends it.
    void quittingWhileTheServerHangsLosesNothing()
    {
        const BookLocation book = freshBook();
        auto keeper = std::make_unique<BookKeeper>(book, QString());
        QSignalSpy kept(keeper.get(), &BookKeeper::kept);
        keeper->keep({sampleEntry(QStringLiteral("Anna"))});
        QTRY_COMPARE_WITH_TIMEOUT(kept.size(), 1, Patience);
        m_server.suspend();
        keeper->keep({sampleEntry(QStringLiteral("Ben"))});
        keeper->keep({sampleEntry(QStringLiteral("Chitra"))});
        QTest::qWait(500);
        QElapsedTimer quitting;
        quitting.start();
        keeper.reset();
        QVERIFY2(quitting.elapsed() < ServerWaitSeconds * 1000 / 2,
                 qPrintable(QString::number(quitting.elapsed())));
        QCOMPARE(namesOf(BookOutbox(book).waiting()),
                 (QStringList{QStringLiteral("Ben"), QStringLiteral("Chitra")}));
        m_server.resume();

        BookKeeper nextRun(book, {});
        QSignalSpy sent(&nextRun, &BookKeeper::sent);
        QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 1, Patience);
        QCOMPARE(namesOn(book), (QStringList{QStringLiteral("Anna"), QStringLiteral("Ben"),
                                             QStringLiteral("Chitra")}));
    }

private:
    PostgresServer m_server;
    std::unique_ptr<QTemporaryDir> m_data;
    int m_books = 0;
};

QTEST_GUILESS_MAIN(BookKeeperTest)
#include "BookKeeperTest.moc"
