/*
 * Checks which client ids a search delivers, in what order and chunks, and what happens when it is
 * overtaken, cancelled or cut off by a server that fails. A typical test makes an empty book,
 * fills it through ClientBook, searches it through a separate ClientSearch, and turns the ids back
 * into names to compare. Results come as signals carrying the serial that search() returned, so a
 * test has to run the event loop and match serials before it trusts a chunk. One PostgreSQL server
 * is shared by the whole class, so a test that suspends it must resume it before the next one
 * runs. The last tests put ClientListModel on top of the same books.
 */
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <memory>

#include "BookFixtures.h"
#include "ClientBook.h"
#include "ClientListModel.h"
#include "ClientSearch.h"
#include "PostgresServer.h"

namespace {

// Dates are texts, not numbers, because the way they are written matters here: "05" against "5"
// and "75" against "1975" must survive into the book. The partner defaults to an empty text, so
// rows without one can leave it out.
struct Person {
    const char *name;
    const char *day, *month, *year;
    const char *partner = "";
};

// Names are decoded as UTF-8 since they hold letters such as "ë"; the date parts are plain digits.
// The second given is added to the sample's own time, so entries made with rising numbers have a
// known order from oldest to newest.
BookEntry entryOf(const Person &person, int second)
{
    BookEntry entry =
        sampleEntry(QString::fromUtf8(person.name), QString::fromUtf8(person.partner));
    entry.day = QString::fromLatin1(person.day);
    entry.month = QString::fromLatin1(person.month);
    entry.year = QString::fromLatin1(person.year);
    entry.madeAt = entry.madeAt.addSecs(second);
    return entry;
}

// What one search delivered, chunk by chunk, up to its last chunk.
struct Delivered {
    // Kept apart rather than joined on arrival, so that a test can check how many chunks came and
    // how big each was; ids() joins them in order of arrival.
    QList<QList<qint64>> chunks;
    QList<qint64> ids() const
    {
        QList<qint64> all;
        for (const QList<qint64> &chunk : chunks)
            all += chunk;
        return all;
    }
};

// Makes an asynchronous search look like a call: starts it, runs the event loop until the last
// chunk or a failure, and returns what came. A failure or a timeout is recorded against the
// running test, but the function still returns the chunks it has, so the caller goes on with a
// partial or empty result.
Delivered runSearch(ClientSearch &search, const QString &typed,
                    ClientColumn column = ClientColumn::Latest,
                    Qt::SortOrder order = Qt::DescendingOrder)
{
    Delivered delivered;
    bool last = false;
    // The serial has to be known before chunks can be told apart, so the connection comes after
    // the start. Nothing is missed by that, because the chunks wait in this thread's queue until
    // the event loop runs below.
    const int serial = search.search(typed, column, order);
    const auto connection = QObject::connect(&search, &ClientSearch::found,
                                             [&](int from, const QList<qint64> &ids, bool isLast) {
                                                 // An earlier search on the same object may still
                                                 // have signals under way; their serial differs, so
                                                 // neither their ids nor their end is taken for this
                                                 // search's.
                                                 if (from == serial)
                                                     delivered.chunks << ids;
                                                 last = last || (from == serial && isLast);
                                             });
    QSignalSpy failures(&search, &ClientSearch::failed);
    // The test macros leave with a bare return, which a function returning a value cannot contain.
    // Inside a lambda that returns nothing the macro compiles, and its return ends the lambda
    // alone. Waiting for a failure as well avoids sitting out the full 20 seconds when the search
    // has already given up.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(last || !failures.isEmpty(), 20000); }();
    // The lambda holds references to this function's locals, while the search object lives on and
    // may emit again, so the connection must end before the function returns.
    QObject::disconnect(connection);
    // value() yields an empty default where the list has no such item, so the message can be built
    // even when there was no failure. The searched text is added because one test may run many
    // searches.
    [&] {
        QVERIFY2(failures.isEmpty(), qPrintable(failures.value(0).value(1).toString() +
                                                QStringLiteral(" for ") + typed));
    }();
    return delivered;
}

} // namespace

