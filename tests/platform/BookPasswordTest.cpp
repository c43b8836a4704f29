// A server book's password: in the desktop's keyring when there is one (a
// real Secret Service, gnome-keyring, on a session bus of the test's own),
// asked of the user once per session when there is none, never waited for
// longer than the server wait.

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <signal.h>

#include "BookPassword.h"
#include "PrivateSessionBus.h"

namespace {

BookLocation serverBook(const QString &database)
{
    return BookLocation::server(
        {QStringLiteral("books.example.org"), 5432, database, QStringLiteral("desk")});
}

} // namespace

class BookPasswordTest : public QObject {
    Q_OBJECT

private:
    // Answers the password dialog while it is up: types `answer` and presses
    // OK, or Cancel for nullopt; counts the dialogs and keeps their texts.
    void answerDialogs(std::optional<QString> answer)
    {
        m_answer = std::move(answer);
        m_asked = 0;
        m_dialogTexts.clear();
    }

    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() ||
            modal->objectName() != QStringLiteral("BookPasswordDialog"))
            return;
        ++m_asked;
        for (const QLabel *label : modal->findChildren<QLabel *>())
            m_dialogTexts << label->text();
        auto *field = modal->findChild<QLineEdit *>();
        auto *buttons = modal->findChild<QDialogButtonBox *>();
        if (!field || !buttons)
            return;
        m_passwordHidden = field->echoMode() == QLineEdit::Password;
        if (m_answer) {
            field->insert(*m_answer);
            buttons->button(QDialogButtonBox::Ok)->click();
        } else {
            buttons->button(QDialogButtonBox::Cancel)->click();
        }
    }

    QTemporaryDir m_folder;
    PrivateSessionBus m_bus;
    QProcess m_keyring;
    QTimer m_answerer;
    std::optional<QString> m_answer;
    int m_asked = 0;
    QStringList m_dialogTexts;
    bool m_passwordHidden = false;

