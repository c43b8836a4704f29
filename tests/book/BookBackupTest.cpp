/*
 * Checks BookBackup on real SQLite files, beside a second writing process and against a running
 * PostgreSQL server. init makes a fresh temporary folder before every test and data row, while one
 * server started in initTestCase serves the whole run and newServerBook gives a test its own
 * database on it. The helpers at the top look at files from outside the book classes: raw bytes,
 * permission bits, and SQL through a separate connection. The data-driven tests record the state
 * of a folder first, run write or check through errorOf, then compare both the message and the
 * state.
 */
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "BookBackup.h"
#include "BookFixtures.h"
#include "ClientBook.h"
#include "ClientSearch.h"
#include "FileSizeLimited.h"
#include "PendingLogBook.h"
#include "PostgresServer.h"

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so a test that must
// tell them apart also needs a folder listing or a check that the bytes are not empty.
QByteArray contentsOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check here returns from this helper only: the test is marked as failed, but its caller
// carries on with the next line.
void writeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Statements on a file through a connection of the test's own; the rows of
// the last one.
QList<QVariantList> runOnFile(const QString &fileName, const QStringList &statements)
{
    // The rows outlive the inner block, which exists so that the database handle and its queries
    // are gone before removeDatabase. Qt warns of a connection still in use otherwise. The
    // connection name is fixed, so calls must not overlap.
    QList<QVariantList> rows;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(fileName);
        if (db.open()) {
            for (const QString &statement : statements) {
                QSqlQuery query(db);
                if (!query.exec(statement)) {
                    // A failed statement becomes the single row returned, and the rest are
                    // skipped, so a QCOMPARE on the result shows which one failed. A file that
                    // cannot be opened gives no rows at all.
                    rows = {{QStringLiteral("failed: ") + statement}};
                    break;
                }
                // Drops the rows of the statement before, so a list ending in an INSERT returns
                // nothing.
                rows.clear();
                while (query.next()) {
                    QVariantList row;
                    for (int i = 0; i < query.record().count(); ++i)
                        row << query.value(i);
                    rows << row;
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    return rows;
}

// Keeps the nine owner, group and other bits. Qt also reports what the current user may do in
// separate flags, and these would upset a comparison with OwnerReadWrite.
int rightsOf(const QString &path)
{
    return int(QFileInfo(path).permissions() &
               (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                QFile::ExeOther));
}

// Mode 0600 in Unix terms.
constexpr int OwnerReadWrite = int(QFile::ReadOwner | QFile::WriteOwner);

// Turns the expected BookError into its text. When nothing is thrown the marker text comes back,
// so a test looking for a reason in the message fails and prints the marker. Other exceptions pass
// through.
QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const BookError &error) {
        return QString::fromUtf8(error.what());
    }
    return QStringLiteral("(nothing thrown)");
}

// One name for each entry, not for each client, sorted so that tests need not know the order in
// which entries() returns them.
QStringList namesIn(ClientBook &book)
{
    QStringList names;
    for (const BookEntry &entry : book.entries())
        names << entry.name;
    names.sort();
    return names;
}

} // namespace

// Backing up and restoring real books in a temporary folder.
class BookBackupTest : public QObject {
    Q_OBJECT

private:
    QString path(const QString &name) const { return m_folder->filePath(name); }
    // The book sits one folder down, so a listing of the files in the temporary folder itself
    // shows backups and their leftovers but not the book or its log.
    QString bookFile() const { return path(QStringLiteral("Amuletta/book.sqlite")); }

    // A book of `names` at `fileName`.
    static void makeBook(const QString &fileName, const QStringList &names)
    {
        // The book object ends with this function, so a test goes on with the file and not with
        // this object.
        ClientBook book(fileName);
        QList<BookEntry> entries;
        for (const QString &name : names)
            entries << sampleEntry(name);
        book.addAll(entries);
    }

    static QStringList namesOf(const QString &fileName)
    {
        ClientBook book(fileName);
        return namesIn(book);
    }

