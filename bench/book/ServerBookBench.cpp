// A client book on a PostgreSQL server, searched keystroke by keystroke:
// at 100,000 and 1,000,000 amulets (a quarter as many clients), each prefix
// of a typed name through ClientSearch, to its first chunk (the first 100
// ids, or the first look's rows) and to its last, against psql running the
// same statements with the same values on the same database (`psql -c`, the
// process timed from start to end, so a bare `psql -c "SELECT 1"` is given
// beside it). The server is one of the tests' own (PostgresServer) on a Unix
// socket; the books are filled through COPY with what ClientBook would have
// written, the indexes made after. Medians of 9 runs after one warm run.
// Run: server_book_bench [--small]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "BookDates.h"
#include "ClientBook.h"
#include "ClientSearch.h"
#include "PostgresServer.h"
#include "SampleBook.h"

namespace {

using sample::AmuletsPerClient;
using sample::entryFor;
using sample::median;
using sample::msSince;

constexpr int Runs = 9;

// A field of COPY's text format.
QByteArray field(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r");
    return bytes;
}

QByteArray line(const QStringList &fields)
{
    QByteArray row;
    for (const QString &text : fields) {
        if (!row.isEmpty())
            row += '\t';
        row += field(text);
    }
    return row + '\n';
}

// psql on the server's socket as the superuser, with extra arguments.
QStringList psqlArguments(const PostgresServer &server, const QString &database)
{
    return {QStringLiteral("-X"), QStringLiteral("-q"),
            QStringLiteral("-A"), QStringLiteral("-t"),
            QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
            QStringLiteral("-h"), server.socketFolder(),
            QStringLiteral("-p"), QString::number(server.port()),
            QStringLiteral("-U"), QStringLiteral("amuletta"),
            QStringLiteral("-d"), database};
}

// Rows into a table through COPY, `rows` called for each batch until it
// gives none; foreign keys are not checked row by row (the rows are made
// whole here).
void copyInto(const PostgresServer &server, const QString &database, const QString &table,
              const QStringList &columns, const std::function<QByteArray(int batch)> &rows)
{
    QProcess psql;
    psql.setProcessChannelMode(QProcess::ForwardedChannels);
    psql.start(PostgresServer::binFolder() + QStringLiteral("/psql"),
               psqlArguments(server, database)
                   << QStringLiteral("-c")
                   << QStringLiteral("SET session_replication_role = replica")
                   << QStringLiteral("-c")
                   << QStringLiteral("COPY %1 (%2) FROM STDIN")
                          .arg(table, columns.join(QStringLiteral(", "))));
    psql.waitForStarted();
    for (int batch = 0;; ++batch) {
        const QByteArray data = rows(batch);
        if (data.isEmpty())
            break;
        psql.write(data);
        while (psql.bytesToWrite() > 0)
            psql.waitForBytesWritten(-1);
    }
    psql.closeWriteChannel();
    psql.waitForFinished(-1);
    if (psql.exitCode() != 0)
        qFatal("COPY into %s failed", qPrintable(table));
}

void mustRun(PostgresServer &server, const QString &sql, const QString &database)
{
    if (!server.psql(sql, database))
        qFatal("%s: %s", qPrintable(sql), qPrintable(server.error()));
}

// A server book of `amulets` amulets in a new database: the schema as
// ClientBook makes it, the rows as ClientBook would write them.
BookLocation fill(PostgresServer &server, int amulets)
{
    const QString database = QStringLiteral("book%1").arg(amulets);
    if (!server.createDatabase(database))
        qFatal("%s", qPrintable(server.error()));
    const BookLocation location = server.location(database);
    ClientBook(location).database();

    QElapsedTimer timer;
    timer.start();
    // The indexes are made again after the rows are in: faster than growing
    // them row by row.
    QString indexes;
    server.psql(QStringLiteral("SELECT string_agg(indexdef, ';') FROM pg_indexes WHERE "
                               "schemaname = 'public' AND tablename IN ('client', 'entry', "
                               "'client_search') AND indexname NOT LIKE '%pkey'"),
                database, &indexes);
    QString drops;
    server.psql(QStringLiteral("SELECT string_agg(format('DROP INDEX %I', indexname), ';') FROM "
                               "pg_indexes WHERE schemaname = 'public' AND tablename IN "
                               "('client', 'entry', 'client_search') AND indexname NOT LIKE "
                               "'%pkey'"),
                database, &drops);
    if (!drops.isEmpty())
        mustRun(server, drops, database);

    const int clients = amulets / AmuletsPerClient;
    constexpr int Batch = 20000;
    // A client is as its oldest amulet made it; its newest is amulet `c`.
    copyInto(server, database, QStringLiteral("client"),
             {"id", "name", "day", "month", "year", "composite", "partner", "partner_day",
              "partner_month", "partner_year", "name_key", "partner_key", "birth_sort",
              "partner_birth_sort", "amulets", "latest"},
             [&](int batch) {
                 QByteArray rows;
                 for (int c = batch * Batch; c < std::min(clients, (batch + 1) * Batch); ++c) {
                     const BookEntry e = entryFor(c, clients);
                     rows += line({QString::number(c + 1), e.name, e.day, e.month, e.year,
                                   e.composite ? "1" : "0", e.partnerName, e.partnerDay,
                                   e.partnerMonth, e.partnerYear, ClientBook::searchKey(e.name),
                                   ClientBook::searchKey(e.partnerName),
                                   QString::number(BookDates::sortKey(e.day, e.month, e.year)),
                                   QString::number(BookDates::sortKey(e.partnerDay, e.partnerMonth,
                                                                      e.partnerYear)),
                                   QString::number(AmuletsPerClient),
                                   e.madeAt.toString(Qt::ISODateWithMs)});
                 }
                 return rows;
             });
    copyInto(server, database, QStringLiteral("client_search"), {"id", "doc"}, [&](int batch) {
        QByteArray rows;
        for (int c = batch * Batch; c < std::min(clients, (batch + 1) * Batch); ++c) {
            const BookEntry e = entryFor(c, clients);
            Client client;
            client.name = e.name;
            client.day = e.day;
            client.month = e.month;
            client.year = e.year;
            client.composite = e.composite;
            client.partnerName = e.partnerName;
            client.partnerDay = e.partnerDay;
            client.partnerMonth = e.partnerMonth;
            client.partnerYear = e.partnerYear;
            rows += line({QString::number(c + 1), ClientBook::searchDocument(client, {e.title})});
        }
        return rows;
    });
    copyInto(server, database, QStringLiteral("entry"),
             {"id",          "made_at",       "output",       "destination", "name",
              "day",         "month",         "year",         "composite",   "partner",
              "partner_day", "partner_month", "partner_year", "title",       "box4",
              "boxes",       "added",         "caption1",     "caption2",    "search_key",
              "client_id"},
             [&](int batch) {
                 QByteArray rows;
                 for (int i = batch * Batch; i < std::min(amulets, (batch + 1) * Batch); ++i) {
                     const BookEntry e = entryFor(i, clients);
                     rows += line({QString::number(i + 1),
                                   e.madeAt.toString(Qt::ISODateWithMs),
                                   e.output == BookEntry::Output::Saved ? "saved" : "printed",
                                   e.destination,
                                   e.name,
                                   e.day,
                                   e.month,
                                   e.year,
                                   e.composite ? "1" : "0",
                                   e.partnerName,
                                   e.partnerDay,
                                   e.partnerMonth,
                                   e.partnerYear,
                                   e.title,
                                   e.box4,
                                   e.boxes.join(QLatin1Char(' ')),
                                   e.added,
                                   e.caption1,
                                   e.caption2,
                                   ClientBook::searchKey(e.name) + QLatin1Char('\n') +
                                       ClientBook::searchKey(e.partnerName),
                                   QString::number(i % clients + 1)});
                 }
                 return rows;
             });
    if (!indexes.isEmpty())
        mustRun(server, indexes, database);
    mustRun(server,
            QStringLiteral("SELECT setval(pg_get_serial_sequence('client', 'id'), %1); "
                           "SELECT setval(pg_get_serial_sequence('entry', 'id'), %2)")
                .arg(clients)
                .arg(amulets),
            database);
    mustRun(server, QStringLiteral("VACUUM ANALYZE"), database);
    std::printf("filled a server book of %d amulets (%d clients) in %.1f s\n", amulets, clients,
                msSince(timer) / 1000);
    return location;
}

// The statement with its values written in, as psql is given it.
QString withValues(const ClientQuery &query)
{
    QString sql;
    int next = 0;
    for (const QChar c : query.statement) {
        if (c != QLatin1Char('?')) {
            sql += c;
            continue;
        }
        const QVariant value = query.values.value(next++);
        if (value.typeId() == QMetaType::QString) {
            QString text = value.toString();
            text.replace(QLatin1Char('\''), QLatin1String("''"));
            sql += QLatin1Char('\'') + text + QLatin1Char('\'');
        } else {
            sql += value.toString();
        }
    }
    return sql;
}

struct Keystroke {
    double first = 0, all = 0, psql = 0;
    qsizetype found = 0;
};

// One keystroke through the program's path: the search asked on this
// thread, its first chunk and its last back in this thread's event loop.
Keystroke ours(ClientSearch &search, const QString &typed)
{
    Keystroke figures;
    QElapsedTimer timer;
    timer.start();
    bool last = false;
    int serial = 0;
    const auto found = QObject::connect(&search, &ClientSearch::found,
                                        [&](int from, const QList<qint64> &ids, bool isLast) {
                                            if (from != serial)
                                                return;
                                            if (figures.first == 0)
                                                figures.first = msSince(timer);
                                            figures.found += ids.size();
                                            last = isLast;
                                        });
    const auto failed =
        QObject::connect(&search, &ClientSearch::failed, [&](int, const QString &message) {
            qFatal("search failed: %s", qPrintable(message));
        });
    serial = search.search(typed, ClientColumn::Latest, Qt::DescendingOrder);
    while (!last)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    figures.all = msSince(timer);
    QObject::disconnect(found);
    QObject::disconnect(failed);
    return figures;
}

// psql given the statements the search thread runs for the text: the first
// look, and the whole search. The process timed from start to end, and the
// statements' own times as psql's \timing gives them.
struct PsqlFigures {
    double process = 0, statements = 0;
};
PsqlFigures throughPsql(PostgresServer &server, const QString &database, const QString &typed)
{
    QStringList arguments = psqlArguments(server, database)
                            << QStringLiteral("-c") << QStringLiteral("\\timing on");
    const ClientQuery firstLook = clientFirstLook(typed, ClientColumn::Latest, Qt::DescendingOrder,
                                                  BookLocation::Engine::Server);
    if (!firstLook.statement.isEmpty())
        arguments << QStringLiteral("-c") << withValues(firstLook);
    arguments << QStringLiteral("-c")
              << withValues(clientQuery(typed, ClientColumn::Latest, Qt::DescendingOrder,
                                        BookLocation::Engine::Server));
    QProcess psql;
    QElapsedTimer timer;
    timer.start();
    psql.start(PostgresServer::binFolder() + QStringLiteral("/psql"), arguments);
    psql.waitForFinished(-1);
    PsqlFigures figures;
    figures.process = msSince(timer);
    if (psql.exitCode() != 0)
        qFatal("psql failed: %s", psql.readAllStandardError().constData());
    for (const QByteArray &line : psql.readAllStandardOutput().split('\n')) {
        if (line.startsWith("Time: "))
            figures.statements += line.mid(6).split(' ').value(0).toDouble();
    }
    return figures;
}

double bareSelect(PostgresServer &server, const QString &database)
{
    QProcess psql;
    psql.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    psql.start(PostgresServer::binFolder() + QStringLiteral("/psql"),
               psqlArguments(server, database)
                   << QStringLiteral("-c") << QStringLiteral("SELECT 1"));
    psql.waitForFinished(-1);
    return msSince(timer);
}

} // namespace

