// Print with the client book on a PostgreSQL server that does not answer:
// the page goes to the printer of the private CUPS server test_print_cups.sh
// starts (its default queue writes PDF files), the window says once that the
// amulet waits on this computer, and the entry reaches the server once it
// answers. The server is a real one the test starts and suspends.

#include <QDir>
#include <QProcess>
#include <QTest>

#include "BookOutbox.h"
#include "BookPassword.h"
#include "BoxWatchedTest.h"
#include "PostgresServer.h"
#include "PreferencesDialog.h"
#include "ProgramSettings.h"
#include "ProgramWindows.h"

namespace {

// Long enough for the bounded waits on a busy machine, far below "for ever".
constexpr int Patience = 30000;

QStringList pdfFiles()
{
    return QDir(qEnvironmentVariable("AMULETTA_CUPS_PDF_DIR"))
        .entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

} // namespace

class PrintWhileServerAwayTest : public BoxWatchedTest {
    Q_OBJECT

    // The main window's book is `book`, with this session's password.
    void chooseBook(const BookLocation &book, const QString &password)
    {
        ProgramSettings().setBookLocation(book);
        BookPassword::remember(book, password);
        createWindows();
        Form1->show();
        typePerson({QStringLiteral("Anna"), QStringLiteral("12"), QStringLiteral("5"),
                    QStringLiteral("75")});
        Form1->Button1Click();
    }

    // Presses Print: it returns with the page handed to CUPS, without
    // waiting for the book's server; the page comes out of the queue.
    void printAndSeeThePage()
    {
        const QStringList before = pdfFiles();
        Form1->Button3->click();
        QTRY_VERIFY_WITH_TIMEOUT(pdfFiles().size() > before.size(), Patience);
    }

    int entriesOnServer(const QString &database)
    {
        return m_server.value(QStringLiteral("SELECT count(*) FROM entry"), database).toInt();
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("AMULETTA_CUPS_PDF_DIR"))
            QFAIL("run through test_print_cups.sh, which starts the CUPS server");
        QVERIFY2(m_server.start(), qPrintable(m_server.error()));
    }

    void init() { armBoxWatcher(); }

    void cleanup()
    {
        m_server.resume();
        destroyWindows();
        checkNoUnexpectedBox();
    }

    void printsWhileTheServerHangsAndSendsTheEntryLater()
    {
        QVERIFY(m_server.createDatabase(QStringLiteral("hangs")));
        const BookLocation book = m_server.location(QStringLiteral("hangs"));
        chooseBook(book, {});

        m_server.suspend();
        Form1->Button3->click();
        // Print handed the entry over and returned: a keep on this thread
        // would have waited for the stopped server (ServerWaitSeconds) and
        // put the entry in the outbox before returning.
        QCOMPARE(BookOutbox(book).count(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!pdfFiles().isEmpty(), Patience);
        QTRY_VERIFY_WITH_TIMEOUT(!boxes().seen().isEmpty(), Patience);
        QCOMPARE(
            boxes().take(),
            QStringList{QStringLiteral(
                "MessageBox: The amulet was kept on this computer until the server answers.")});

        // Said once per run: a second page waits without a box.
        printAndSeeThePage();
        QTRY_COMPARE_WITH_TIMEOUT(BookOutbox(book).count(), 2, Patience);
        QCOMPARE(boxes().take(), QStringList());

        m_server.resume();
        QTRY_COMPARE_WITH_TIMEOUT(BookOutbox(book).count(), 0, Patience);
        QCOMPARE(entriesOnServer(QStringLiteral("hangs")), 2);
        QCOMPARE(m_server.value(QStringLiteral("SELECT count(DISTINCT made_at) FROM entry"),
                                QStringLiteral("hangs")),
                 QStringLiteral("2"));
        QCOMPARE(boxes().take(), QStringList());
    }

    void aRefusedLoginIsOneBoxAndTheRightPasswordSends()
    {
        QVERIFY(m_server.createDatabase(QStringLiteral("refuses")));
        const BookLocation book =
            m_server.location(QStringLiteral("refuses"), QStringLiteral("desk"));
        const QString wrong = QStringLiteral("not the desk's password");
        chooseBook(book, wrong);

        printAndSeeThePage();
        QTRY_VERIFY_WITH_TIMEOUT(!boxes().seen().isEmpty(), Patience);
        QTest::qWait(500);
        const QStringList said = boxes().take();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.front().startsWith(QStringLiteral("ErrorBox: ")), qPrintable(said.front()));
        QVERIFY2(said.front().contains(book.displayName()), qPrintable(said.front()));
        QVERIFY2(said.front().contains(QStringLiteral("refused the login")),
                 qPrintable(said.front()));
        QVERIFY(!said.front().contains(wrong));
        QCOMPARE(namesOf(BookOutbox(book).waiting()), QStringList{QStringLiteral("Anna")});

        printAndSeeThePage();
        QTRY_COMPARE_WITH_TIMEOUT(BookOutbox(book).count(), 2, Patience);
        QCOMPARE(boxes().take(), QStringList());
        // Nothing reached the server: its book was never even made.
        QCOMPARE(m_server.value(QStringLiteral("SELECT count(*) FROM pg_tables WHERE tablename = "
                                               "'entry'"),
                                QStringLiteral("refuses")),
                 QStringLiteral("0"));

        // The right password, given in Preferences, sends both without a
        // further page.
        BookPassword::remember(book, PostgresServer::deskPassword());
        Form1->Preferences1Click();
        emit Form1->preferencesDialog()->bookChanged();
        Form1->preferencesDialog()->close();
        QTRY_COMPARE_WITH_TIMEOUT(BookOutbox(book).count(), 0, Patience);
        QCOMPARE(m_server.value(QStringLiteral("SELECT string_agg(name, ',') FROM entry"),
                                QStringLiteral("refuses")),
                 QStringLiteral("Anna,Anna"));
        QCOMPARE(boxes().take(), QStringList());
    }

private:
    static QStringList namesOf(const QList<BookEntry> &entries)
    {
        QStringList names;
        for (const BookEntry &entry : entries)
            names << entry.name;
        return names;
    }

    PostgresServer m_server;
};

QTEST_MAIN(PrintWhileServerAwayTest)
#include "PrintWhileServerAwayTest.moc"
