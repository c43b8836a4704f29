#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "BookError.h"
#include "BookFixtures.h"
#include "BookOutbox.h"

// The outbox of a server book: a private file on this computer, made only
// when the first entry waits, giving back what it keeps in the order kept.
class BookOutboxTest : public QObject {
    Q_OBJECT

    static BookLocation server(const QString &host = QStringLiteral("books.example.org"))
    {
        return BookLocation::server(
            {host, 5432, QStringLiteral("practice"), QStringLiteral("desk")});
    }

    // What waiting() gives back for a kept entry.
    static BookEntry asWaiting(BookEntry entry, qint64 id)
    {
        entry.id = id;
        entry.clientId = 0;
        return entry;
    }

private slots:
    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid());
        qputenv("XDG_DATA_HOME", m_data->path().toUtf8());
    }

    void keepsEntriesInOrderInAPrivateFile()
    {
        BookOutbox outbox(server());
        QCOMPARE(outbox.fileName(),
                 m_data->filePath(
                     QStringLiteral("Amuletta/outbox-%1.sqlite").arg(server().outboxKey())));
        QCOMPARE(outbox.waiting(), QList<BookEntry>());
        QCOMPARE(outbox.count(), 0);
        QVERIFY(!QFile::exists(outbox.fileName()));

        // Every field, a name outside ASCII, and made_at to the millisecond.
        BookEntry anna = sampleEntry(QStringLiteral("Anna"));
        anna.clientId = 7;
        BookEntry zoe = sampleEntry(QStringLiteral("Zoë"), QStringLiteral("Ravi"));
        zoe.output = BookEntry::Output::Printed;
        zoe.box4 = QStringLiteral("21");
        zoe.madeAt = zoe.madeAt.addMSecs(1);
        zoe.caption1 = QStringLiteral("for Zoë");
        zoe.caption2 = QStringLiteral("श्री");
        const BookEntry ben = sampleEntry(QStringLiteral("Ben"));
        // The rights of a file made under the most open umask.
        const mode_t umaskBefore = ::umask(0);
        try {
            outbox.keep({anna, zoe});
        } catch (...) {
            ::umask(umaskBefore);
            throw;
        }
        ::umask(umaskBefore);
        outbox.keep({ben});

        struct stat made {};
        QCOMPARE(::stat(QFile::encodeName(outbox.fileName()).constData(), &made), 0);
        QCOMPARE(made.st_mode & 07777, mode_t(0600));
        const QList<BookEntry> waiting = outbox.waiting();
        QCOMPARE(waiting.size(), 3);
        QCOMPARE(waiting[0], asWaiting(anna, waiting[0].id));
        QCOMPARE(waiting[1], asWaiting(zoe, waiting[1].id));
        QCOMPARE(waiting[2], asWaiting(ben, waiting[2].id));
        QVERIFY(waiting[0].id < waiting[1].id && waiting[1].id < waiting[2].id);

        // Another outbox object on the same server (the Clients window's)
        // reads the same file; what is removed is gone for both.
        BookOutbox reader(server());
        QCOMPARE(reader.waiting(), waiting);
        outbox.remove({waiting[1].id});
        QCOMPARE(reader.waiting(), (QList<BookEntry>{waiting[0], waiting[2]}));
        QCOMPARE(reader.count(), 2);

        // Another server's outbox is another file.
        BookOutbox other(server(QStringLiteral("other.example.org")));
        QVERIFY(other.fileName() != outbox.fileName());
        QCOMPARE(other.count(), 0);
    }

    void aFileThatCannotBeMadeIsABookError()
    {
        // The data folder is a file: the outbox's folder cannot be made.
        QFile blocker(m_data->filePath(QStringLiteral("Amuletta")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        BookOutbox outbox(server());
        QVERIFY_THROWS_EXCEPTION(BookError, outbox.keep({sampleEntry(QStringLiteral("Anna"))}));
        QCOMPARE(outbox.waiting(), QList<BookEntry>());
    }

private:
    std::unique_ptr<QTemporaryDir> m_data;
};

QTEST_GUILESS_MAIN(BookOutboxTest)
#include "BookOutboxTest.moc"