int main(int argc, char *argv[])
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QCoreApplication application(argc, argv);
    QList<int> sizes = {100000, 1000000};
    if (QCoreApplication::arguments().contains(QLatin1String("--small")))
        sizes = {10000, 100000};
    PostgresServer server;
    if (!server.start())
        qFatal("%s", qPrintable(server.error()));

    const QStringList typed = {"", "s", "sa", "sar", "sara", "sarah"};
    std::printf(
        "| Amulets (clients) | Typed | Found | Amuletta, first chunk | Amuletta, all ids | "
        "psql \\timing, same statements | psql -c process, same statements | psql -c process, "
        "\"SELECT 1\" |\n|---|---|---|---|---|---|---|---|\n");
    for (const int amulets : sizes) {
        const BookLocation location = fill(server, amulets);
        const QString database = location.serverInfo().database;
        ClientSearch search(location, {});
        ours(search, QStringLiteral("warm"));
        std::vector<double> bare;
        for (int run = 0; run < Runs; ++run)
            bare.push_back(bareSelect(server, database));
        for (const QString &text : typed) {
            std::vector<double> first, all, psql, psqlOwn;
            qsizetype found = 0;
            throughPsql(server, database, text);
            for (int run = 0; run < Runs; ++run) {
                const Keystroke keystroke = ours(search, text);
                first.push_back(keystroke.first);
                all.push_back(keystroke.all);
                found = keystroke.found;
                const PsqlFigures figures = throughPsql(server, database, text);
                psql.push_back(figures.process);
                psqlOwn.push_back(figures.statements);
            }
            std::printf(
                "| %d (%d) | \"%s\" | %lld | %.1f ms | %.1f ms | %.1f ms | %.1f ms | %.1f ms |\n",
                amulets, amulets / AmuletsPerClient, qPrintable(text),
                static_cast<long long>(found), median(first), median(all), median(psqlOwn),
                median(psql), median(bare));
        }
    }
    return 0;
}