private slots:
    // A session bus of the test's own with nothing on it that starts on
    // demand: QtKeychain finds no Secret Service there until the test
    // starts one.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString busProblem = m_bus.start(m_folder.path());
        QVERIFY2(busProblem.isEmpty(), qPrintable(busProblem));
        // The keyring's files, and no desktop that would pick another backend.
        qputenv("HOME", m_folder.filePath(QStringLiteral("home")).toUtf8());
        qputenv("XDG_DATA_HOME", m_folder.filePath(QStringLiteral("home/data")).toUtf8());
        qunsetenv("XDG_CURRENT_DESKTOP");
        qunsetenv("DESKTOP_SESSION");
        qunsetenv("KDE_FULL_SESSION");

        m_answerer.setInterval(5);
        connect(&m_answerer, &QTimer::timeout, this, &BookPasswordTest::answer);
        m_answerer.start();
    }

    void cleanupTestCase()
    {
        if (m_keyring.state() != QProcess::NotRunning) {
            m_keyring.terminate();
            m_keyring.waitForFinished(5000);
        }
        m_bus.stop();
    }

    // Without a keyring the user is asked once per book and session, in a
    // dialog naming the server with the password hidden; a second use does
    // not ask again, and a cancelled dialog is not shown again either.
    void withoutAKeyringAsksOncePerSession()
    {
        const BookLocation book = serverBook(QStringLiteral("clients"));
        QString found;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(BookPassword::readNow(book, &found), BookPassword::Answer::NoKeyring);
        QVERIFY(clock.elapsed() < (ServerWaitSeconds + 10) * 1000);
        QVERIFY(found.isEmpty());

        const QString typed = QStringLiteral("pässwörd 'with' quotes");
        answerDialogs(typed);
        QCOMPARE(BookPassword::forWindows(book, nullptr), std::optional<QString>(typed));
        QCOMPARE(m_asked, 1);
        QVERIFY(m_passwordHidden);
        QVERIFY2(m_dialogTexts.join(u' ').contains(book.displayName()),
                 qPrintable(m_dialogTexts.join(u' ')));
        QVERIFY(!m_dialogTexts.join(u' ').contains(typed));

        answerDialogs(QStringLiteral("something else"));
        QCOMPARE(BookPassword::forWindows(book, nullptr), std::optional<QString>(typed));
        QCOMPARE(m_asked, 0);

        // Another book has a password of its own.
        const BookLocation other = serverBook(QStringLiteral("archive"));
        answerDialogs(std::nullopt);
        QCOMPARE(BookPassword::forWindows(other, nullptr), std::nullopt);
        QCOMPARE(m_asked, 1);
        answerDialogs(QStringLiteral("late"));
        QCOMPARE(BookPassword::forWindows(other, nullptr), std::nullopt);
        QCOMPARE(m_asked, 0);
        // Given in Preferences afterwards, it is used without asking.
        BookPassword::remember(other, QStringLiteral("given"));
        QCOMPARE(BookPassword::forWindows(other, nullptr),
                 std::optional<QString>(QStringLiteral("given")));
        QCOMPARE(m_asked, 0);
    }

    // With a keyring, a password kept there is found by the next session
    // without asking, and is gone once removed.
    void keyringKeepsThePassword()
    {
        QVERIFY(QDir().mkpath(m_folder.filePath(QStringLiteral("home/data"))));
        m_keyring.start(QStringLiteral("gnome-keyring-daemon"),
                        {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                         QStringLiteral("--components=secrets")});
        QVERIFY2(m_keyring.waitForStarted(), qPrintable(m_keyring.errorString()));
        // The login keyring's own password, on standard input.
        m_keyring.write("keyring password");
        m_keyring.closeWriteChannel();
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());
        QTRY_VERIFY_WITH_TIMEOUT(
            bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")), 10000);

        const BookLocation book = serverBook(QStringLiteral("kept"));
        const QString password = QStringLiteral("kept in the keyring");
        bool written = false;
        bool answered = false;
        BookPassword::write(book, password, this, [&](bool kept) {
            written = kept;
            answered = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
        QVERIFY(written);

        // As the next session finds it: nothing remembered, no dialog.
        BookPassword::forget(book);
        QString found;
        QCOMPARE(BookPassword::readNow(book, &found), BookPassword::Answer::Found);
        QCOMPARE(found, password);
        answerDialogs(QStringLiteral("not this"));
        QCOMPARE(BookPassword::forWindows(book, nullptr), std::optional<QString>(password));
        QCOMPARE(m_asked, 0);

        answered = false;
        bool removed = false;
        BookPassword::remove(book, this, [&](bool done) {
            removed = done;
            answered = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
        QVERIFY(removed);
        QCOMPARE(BookPassword::remembered(book), std::nullopt);
        QCOMPARE(BookPassword::readNow(book, &found), BookPassword::Answer::NotFound);
    }

    // A keyring that takes the question and never answers (its process
    // stopped) is waited for no longer than the server wait, and counts as
    // none; its late answer, once it runs again, changes nothing.
    void keyringThatDoesNotAnswerIsNotWaitedFor()
    {
        QCOMPARE(m_keyring.state(), QProcess::Running);
        const BookLocation book = serverBook(QStringLiteral("stopped"));
        BookPassword::write(book, QStringLiteral("there"), this, {});
        QString found;
        QTRY_COMPARE_WITH_TIMEOUT(BookPassword::readNow(book, &found), BookPassword::Answer::Found,
                                  10000);
        QVERIFY(::kill(pid_t(m_keyring.processId()), SIGSTOP) == 0);
        const auto resume = qScopeGuard([&] { ::kill(pid_t(m_keyring.processId()), SIGCONT); });
        found.clear();
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(BookPassword::readNow(book, &found), BookPassword::Answer::NoKeyring);
        QVERIFY2(clock.elapsed() >= (ServerWaitSeconds - 1) * 1000 &&
                     clock.elapsed() < (ServerWaitSeconds + 10) * 1000,
                 qPrintable(QString::number(clock.elapsed())));
        QVERIFY(found.isEmpty());
        ::kill(pid_t(m_keyring.processId()), SIGCONT);
        QTest::qWait(500);
        QVERIFY(found.isEmpty());
        QCOMPARE(BookPassword::readNow(book, &found), BookPassword::Answer::Found);
        QCOMPARE(found, QStringLiteral("there"));
    }
};

QTEST_MAIN(BookPasswordTest)
#include "BookPasswordTest.moc"