    // A server book of a few clients that differ in every detail the copy
    // must keep: a partner, details saved more than once (version 3), notes
    // with quotes and Devanagari, a follow-up, and ids with gaps where an
    // amulet and a client were deleted.
    static void fillServerBook(ClientBook &book)
    {
        // Two entries of one client: the later one keeps the client in the book when the first is
        // removed at the end.
        BookEntry zoe = sampleEntry(QStringLiteral("Zoë Adams"));
        BookEntry again = zoe;
        again.madeAt = zoe.madeAt.addDays(3);
        again.output = BookEntry::Output::Printed;
        again.destination = QStringLiteral("Office_Laser");
        book.addAll({zoe, sampleEntry(QStringLiteral("Ravi"), QStringLiteral("Priya")),
                     sampleEntry(QStringLiteral("Gone")), again,
                     sampleEntry(QStringLiteral("Ola \"Ox\" Berg"))});
        const QList<BookEntry> kept = book.entries();
        // Looks up by name and time together, because Zoë has two entries under one name. It
        // searches the list read before any removal, so the ids stay available while entries are
        // being deleted.
        const auto entryOf = [&](const QString &name, const QDateTime &madeAt) {
            for (const BookEntry &entry : kept) {
                if (entry.name == name && entry.madeAt == madeAt)
                    return entry;
            }
            return BookEntry{};
        };
        Client client = *book.client(entryOf(zoe.name, zoe.madeAt).clientId);
        client.phone = QStringLiteral("+49 30 1234567");
        client.email = QStringLiteral("zoe@example.org");
        client.notes = QStringLiteral("Likes saffron; \"quoted\"; नमस्ते");
        // The second save starts from the client the first one returned, not from the copy read at
        // the beginning. The two saves bring the client to version 3, which
        // serverBookBacksUpAsAFileBook expects.
        client = book.saveDetails(client);
        client.followUp = QDate(2027, 1, 5);
        book.saveDetails(client);
        book.appendToNotes(entryOf(QStringLiteral("Ola \"Ox\" Berg"), zoe.madeAt).clientId,
                           QStringLiteral("Sent by e-mail"));
        // Of the five entries added, three stay: Ravi's, Ola's and Zoë's later one.
        book.removeClients({entryOf(QStringLiteral("Gone"), zoe.madeAt).clientId});
        book.remove({entryOf(zoe.name, zoe.madeAt).id});
    }

    // Lists each client once, in the order its first entry appears. A client without entries does
    // not show up here, so clientCount() has to be compared as well. An entry whose client cannot
    // be found adds an empty Client, which makes the comparison fail instead of the test crash.
    static QList<Client> clientsIn(ClientBook &book)
    {
        QList<Client> clients;
        QSet<qint64> seen;
        for (const BookEntry &entry : book.entries()) {
            if (!seen.contains(entry.clientId)) {
                seen.insert(entry.clientId);
                clients << book.client(entry.clientId).value_or(Client{});
            }
        }
        return clients;
    }

    // Held by pointer so that each test can have a new folder: init replaces it and cleanup
    // destroys it together with the files in it.
    std::unique_ptr<QTemporaryDir> m_folder;
    PostgresServer m_server;
    // Counts up through the whole run, as the server is shared: the databases are book1, book2 and
    // so on, and no test sees another's clients.
    int m_databases = 0;

