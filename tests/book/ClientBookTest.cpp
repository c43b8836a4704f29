#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <future>
#include <memory>

#include "BookFixtures.h"
#include "Client.h"
#include "ClientBook.h"
#include "PendingLogBook.h"
#include "PostgresServer.h"

namespace {

QByteArray contentsOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A plain SQLite file made without the book, for files that are not books.
void runOnFile(const QString &fileName, const QStringList &statements)
{
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(fileName);
        QVERIFY(db.open());
        for (const QString &statement : statements) {
            QSqlQuery query(db);
            QVERIFY2(query.exec(statement), qPrintable(statement));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}

// The user_version the book's own file holds, whatever its -wal says.
quint32 versionInFile(const QString &fileName)
{
    const QByteArray header = contentsOf(fileName).mid(60, 4);
    return header.size() == 4 ? quint32(uchar(header[0])) << 24 | quint32(uchar(header[1])) << 16 |
                                    quint32(uchar(header[2])) << 8 | quint32(uchar(header[3]))
                              : 0;
}

const auto ownerOnly = [](const QString &path) {
    // Owner, group and others; the "user" bits repeat whichever applies.
    return int(QFileInfo(path).permissions() & 0x7077);
};

// The rows a statement gives on a file, read through a connection of the
// test's own; bound values for the statement's places.
QList<QVariantList> rowsOf(const QString &fileName, const QString &statement,
                           const QVariantList &values = {})
{
    QList<QVariantList> rows;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        db.setDatabaseName(fileName);
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(statement);
            for (const QVariant &value : values)
                query.addBindValue(value);
            if (!query.exec())
                rows << QVariantList{QStringLiteral("failed: ") + query.lastError().text()};
            while (query.next()) {
                QVariantList row;
                for (int i = 0; i < query.record().count(); ++i)
                    row << query.value(i);
                rows << row;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    return rows;
}

} // namespace

// The client book against real SQLite files in a temporary folder and, for
// what both engines do alike, against a PostgreSQL server the test starts: a
// fresh database for each row.
class ClientBookTest : public QObject {
    Q_OBJECT

private:
    QString bookFile() const { return m_folder->filePath(QStringLiteral("Amuletta/book.sqlite")); }

    // The rows of a test that runs on both engines.
    static void engines()
    {
        QTest::addColumn<QString>("engine");
        QTest::newRow("file") << QStringLiteral("file");
        QTest::newRow("server") << QStringLiteral("server");
    }

    // What opening the book and adding an entry threw.
    QString refusal() const
    {
        try {
            ClientBook book(bookFile());
            book.add(sampleEntry(QStringLiteral("Anna")));
        } catch (const BookError &error) {
            return QString::fromUtf8(error.what());
        }
        return QStringLiteral("(the book was taken)");
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    PostgresServer m_server;
    int m_databases = 0;
    // The book of the row: the file, or a new database on the server that
    // the desk user logs in to with its password.
    BookLocation m_location;
    QString m_password;
    QString m_database;

    // The book of the test is a new database on the server.
    void useServer()
    {
        m_database = QStringLiteral("book%1").arg(++m_databases);
        QVERIFY2(m_server.createDatabase(m_database), qPrintable(m_server.error()));
        m_location = m_server.location(m_database, QStringLiteral("desk"));
        m_password = PostgresServer::deskPassword();
    }

    // Everything the server's database holds, tables and rows, as pg_dump
    // writes it.
    QString serverDump()
    {
        // pg_dump's \restrict lines hold a new random key each time.
        static const QRegularExpression key(QStringLiteral("^\\\\(un)?restrict .*$"),
                                            QRegularExpression::MultilineOption);
        QProcess dump;
        dump.start(PostgresServer::binFolder() + QStringLiteral("/pg_dump"),
                   {QStringLiteral("-h"), m_server.socketFolder(), QStringLiteral("-p"),
                    QString::number(m_server.port()), QStringLiteral("-U"),
                    QStringLiteral("amuletta"), QStringLiteral("-d"), m_database});
        if (!dump.waitForFinished(60000) || dump.exitCode() != 0)
            return QStringLiteral("pg_dump failed: ") +
                   QString::fromUtf8(dump.readAllStandardError());
        return QString::fromUtf8(dump.readAllStandardOutput()).remove(key);
    }

private slots:
    void initTestCase() { QVERIFY2(m_server.start(), qPrintable(m_server.error())); }

    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_location = BookLocation::file(bookFile());
        m_password.clear();
        if (QTest::currentDataTag() && qstrcmp(QTest::currentDataTag(), "server") == 0)
            useServer();
    }

    void cleanup() { m_folder.reset(); }

    // Every field comes back as it went in, texts that need quoting or are
    // not Latin included; the entry is there for the next program too.
    void keepsEveryField_data() { engines(); }
    void keepsEveryField()
    {
        const QList<BookEntry> made = {
            sampleEntry(QStringLiteral("Anna & \"Bo\", the 1st\nline")),
            sampleEntry(QStringLiteral("राम"), QStringLiteral("सीता")),
        };
        QList<qint64> ids;
        {
            ClientBook book(m_location, m_password);
            for (const BookEntry &entry : made)
                ids << book.add(entry);
        }
        ClientBook reopened(m_location, m_password);
        QCOMPARE(reopened.count(), 2);
        for (int i = 0; i < made.size(); ++i) {
            BookEntry expected = made.at(i);
            expected.id = ids.at(i);
            const std::optional<BookEntry> kept = reopened.entry(ids.at(i));
            QVERIFY(kept);
            QCOMPARE(kept->madeAt, expected.madeAt);
            // Each went to a client of its own, made for it.
            QVERIFY(kept->clientId != 0);
            expected.clientId = kept->clientId;
            QVERIFY(*kept == expected);
        }
    }

    // An amulet goes to the client it names: the same name (case and accents
    // aside) and the same dates as the program reads them; a couple is a
    // client of its own.
    void keepsEachAmuletWithItsClient_data() { engines(); }
    void keepsEachAmuletWithItsClient()
    {
        ClientBook book(m_location, m_password);
        BookEntry first = sampleEntry(QStringLiteral("Zoë Quinn"));
        BookEntry sameDay = sampleEntry(QStringLiteral("zoe quinn "));
        sameDay.year = QStringLiteral("1975");
        sameDay.madeAt = first.madeAt.addDays(1);
        sameDay.title = QStringLiteral("For Luck");
        BookEntry otherDay = sampleEntry(QStringLiteral("Zoë Quinn"));
        otherDay.day = QStringLiteral("13");
        const BookEntry couple = sampleEntry(QStringLiteral("Zoë Quinn"), QStringLiteral("Ben"));
        const qint64 a = book.add(first);
        const qint64 b = book.add(sameDay);
        const qint64 c = book.add(otherDay);
        const qint64 d = book.add(couple);

        const qint64 zoe = book.entry(a)->clientId;
        QCOMPARE(book.entry(b)->clientId, zoe);
        QVERIFY(book.entry(c)->clientId != zoe);
        QVERIFY(book.entry(d)->clientId != zoe);
        QVERIFY(book.entry(d)->clientId != book.entry(c)->clientId);
        QCOMPARE(book.clientCount(), 3);

        const std::optional<Client> client = book.client(zoe);
        QVERIFY(client);
        QCOMPARE(client->name, first.name);
        QCOMPARE(client->amulets, 2);
        QCOMPARE(client->latest, sameDay.madeAt);
        const QList<BookEntry> amulets = book.amuletsOf(zoe);
        QCOMPARE(amulets.size(), 2);
        QCOMPARE(amulets.at(0).id, b);
        QCOMPARE(amulets.at(1).id, a);
        QCOMPARE(book.clientsLike(sameDay).size(), 1);

        // Several at once, in the order asked, a missing one as none.
        const qint64 couples = book.entry(d)->clientId;
        const QList<std::optional<Client>> some = book.clients({couples, -1, zoe, couples});
        QCOMPARE(some.size(), 4);
        QVERIFY(some.at(0) && some.at(3) && some.at(2) && !some.at(1));
        QCOMPARE(some.at(0)->partnerName, couple.partnerName);
        QVERIFY(*some.at(2) == *client);
    }

    // Details are saved as given and counted; deleting a client's last
    // amulet forgets them unless something was written about them.
    void keepsClientDetails_data() { engines(); }
    void keepsClientDetails()
    {
        ClientBook book(m_location, m_password);
        const qint64 noted = book.add(sampleEntry(QStringLiteral("Anna")));
        const qint64 bare = book.add(sampleEntry(QStringLiteral("Bo")));
        Client anna = *book.client(book.entry(noted)->clientId);
        anna.phone = QStringLiteral("+49 30 1234");
        anna.email = QStringLiteral("anna@example.org");
        anna.notes = QStringLiteral("Consultation: career.");
        anna.followUp = QDate(2027, 1, 15);
        const Client saved = book.saveDetails(anna);
        QCOMPARE(saved.version, anna.version + 1);
        anna.version = saved.version;
        QVERIFY(saved == anna);
        const Client sent = book.appendToNotes(anna.id, QStringLiteral("Sent by e-mail."));
        QCOMPARE(sent.notes, QStringLiteral("Consultation: career.\nSent by e-mail."));

        const qint64 boId = book.entry(bare)->clientId;
        book.remove({noted, bare});
        QVERIFY(book.client(anna.id));
        QCOMPARE(book.client(anna.id)->amulets, 0);
        QVERIFY(!book.client(boId));
        book.removeClients({anna.id});
        QCOMPARE(book.clientCount(), 0);
    }

    // It holds names and birth dates: its folder and file are the owner's.
    void newBookIsTheOwnersOnly()
    {
        ClientBook book(bookFile());
        book.add(sampleEntry(QStringLiteral("Anna")));
        // Owner, group and others; the "user" bits repeat whichever applies.
        const auto rights = [](const QString &path) {
            return int(QFileInfo(path).permissions() & 0x7077);
        };
        QCOMPARE(rights(bookFile()), int(QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(rights(QFileInfo(bookFile()).absolutePath()),
                 int(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // A deleted entry is gone from the list and from the file's bytes.
    void deleteRemovesForGood()
    {
        {
            ClientBook book(bookFile());
            book.add(sampleEntry(QStringLiteral("Anna")));
            const qint64 gone = book.add(sampleEntry(QStringLiteral("Quirinus Unfindable")));
            book.remove({gone});
            QCOMPARE(book.count(), 1);
            QVERIFY(!book.entry(gone));
        }
        QVERIFY(!QFile::exists(bookFile() + QStringLiteral("-wal")));
        const QByteArray bytes = contentsOf(bookFile());
        QVERIFY(bytes.contains("Anna"));
        QVERIFY(!bytes.contains("Unfindable"));
        QVERIFY(!bytes.contains("unfindable"));
    }

    // Files the book cannot use are named with the reason and left exactly
    // as they were.
    void refusesFilesItCannotUse_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not SQLite") << "text"
                                    << "is not an Amuletta client book";
        QTest::newRow("another program's database") << "foreign"
                                                    << "is not an Amuletta client book";
        QTest::newRow("damaged") << "damaged"
                                 << "is damaged";
        QTest::newRow("read-only") << "read-only"
                                   << "the file is read-only";
        QTest::newRow("newer version") << "newer"
                                       << "made by a newer version";
    }

    void refusesFilesItCannotUse()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QVERIFY(QDir().mkpath(QFileInfo(bookFile()).absolutePath()));
        if (kind == QLatin1String("text")) {
            writeFile(bookFile(), QByteArray("name,date\nAnna,12/5/75\n").repeated(200));
        } else if (kind == QLatin1String("foreign")) {
            runOnFile(bookFile(),
                      {"CREATE TABLE notes (text TEXT)", "INSERT INTO notes VALUES ('mine')"});
        } else {
            {
                ClientBook book(bookFile());
                QList<BookEntry> many;
                for (int i = 0; i < 300; ++i)
                    many << sampleEntry(QStringLiteral("Client %1").arg(i));
                book.addAll(many);
            }
            if (kind == QLatin1String("damaged")) {
                // Page 3 on is the entries' tree; scribble over one of its pages.
                QByteArray bytes = contentsOf(bookFile());
                QVERIFY(bytes.size() > 8 * 4096);
                for (int i = 0; i < 4096; ++i)
                    bytes[5 * 4096 + i] = char(i * 7 + 3);
                writeFile(bookFile(), bytes);
            } else if (kind == QLatin1String("read-only")) {
                QVERIFY(QFile::setPermissions(bookFile(), QFile::ReadOwner | QFile::ReadUser));
            } else if (kind == QLatin1String("newer")) {
                runOnFile(bookFile(), {QStringLiteral("PRAGMA user_version = %1")
                                           .arg(ClientBook::SchemaVersion + 1)});
            }
        }
        const QString folder = QFileInfo(bookFile()).absolutePath();
        const auto before = fingerprintsIn(folder);
        const QFile::Permissions rights = QFileInfo(bookFile()).permissions();

        const QString message = refusal();
        QVERIFY2(message.contains(QDir::toNativeSeparators(bookFile())), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QCOMPARE(fingerprintsIn(folder), before);
        QCOMPARE(QFileInfo(bookFile()).permissions(), rights);
    }

    void refusedBookKeepsItsLog_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("newer version in the log only") << "log"
                                                       << "made by a newer version";
        QTest::newRow("newer version, changes in the log") << "file"
                                                           << "made by a newer version";
        QTest::newRow("newer version in the log, its -shm gone") << "no index"
                                                                 << "made by a newer version";
        QTest::newRow("another program's, changes in the log") << "foreign"
                                                               << "is not an Amuletta client book";
    }

    // A book another program left with changes in its -wal, as one that was
    // killed leaves it: refusing it must neither checkpoint the log into the
    // file nor touch the -shm, and leaves nothing new beside them.
    void refusedBookKeepsItsLog()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QVERIFY(QDir().mkpath(QFileInfo(bookFile()).absolutePath()));
        const QString newer =
            QStringLiteral("PRAGMA user_version = %1").arg(ClientBook::SchemaVersion + 1);
        if (kind == QLatin1String("foreign")) {
            runOnFile(bookFile(), {"PRAGMA journal_mode = WAL", "CREATE TABLE notes (text TEXT)"});
            QVERIFY(leaveInLog(bookFile(), {"INSERT INTO notes VALUES ('mine')"}));
        } else {
            {
                ClientBook book(bookFile());
                book.add(sampleEntry(QStringLiteral("Anna")));
            }
            if (kind == QLatin1String("file"))
                runOnFile(bookFile(), {newer});
            QVERIFY(leaveInLog(bookFile(),
                               {kind == QLatin1String("file") ? "DELETE FROM entry" : newer}));
            // Only reading through the log shows the newer version.
            if (kind != QLatin1String("file"))
                QCOMPARE(versionInFile(bookFile()), quint32(ClientBook::SchemaVersion));
            if (kind == QLatin1String("no index"))
                QVERIFY(QFile::remove(bookFile() + QStringLiteral("-shm")));
        }
        QVERIFY(QFileInfo(bookFile() + QStringLiteral("-wal")).size() > 0);
        const QString folder = QFileInfo(bookFile()).absolutePath();
        const auto before = fingerprintsIn(folder);

        const QString message = refusal();
        QVERIFY2(message.contains(reason), qPrintable(message));
        QCOMPARE(fingerprintsIn(folder), before);
    }

    void namesWhyTheBookCannotBeWritten_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::addColumn<qint64>("sizeLimit"); // 0: none, the folder is read-only
        QTest::addColumn<QString>("cause");
        QTest::newRow("read-only folder, new book")
            << false << qint64(0) << "cannot be written: the folder is read-only";
        QTest::newRow("read-only folder, kept book")
            << true << qint64(0) << "cannot be written: the folder is read-only";
        QTest::newRow("full disk, new book")
            << false << qint64(4096) << "cannot be written: No space left on device";
        QTest::newRow("full disk, kept book")
            << true << qint64(16384) << "cannot be written: No space left on device";
    }

    // A folder or a disk that cannot take the book is named as the cause,
    // never the book: it may be a good one. The disk is full for a second
    // program, whose files may not grow past a size (SIGXFSZ ignored).
    void namesWhyTheBookCannotBeWritten()
    {
        QFETCH(bool, kept);
        QFETCH(qint64, sizeLimit);
        QFETCH(QString, cause);
        const QString folder = QFileInfo(bookFile()).absolutePath();
        QVERIFY(QDir().mkpath(folder));
        if (kept) {
            ClientBook book(bookFile());
            QList<BookEntry> many;
            for (int i = 0; i < 300; ++i)
                many << sampleEntry(QStringLiteral("Client %1").arg(i));
            book.addAll(many);
        }
        if (sizeLimit == 0)
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        QProcess writer;
        QStringList arguments{bookFile(), QStringLiteral("1"), QStringLiteral("Anna ")};
        if (sizeLimit > 0)
            arguments << QString::number(sizeLimit);
        writer.start(QStringLiteral(AMULETTA_BOOK_WRITER), arguments);
        QVERIFY(writer.waitForFinished(60000));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString message = QString::fromUtf8(writer.readAllStandardError());
        QCOMPARE(writer.exitCode(), 1);
        QVERIFY2(
            message.contains(
                QStringLiteral("The client book %1 ").arg(QDir::toNativeSeparators(bookFile()))) &&
                message.contains(cause),
            qPrintable(message));
        if (kept)
            QCOMPARE(ClientBook(bookFile()).count(), 300);
    }

    void adoptsEmptyFilesAsTheOwnersOnly_data()
    {
        QTest::addColumn<bool>("sqlite");
        QTest::newRow("empty file") << false;
        QTest::newRow("SQLite file without tables") << true;
    }

    // An empty file in the book's place becomes the book, with the rights of
    // a new one, whatever it had.
    void adoptsEmptyFilesAsTheOwnersOnly()
    {
        QFETCH(bool, sqlite);
        QVERIFY(QDir().mkpath(QFileInfo(bookFile()).absolutePath()));
        if (sqlite)
            runOnFile(bookFile(), {"CREATE TABLE gone (x)", "DROP TABLE gone"});
        else
            writeFile(bookFile(), QByteArray());
        QCOMPARE(QFileInfo(bookFile()).size() > 0, sqlite);
        QVERIFY(QFile::setPermissions(bookFile(), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ReadGroup | QFile::ReadOther));
        {
            ClientBook book(bookFile());
            book.add(sampleEntry(QStringLiteral("Anna")));
            QCOMPARE(book.count(), 1);
        }
        QCOMPARE(ownerOnly(bookFile()), int(QFile::ReadOwner | QFile::WriteOwner));
    }

    // An entry equal in every field to one the book holds, or to one added
    // earlier in the same import, is counted and not added again; one that
    // differs in any field is added.
    void addNewSkipsWhatTheBookHolds_data() { engines(); }
    void addNewSkipsWhatTheBookHolds()
    {
        ClientBook book(m_location, m_password);
        const BookEntry anna = sampleEntry(QStringLiteral("Anna"));
        const BookEntry bob = sampleEntry(QStringLiteral("Bob"), QStringLiteral("Carla"));
        book.addAll({anna, bob});
        BookEntry otherCaption = bob;
        otherCaption.caption2 += QLatin1Char(' ');
        BookEntry otherTime = anna;
        otherTime.madeAt = otherTime.madeAt.addMSecs(1);
        const BookEntry dora = sampleEntry(QStringLiteral("Dora"));
        QList<QList<BookEntry>> batches{{anna, otherCaption}, {}, {bob, otherTime, dora, dora}};
        const ClientBook::Added added = book.addNew([&](QList<BookEntry> &batch) {
            batch = batches.takeFirst();
            return !batches.isEmpty();
        });
        QCOMPARE(added.added, 3);
        QCOMPARE(added.alreadyKept, 3);
        QCOMPARE(book.count(), 5);
    }

    // An import that fails or is cancelled after some batches keeps none.
    void addNewKeepsNothingOfAFailedImport_data() { engines(); }
    void addNewKeepsNothingOfAFailedImport()
    {
        ClientBook book(m_location, m_password);
        book.add(sampleEntry(QStringLiteral("Anna")));
        int batches = 0;
        QVERIFY_THROWS_EXCEPTION(BookError, book.addNew([&](QList<BookEntry> &batch) {
            if (++batches == 3)
                throw BookError("the file broke off");
            batch << sampleEntry(QStringLiteral("Client %1").arg(batches));
            return true;
        }));
        QCOMPARE(book.count(), 1);
    }

    // A book of the first schema, as the program before clients left it, is
    // brought up to date on opening: every entry kept as it was, byte for
    // byte, and the entries of the same people under one client.
    void migratesAVersionOneBook()
    {
        QVERIFY(QDir().mkpath(QFileInfo(bookFile()).absolutePath()));
        QStringList made = {
            "CREATE TABLE entry ("
            " id INTEGER PRIMARY KEY,"
            " made_at TEXT NOT NULL,"
            " output TEXT NOT NULL CHECK (output IN ('printed', 'saved')),"
            " destination TEXT NOT NULL,"
            " name TEXT NOT NULL, day TEXT NOT NULL, month TEXT NOT NULL, year TEXT NOT NULL,"
            " composite INTEGER NOT NULL CHECK (composite IN (0, 1)),"
            " partner TEXT NOT NULL, partner_day TEXT NOT NULL, partner_month TEXT NOT NULL,"
            " partner_year TEXT NOT NULL,"
            " title TEXT NOT NULL, box4 TEXT NOT NULL,"
            " boxes TEXT NOT NULL, added TEXT NOT NULL,"
            " caption1 TEXT NOT NULL, caption2 TEXT NOT NULL,"
            " search_key TEXT NOT NULL)",
            "CREATE INDEX entry_made_at ON entry (made_at)",
            "CREATE INDEX entry_search_key ON entry (search_key)",
            QStringLiteral("PRAGMA application_id = %1").arg(ClientBook::ApplicationId),
            "PRAGMA user_version = 1",
        };
        runOnFile(bookFile(), made);
        // id, made_at, output, destination, name, day, month, year,
        // composite, partner, partner_day, partner_month, partner_year, title,
        // box4, boxes, added, caption1, caption2, search_key
        const QList<QVariantList> rows = {
            // The same person, the year typed short and long.
            {7,
             "2024-02-29T23:59:59.999Z",
             "saved",
             "/home/u/Anna - Personal Yantra.pdf",
             "Anna",
             "12",
             "5",
             "75",
             0,
             "",
             "",
             "",
             "",
             "Personal Yantra",
             "",
             "5 12 75 9 8 13 76 16 14 "
             "74 15 10 78 14 7 11",
             "2",
             "Anna, Personal Yantra",
             "",
             "anna\n"},
            {9,
             "2025-01-01T00:00:00.000Z",
             "printed",
             "Office laser",
             " ANNA ",
             "12",
             "05",
             "1975",
             0,
             "",
             "",
             "",
             "",
             "Personal Yantra",
             "7",
             "5 12 75 7 8 13 76 16 14 74 15 10 "
             "78 14 7 11",
             "",
             "ANNA, Personal Yantra",
             "",
             "anna\n"},
            // A couple, twice.
            {12,
             "2025-03-01T10:00:00.000Z",
             "printed",
             "",
             "Ben",
             "1",
             "1",
             "1980",
             1,
             "Cara",
             "2",
             "2",
             "1982",
             "Composite Yantra",
             "",
             "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16",
             "",
             "Composite Yantra",
             "Ben + Cara",
             "ben\ncara"},
            {13,
             "2025-03-02T10:00:00.000Z",
             "saved",
             "/tmp/x.pdf",
             "Ben",
             "1",
             "1",
             "80",
             1,
             "Cara",
             "2",
             "2",
             "82",
             "Composite Yantra",
             "",
             "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 "
             "16",
             "",
             "Composite Yantra",
             "Ben + Cara",
             "ben\ncara"},
            // Texts that need quoting, scripts, and a date that is no date.
            {20,
             "2025-04-01T08:00:00.000Z",
             "saved",
             "/home/u/it's; DROP TABLE entry;--.pdf",
             "Zoë \"O'Brien\"\n😀 राम",
             "31",
             "2",
             "1990",
             0,
             "",
             "",
             "",
             "",
             "100% _luck_ \\ love",
             "",
             "  ",
             "",
             "line\tone",
             "",
             "zoe \"o'brien\"\n😀 राम\n"},
        };
        QStringList columns = {
            "id",   "made_at",   "output",  "destination", "name",          "day",          "month",
            "year", "composite", "partner", "partner_day", "partner_month", "partner_year", "title",
            "box4", "boxes",     "added",   "caption1",    "caption2",      "search_key"};
        const QString insert = QStringLiteral("INSERT INTO entry (%1) VALUES (?%2)")
                                   .arg(columns.join(QStringLiteral(", ")),
                                        QStringLiteral(", ?").repeated(columns.size() - 1));
        for (const QVariantList &row : rows)
            QVERIFY(rowsOf(bookFile(), insert, row).isEmpty());
        const QString everyColumn = QStringLiteral("SELECT %1, hex(name), hex(destination), "
                                                   "hex(search_key) FROM entry ORDER BY id")
                                        .arg(columns.join(QStringLiteral(", ")));
        const QList<QVariantList> before = rowsOf(bookFile(), everyColumn);
        QCOMPARE(before.size(), rows.size());

        ClientBook book(bookFile());
        QCOMPARE(book.count(), 5);
        QCOMPARE(rowsOf(bookFile(), everyColumn), before);
        QCOMPARE(rowsOf(bookFile(), "PRAGMA user_version"), QList<QVariantList>{{2}});
        const QList<QVariantList> owners =
            rowsOf(bookFile(), "SELECT client_id FROM entry ORDER BY id");
        QCOMPARE(owners.size(), 5);
        QCOMPARE(owners.at(0), owners.at(1));
        QCOMPARE(owners.at(2), owners.at(3));
        QCOMPARE(book.clientCount(), 3);
        const std::optional<Client> anna = book.client(owners.at(0).at(0).toLongLong());
        QVERIFY(anna);
        QCOMPARE(anna->amulets, 2);
        QCOMPARE(anna->latest, QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC));
        const std::optional<Client> couple = book.client(owners.at(2).at(0).toLongLong());
        QVERIFY(couple && couple->composite);
        QCOMPARE(couple->partnerName, QStringLiteral("Cara"));
        QCOMPARE(book.amuletsOf(couple->id).size(), 2);
        QVERIFY(owners.at(4) != owners.at(0) && owners.at(4) != owners.at(2));
    }

    // Two programs recording at the same time for the same people, and this
    // one for others: every entry is kept, and each person has one client
    // holding the amulets of both programs.
    void twoProgramsRecordAtOnce_data() { engines(); }
    void twoProgramsRecordAtOnce()
    {
        ClientBook book(m_location, m_password);
        QCOMPARE(book.count(), 0);
        constexpr int EachWrites = 500;
        constexpr int OwnWrites = 100;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("AMULETTA_BOOK_PASSWORD"), m_password);
        QProcess first, second;
        for (QProcess *writer : {&first, &second}) {
            writer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            writer->setProcessEnvironment(environment);
            writer->start(
                QStringLiteral(AMULETTA_BOOK_WRITER),
                {m_location.toString(), QString::number(EachWrites), QStringLiteral("person ")});
        }
        for (int i = 0; i < OwnWrites; ++i)
            book.add(sampleEntry(QStringLiteral("third %1").arg(i)));
        for (QProcess *writer : {&first, &second}) {
            QVERIFY(writer->waitForFinished(90000));
            QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
            QCOMPARE(writer->exitCode(), 0);
        }
        QCOMPARE(book.count(), 2 * EachWrites + OwnWrites);
        QCOMPARE(book.clientCount(), EachWrites + OwnWrites);
        QHash<qint64, int> amulets;
        const QList<BookEntry> entries = book.entries();
        for (const BookEntry &entry : entries)
            ++amulets[entry.clientId];
        for (const BookEntry &entry : entries) {
            const int expected = entry.name.startsWith(QLatin1String("person ")) ? 2 : 1;
            QCOMPARE(amulets.value(entry.clientId), expected);
            QCOMPARE(book.client(entry.clientId)->name, entry.name);
        }
    }

    // Details saved from two places at once: the later save is refused with
    // the client as the book has it and changes nothing, until the user
    // chooses to overwrite. Adding a line to the notes never conflicts.
    void laterSaveAsksBeforeOverwriting_data() { engines(); }
    void laterSaveAsksBeforeOverwriting()
    {
        ClientBook here(m_location, m_password);
        ClientBook there(m_location, m_password);
        const qint64 id = here.entry(here.add(sampleEntry(QStringLiteral("Anna"))))->clientId;
        Client mine = *here.client(id);
        Client theirs = *there.client(id);
        theirs.phone = QStringLiteral("+49 30 1234");
        const Client saved = there.saveDetails(theirs);
        QCOMPARE(saved.version, theirs.version + 1);

        mine.notes = QStringLiteral("Prefers evenings.");
        try {
            here.saveDetails(mine);
            QFAIL("a stale copy was saved over the book's");
        } catch (const BookConflict &conflict) {
            QVERIFY(conflict.stored() == saved);
            QVERIFY(!conflict.unreachable());
        }
        QVERIFY(*here.client(id) == saved);

        const Client appended = there.appendToNotes(id, QStringLiteral("Sent by e-mail."));
        QCOMPARE(appended.notes, QStringLiteral("Sent by e-mail."));
        QCOMPARE(appended.phone, saved.phone);
        QCOMPARE(appended.version, saved.version + 1);

        const Client overwritten = here.saveDetails(mine, true);
        QCOMPARE(overwritten.notes, mine.notes);
        QCOMPARE(overwritten.phone, QString());
        QCOMPARE(overwritten.version, appended.version + 1);
        QVERIFY(*there.client(id) == overwritten);
    }

    // Every change committed on a server book tells the desks listening.
    void tellsOtherDesksOfEachChange_data()
    {
        QTest::addColumn<int>("change");
        const char *changes[] = {"add",           "addAll",      "addNew",       "remove",
                                 "removeClients", "saveDetails", "appendToNotes"};
        for (int i = 0; i < int(std::size(changes)); ++i)
            QTest::newRow(changes[i]) << i;
    }
    void tellsOtherDesksOfEachChange()
    {
        QFETCH(int, change);
        useServer();
        ClientBook book(m_location, m_password);
        const qint64 anna = book.add(sampleEntry(QStringLiteral("Anna")));
        const Client client = *book.client(book.entry(anna)->clientId);
        {
            QSqlDatabase listener =
                openBookConnection(m_location, QStringLiteral("listener"), m_password);
            QVERIFY2(listener.isOpen(), qPrintable(listener.lastError().text()));
            QVERIFY(listener.driver()->subscribeToNotification(QStringLiteral("amuletta_book")));
            QSignalSpy told(listener.driver(), &QSqlDriver::notification);
            QCOMPARE(book.count(), 1);
            QTest::qWait(100);
            QCOMPARE(told.count(), 0);
            const BookEntry bo = sampleEntry(QStringLiteral("Bo"));
            switch (change) {
            case 0:
                book.add(bo);
                break;
            case 1:
                book.addAll({bo});
                break;
            case 2:
                book.addNew([&](QList<BookEntry> &batch) {
                    batch << bo;
                    return false;
                });
                break;
            case 3:
                book.remove({anna});
                break;
            case 4:
                book.removeClients({client.id});
                break;
            case 5:
                book.saveDetails(client);
                break;
            case 6:
                book.appendToNotes(client.id, QStringLiteral("Sent."));
                break;
            }
            QTRY_COMPARE(told.count(), 1);
            QCOMPARE(told.at(0).at(0).toString(), QStringLiteral("amuletta_book"));
            listener.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("listener"));
    }

    // A server database that is another program's, or a book of a newer
    // version, is refused with the reason and left exactly as it was.
    void refusesServerDatabasesItCannotUse_data()
    {
        QTest::addColumn<bool>("book");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("reason");
        QTest::newRow("newer version")
            << true << "UPDATE book_info SET value = '3' WHERE key = 'schema_version'"
            << "newer version";
        QTest::newRow("another program's tables")
            << false
            << "CREATE TABLE invoice (id integer PRIMARY KEY, amount numeric NOT NULL); "
               "INSERT INTO invoice VALUES (1, 9.5)"
            << "not an Amuletta client book";
        QTest::newRow("another program's book_info")
            << false
            << "CREATE TABLE book_info (key text PRIMARY KEY, value text NOT NULL); "
               "INSERT INTO book_info VALUES ('application_id', '42'), ('schema_version', '1')"
            << "not an Amuletta client book";
    }
    void refusesServerDatabasesItCannotUse()
    {
        QFETCH(bool, book);
        QFETCH(QString, sql);
        QFETCH(QString, reason);
        useServer();
        if (book) {
            ClientBook made(m_location, m_password);
            made.add(sampleEntry(QStringLiteral("Anna")));
            // What the other desks' programs read.
            QCOMPARE(m_server.value(QStringLiteral("SELECT string_agg(key || '=' || value, ' ' "
                                                   "ORDER BY key) FROM book_info"),
                                    m_database),
                     QStringLiteral("application_id=1097692524 schema_version=2"));
        }
        // Made by the desk user, who can read it.
        QVERIFY2(m_server.psql(QStringLiteral("SET ROLE desk; ") + sql, m_database),
                 qPrintable(m_server.error()));
        const QString before = serverDump();
        QVERIFY(before.contains(QLatin1String("CREATE TABLE")));
        ClientBook refused(m_location, m_password);
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                refused.add(sampleEntry(QStringLiteral("Bo")));
                QFAIL("the database was taken as a book");
            } catch (const BookError &error) {
                const QString what = QString::fromUtf8(error.what());
                QVERIFY2(what.contains(reason), qPrintable(what));
                QVERIFY2(what.contains(m_location.displayName()), qPrintable(what));
                QVERIFY(!error.unreachable());
            }
        }
        QCOMPARE(serverDump(), before);
    }

    // A server that cannot be reached or refuses the login is told apart
    // from a book that cannot be used, the password never named; a dropped
    // connection is opened again once the server answers.
    void tellsWhenTheServerCannotBeReached()
    {
        useServer();
        const QString wrong = QStringLiteral("not the desk's password");
        try {
            ClientBook(m_location, wrong).count();
            QFAIL("a wrong password was taken");
        } catch (const BookError &error) {
            QVERIFY2(error.unreachable(), error.what());
            QVERIFY(QString::fromUtf8(error.what()).contains(m_location.displayName()));
            QVERIFY(!QString::fromUtf8(error.what()).contains(wrong));
        }
        ClientBook book(m_location, m_password);
        book.add(sampleEntry(QStringLiteral("Anna")));
        const auto unreachable = [&](const std::function<void()> &call) {
            try {
                call();
            } catch (const BookError &error) {
                return error.unreachable();
            }
            return false;
        };
        // The book's own server process killed: the connection is gone
        // without a word from the server, which starts again by itself.
        const QString backend = m_server.value(
            QStringLiteral("SELECT pid FROM pg_stat_activity WHERE usename = 'desk'"), m_database);
        QVERIFY2(backend.toInt() > 0, qPrintable(backend + m_server.error()));
        QCOMPARE(::kill(pid_t(backend.toInt()), SIGKILL), 0);
        QVERIFY(unreachable([&] { book.count(); }));
        QTRY_VERIFY_WITH_TIMEOUT(!unreachable([&] { book.count(); }), 30000);
        QCOMPARE(book.count(), 1);

        // Stopped, the server ends every connection.
        m_server.stop();
        QVERIFY(unreachable([&] { book.add(sampleEntry(QStringLiteral("Bo"))); }));
        QVERIFY(unreachable([&] { book.count(); }));
        QVERIFY(unreachable([&] { ClientBook(m_location, m_password).count(); }));
        QVERIFY2(m_server.restart(), qPrintable(m_server.error()));
        book.add(sampleEntry(QStringLiteral("Bo")));
        QCOMPARE(book.count(), 2);
    }

    // No call waits on the server longer than a connection may: a change
    // held up by another's lock gives up as unreachable, so that its entry
    // can wait on this computer.
    void waitsOnTheServerNoLongerThanItMay()
    {
        useServer();
        ClientBook book(m_location, m_password);
        book.add(sampleEntry(QStringLiteral("Anna")));
        QProcess holder;
        holder.start(PostgresServer::binFolder() + QStringLiteral("/psql"),
                     {QStringLiteral("-X"), QStringLiteral("-h"), m_server.socketFolder(),
                      QStringLiteral("-p"), QString::number(m_server.port()), QStringLiteral("-U"),
                      QStringLiteral("amuletta"), QStringLiteral("-d"), m_database,
                      QStringLiteral("-c"),
                      QStringLiteral("BEGIN; LOCK TABLE client; SELECT pg_sleep(%1); COMMIT")
                          .arg(ServerWaitSeconds * 10)});
        QTRY_COMPARE_WITH_TIMEOUT(
            m_server.value(QStringLiteral("SELECT count(*) FROM pg_locks WHERE granted AND "
                                          "relation = 'client'::regclass AND "
                                          "mode = 'AccessExclusiveLock'"),
                           m_database),
            QStringLiteral("1"), 30000);
        try {
            book.add(sampleEntry(QStringLiteral("Bo")));
            QFAIL("the change waited for the lock to go");
        } catch (const BookError &error) {
            QVERIFY2(error.unreachable(), error.what());
        }
        QVERIFY(m_server.psql(QStringLiteral("SELECT pg_terminate_backend(pid) FROM "
                                             "pg_stat_activity WHERE query LIKE '%pg_sleep%' "
                                             "AND pid <> pg_backend_pid()")));
        QVERIFY(holder.waitForFinished(30000));
        book.add(sampleEntry(QStringLiteral("Bo")));
        QCOMPARE(book.count(), 2);
    }

    // A server that stops answering altogether (stopped, or the network gone
    // without a word) holds a call no longer than a connection may wait; the
    // book is used again once it answers.
    void givesUpOnAServerThatStopsAnswering()
    {
        useServer();
        std::promise<void> opened, stopped;
        // A connection belongs to the thread that opened it: the book lives
        // on the one thread that waits.
        std::future<bool> unreachable = std::async(std::launch::async, [&] {
            ClientBook book(m_location, m_password);
            book.add(sampleEntry(QStringLiteral("Anna")));
            opened.set_value();
            stopped.get_future().wait();
            try {
                book.add(sampleEntry(QStringLiteral("Bo")));
            } catch (const BookError &error) {
                return error.unreachable();
            }
            return false;
        });
        opened.get_future().wait();
        m_server.suspend();
        stopped.set_value();
        const bool ended = unreachable.wait_for(std::chrono::seconds(ServerWaitSeconds * 12)) ==
                           std::future_status::ready;
        m_server.resume();
        QVERIFY2(ended, "the call still waits on the server");
        QVERIFY(unreachable.get());
        ClientBook book(m_location, m_password);
        book.add(sampleEntry(QStringLiteral("Bo")));
        QCOMPARE(book.count(), 2);
    }
};

QTEST_GUILESS_MAIN(ClientBookTest)
#include "ClientBookTest.moc"