// Searching the clients on a thread of its own, and the list that shows them,
// against real books: files in a temporary folder, and databases on a
// PostgreSQL server of the test's own, each behaviour on both.
class ClientSearchTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    // Started once in initTestCase() and shared by the tests; starting a server for every data row
    // would be far slower than making a database.
    PostgresServer m_server;
    // Never set back between tests: the databases stay on the shared server, so each new one needs
    // a number not used before ("book1", "book2" and so on).
    int m_databases = 0;

    QString bookFile(const char *name = "book.sqlite") const
    {
        return m_folder->filePath(QString::fromLatin1(name));
    }

    // A new empty book: a file in the test's folder, or a database of its
    // own on the server, used as a desk uses it (with a password).
    BookLocation newBook(bool server)
    {
        // The path is the same on every call within a test, so a second file book in one test
        // would be the first one again. Between tests init() changes the folder, which makes the
        // file new.
        if (!server)
            return BookLocation::file(bookFile());
        const QString name = QStringLiteral("book%1").arg(++m_databases);
        // qFatal() ends the whole program. A QVERIFY could not be used in a function that returns
        // a value, and without its database no caller could go on.
        if (!m_server.createDatabase(name))
            qFatal("cannot make a database: %s", qPrintable(m_server.error()));
        return m_server.location(name, QStringLiteral("desk"));
    }
    static QString passwordFor(const BookLocation &location)
    {
        return location.isServer() ? PostgresServer::deskPassword() : QString();
    }

    // The ids a statement lists, run on a connection of the test's own.
    static QList<qint64> idsOf(const BookLocation &location, const ClientQuery &statement)
    {
        QList<qint64> ids;
        {
            // The inner block destroys the connection handle and the query before removeDatabase()
            // below, which requires that nothing uses the connection any more.
            QSqlDatabase db =
                openBookConnection(location, QStringLiteral("statement"), passwordFor(location));
            QSqlQuery query(db);
            query.prepare(statement.statement);
            // Values are bound by position from 0, so their order in the ClientQuery must be that
            // of the placeholders in its statement.
            for (int i = 0; i < statement.values.size(); ++i)
                query.bindValue(i, statement.values.at(i));
            // A failed statement leaves -1 in the list, which keeps it from passing for a search
            // without matches: namesOf() turns it into an empty name, which no expected list here
            // contains.
            if (!query.exec())
                ids << -1;
            while (query.next())
                ids << query.value(0).toLongLong();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("statement"));
        return ids;
    }

    // Every row of a behaviour's table, once for each engine.
    static void addEngineColumn() { QTest::addColumn<bool>("server"); }
    // Adds the engine as the first value and returns the row, so the caller streams the remaining
    // columns after it. That works only if addEngineColumn() was called before the other columns
    // were added. A name comes out as, for example, "server: partner".
    static QTestData &row(bool server, const char *name)
    {
        return QTest::addRow("%s: %s", server ? "server" : "file", name) << server;
    }

    // Keeps the order of the ids and gives one name per id. An id the book does not know becomes
    // an empty name, so the comparison fails visibly instead of the test crashing on an empty
    // optional.
    QStringList namesOf(ClientBook &book, const QList<qint64> &ids)
    {
        QStringList names;
        for (const qint64 id : ids)
            names << book.client(id).value_or(Client{}).name;
        return names;
    }

    // Clients that each differ from the others in the one thing a row of
    // searchFinds() looks for.
    void makeSearchedBook(ClientBook &book)
    {
        // Several people are here as near misses: Bert was born a day after Zoë, Ivo a year after
        // her, and Hari's "2/5" is the tail of "12/5". Adding a person can change what several
        // rows of searchFinds_data() must expect.
        const QList<Person> people = {
            {"Zoë Adams", "12", "5", "75"},      {"Bert Chandra", "13", "5", "75", "Jürgen"},
            {"Carla Diaz", "12", "05", "1975"},  {"Hari Om", "2", "5", "75"},
            {"Ed 100% Sure", "1", "1", "1990"},  {"Fay_Lin", "1", "1", "1991"},
            {"Kay Lund", "1", "1", "1992"},      {"Ola \"Ox\" Berg", "1", "1", "1993"},
            {"Ivo Ng", "12", "5", "1976"},       {"Leo\\ Sun", "1", "1", "1994"},
            {"Al 1000 Sachs", "1", "1", "1995"},
        };
        QList<BookEntry> entries;
        // The position in the list is also the second, so Zoë at 0 is the oldest client and Al at
        // 10 the newest.
        for (int i = 0; i < people.size(); ++i)
            entries << entryOf(people.at(i), i);
        // Index 2 is Carla, whom the amulet title search must find; reordering the people would
        // move the title to someone else.
        entries[2].title = QStringLiteral("Wealth Yantra");
        book.addAll(entries);
        // The last entry is taken to be the oldest, thus Zoë's, and the comparison that follows
        // proves it before her details are changed. If it fails it leaves this helper only, and
        // the test itself runs on with her details unsaved.
        Client zoe = *book.client(book.entries().constLast().clientId);
        QCOMPARE(zoe.name, QStringLiteral("Zoë Adams"));
        zoe.notes = QStringLiteral("Likes saffron");
        zoe.phone = QStringLiteral("+49 30 1234567");
        zoe.email = QStringLiteral("Zoe@Example.org");
        book.saveDetails(zoe);
    }

