/*
 * Checks how book addresses are parsed, shown and classed as local, then opens connections with
 * the locations a test server hands out. The address table needs no connection; the socket and
 * password tests share the server started in initTestCase(), while the test that takes a server
 * down starts its own. Connections are registered under a name, so each test lets go of its
 * handles before it removes that name.
 */
#include <QSqlQuery>
#include <QTest>

#include "BookLocation.h"
#include "PostgresServer.h"

// Where a book is: addresses read and written back, which hosts need TLS,
// and real connections to a PostgreSQL server of the test's own.
class BookLocationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(m_server.start(), qPrintable(m_server.error())); }

    void readsAddressesAndFiles_data()
    {
        // The values streamed into each row follow this column order, and QFETCH below asks for
        // them by the same names and types.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("server");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("local");
        // No port is given, so the shown text has to carry the default 5432.
        QTest::newRow("server") << "postgresql://desk@books.example.org/practice" << true << true
                                << "desk@books.example.org:5432/practice" << false;
        QTest::newRow("short scheme, port") << "postgres://desk@10.0.0.7:6543/practice" << true
                                            << true << "desk@10.0.0.7:6543/practice" << false;
        QTest::newRow("loopback") << "postgresql://desk@127.0.0.1/b" << true << true
                                  << "desk@127.0.0.1:5432/b" << true;
        QTest::newRow("localhost")
            << "postgresql://desk@localhost/b" << true << true << "desk@localhost:5432/b" << true;
        // The brackets only set the address apart from a port in the URL; the shown text drops
        // them.
        QTest::newRow("v6 loopback")
            << "postgresql://desk@[::1]/b" << true << true << "desk@::1:5432/b" << true;
        // A check for the prefix "127." would take this remote host for loopback.
        QTest::newRow("127 inside a name") << "postgresql://desk@127.0.0.1.example.org/b" << true
                                           << true << "desk@127.0.0.1.example.org:5432/b" << false;
        // The host part is empty and the socket folder comes from the query; a host that is a path
        // counts as local.
        QTest::newRow("socket as libpq writes it")
            << "postgresql://desk@/b?host=/run/pg" << true << true << "desk@/run/pg:5432/b" << true;
        QTest::newRow("file") << "/home/a/book.sqlite" << true << false << "/home/a/book.sqlite"
                              << true;
        // An address that carries a password is refused as a whole, not read with the password
        // dropped.
        QTest::newRow("password in the address")
            << "postgresql://desk:secret@h/b" << false << false << "" << false;
        QTest::newRow("no database") << "postgresql://desk@h/" << false << false << "" << false;
        QTest::newRow("no user") << "postgresql://h/b" << false << false << "" << false;
        QTest::newRow("other scheme") << "mysql://desk@h/b" << false << false << "" << false;
        QTest::newRow("nothing") << "  " << false << false << "" << false;
    }
    void readsAddressesAndFiles()
    {
        QFETCH(QString, text);
        QFETCH(bool, read);
        QFETCH(bool, server);
        QFETCH(QString, shown);
        QFETCH(bool, local);
        QString error;
        const std::optional<BookLocation> location = BookLocation::parse(text, &error);
        QCOMPARE(location.has_value(), read);
        // A refused address has no location to look into, so only its message is checked and the
        // other columns go unused.
        if (!read) {
            QVERIFY(!error.isEmpty());
            // Only the password row contains this word: the message must not repeat what was typed
            // there.
            QVERIFY2(!error.contains(QLatin1String("secret")), qPrintable(error));
            return;
        }
        QCOMPARE(location->isServer(), server);
        QCOMPARE(location->displayName(), shown);
        QCOMPARE(location->isLocal(), local);
        // What toString() writes reads back as the same place.
        QCOMPARE(BookLocation::parse(location->toString()), location);
    }

    void connectsThroughTheSocket()
    {
        QSqlDatabase db = openBookConnection(m_server.location(), QStringLiteral("socket"));
        QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("SELECT current_user")) && query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("amuletta"));
        query.finish();
        db.close();
        // Qt warns that a connection is still in use if its name is removed while a handle to it
        // exists, so the handle is emptied first.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("socket"));
    }

    void aWrongPasswordIsUnreachable()
    {
        const BookLocation desk = m_server.location(QStringLiteral("book"), QStringLiteral("desk"));
        // Both rounds reuse the connection name "desk", so the first must be removed before the
        // second opens it.
        for (const QString &password : {QStringLiteral("wrong"), PostgresServer::deskPassword()}) {
            {
                QSqlDatabase db = openBookConnection(desk, QStringLiteral("desk"), password);
                const bool right = password == PostgresServer::deskPassword();
                QCOMPARE(db.isOpen(), right);
                if (!right) {
                    // A refused login counts as unreachable too, although the server did answer.
                    QVERIFY(isUnreachable(db.lastError()));
                    QVERIFY(!db.lastError().text().contains(password));
                }
            }
            QSqlDatabase::removeDatabase(QStringLiteral("desk"));
        }
    }

    // A server shut down, or killed as a machine losing power: unreachable,
    // and reached again once it is started on the same folder.
    void aServerThatIsGoneIsUnreachable_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("stopped") << false;
        QTest::newRow("killed") << true;
    }
    void aServerThatIsGoneIsUnreachable()
    {
        QFETCH(bool, killed);
        // A server of its own, so that the shared one stays up for the other tests.
        PostgresServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        if (killed)
            server.kill();
        else
            server.stop();
        {
            // The inner scope ends the handle before removeDatabase() runs.
            QSqlDatabase db = openBookConnection(server.location(), QStringLiteral("gone"));
            QVERIFY(!db.isOpen());
            QVERIFY(isUnreachable(db.lastError()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("gone"));
        QVERIFY2(server.restart(), qPrintable(server.error() + server.log()));
        {
            QSqlDatabase db = openBookConnection(server.location(), QStringLiteral("back"));
            QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("back"));
    }

private:
    PostgresServer m_server;
};

QTEST_GUILESS_MAIN(BookLocationTest)
#include "BookLocationTest.moc"
