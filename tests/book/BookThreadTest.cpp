#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "BookFixtures.h"
#include "BookThread.h"
#include "ClientBook.h"
#include "PostgresServer.h"

// The window's calls on the book through a BookThread: on a real PostgreSQL
// server the test starts and suspends, off the caller's thread and answered
// on it; on a real file, at once.
class BookThreadTest : public QObject {
    Q_OBJECT

    // Long enough for a bounded wait on a busy machine, far below "for ever".
    static constexpr int Patience = 20000;

    PostgresServer m_server;
    std::unique_ptr<QTemporaryDir> m_data;
    int m_books = 0;

    std::shared_ptr<ClientBook> freshServerBook()
    {
        const QString name = QStringLiteral("book%1").arg(++m_books);
        if (!m_server.createDatabase(name))
            qFatal("%s", qPrintable(m_server.error()));
        return std::make_shared<ClientBook>(m_server.location(name));
    }

private slots:
    void initTestCase() { QVERIFY2(m_server.start(), qPrintable(m_server.error())); }

    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid());
    }

    void cleanup()
    {
        // A test that failed half-way leaves no server stopped for the next.
        m_server.resume();
    }

    void fileBookAnswersAtOnceOnTheCallersThread()
    {
        auto book = std::make_shared<ClientBook>(m_data->filePath(QStringLiteral("book.sqlite")));
        BookThread books(book);
        QObject context;
        QThread *ranOn = nullptr;
        std::optional<qint64> added;
        books.run(
            &context,
            [&ranOn](ClientBook &on) {
                ranOn = QThread::currentThread();
                return on.add(sampleEntry(QStringLiteral("Anna")));
            },
            [&added](BookAnswer<qint64> answer) { added = answer.get(); });
        QVERIFY(added.has_value());
        QCOMPARE(ranOn, QThread::currentThread());
        QCOMPARE(book->entry(*added)->name, QStringLiteral("Anna"));

        bool threw = false;
        books.run(
            &context, [](ClientBook &) { throw BookError("refused"); },
            [&threw](BookAnswer<std::monostate> answer) {
                QVERIFY_THROWS_EXCEPTION(BookError, answer.get());
                threw = true;
            });
        QVERIFY(threw);
    }

    // Jobs run in the order handed over, on one thread that is not the
    // caller's, each with the book's state after the one before.
    void serverJobsRunInOrderOffTheCallersThread()
    {
        BookThread books(freshServerBook());
        QObject context;
        QList<QThread *> ranOn;
        QList<qint64> counts;
        for (const QString &name : {QStringLiteral("Anna"), QStringLiteral("Ben")}) {
            books.run(
                &context,
                [name](ClientBook &on) {
                    on.add(sampleEntry(name));
                    return qMakePair(QThread::currentThread(), on.count());
                },
                [&](BookAnswer<QPair<QThread *, qint64>> answer) {
                    QCOMPARE(QThread::currentThread(), context.thread());
                    ranOn << answer.get().first;
                    counts << answer.get().second;
                });
        }
        // Nothing is answered before the caller's loop runs again.
        QVERIFY(counts.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(counts, (QList<qint64>{1, 2}), Patience);
        QCOMPARE(ranOn.first(), ranOn.last());
        QVERIFY(ranOn.first() != QThread::currentThread());
    }

    void serverErrorsReachTheCallback()
    {
        auto book = freshServerBook();
        BookThread books(book);
        const qint64 id = book->add(sampleEntry(QStringLiteral("Anna")));
        Client stale = *book->client(book->entry(id)->clientId);
        Client other = stale;
        other.notes = QStringLiteral("Saved at another desk");
        book->saveDetails(other);

        QObject context;
        std::optional<Client> stored;
        stale.notes = QStringLiteral("Typed on the old version");
        books.run(
            &context, [stale](ClientBook &on) { return on.saveDetails(stale); },
            [&stored](BookAnswer<Client> answer) {
                QVERIFY(answer.failed());
                try {
                    answer.get();
                } catch (const BookConflict &conflict) {
                    stored = conflict.stored();
                }
            });
        QTRY_VERIFY_WITH_TIMEOUT(stored.has_value(), Patience);
        QCOMPARE(stored->notes, QStringLiteral("Saved at another desk"));
    }

    // The job still runs (a save lands), but its answer goes nowhere.
    void answerForAGoneContextIsDropped()
    {
        auto book = freshServerBook();
        BookThread books(book);
        auto context = std::make_unique<QObject>();
        bool called = false;
        books.run(
            context.get(),
            [](ClientBook &on) { return on.add(sampleEntry(QStringLiteral("Anna"))); },
            [&called](BookAnswer<qint64>) { called = true; });
        context.reset();
        QObject still;
        bool later = false;
        books.run(
            &still, [](ClientBook &on) { return on.count(); },
            [&later](BookAnswer<qint64> answer) { later = answer.get() == 1; });
        QTRY_VERIFY_WITH_TIMEOUT(later, Patience);
        QVERIFY(!called);
    }

    // A save handed over as the window closes lands.
    void jobsHandedOverBeforeTheEndStillRun()
    {
        auto book = freshServerBook();
        {
            BookThread books(book);
            QObject context;
            books.run(
                &context, [](ClientBook &on) { on.add(sampleEntry(QStringLiteral("Anna"))); },
                [](BookAnswer<std::monostate>) {});
        }
        QCOMPARE(book->count(), 1);
    }

    // A server that stopped answering ends a job with an unreachable
    // BookError, and the thread's next job connects again; a BookThread
    // dropped under a job the server does not answer returns once the
    // book's watchdog cut it, and drops the jobs behind it.
    void suspendedServerNeitherHangsAJobNorTheDestructor()
    {
        auto book = freshServerBook();
        auto books = std::make_unique<BookThread>(book);
        QObject context;
        std::optional<qint64> count;
        books->run(
            &context, [](ClientBook &on) { return on.count(); },
            [&count](BookAnswer<qint64> answer) { count = answer.get(); });
        QTRY_VERIFY_WITH_TIMEOUT(count.has_value(), Patience);

        m_server.suspend();
        std::optional<bool> unreachable;
        books->run(
            &context, [](ClientBook &on) { return on.count(); },
            [&unreachable](BookAnswer<qint64> answer) {
                try {
                    answer.get();
                    unreachable = false;
                } catch (const BookError &error) {
                    unreachable = error.unreachable();
                }
            });
        QTRY_VERIFY_WITH_TIMEOUT(unreachable.has_value(), Patience);
        QVERIFY(*unreachable);
        m_server.resume();
        count.reset();
        books->run(
            &context, [](ClientBook &on) { return on.count(); },
            [&count](BookAnswer<qint64> answer) { count = answer.get(); });
        QTRY_COMPARE_WITH_TIMEOUT(count, std::optional<qint64>(0), Patience);

        m_server.suspend();
        bool behindRan = false;
        std::atomic<bool> behindStarted = false;
        books->run(
            &context, [](ClientBook &on) { return on.count(); }, [](BookAnswer<qint64>) {});
        books->run(
            &context, [&behindStarted](ClientBook &) { behindStarted = true; },
            [&behindRan](BookAnswer<std::monostate>) { behindRan = true; });
        // The first job is on its way to the stopped server.
        QTest::qWait(500);
        QElapsedTimer waited;
        waited.start();
        books.reset();
        // Bounded by the watchdog, not the server: a hang check, not a
        // measure of speed.
        QVERIFY2(waited.elapsed() < Patience, qPrintable(QString::number(waited.elapsed())));
        QVERIFY(!behindStarted);
        QCoreApplication::processEvents();
        QVERIFY(!behindRan);
    }
};

QTEST_GUILESS_MAIN(BookThreadTest)
#include "BookThreadTest.moc"
