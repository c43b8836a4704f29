#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

#include "BookFixtures.h"
#include "ClientBook.h"
#include "ClientListModel.h"
#include "ClientSearch.h"

namespace {

struct Person {
    const char *name;
    const char *day, *month, *year;
    const char *partner = "";
};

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
    QList<QList<qint64>> chunks;
    QList<qint64> ids() const
    {
        QList<qint64> all;
        for (const QList<qint64> &chunk : chunks)
            all += chunk;
        return all;
    }
};

Delivered runSearch(ClientSearch &search, const QString &typed,
                    ClientColumn column = ClientColumn::Latest,
                    Qt::SortOrder order = Qt::DescendingOrder)
{
    Delivered delivered;
    bool last = false;
    const int serial = search.search(typed, column, order);
    const auto connection = QObject::connect(&search, &ClientSearch::found,
                                             [&](int from, const QList<qint64> &ids, bool isLast) {
                                                 if (from == serial)
                                                     delivered.chunks << ids;
                                                 last = last || (from == serial && isLast);
                                             });
    QSignalSpy failures(&search, &ClientSearch::failed);
    [&] { QTRY_VERIFY_WITH_TIMEOUT(last || !failures.isEmpty(), 20000); }();
    QObject::disconnect(connection);
    if (!failures.isEmpty())
        qWarning() << "search failed:" << failures.first();
    return delivered;
}

} // namespace