private slots:
    // Qt Test runs none of the test functions when this fails, so a missing server stops the file
    // book rows as well.
    void initTestCase() { QVERIFY2(m_server.start(), qPrintable(m_server.error())); }

    // Runs before every data row, not just once per function, so each row starts with an empty
    // folder and therefore with a new file book.
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
    }

    // Deletes the folder with its contents. The books and searches are locals of the test
    // functions, so they have already closed their files by now.
    void cleanup() { m_folder.reset(); }

    // Expected names are listed in any order, because searchFinds() sorts both sides; the row of
    // blanks alone is compared in the order given, newest client first.
    void searchFinds_data()
    {
        addEngineColumn();
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        const QString zoe = QStringLiteral("Zoë Adams");
        const QString carla = QStringLiteral("Carla Diaz");
        for (const bool server : {false, true}) {
            const auto newRow = [server](const char *name) -> QTestData & {
                return row(server, name);
            };
            newRow("part of a name") << "adam" << QStringList{zoe};
            newRow("partner") << "jurgen" << QStringList{"Bert Chandra"};
            newRow("title of an amulet") << "wealth" << QStringList{carla};
            newRow("notes") << "SAFFRON" << QStringList{zoe};
            newRow("phone") << "1234567" << QStringList{zoe};
            newRow("e-mail") << "zoe@example" << QStringList{zoe};
            // Zoë's date is stored as 12, 5, 75 and Carla's as 12, 05, 1975. This row and the next
            // two must find both, whichever way the year and the zeros are written, and must leave
            // out Ivo, born in 1976.
            newRow("date with two-digit year") << "12/5/75" << QStringList{zoe, carla};
            newRow("date with four-digit year") << "12/5/1975" << QStringList{zoe, carla};
            newRow("date with dots and zeros") << "12.05.1975" << QStringList{zoe, carla};
            newRow("day and month") << "12/5" << QStringList{zoe, carla, "Ivo Ng"};
            // A plain substring match would also find "12/5", and with it Zoë, Carla and Ivo.
            newRow("day and month not inside another day") << "2/5" << QStringList{"Hari Om"};
            newRow("blanks around") << "  zoe  " << QStringList{zoe};
            newRow("plain letters find accented") << "zoe" << QStringList{zoe};
            newRow("capitals") << "ZOE" << QStringList{zoe};
            newRow("accent typed") << "ZOË" << QStringList{zoe};
            // Were the percent sign a wildcard, "0% s" would also match "Al 1000 Sachs": a 0, then
            // anything, then a blank and an s.
            newRow("percent is a character") << "0% s" << QStringList{"Ed 100% Sure"};
            // As a wildcard for one character the underscore would match the blank in "Kay Lund"
            // too.
            newRow("underscore is a character") << "y_l" << QStringList{"Fay_Lin"};
            newRow("double quotes") << "\"ox\"" << QStringList{"Ola \"Ox\" Berg"};
            // Texts of one or two characters follow a different rule from longer ones: they are
            // compared with the beginning of a name or partner. Hence "ar" below finds nobody,
            // although both "Carla" and "Hari" contain it.
            newRow("short: beginning of a name") << "ca" << QStringList{carla};
            newRow("short: beginning of a partner") << "jü" << QStringList{"Bert Chandra"};
            newRow("short: inside a name is not looked for") << "ar" << QStringList{};
            // Ed has a percent sign, but not at the beginning of his name. Taken as a wildcard, it
            // would list everyone.
            newRow("short with percent") << "%" << QStringList{};
            newRow("no match") << "xyz" << QStringList{};
            newRow("backslash is a character") << "o\\ s" << QStringList{"Leo\\ Sun"};
            newRow("blanks only list everyone")
                << "   " << QStringList{"Al 1000 Sachs",   "Leo\\ Sun", "Ivo Ng",
                                        "Ola \"Ox\" Berg", "Kay Lund",  "Fay_Lin",
                                        "Ed 100% Sure",    "Hari Om",   carla,
                                        "Bert Chandra",    zoe};
        }
    }

    // The same text goes two ways, through the search thread and as the bare statement from
    // clientQuery(), and both must give the expected clients.
    void searchFinds()
    {
        QFETCH(bool, server);
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        const BookLocation location = newBook(server);
        ClientBook book(location, passwordFor(location));
        makeSearchedBook(book);
        ClientSearch search(location, passwordFor(location));
        QStringList names = namesOf(book, runSearch(search, typed).ids());
        // The whole search's statement alone finds them too: on a small book
        // the first look finds every match before it runs.
        QStringList byStatement =
            namesOf(book, idsOf(location, clientQuery(typed, ClientColumn::Latest,
                                                      Qt::DescendingOrder, location.engine())));
        // For a real text only the set of clients counts. Sorting keeps repeated names, so a
        // client delivered twice still fails the comparison. With blanks alone the order is part
        // of what is tested.
        if (!typed.trimmed().isEmpty()) {
            names.sort();
            byStatement.sort();
            found.sort();
        }
        QCOMPARE(names, found);
        QCOMPARE(byStatement, found);
    }

    void sortsByColumn_data()
    {
        addEngineColumn();
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("names");
        for (const bool server : {false, true}) {
            // Made in this order, a second apart; Émile has two amulets, the
            // second the newest of all; Dora's follow-up is set.
            row(server, "latest, newest first")
                << int(ClientColumn::Latest) << int(Qt::DescendingOrder)
                << QStringList{"Émile", "Dora", "Cem", "Bea", "Ada"};
            row(server, "name, accents among plain letters")
                << int(ClientColumn::Name) << int(Qt::AscendingOrder)
                << QStringList{"Ada", "Bea", "Cem", "Dora", "Émile"};
            // 12/5/75 and 12/5/1975 are one day (the older client first), then
            // 13/5/75; 1980 and 2001 after 1975 although "75" > "2001" as text.
            row(server, "date of birth, as dates")
                << int(ClientColumn::BirthDate) << int(Qt::AscendingOrder)
                << QStringList{"Ada", "Dora", "Bea", "Cem", "Émile"};
            // The exact reverse of the row before, ties included: Dora now comes before Ada, whose
            // birthday is the same day.
            row(server, "date of birth, latest first")
                << int(ClientColumn::BirthDate) << int(Qt::DescendingOrder)
                << QStringList{"Émile", "Cem", "Bea", "Dora", "Ada"};
            // Zeno sorts after Yuri, so Bea leads. The three without a partner tie on an empty
            // text and come newest first, which is also how ties fall in the next two rows.
            row(server, "partner") << int(ClientColumn::Partner) << int(Qt::DescendingOrder)
                                   << QStringList{"Bea", "Cem", "Émile", "Dora", "Ada"};
            row(server, "amulets, most first")
                << int(ClientColumn::Amulets) << int(Qt::DescendingOrder)
                << QStringList{"Émile", "Dora", "Cem", "Bea", "Ada"};
            row(server, "follow-up") << int(ClientColumn::FollowUp) << int(Qt::DescendingOrder)
                                     << QStringList{"Dora", "Émile", "Cem", "Bea", "Ada"};
        }
    }

    // The column and the order travel through the data table as plain numbers and are cast back
    // for the search.
    void sortsByColumn()
    {
        QFETCH(bool, server);
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, names);
        const BookLocation location = newBook(server);
        ClientBook book(location, passwordFor(location));
        const QList<Person> people = {
            {"Ada", "12", "5", "75"},           {"Bea", "13", "5", "75", "Zeno"},
            {"Cem", "3", "11", "1980", "Yuri"}, {"Dora", "12", "5", "1975"},
            {"Émile", "1", "1", "2001"},
        };
        QList<BookEntry> entries;
        for (int i = 0; i < people.size(); ++i)
            entries << entryOf(people.at(i), i);
        // Name and date of birth are those of the entry already made, so this counts as a second
        // amulet of the same client: six entries, five clients. At second 10 it is also the newest
        // of all.
        entries << entryOf(people.at(4), 10);
        book.addAll(entries);
        // Dora is looked up through her own entry, which works only after addAll(), since
        // constFirst() needs a list that is not empty.
        Client dora = *book.client(book.clientsLike(entries.at(3)).constFirst().id);
        dora.followUp = QDate(2027, 1, 5);
        book.saveDetails(dora);

        ClientSearch search(location, passwordFor(location));
        QCOMPARE(
            namesOf(book, runSearch(search, {}, ClientColumn(column), Qt::SortOrder(order)).ids()),
            names);
    }

    // A screenful first, as soon as it is read, then the rest in bigger
    // chunks; a newer search drops an older one, whose ids never arrive.
    void newerSearchCancelsOlder_data()
    {
        addEngineColumn();
        row(false, "file");
        row(true, "server");
    }
    void newerSearchCancelsOlder()
    {
        QFETCH(bool, server);
        // Far more than the first chunk's 100 ids, so that the rest has to come in several further
        // chunks and a search lasts long enough to be overtaken.
        constexpr int Clients = 5000;
        const BookLocation location = newBook(server);
        ClientBook book(location, passwordFor(location));
        QList<BookEntry> entries;
        for (int i = 0; i < Clients; ++i) {
            BookEntry entry = sampleEntry(QStringLiteral("Client %1").arg(i));
            entry.madeAt = entry.madeAt.addSecs(i);
            entries << entry;
        }
        // Renamed before saving, so the book has exactly one Zoë and the later search for her must
        // deliver a single id.
        entries[1234].name = QStringLiteral("Zoë");
        book.addAll(entries);

        ClientSearch search(location, passwordFor(location));
        const Delivered everyone = runSearch(search, {}, ClientColumn::Name, Qt::AscendingOrder);
        // At least three chunks: the screenful of 100, then bigger ones. The sum shows that no
        // client is lost or repeated where chunks meet.
        QVERIFY(everyone.chunks.size() > 2);
        QCOMPARE(everyone.chunks.first().size(), 100);
        QVERIFY(everyone.chunks.at(1).size() > 100);
        QCOMPARE(everyone.ids().size(), Clients);

        // Many matches: the first rows come from the newest clients, the rest
        // from the whole book, in one order without repeats.
        QStringList expected;
        // Counting down gives newest first. The matches are 4, 40 to 49, 400 to 499 and 4000 to
        // 4999, that is 1 + 10 + 100 + 1000 = 1111 names, well beyond the first chunk.
        for (int i = Clients - 1; i >= 0; --i) {
            const QString name = QStringLiteral("Client %1").arg(i);
            if (i != 1234 && name.startsWith(QStringLiteral("Client 4")))
                expected << name;
        }
        QCOMPARE(namesOf(book, runSearch(search, QStringLiteral("client 4")).ids()), expected);

        // Created before the older search starts, so that any chunk of it that did slip through
        // would be recorded.
        QSignalSpy found(&search, &ClientSearch::found);
        const int older = search.search({}, ClientColumn::Name, Qt::AscendingOrder);
        // Time for the older search to send its first chunk, which waits in
        // this thread's queue while the newer one starts.
        QThread::msleep(100);
        const int newer =
            search.search(QStringLiteral("zoe"), ClientColumn::Latest, Qt::DescendingOrder);
        QVERIFY(newer != older);
        QTRY_VERIFY(!found.isEmpty() && found.last().at(2).toBool());
        // The older one's first chunk was on its way: it never arrives.
        QTest::qWait(200);
        // Looks at everything that arrived, not just the last signal: a single chunk with the
        // older serial would mean that ids of a dropped search can reach a list showing the newer
        // one.
        for (const QList<QVariant> &arguments : std::as_const(found))
            QCOMPARE(arguments.at(0).toInt(), newer);
        QCOMPARE(namesOf(book, found.last().at(1).value<QList<qint64>>()), QStringList{"Zoë"});

        // Cancelled, a search delivers nothing; the worker takes the next.
        found.clear();
        // No event loop runs between the start and the cancel, so even a chunk already queued has
        // to be held back. The search after it shows that the worker survived the cancel.
        search.search({}, ClientColumn::Name, Qt::AscendingOrder);
        search.cancel();
        QTest::qWait(200);
        QCOMPARE(found.size(), 0);
        QCOMPARE(runSearch(search, QStringLiteral("client 4999")).ids().size(), 1);

        // Destroyed in the middle of a search, the thread stops.
        search.search({}, ClientColumn::BirthDate, Qt::AscendingOrder);
    }

    void unreadableBookFails_data()
    {
        QTest::addColumn<int>("book");
        QTest::newRow("file in a folder that is not there") << 0;
        QTest::newRow("server: wrong password") << 1;
        QTest::newRow("server: no such database") << 2;
        QTest::newRow("server: stopped") << 3;
        QTest::newRow("server: not answering") << 4;
    }
    void unreadableBookFails()
    {
        QFETCH(int, book);
        // Declared before the search, so it is destroyed after it: the search's thread has ended
        // by the time this server goes away.
        std::unique_ptr<PostgresServer> stopped;
        // SQLite creates a missing file but not a missing folder, so this path cannot be opened.
        // It stays in use for case 0; the other cases replace it.
        BookLocation location = BookLocation::file(bookFile("no such folder/book.sqlite"));
        // Must not be empty in any case, since every text contains the empty one and the check of
        // the message below would then fail for no reason.
        QString password = PostgresServer::deskPassword();
        if (book == 1) {
            location = newBook(true);
            password = QStringLiteral("not the password");
        } else if (book == 2) {
            location = m_server.location(QStringLiteral("no such book"), QStringLiteral("desk"));
        } else if (book >= 3) {
            // A server of its own, because stopping or suspending the shared one would break the
            // tests that follow. Stopped, it refuses the connection; suspended, it accepts no
            // conversation and the search has to run into its time limit.
            stopped = std::make_unique<PostgresServer>();
            QVERIFY2(stopped->start(), qPrintable(stopped->error()));
            location = stopped->location();
            if (book == 3)
                stopped->stop();
            else
                stopped->suspend();
        }
        ClientSearch search(location, password);
        QSignalSpy failed(&search, &ClientSearch::failed);
        QSignalSpy found(&search, &ClientSearch::found);
        const int serial =
            search.search(QStringLiteral("zoe"), ClientColumn::Name, Qt::AscendingOrder);
        // Connecting waits no longer than the server wait.
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, (ServerWaitSeconds + 3) * 1000);
        // The failure names the search it belongs to by the same serial that found() carries, so a
        // caller can ignore failures of searches it has given up.
        QCOMPARE(failed.first().at(0).toInt(), serial);
        QVERIFY(!failed.first().at(1).toString().isEmpty());
        // Connection errors quote parts of what was tried; the password must not be among them.
        QVERIFY2(!failed.first().at(1).toString().contains(password),
                 qPrintable(failed.first().at(1).toString()));
        QCOMPARE(found.size(), 0);
    }

    // The same ids in the same order from a file book and a server book that
    // were given the same amulets, for every column, both orders and texts of
    // each kind: the server's byte order of texts is the file's.
    void sameResultsOnBothEngines()
    {
        // "Anna" and "anna" differ in case alone, and the accented first letters sort differently
        // by bytes than by language rules, which is where two engines would most easily disagree.
        const QStringList first = {"Anna", "Zoë", "Jürgen", "Émile", "Olga", "anna",
                                   "Ravi", "Ōta", "Łukasz", "Chloé", "Ines", "Ångström"};
        const QStringList last = {"Berg", "Adams", "Müller", "Kovač", "Sharma", "Dubois", "Ng"};
        // A fixed seed gives the same book on every run, so a difference found once can be found
        // again.
        QRandomGenerator random(7);
        QList<BookEntry> entries;
        for (int i = 0; i < 400; ++i) {
            // Drawing 400 times from 300 numbers repeats some of them, which gives clients with
            // several amulets. The second generator is seeded with the number, so the same number
            // always yields the same name, partner and date, and the book sees the same client.
            const int client = int(random.bounded(300));
            QRandomGenerator person{quint32(client)};
            // Every client whose number divides by 3 gets a partner, the others an empty text, so
            // the partner column has many ties.
            BookEntry entry =
                sampleEntry(first[person.bounded(int(first.size()))] + QLatin1Char(' ') +
                                last[person.bounded(int(last.size()))],
                            client % 3 ? QString() : first[person.bounded(int(first.size()))]);
            // Days stop at 28, so each one exists in every month. Years are two digits from 40 to
            // 99 or four digits from 1940 to 2009, mixing both ways of writing in one sort.
            entry.day = QString::number(1 + person.bounded(28));
            entry.month = QString::number(1 + person.bounded(12));
            entry.year = QString::number(person.bounded(2) ? 40 + person.bounded(60)
                                                           : 1940 + person.bounded(70));
            // Some amulets at the same moment, so that ties go by id.
            entry.madeAt = entry.madeAt.addSecs(i / 3);
            entries << entry;
        }
        ClientBook file(newBook(false));
        file.addAll(entries);
        const BookLocation location = newBook(true);
        ClientBook server(location, passwordFor(location));
        server.addAll(entries);
        // Both searches are kept for all the texts below, so the loop also puts many searches one
        // after another through the same two worker threads.
        ClientSearch fileSearch(file.fileName());
        ClientSearch serverSearch(location, passwordFor(location));

        // Covers the empty text, short texts matched at the beginning, longer ones, accents, dates
        // with and without a year, one that should find nobody, and blanks around a word.
        const QStringList typed = {"",       "a",    "an",   "ann",       "anna ber",
                                   "ü",      "müll", "12/5", "3/11/1980", "1/1",
                                   "yantra", "zz",   "ō",    "łuk",       "  berg "};
        for (const QString &text : typed) {
            // Count stands after the last real column, so a column added before it is compared
            // here without any change.
            for (int column = 0; column < int(ClientColumn::Count); ++column) {
                for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
                    const QStringList fromFile = namesOf(
                        file, runSearch(fileSearch, text, ClientColumn(column), order).ids());
                    const QStringList fromServer = namesOf(
                        server, runSearch(serverSearch, text, ClientColumn(column), order).ids());
                    // The message names the text, column and order, since a failure inside three
                    // loops says nothing by itself. Both lists go into one arg() call, which fills
                    // the places together and so never reads a name already inserted as a
                    // placeholder.
                    QVERIFY2(fromFile == fromServer,
                             qPrintable(QStringLiteral("\"%1\", column %2, order %3:\n  file:   "
                                                       "%4\n  server: %5")
                                            .arg(text)
                                            .arg(column)
                                            .arg(int(order))
                                            .arg(fromFile.join(QLatin1String(", ")),
                                                 fromServer.join(QLatin1String(", ")))));
                    // Two empty lists are equal as well; this makes sure that at least one text
                    // really compares clients.
                    if (text == QLatin1String("ann"))
                        QVERIFY(!fromFile.isEmpty());
                }
            }
        }
    }

    // A server that stops answering in the middle of the day: the search
    // fails within the bounded wait, never hangs, and the next one after the
    // server came back finds again on a new connection.
    void serverThatStopsAnsweringFails()
    {
        const BookLocation location = newBook(true);
        ClientBook book(location, passwordFor(location));
        book.add(sampleEntry(QStringLiteral("Zoë Adams")));
        ClientSearch search(location, passwordFor(location));
        // Opens the connection while the server still answers, so that the suspension hits a
        // search thread already connected, not one still connecting.
        QCOMPARE(runSearch(search, QStringLiteral("zoe")).ids().size(), 1);

        m_server.suspend();
        // A failing check returns from the test at once; without this guard the shared server
        // would stay suspended for the tests after it. The guard is dismissed before the normal
        // resume so that it is not done twice.
        auto resume = qScopeGuard([this] { m_server.resume(); });
        QSignalSpy failed(&search, &ClientSearch::failed);
        QSignalSpy found(&search, &ClientSearch::found);
        QElapsedTimer waited;
        waited.start();
        search.search(QStringLiteral("adams"), ClientColumn::Name, Qt::AscendingOrder);
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, (ServerWaitSeconds + 3) * 1000);
        resume.dismiss();
        m_server.resume();
        // The lower bound, with 100 ms allowed for timer inaccuracy. An early failure would mean
        // the search never waited for the server at all, and the check above on its own would
        // accept that.
        QVERIFY2(waited.elapsed() >= ServerWaitSeconds * 1000 - 100,
                 "failed before the wait was up: the server was not asked");
        QVERIFY(!failed.first().at(1).toString().isEmpty());
        QCOMPARE(found.size(), 0);
        QCOMPARE(runSearch(search, QStringLiteral("adams")).ids().size(), 1);
    }

    // Closing the window while the server does not answer: the search's
    // statement is cut at once, well before the wait's own bound would.
    void goesAtOnceWhileTheServerHangs()
    {
        const BookLocation location = newBook(true);
        ClientBook book(location, passwordFor(location));
        book.add(sampleEntry(QStringLiteral("Zoë Adams")));
        // Held by pointer so that reset() can destroy it at a chosen moment and the time its
        // destructor takes can be measured.
        auto search = std::make_unique<ClientSearch>(location, passwordFor(location));
        QCOMPARE(runSearch(*search, QStringLiteral("zoe")).ids().size(), 1);

        m_server.suspend();
        // Declared after the book, so it runs before the book is destroyed, and the server answers
        // again when the book closes its connection.
        auto resume = qScopeGuard([this] { m_server.resume(); });
        search->search(QStringLiteral("adams"), ClientColumn::Name, Qt::AscendingOrder);
        // Gives the worker time to send its statement and block on the answer; destroyed sooner,
        // it might not be waiting yet and the test would prove nothing.
        QTest::qWait(500);
        QElapsedTimer going;
        going.start();
        search.reset();
        // Half the wait separates the two outcomes: a destructor that merely sat out the
        // statement's time limit would take about the whole of it.
        QVERIFY2(going.elapsed() < ServerWaitSeconds * 1000 / 2,
                 qPrintable(QString::number(going.elapsed())));
    }

    // Cancelled, a search on the server stops there too, not only in this
    // program: a search waiting for a lock ends at once.
    void cancelStopsTheStatementOnTheServer()
    {
        const BookLocation location = newBook(true);
        ClientBook book(location, passwordFor(location));
        book.add(sampleEntry(QStringLiteral("Zoë Adams")));
        const QString database = location.serverInfo().database;
        // Asks the server itself how many of the program's connections are waiting for a lock. The
        // search going quiet on this side would not show whether its statement had ended there.
        const QString waiting = QStringLiteral(
            "SELECT count(*) FROM pg_stat_activity WHERE application_name = 'Amuletta' AND "
            "wait_event_type = 'Lock'");
        {
            QSqlDatabase locker =
                openBookConnection(m_server.location(database), QStringLiteral("locker"));
            QVERIFY2(locker.isOpen(), qPrintable(locker.lastError().text()));
            QSqlQuery lock(locker);
            // LOCK TABLE works only inside a transaction and holds until that ends. Access
            // exclusive is the mode that keeps out even a plain SELECT, so the search must wait.
            QVERIFY(lock.exec(QStringLiteral("BEGIN")));
            QVERIFY(lock.exec(QStringLiteral("LOCK TABLE client IN ACCESS EXCLUSIVE MODE")));

            ClientSearch search(location, passwordFor(location));
            QSignalSpy failed(&search, &ClientSearch::failed);
            QSignalSpy found(&search, &ClientSearch::found);
            search.search(QStringLiteral("zoe"), ClientColumn::Name, Qt::AscendingOrder);
            // Cancelling makes sense only once the statement is really waiting, so the test goes
            // on when the server reports exactly one waiter.
            QTRY_COMPARE(m_server.value(waiting, database), QStringLiteral("1"));
            search.cancel();
            // Well before the search thread's own bound cuts the wait.
            QTRY_COMPARE_WITH_TIMEOUT(m_server.value(waiting, database), QStringLiteral("0"),
                                      ServerWaitSeconds * 1000 / 2);
            // Frees the table first; the next search would otherwise wait for the same lock.
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
            QCOMPARE(runSearch(search, QStringLiteral("zoe")).ids().size(), 1);
            // A cancel is wanted by the caller and so must not be reported as a failure, neither
            // at once nor during the search that follows.
            QCOMPARE(failed.size(), 0);
        }
        // Only after the block, where the connection handle and its query have been destroyed.
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
    }

    // A statement cancelled on the server after some of its rows came (a
    // cancel meant for the search before arrives late) is run again, and
    // the rows already handed on are not handed on twice.
    void statementCancelledMidwayIsRunAgainWithoutRepeats()
    {
        const BookLocation location = newBook(true);
        // A temporary book, which makes the tables the INSERT below relies on, adds one client and
        // closes again at the end of the line.
        ClientBook(location, passwordFor(location)).add(sampleEntry(QStringLiteral("Zoë Adams")));
        const QString database = location.serverInfo().database;
        constexpr int Clients = 300000;
        // Written straight into the table by one statement, since adding this many through the
        // book would take too long. The columns a search sorts and matches by are filled by hand.
        // The number in latest is padded to 7 digits so that text order is number order: "0000009"
        // comes before "0000010", while "9" would come after "10".
        QVERIFY2(m_server.psql(
                     QStringLiteral("INSERT INTO client (name, day, month, year, composite, "
                                    "partner, partner_day, partner_month, partner_year, name_key, "
                                    "partner_key, birth_sort, partner_birth_sort, latest) SELECT "
                                    "'Client ' || n, '1', '1', '1980', 0, '', '', '', '', "
                                    "'client ' || n, '', 19800101, 0, lpad(n::text, 7, '0') "
                                    "FROM generate_series(1, %1) AS n")
                         .arg(Clients),
                     database),
                 qPrintable(m_server.error()));
        // The reference is the same list read in one go without interruption: the inserted clients
        // and Zoë.
        const QList<qint64> expected =
            idsOf(location, clientQuery({}, ClientColumn::Latest, Qt::DescendingOrder,
                                        BookLocation::Engine::Server));
        QCOMPARE(expected.size(), Clients + 1);

        QSqlDatabase admin =
            openBookConnection(m_server.location(database), QStringLiteral("admin"));
        // The handle is emptied before the connection is removed, because removeDatabase() wants
        // no handle left in use. As a guard this happens on an early return too.
        auto closeAdmin = qScopeGuard([&admin] {
            admin = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("admin"));
        });
        QVERIFY2(admin.isOpen(), qPrintable(admin.lastError().text()));
        // The search's backend while it is sending the list's rows.
        const auto searching = [&admin] {
            // Gives 0 when no such statement is active. The pattern follows the beginning of the
            // statement clientQuery() builds for an empty text, so a change there must be repeated
            // here. This query itself begins with "SELECT pid" and cannot match.
            QSqlQuery query(admin);
            query.exec(QStringLiteral(
                "SELECT pid FROM pg_stat_activity WHERE datname = current_database() AND "
                "application_name = 'Amuletta' AND state = 'active' AND query LIKE "
                "'SELECT id FROM client ORDER BY%'"));
            return query.next() ? pid_t(query.value(0).toInt()) : pid_t(0);
        };

        ClientSearch search(location, passwordFor(location));
        QList<qint64> ids;
        bool last = false;
        bool cancelled = false;
        // Says why the interruption could not be set up. A QVERIFY inside the lambda would leave
        // just the lambda, so the reason is kept and checked after the search has ended.
        QString premise;
        const int serial = search.search(QString(), ClientColumn::Latest, Qt::DescendingOrder);
        // Passing this object as the context makes the lambda run in the test's thread, which it
        // needs because the admin connection may be used only in the thread that opened it.
        connect(&search, &ClientSearch::found, this,
                [&](int from, const QList<qint64> &chunk, bool isLast) {
                    if (from != serial)
                        return;
                    ids += chunk;
                    last = last || isLast;
                    // The interruption is made once, on the first chunk. If that chunk is also the
                    // last, there is no statement left to cancel, and the check of cancelled below
                    // fails.
                    if (cancelled || isLast)
                        return;
                    cancelled = true;
                    // Held still while it is asked, so that the cancel finds
                    // the statement running.
                    const pid_t backend = searching();
                    // Stopping the process by signal needs the server on the same machine. The
                    // return is harmless here, since no process has been stopped yet.
                    if (backend == 0 || ::kill(backend, SIGSTOP) != 0) {
                        premise = QStringLiteral("no statement running after the first rows");
                        return;
                    }
                    // The statement could have ended between the first question and the stop, so
                    // it is asked again now that the process stands still. From here on there must
                    // be no return before SIGCONT, or the backend would stay frozen.
                    if (searching() != backend)
                        premise = QStringLiteral("the statement ended before it was cancelled");
                    // The server cancels by sending the backend a signal, which stays pending
                    // while the process is stopped. It takes effect on waking, before the
                    // remaining rows are sent.
                    QSqlQuery cancel(admin);
                    if (!cancel.exec(QStringLiteral("SELECT pg_cancel_backend(%1)").arg(backend)))
                        premise = cancel.lastError().text();
                    ::kill(backend, SIGCONT);
                });
        QSignalSpy failed(&search, &ClientSearch::failed);
        QTRY_VERIFY_WITH_TIMEOUT(last || !failed.isEmpty(), 60000);
        QVERIFY2(premise.isEmpty(), qPrintable(premise));
        QVERIFY(cancelled);
        QCOMPARE(failed.size(), 0);
        // Sizes first, because the numbers tell at once whether rows were repeated or lost; the
        // full comparison then covers the order as well.
        QCOMPARE(ids.size(), expected.size());
        QVERIFY(ids == expected);
    }

    // The list shows the clients found with their texts, says when the first
    // rows are in and when the search ended, and keeps text and order when
    // searching again after a change.
    void modelShowsWhatWasFound_data()
    {
        addEngineColumn();
        row(false, "file");
        row(true, "server");
    }
    void modelShowsWhatWasFound()
    {
        QFETCH(bool, server);
        const BookLocation location = newBook(server);
        auto book = std::make_shared<ClientBook>(location, passwordFor(location));
        // entryOf() sets just the client's own date, so the partner's is filled in below.
        BookEntry couple = entryOf({"Zoë Adams", "12", "5", "75", "Jürgen"}, 0);
        couple.partnerDay = QStringLiteral("3");
        couple.partnerMonth = QStringLiteral("11");
        couple.partnerYear = QStringLiteral("1980");
        // A second amulet for the same couple, 2 seconds after the first, with Anna's at second 1
        // in between. Zoë leads the list because her newest amulet counts; by her first one Anna
        // would come before her.
        BookEntry again = couple;
        again.madeAt = couple.madeAt.addSecs(2);
        book->addAll({couple, entryOf({"Anna", "1", "2", "1990"}, 1), again});
        Client zoe = *book->client(book->clientsLike(couple).constFirst().id);
        zoe.followUp = QDate(2027, 1, 5);
        book->saveDetails(zoe);

        ClientListModel model(book, passwordFor(location));
        // The model begins to search when it is made, yet spies created now miss nothing, since
        // its signals need the event loop, which first runs in QTRY_COMPARE.
        QSignalSpy firstRows(&model, &ClientListModel::firstRowsShown);
        QSignalSpy finished(&model, &ClientListModel::searchFinished);
        QVERIFY(model.isSearching());
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(firstRows.size(), 1);
        QVERIFY(!model.isSearching());
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.clientId(0), zoe.id);
        QCOMPARE(model.rowOf(zoe.id), 0);
        const auto shown = [&](int row, int column) {
            return model.data(model.index(row, column)).toString();
        };
        // A server book's rows arrive after they were asked for.
        QTRY_COMPARE(shown(0, ClientListModel::Name), QStringLiteral("Zoë Adams"));
        // Each date appears as it was typed, "75" not turned into "1975", with the partner's after
        // a plus. Anna, who has no partner, shows her date alone.
        QCOMPARE(shown(0, ClientListModel::BirthDate), QStringLiteral("12/5/75 + 3/11/1980"));
        QCOMPARE(shown(0, ClientListModel::Partner), QStringLiteral("Jürgen"));
        QCOMPARE(shown(0, ClientListModel::Amulets), QStringLiteral("2"));
        QCOMPARE(shown(0, ClientListModel::Latest),
                 QLocale().toString(again.madeAt.toLocalTime(), QLocale::ShortFormat));
        QCOMPARE(shown(0, ClientListModel::FollowUp),
                 QLocale().toString(QDate(2027, 1, 5), QLocale::ShortFormat));
        QCOMPARE(shown(1, ClientListModel::BirthDate), QStringLiteral("1/2/1990"));
        QCOMPARE(shown(1, ClientListModel::Partner), QString());
        QCOMPARE(shown(1, ClientListModel::FollowUp), QString());
        QCOMPARE(model.headerData(ClientListModel::FollowUp, Qt::Horizontal).toString(),
                 QStringLiteral("Follow-up"));

        model.setSearch(QStringLiteral("nobody"));
        QTRY_COMPARE(finished.size(), 2);
        // The first rows are announced even when there are none, so someone waiting for that
        // signal is not left hanging by a search without matches.
        QCOMPARE(firstRows.size(), 2);
        // The signal carries the text searched for and the number of clients found.
        QCOMPARE(finished.last(), (QList<QVariant>{QStringLiteral("nobody"), 0}));
        QCOMPARE(model.rowCount(), 0);

        // The search for "an" is overtaken by the same one sorted: only the
        // second ends. After a new client and a new amulet the same search
        // and order find them, and the rows read again show the change.
        model.setSearch(QStringLiteral("an"));
        model.sort(ClientListModel::Name, Qt::AscendingOrder);
        QTRY_COMPARE(finished.size(), 3);
        // Time for a late end of the overtaken search to show up, if it were still going to be
        // sent.
        QTest::qWait(100);
        QCOMPARE(finished.size(), 3);
        QCOMPARE(model.rowCount(), 1);
        QTRY_COMPARE(shown(0, ClientListModel::Amulets), QStringLiteral("1"));
        // Andrea is a new client, while the second entry repeats Anna's name and date and so
        // raises her amulets from 1 to 2. Sorted by name, Andrea comes first.
        book->add(entryOf({"Andrea", "1", "2", "1990"}, 5));
        book->add(entryOf({"Anna", "1", "2", "1990"}, 6));
        model.refresh();
        QTRY_COMPARE(finished.size(), 4);
        QCOMPARE(model.search(), QStringLiteral("an"));
        QCOMPARE(model.rowCount(), 2);
        QTRY_COMPARE(shown(0, ClientListModel::Name), QStringLiteral("Andrea"));
        QTRY_COMPARE(shown(1, ClientListModel::Amulets), QStringLiteral("2"));
    }

    // A server book's row the view asks for shows empty, and arrives with
    // the rows around it in one answer; none is read on the caller's thread.
    void serverRowsArriveTogetherWithTheRowsAround()
    {
        const BookLocation location = newBook(true);
        auto book = std::make_shared<ClientBook>(location, passwordFor(location));
        QList<BookEntry> entries;
        // Person holds plain character pointers, so the numbered names are set afterwards on the
        // entries. They are padded to three digits, 7 becoming "007".
        for (int i = 0; i < 100; ++i)
            entries << entryOf({"Client", "1", "2", "1990"}, i);
        for (int i = 0; i < 100; ++i)
            entries[i].name = QStringLiteral("Client %1").arg(i, 3, 10, QLatin1Char('0'));
        book->addAll(entries);
        ClientListModel model(book, passwordFor(location));
        QSignalSpy finished(&model, &ClientListModel::searchFinished);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(model.rowCount(), 100);
        // Created after the search has finished, so it counts just the changes caused by rows that
        // arrive later.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        const auto shown = [&](int row) {
            return model.data(model.index(row, ClientListModel::Name)).toString();
        };
        // Newest first.
        QCOMPARE(shown(50), QString());
        QTRY_COMPARE(changed.size(), 1);
        const QModelIndex from = changed.first().at(0).toModelIndex();
        const QModelIndex to = changed.first().at(1).toModelIndex();
        // Row 50 is in the middle of 100, so the block read around it is not cut short at either
        // end of the list.
        QCOMPARE(from.row(), 50 - ClientListModel::RowsAround / 2);
        QCOMPARE(to.row(), 50 + ClientListModel::RowsAround / 2);
        QCOMPARE(to.column(), ClientListModel::ColumnCount - 1);
        // With the newest first, row 0 is client 99 and row 50 is "Client 049". Reading both ends
        // of the block shows that it was filled throughout the reported range.
        for (const int row : {from.row(), 50, to.row()})
            QCOMPARE(shown(row),
                     QStringLiteral("Client %1").arg(99 - row, 3, 10, QLatin1Char('0')));
        // Rows already read must be answered from memory; if the reads above had sent for them
        // again, a second change would arrive in this time.
        QTest::qWait(100);
        QCOMPARE(changed.size(), 1);
    }
};

// Runs the tests with an event loop but no graphical platform, so no display is needed. The moc
// file must be included after the class, since it is compiled here and needs the full definition.
QTEST_GUILESS_MAIN(ClientSearchTest)
#include "ClientSearchTest.moc"
