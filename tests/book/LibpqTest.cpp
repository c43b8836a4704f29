#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>

#include "BookFixtures.h"
#include "BookKeeper.h"
#include "BookWatcher.h"
#include "ClientBook.h"
#include "ClientSearch.h"
#include "Libpq.h"

// PostgreSQL's client library is loaded when a server book first needs it,
// never with the program: a file book, its search, keeper and watcher work
// without it, and a library that cannot be used is named in the error.
class LibpqTest : public QObject {
    Q_OBJECT

private:
    static bool libpqLoaded()
    {
        void *library = ::dlopen(LibpqFileName, RTLD_NOW | RTLD_NOLOAD);
        if (library)
            ::dlclose(library);
        return library != nullptr;
    }

private slots:
    // First, while nothing in this process has used a server book.
    void aFileBookNeverLoadsLibpq()
    {
        QVERIFY(!libpqLoaded());
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        qputenv("XDG_DATA_HOME", folder.path().toUtf8());
        const QString fileName = folder.filePath(QStringLiteral("book.sqlite"));

        BookKeeper keeper(BookLocation::file(fileName), {});
        QSignalSpy kept(&keeper, &BookKeeper::kept);
        keeper.keep({sampleEntry(QStringLiteral("Asha Rao"))});
        QCOMPARE(kept.size(), 1);

        BookWatcher watcher(BookLocation::file(fileName));
        QTRY_VERIFY_WITH_TIMEOUT(watcher.isWatching(), 10000);

        ClientSearch search(fileName);
        QSignalSpy found(&search, &ClientSearch::found);
        search.search(QStringLiteral("asha"), ClientColumn::Name, Qt::AscendingOrder);
        QTRY_VERIFY_WITH_TIMEOUT(!found.isEmpty() && found.last().at(2).toBool(), 10000);
        qsizetype ids = 0;
        for (const QList<QVariant> &chunk : std::as_const(found))
            ids += chunk.at(1).value<QList<qint64>>().size();
        QCOMPARE(ids, 1);

        ClientBook book(fileName);
        QCOMPARE(book.count(), 1);
        QVERIFY(!libpqLoaded());
    }

    void aLibraryThatCannotBeUsedIsNamed_data()
    {
        QTest::addColumn<QByteArray>("fileName");
        QTest::addColumn<QString>("named");
        QTest::newRow("no such library") << QByteArray("libamuletta-no-such-library.so.5")
                                         << QStringLiteral("libamuletta-no-such-library.so.5");
        // A library that is there but is not libpq.
        QTest::newRow("another library")
            << QByteArray("libsqlite3.so.0") << QStringLiteral("PQconnectdbParams");
    }

    void aLibraryThatCannotBeUsedIsNamed()
    {
        QFETCH(QByteArray, fileName);
        QFETCH(QString, named);
        QString error;
        QVERIFY(!loadLibpq(fileName.constData(), &error));
        QVERIFY2(error.contains(named), qPrintable(error));
    }

    void libpqGivesEveryFunction()
    {
        QString error;
        const std::optional<Libpq> functions = loadLibpq(LibpqFileName, &error);
        QVERIFY2(functions, qPrintable(error));
        QVERIFY(libpqLoaded());
        // The one the program uses is the same library, loaded once.
        QCOMPARE(reinterpret_cast<void *>(libpq().socket),
                 reinterpret_cast<void *>(functions->socket));
    }
};

QTEST_GUILESS_MAIN(LibpqTest)
#include "LibpqTest.moc"