// Searching the clients on a thread of its own, and the list that shows them,
// against real books in a temporary folder.
class ClientSearchTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;

    QString bookFile(const char *name = "book.sqlite") const
    {
        return m_folder->filePath(QString::fromLatin1(name));
    }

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
        const QList<Person> people = {
            {"Zoë Adams", "12", "5", "75"},     {"Bert Chandra", "13", "5", "75", "Jürgen"},
            {"Carla Diaz", "12", "05", "1975"}, {"Hari Om", "2", "5", "75"},
            {"Ed 100% Sure", "1", "1", "1990"}, {"Fay_Lin", "1", "1", "1991"},
            {"Kay Lund", "1", "1", "1992"},     {"Ola \"Ox\" Berg", "1", "1", "1993"},
        };
        QList<BookEntry> entries;
        for (int i = 0; i < people.size(); ++i)
            entries << entryOf(people.at(i), i);
        entries[2].title = QStringLiteral("Wealth Yantra");
        book.addAll(entries);
        Client zoe = *book.client(book.entries().constLast().clientId);
        QCOMPARE(zoe.name, QStringLiteral("Zoë Adams"));
        zoe.notes = QStringLiteral("Likes saffron");
        zoe.phone = QStringLiteral("+49 30 1234567");
        zoe.email = QStringLiteral("Zoe@Example.org");
        book.saveDetails(zoe);
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
    }

    void cleanup() { m_folder.reset(); }

    void searchFinds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        const QString zoe = QStringLiteral("Zoë Adams");
        const QString carla = QStringLiteral("Carla Diaz");
        QTest::newRow("part of a name") << "adam" << QStringList{zoe};
        QTest::newRow("partner") << "jurgen" << QStringList{"Bert Chandra"};
        QTest::newRow("title of an amulet") << "wealth" << QStringList{carla};
        QTest::newRow("notes") << "SAFFRON" << QStringList{zoe};
        QTest::newRow("phone") << "1234567" << QStringList{zoe};
        QTest::newRow("e-mail") << "zoe@example" << QStringList{zoe};
        QTest::newRow("date with two-digit year") << "12/5/75" << QStringList{zoe, carla};
        QTest::newRow("date with four-digit year") << "12/5/1975" << QStringList{zoe, carla};
        QTest::newRow("date with dots and zeros") << "12.05.1975" << QStringList{zoe, carla};
        QTest::newRow("day and month") << "12/5" << QStringList{zoe, carla};
        QTest::newRow("day and month not inside another day") << "2/5" << QStringList{"Hari Om"};
        QTest::newRow("blanks around") << "  zoe  " << QStringList{zoe};
        QTest::newRow("plain letters find accented") << "zoe" << QStringList{zoe};
        QTest::newRow("capitals") << "ZOE" << QStringList{zoe};
        QTest::newRow("accent typed") << "ZOË" << QStringList{zoe};
        QTest::newRow("percent is a character") << "0% s" << QStringList{"Ed 100% Sure"};
        QTest::newRow("underscore is a character") << "y_l" << QStringList{"Fay_Lin"};
        QTest::newRow("double quotes") << "\"ox\"" << QStringList{"Ola \"Ox\" Berg"};
        QTest::newRow("short: beginning of a name") << "ca" << QStringList{carla};
        QTest::newRow("short: beginning of a partner") << "jü" << QStringList{"Bert Chandra"};
        QTest::newRow("short: inside a name is not looked for") << "ar" << QStringList{};
        QTest::newRow("short with percent") << "%" << QStringList{};
        QTest::newRow("no match") << "xyz" << QStringList{};
        QTest::newRow("blanks only list everyone")
            << "   " << QStringList{"Ola \"Ox\" Berg", "Kay Lund", "Fay_Lin",      "Ed 100% Sure",
                                    "Hari Om",         carla,      "Bert Chandra", zoe};
    }

    void searchFinds()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        ClientBook book(bookFile());
        makeSearchedBook(book);
        ClientSearch search(bookFile());
        QStringList names = namesOf(book, runSearch(search, typed).ids());
        if (!typed.trimmed().isEmpty()) {
            names.sort();
            found.sort();
        }
        QCOMPARE(names, found);
    }

    void sortsByColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("names");
        // Made in this order, a second apart; Émile has two amulets, the
        // second the newest of all; Dora's follow-up is set.
        QTest::newRow("latest, newest first")
            << int(ClientColumn::Latest) << int(Qt::DescendingOrder)
            << QStringList{"Émile", "Dora", "Cem", "Bea", "Ada"};
        QTest::newRow("name, accents among plain letters")
            << int(ClientColumn::Name) << int(Qt::AscendingOrder)
            << QStringList{"Ada", "Bea", "Cem", "Dora", "Émile"};
        // 12/5/75 and 12/5/1975 are one day (the older client first), then
        // 13/5/75; 1980 and 2001 after 1975 although "75" > "2001" as text.
        QTest::newRow("date of birth, as dates")
            << int(ClientColumn::BirthDate) << int(Qt::AscendingOrder)
            << QStringList{"Ada", "Dora", "Bea", "Cem", "Émile"};
        QTest::newRow("date of birth, latest first")
            << int(ClientColumn::BirthDate) << int(Qt::DescendingOrder)
            << QStringList{"Émile", "Cem", "Bea", "Dora", "Ada"};
        QTest::newRow("partner") << int(ClientColumn::Partner) << int(Qt::DescendingOrder)
                                 << QStringList{"Bea", "Cem", "Émile", "Dora", "Ada"};
        QTest::newRow("amulets, most first")
            << int(ClientColumn::Amulets) << int(Qt::DescendingOrder)
            << QStringList{"Émile", "Dora", "Cem", "Bea", "Ada"};
        QTest::newRow("follow-up") << int(ClientColumn::FollowUp) << int(Qt::DescendingOrder)
                                   << QStringList{"Dora", "Émile", "Cem", "Bea", "Ada"};
    }

    void sortsByColumn()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, names);
        ClientBook book(bookFile());
        const QList<Person> people = {
            {"Ada", "12", "5", "75"},           {"Bea", "13", "5", "75", "Zeno"},
            {"Cem", "3", "11", "1980", "Yuri"}, {"Dora", "12", "5", "1975"},
            {"Émile", "1", "1", "2001"},
        };
        QList<BookEntry> entries;
        for (int i = 0; i < people.size(); ++i)
            entries << entryOf(people.at(i), i);
        entries << entryOf(people.at(4), 10);
        book.addAll(entries);
        Client dora = *book.client(book.clientsLike(entries.at(3)).constFirst().id);
        dora.followUp = QDate(2027, 1, 5);
        book.saveDetails(dora);

        ClientSearch search(bookFile());
        QCOMPARE(
            namesOf(book, runSearch(search, {}, ClientColumn(column), Qt::SortOrder(order)).ids()),
            names);
    }

    // A screenful first, as soon as it is read, then the rest in bigger
    // chunks; a newer search drops an older one, whose ids never arrive.
    void newerSearchCancelsOlder()
    {
        constexpr int Clients = 5000;
        ClientBook book(bookFile());
        QList<BookEntry> entries;
        for (int i = 0; i < Clients; ++i) {
            BookEntry entry = sampleEntry(QStringLiteral("Client %1").arg(i));
            entry.madeAt = entry.madeAt.addSecs(i);
            entries << entry;
        }
        entries[1234].name = QStringLiteral("Zoë");
        book.addAll(entries);

        ClientSearch search(bookFile());
        const Delivered everyone = runSearch(search, {}, ClientColumn::Name, Qt::AscendingOrder);
        QVERIFY(everyone.chunks.size() > 2);
        QCOMPARE(everyone.chunks.first().size(), 100);
        QVERIFY(everyone.chunks.at(1).size() > 100);
        QCOMPARE(everyone.ids().size(), Clients);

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
        for (const QList<QVariant> &arguments : std::as_const(found))
            QCOMPARE(arguments.at(0).toInt(), newer);
        QCOMPARE(namesOf(book, found.last().at(1).value<QList<qint64>>()), QStringList{"Zoë"});

        // Cancelled, a search delivers nothing; the worker takes the next.
        found.clear();
        search.search({}, ClientColumn::Name, Qt::AscendingOrder);
        search.cancel();
        QTest::qWait(200);
        QCOMPARE(found.size(), 0);
        QCOMPARE(runSearch(search, QStringLiteral("client 4999")).ids().size(), 1);

        // Destroyed in the middle of a search, the thread stops.
        search.search({}, ClientColumn::BirthDate, Qt::AscendingOrder);
    }

    void unreadableBookFails()
    {
        ClientSearch search(bookFile("no such folder/book.sqlite"));
        QSignalSpy failed(&search, &ClientSearch::failed);
        QSignalSpy found(&search, &ClientSearch::found);
        const int serial =
            search.search(QStringLiteral("zoe"), ClientColumn::Name, Qt::AscendingOrder);
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toInt(), serial);
        QVERIFY(!failed.first().at(1).toString().isEmpty());
        QCOMPARE(found.size(), 0);
    }

    // The list shows the clients found with their texts, says when the first
    // rows are in and when the search ended, and keeps text and order when
    // searching again after a change.
    void modelShowsWhatWasFound()
    {
        auto book = std::make_shared<ClientBook>(bookFile());
        BookEntry couple = entryOf({"Zoë Adams", "12", "5", "75", "Jürgen"}, 0);
        couple.partnerDay = QStringLiteral("3");
        couple.partnerMonth = QStringLiteral("11");
        couple.partnerYear = QStringLiteral("1980");
        BookEntry again = couple;
        again.madeAt = couple.madeAt.addSecs(2);
        book->addAll({couple, entryOf({"Anna", "1", "2", "1990"}, 1), again});
        Client zoe = *book->client(book->clientsLike(couple).constFirst().id);
        zoe.followUp = QDate(2027, 1, 5);
        book->saveDetails(zoe);

        ClientListModel model(book);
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
        QCOMPARE(shown(0, ClientListModel::Name), QStringLiteral("Zoë Adams"));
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
        QCOMPARE(firstRows.size(), 2);
        QCOMPARE(finished.last(), (QList<QVariant>{QStringLiteral("nobody"), 0}));
        QCOMPARE(model.rowCount(), 0);

        // The search for "an" is overtaken by the same one sorted: only the
        // second ends. After a new client and a new amulet the same search
        // and order find them, and the rows read again show the change.
        model.setSearch(QStringLiteral("an"));
        model.sort(ClientListModel::Name, Qt::AscendingOrder);
        QTRY_COMPARE(finished.size(), 3);
        QTest::qWait(100);
        QCOMPARE(finished.size(), 3);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(shown(0, ClientListModel::Amulets), QStringLiteral("1"));
        book->add(entryOf({"Andrea", "1", "2", "1990"}, 5));
        book->add(entryOf({"Anna", "1", "2", "1990"}, 6));
        model.refresh();
        QTRY_COMPARE(finished.size(), 4);
        QCOMPARE(model.search(), QStringLiteral("an"));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(shown(0, ClientListModel::Name), QStringLiteral("Andrea"));
        QCOMPARE(shown(1, ClientListModel::Amulets), QStringLiteral("2"));
    }
};

QTEST_GUILESS_MAIN(ClientSearchTest)
#include "ClientSearchTest.moc"