    // A new database on the server as a desk uses it.
    BookLocation newServerBook()
    {
        const QString name = QStringLiteral("book%1").arg(++m_databases);
        // QVERIFY returns without a value and so cannot stand in a function that returns a
        // location; qFatal ends the run instead.
        if (!m_server.createDatabase(name))
            qFatal("cannot make a database: %s", qPrintable(m_server.error()));
        return m_server.location(name, QStringLiteral("desk"));
    }

private slots:
    // If this fails, Qt Test runs none of the test functions.
    void initTestCase() { QVERIFY2(m_server.start(), qPrintable(m_server.error())); }

    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
    }

    void cleanup() { m_folder.reset(); }

    // The copy is one moment of the book while a second program adds
    // entries: whole, with every entry committed before it began, and the
    // owner's only.
    void backupWhileAnotherProgramWrites()
    {
        ClientBook book(bookFile());
        QList<BookEntry> first;
        for (int i = 0; i < 200; ++i)
            first << sampleEntry(QStringLiteral("before %1").arg(i));
        book.addAll(first);

        QProcess writer;
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The writer's path is a macro that the build has to define. It runs as a separate
        // process, so its writes compete with the backup through SQLite's own file locks and not
        // through anything shared in memory.
        writer.start(QStringLiteral(AMULETTA_BOOK_WRITER),
                     {bookFile(), QStringLiteral("400"), QStringLiteral("meanwhile ")});
        QVERIFY(writer.waitForStarted());
        // Some of the writer's entries are in before the backup begins.
        QTRY_VERIFY_WITH_TIMEOUT(book.count() > 220, 30000);
        // Read before the backup starts, so it is a lower bound: the writer may commit more before
        // the copy is taken, and the check below therefore asks for at least this many entries,
        // not for exactly this many.
        const qint64 committed = book.count();
        const QString backup = path(QStringLiteral("backup.sqlite"));
        BookBackup::write(book, backup);
        // The writer must also end well: a backup that kept the book locked for too long could
        // make its inserts fail.
        QVERIFY(writer.waitForFinished(60000));
        QCOMPARE(writer.exitCode(), 0);

        QCOMPARE(rightsOf(backup), OwnerReadWrite);
        QCOMPARE(runOnFile(backup, {"PRAGMA integrity_check"}),
                 QList<QVariantList>{{QStringLiteral("ok")}});
        // value() gives an empty default when there is no such row or column, so a failed query
        // counts as 0 and fails the next check instead of reading out of range.
        const qint64 copied =
            runOnFile(backup, {"SELECT count(*) FROM entry"}).value(0).value(0).toLongLong();
        QVERIFY2(copied >= committed,
                 qPrintable(QStringLiteral("%1 < %2").arg(copied).arg(committed)));
        QCOMPARE(runOnFile(backup, {"SELECT count(*) FROM entry WHERE name LIKE 'before %'"}),
                 QList<QVariantList>{{200}});
        // Nothing but the backup is left beside it.
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("backup.sqlite")});
        // The copy is a book this program opens.
        QCOMPARE(ClientBook(backup).count(), copied);
    }

    // A server book's backup is a file book any desk opens: the same
    // clients with every detail and version, the same entries with the same
    // ids, searchable; the owner's only, and nothing else left beside it.
    void serverBookBacksUpAsAFileBook()
    {
        const BookLocation location = newServerBook();
        ClientBook server(location, PostgresServer::deskPassword());
        fillServerBook(server);
        const QString backup = path(QStringLiteral("backup.sqlite"));
        BookBackup::write(server, backup);

        QCOMPARE(rightsOf(backup), OwnerReadWrite);
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("backup.sqlite")});
        ClientBook file(backup);
        const QList<BookEntry> entries = server.entries();
        QCOMPARE(entries.size(), 3);
        // Compares whole entries, ids and order included.
        QCOMPARE(file.entries(), entries);
        const QList<Client> clients = clientsIn(server);
        QCOMPARE(clients.size(), 3);
        QCOMPARE(clientsIn(file), clients);
        // Also catches a client that has no entries, which clientsIn would miss.
        QCOMPARE(file.clientCount(), server.clientCount());
        // Zoë's amulet is the newest.
        const Client zoe = clients.constFirst();
        QCOMPARE(zoe.name, QStringLiteral("Zoë Adams"));
        QCOMPARE(zoe.version, 3);
        QCOMPARE(zoe.followUp, QDate(2027, 1, 5));

        // The search opens the backup by its path and answers through signals, so both spies are
        // in place before it starts.
        ClientSearch search(backup);
        QSignalSpy found(&search, &ClientSearch::found);
        QSignalSpy failed(&search, &ClientSearch::failed);
        search.search(QStringLiteral("saffron"), ClientColumn::Name, Qt::AscendingOrder);
        // Results may come in several chunks; the third argument of found is true on the last.
        // Waiting for failed as well ends the wait at once on an error, not only at the timeout.
        QTRY_VERIFY(!failed.isEmpty() || (!found.isEmpty() && found.last().at(2).toBool()));
        QVERIFY(failed.isEmpty());
        // Joins the ids of all chunks. Only Zoë's notes contain the word, so exactly one id must
        // come back.
        QList<qint64> ids;
        for (const QList<QVariant> &chunk : std::as_const(found))
            ids += chunk.at(1).value<QList<qint64>>();
        QCOMPARE(ids, QList<qint64>{zoe.id});

        // Entries added afterwards go on from the server's ids, not over them.
        const qint64 next = file.add(sampleEntry(QStringLiteral("Later")));
        QVERIFY(next > entries.constFirst().id);
    }

    // A server that cannot be reached leaves no backup and says so; a server
    // book is never replaced from a desk.
    void serverBookBackupAndRestoreRefused()
    {
        const QString backup = path(QStringLiteral("backup.sqlite"));
        {
            // A server of its own, because it is stopped here and m_server is still needed by
            // other tests.
            PostgresServer stopped;
            QVERIFY2(stopped.start(), qPrintable(stopped.error()));
            ClientBook book(stopped.location());
            book.add(sampleEntry(QStringLiteral("Anna")));
            // Closed while the server still runs, so that the backup has to reach the server again
            // and finds it gone.
            book.close();
            stopped.stop();
            bool unreachable = false;
            // errorOf would keep only the text, and this test needs the error's unreachable()
            // flag.
            try {
                BookBackup::write(book, backup);
            } catch (const BookError &error) {
                unreachable = error.unreachable();
            }
            QVERIFY(unreachable);
            QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
        }

        // A sound file book, so the refusal below cannot come from the file being restored; it has
        // to come from the book being a server book.
        makeBook(backup, {QStringLiteral("Anna")});
        const BookLocation location = newServerBook();
        ClientBook server(location, PostgresServer::deskPassword());
        server.add(sampleEntry(QStringLiteral("Ravi")));
        const QString refused = errorOf([&] { BookBackup::restore(server, backup); });
        QVERIFY2(refused.contains(QLatin1String("administrator")), qPrintable(refused));
        QCOMPARE(namesIn(server), QStringList{QStringLiteral("Ravi")});
    }

    // A backup replacing an older one: the old one is whole until the new
    // one is, and on a failure nothing of the attempt is left.
    void failedBackupLeavesTheOldOne_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("cause");
        QTest::newRow("disk full") << "full"
                                   << "disk I/O error";
        QTest::newRow("folder missing") << "no folder"
                                        << "No such file or directory";
        QTest::newRow("the book itself") << "book"
                                         << "it is the client book itself";
    }

    void failedBackupLeavesTheOldOne()
    {
        QFETCH(QString, failure);
        QFETCH(QString, cause);
        // Enough text to pass the limit of 16384 bytes used below: the 400 names alone come to
        // 17,090 characters.
        QStringList names;
        for (int i = 0; i < 400; ++i)
            names << QStringLiteral("Client %1 with a longer name to fill pages").arg(i);
        makeBook(bookFile(), names);
        // The target follows from the failure: the open book's own file, a file in a folder that
        // is never made, or a plain file beside the Amuletta folder.
        const QString backup = failure == QLatin1String("book")        ? bookFile()
                               : failure == QLatin1String("no folder") ? path("none/backup.sqlite")
                                                                       : path("backup.sqlite");
        // What the target must still hold afterwards. For the missing folder this is empty, which
        // is what contentsOf gives for a file that is not there.
        const QByteArray old = failure == QLatin1String("book")   ? contentsOf(bookFile())
                               : failure == QLatin1String("full") ? QByteArray("an old backup")
                                                                  : QByteArray();
        if (failure == QLatin1String("full"))
            writeFile(backup, old);
        // Taken after the old backup is written, so it belongs to the expected listing and any
        // file the failed attempt leaves behind is a difference.
        const QStringList before = QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden);

        ClientBook book(bookFile());
        QCOMPARE(book.count(), 400);
        QString message;
        if (failure == QLatin1String("full")) {
            // In a block of its own, so the object is gone before the checks below. The book is
            // opened and counted before it is made.
            const FileSizeLimited limited(16384);
            message = errorOf([&] { BookBackup::write(book, backup); });
        } else {
            message = errorOf([&] { BookBackup::write(book, backup); });
        }
        QVERIFY2(message.contains(QStringLiteral("Cannot back up the client book to %1: %2")
                                      .arg(QDir::toNativeSeparators(backup), cause)),
                 qPrintable(message));
        QCOMPARE(contentsOf(backup), old);
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden), before);
        // The same book object must still work after the failed attempt.
        QCOMPARE(book.count(), 400);
    }

    // A file opening would refuse is refused, and keeps every byte.
    void checkRefusesWhatOpeningRefuses_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not SQLite") << "text"
                                    << "is not an Amuletta client book";
        QTest::newRow("another program's database") << "foreign"
                                                    << "is not an Amuletta client book";
        QTest::newRow("damaged") << "damaged"
                                 << "is damaged";
        QTest::newRow("newer version") << "newer"
                                       << "made by a newer version";
        QTest::newRow("newer version in its log") << "newer in log"
                                                  << "made by a newer version";
        QTest::newRow("empty") << "empty"
                               << "the file is empty";
        QTest::newRow("missing") << "missing"
                                 << "it is not a file";
    }

    void checkRefusesWhatOpeningRefuses()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // A folder of its own, so the fingerprints below cover this file and whatever lies beside
        // it, and nothing else. It is made even for the missing file.
        const QString file = path(QStringLiteral("chosen/chosen.sqlite"));
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        if (kind == QLatin1String("text")) {
            writeFile(file, QByteArray("name,date\nAnna,12/5/75\n").repeated(200));
        } else if (kind == QLatin1String("foreign")) {
            // A valid SQLite database that never sets an application_id, so being readable as
            // SQLite is not enough to be accepted.
            runOnFile(file, {"CREATE TABLE notes (text TEXT)", "INSERT INTO notes VALUES ('x')"});
        } else if (kind == QLatin1String("empty")) {
            writeFile(file, {});
        } else if (kind != QLatin1String("missing")) {
            QStringList names;
            for (int i = 0; i < 300; ++i)
                names << QStringLiteral("Client %1").arg(i);
            makeBook(file, names);
            if (kind == QLatin1String("damaged")) {
                QByteArray bytes = contentsOf(file);
                // The bytes overwritten next are 20480 to 24575, well inside a file of more than
                // 32768. A smaller book would be made longer instead of being damaged within.
                QVERIFY(bytes.size() > 8 * 4096);
                // The start of the file, with SQLite's header, stays whole, so the file still
                // looks like a client book and the damage lies in its content.
                for (int i = 0; i < 4096; ++i)
                    bytes[5 * 4096 + i] = char(i * 7 + 3);
                writeFile(file, bytes);
            } else if (kind == QLatin1String("newer")) {
                runOnFile(file, {QStringLiteral("PRAGMA user_version = %1")
                                     .arg(ClientBook::SchemaVersion + 1)});
            } else {
                // Here the newer version number is only in the write-ahead log. A check that read
                // the main file alone would see the current version and accept the book.
                QVERIFY(leaveInLog(file, {QStringLiteral("PRAGMA user_version = %1")
                                              .arg(ClientBook::SchemaVersion + 1)}));
            }
        }
        // Covers the whole folder, so a change to the log beside the file counts too.
        const auto before = fingerprintsIn(QFileInfo(file).absolutePath());
        const QString message = errorOf([&] { BookBackup::check(file); });
        QVERIFY2(message.contains(QDir::toNativeSeparators(file)), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QCOMPARE(fingerprintsIn(QFileInfo(file).absolutePath()), before);
    }

    // A foreign file is refused before the book is touched.
    void restoreRefusesAForeignFile()
    {
        makeBook(bookFile(), {QStringLiteral("Anna"), QStringLiteral("Ben")});
        // Kept outside the book's folder, so it plays no part in the fingerprints compared below.
        const QString foreign = path(QStringLiteral("notes.sqlite"));
        runOnFile(foreign, {"CREATE TABLE notes (text TEXT)", "INSERT INTO notes VALUES ('x')"});
        ClientBook book(bookFile());
        // Read before the fingerprints are taken, so that whatever reading the book does to its
        // files is already in them.
        QCOMPARE(book.count(), 2);
        const auto before = fingerprintsIn(QFileInfo(bookFile()).absolutePath());

        const QString message = errorOf([&] { BookBackup::restore(book, foreign); });
        QVERIFY2(message.contains(QDir::toNativeSeparators(foreign)) &&
                     message.contains(QStringLiteral("is not an Amuletta client book")),
                 qPrintable(message));
        QCOMPARE(fingerprintsIn(QFileInfo(bookFile()).absolutePath()), before);
        QCOMPARE(namesIn(book), QStringList({QStringLiteral("Anna"), QStringLiteral("Ben")}));
    }

    // The chosen book takes the book's place; the replaced one, with the
    // changes that were still in its log, is kept beside it under the day's
    // name, and a second restore the same day finds that name taken.
    void restoreKeepsTheReplacedBook()
    {
        const QString backup = path(QStringLiteral("backup.sqlite"));
        makeBook(backup, {QStringLiteral("Cara"), QStringLiteral("Dev")});
        ClientBook book(bookFile());
        book.add(sampleEntry(QStringLiteral("Anna")));
        // The connection is open with this entry in the book's -wal.
        book.add(sampleEntry(QStringLiteral("Ben")));
        // Makes sure there is something in the log; without it the test would pass even if restore
        // lost the log's changes.
        QVERIFY(QFileInfo(bookFile() + QStringLiteral("-wal")).size() > 0);

        const QString folder = QFileInfo(bookFile()).absolutePath();
        const QString day = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        // restore returns the path under which it kept the replaced book, for example
        // book-2027-01-05.sqlite on that day.
        const QString kept = BookBackup::restore(book, backup);
        QCOMPARE(kept, QDir(folder).filePath(QStringLiteral("book-%1.sqlite").arg(day)));
        QCOMPARE(rightsOf(bookFile()), OwnerReadWrite);
        // Read through the same object as before the restore, which must now show the new book and
        // not the one it had open.
        QCOMPARE(namesIn(book), QStringList({QStringLiteral("Cara"), QStringLiteral("Dev")}));
        // The kept file alone holds the whole replaced book.
        QVERIFY(!QFileInfo::exists(kept + QStringLiteral("-wal")));
        // Comes after the check for a -wal file, because opening a database in write-ahead mode
        // can create that file.
        QCOMPARE(runOnFile(kept, {"PRAGMA integrity_check"}),
                 QList<QVariantList>{{QStringLiteral("ok")}});
        QCOMPARE(namesOf(kept), QStringList({QStringLiteral("Anna"), QStringLiteral("Ben")}));
        // The backup itself is left as it was.
        QCOMPARE(namesOf(backup), QStringList({QStringLiteral("Cara"), QStringLiteral("Dev")}));

        // The source is now the file kept a moment ago. It lies in the book's folder and holds the
        // day's plain name, so the book replaced this time gets the ending -2 and the source must
        // not be overwritten.
        const QString second = BookBackup::restore(book, kept);
        QCOMPARE(second, QDir(folder).filePath(QStringLiteral("book-%1-2.sqlite").arg(day)));
        QCOMPARE(namesIn(book), QStringList({QStringLiteral("Anna"), QStringLiteral("Ben")}));
        QCOMPARE(namesOf(second), QStringList({QStringLiteral("Cara"), QStringLiteral("Dev")}));
    }

    // A book the program cannot open (here damaged) is still replaced, and
    // kept as it was, for whoever can save something of it.
    void restoreReplacesABookThatCannotBeOpened()
    {
        const QString backup = path(QStringLiteral("backup.sqlite"));
        makeBook(backup, {QStringLiteral("Cara")});
        // makeBook is not used for this book, so its folder has to be made before writeFile can
        // create the file.
        QVERIFY(QDir().mkpath(QFileInfo(bookFile()).absolutePath()));
        const QByteArray broken = QByteArray("not a book\n").repeated(100);
        writeFile(bookFile(), broken);
        // Making the object does not throw on such a file, so restore is the first call that has
        // to cope with it.
        ClientBook book(bookFile());
        const QString kept = BookBackup::restore(book, backup);
        // Byte for byte the same, so restore may not try to repair or rewrite what it keeps.
        QCOMPARE(contentsOf(kept), broken);
        QCOMPARE(namesIn(book), QStringList{QStringLiteral("Cara")});
    }

    // A book refused for what only its log holds cannot be checkpointed: the
    // log goes with the kept book, and none of it reaches the new one.
    void restoreMovesALogItCannotCheckpoint()
    {
        const QString backup = path(QStringLiteral("backup.sqlite"));
        makeBook(backup, {QStringLiteral("Cara")});
        makeBook(bookFile(), {QStringLiteral("Anna")});
        // The version is one too high for this program, so it refuses the book. The table with 42
        // in it marks the log's content, to be recognised after the restore.
        QVERIFY(leaveInLog(
            bookFile(),
            {"CREATE TABLE later (x)", "INSERT INTO later VALUES (42)",
             QStringLiteral("PRAGMA user_version = %1").arg(ClientBook::SchemaVersion + 1)}));
        // The bytes are saved now for comparison later. An empty array could also mean that there
        // was no log, so that is ruled out first.
        const QByteArray log = contentsOf(bookFile() + QStringLiteral("-wal"));
        QVERIFY(!log.isEmpty());
        ClientBook book(bookFile());
        const QString kept = BookBackup::restore(book, backup);
        // Compared before runOnFile opens the kept book: SQLite normally writes the log into the
        // database and deletes it when the last connection closes.
        QCOMPARE(contentsOf(kept + QStringLiteral("-wal")), log);
        // SQLite looks for a log under the database's own name with -wal added, so the 42 can be
        // read only if both files were renamed alike.
        QCOMPARE(runOnFile(kept, {"SELECT x FROM later"}), QList<QVariantList>{{42}});
        QCOMPARE(namesIn(book), QStringList{QStringLiteral("Cara")});
        // An old log left beside the new book could be taken for its own, and would then mix pages
        // of two databases.
        QCOMPARE(runOnFile(bookFile(), {"PRAGMA integrity_check"}),
                 QList<QVariantList>{{QStringLiteral("ok")}});
    }

    // A backup of an older version's book is brought up to date when the
    // book next opens it.
    void restoredOlderBookIsBroughtUpToDate()
    {
        const QString old = path(QStringLiteral("old.sqlite"));
        // A book of version 1 has no client table: each entry carries the person's details itself.
        // The last statement reads the version back, so the result is 1 only if every statement
        // before it worked.
        const QList<QVariantList> made = runOnFile(
            old, {"CREATE TABLE entry (id INTEGER PRIMARY KEY, made_at TEXT NOT NULL, output TEXT "
                  "NOT NULL, destination TEXT NOT NULL, name TEXT NOT NULL, day TEXT NOT NULL, "
                  "month TEXT NOT NULL, year TEXT NOT NULL, composite INTEGER NOT NULL, partner "
                  "TEXT NOT NULL, partner_day TEXT NOT NULL, partner_month TEXT NOT NULL, "
                  "partner_year TEXT NOT NULL, title TEXT NOT NULL, box4 TEXT NOT NULL, boxes "
                  "TEXT NOT NULL, added TEXT NOT NULL, caption1 TEXT NOT NULL, caption2 TEXT NOT "
                  "NULL, search_key TEXT NOT NULL)",
                  "INSERT INTO entry VALUES (1, '2025-01-02T03:04:05.006Z', 'saved', '/x.pdf', "
                  "'Esha', '1', '2', '1990', 0, '', '', '', '', 'Personal Yantra', '', "
                  "'1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16', '', 'Esha, Personal Yantra', '', "
                  "'esha\n')",
                  QStringLiteral("PRAGMA application_id = %1").arg(ClientBook::ApplicationId),
                  "PRAGMA user_version = 1", "PRAGMA user_version"});
        QCOMPARE(made, QList<QVariantList>{{1}});
        ClientBook book(bookFile());
        book.add(sampleEntry(QStringLiteral("Anna")));
        BookBackup::restore(book, old);
        // Reading the names opens the restored book, and that is when it is brought up to date, so
        // this has to come before the file's version is checked.
        QCOMPARE(namesIn(book), QStringList{QStringLiteral("Esha")});
        // The old file has no clients of its own, so this one was made from Esha's entry. Anna is
        // gone with the replaced book.
        QCOMPARE(book.clientCount(), 1);
        QCOMPARE(runOnFile(bookFile(), {"PRAGMA user_version"}),
                 QList<QVariantList>{{ClientBook::SchemaVersion}});
    }
};

// Makes a QCoreApplication, which gives the event loop that the search's signals and the waiting
// macros rely on, without needing a display.
QTEST_GUILESS_MAIN(BookBackupTest)
#include "BookBackupTest.moc"
