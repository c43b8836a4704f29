/*
 * Finds, stores and drops the password of a client book, using a table in memory and the desktop's
 * keyring. Windows go through forWindows, which tries memory, then the keyring, then a dialog; the
 * command line goes through forCommandLine, which tries the environment, then the keyring, and
 * never asks. Keyring jobs answer later through callbacks, and readNow turns such an answer into a
 * blocking call with a time limit.
 */
#include "BookPassword.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include <qt6keychain/keychain.h>

namespace {

// What this process knows of each book's password: what was found, typed or
// given in Preferences, and the books whose dialog was cancelled. The
// keeper's thread reads it too.
struct SessionPasswords {
    // Guards both containers. It is held just for one lookup or change, never across readNow or
    // ask: those run event loops, and code entered from there that locks again would deadlock, as
    // the mutex is not recursive.
    QMutex mutex;
    QHash<QString, QString> known;
    QSet<QString> cancelled;
};

SessionPasswords &session()
{
    static SessionPasswords passwords;
    return passwords;
}

QString keyOf(const BookLocation &book)
{
    // The same text is the key in memory and in the keyring, so a change to how displayName writes
    // a book would leave passwords already stored under the old key unfound.
    return book.displayName();
}

// Holds the local event loop of a wait until the job answers or the time is
// up; the connection goes with it, so a late answer touches nothing.
template <typename Start> void waitAtMostServerWait(Start start)
{
    QEventLoop loop;
    // Declared after the loop, so it is destroyed first and the timer and job are disconnected
    // while the loop still exists.
    QObject guard;
    QTimer::singleShot(ServerWaitSeconds * 1000, &guard, [&loop] { loop.quit(); });
    bool answered = false;
    start(&guard, [&] {
        answered = true;
        loop.quit();
    });
    // The job may answer inside start, before the loop runs; quit has no effect then, and without
    // this flag exec would sit until the timer fires.
    if (!answered)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

const char *BookPassword::EnvironmentVariable = "AMULETTA_BOOK_PASSWORD";

QString BookPassword::service()
{
    return QStringLiteral("Amuletta");
}

void BookPassword::read(const BookLocation &book, QObject *context,
                        std::function<void(Answer, const QString &)> done)
{
    auto *job = new QKeychain::ReadPasswordJob(service());
    job->setAutoDelete(true);
    job->setKey(keyOf(book));
    QObject::connect(job, &QKeychain::Job::finished, context,
                     [job, done = std::move(done)](QKeychain::Job *) {
                         switch (job->error()) {
                         case QKeychain::NoError:
                             done(Answer::Found, job->textData());
                             break;
                         case QKeychain::EntryNotFound:
                             done(Answer::NotFound, {});
                             break;
                         // Every other error lands here, a refused access as well as an absent
                         // keyring.
                         default:
                             done(Answer::NoKeyring, {});
                         }
                     });
    job->start();
}

void BookPassword::write(const BookLocation &book, const QString &password, QObject *context,
                         std::function<void(bool)> done)
{
    auto *job = new QKeychain::WritePasswordJob(service());
    job->setAutoDelete(true);
    job->setKey(keyOf(book));
    job->setTextData(password);
    QObject::connect(job, &QKeychain::Job::finished, context,
                     [job, done = std::move(done)](QKeychain::Job *) {
                         if (done)
                             done(job->error() == QKeychain::NoError);
                     });
    job->start();
}

void BookPassword::remove(const BookLocation &book, QObject *context,
                          std::function<void(bool)> done)
{
    // Memory is cleared first and whatever the keyring answers; this also lifts an earlier cancel,
    // so forWindows may ask again.
    forget(book);
    auto *job = new QKeychain::DeletePasswordJob(service());
    job->setAutoDelete(true);
    job->setKey(keyOf(book));
    QObject::connect(job, &QKeychain::Job::finished, context,
                     [job, done = std::move(done)](QKeychain::Job *) {
                         if (done)
                             done(job->error() == QKeychain::NoError ||
                                  job->error() == QKeychain::EntryNotFound);
                     });
    job->start();
}

BookPassword::Answer BookPassword::readNow(const BookLocation &book, QString *password)
{
    // This stays the result when the time runs out, and *password is then left untouched; any
    // answer but Found sets it to an empty string.
    Answer answer = Answer::NoKeyring;
    waitAtMostServerWait([&](QObject *guard, const std::function<void()> &answered) {
        // The callback is copied because the reference is bound to a temporary that ends when
        // start returns, while the keyring may answer later.
        read(book, guard, [&, answered](Answer given, const QString &found) {
            answer = given;
            if (password)
                *password = found;
            answered();
        });
    });
    return answer;
}

std::optional<QString> BookPassword::remembered(const BookLocation &book)
{
    SessionPasswords &passwords = session();
    const QMutexLocker lock(&passwords.mutex);
    const auto found = passwords.known.constFind(keyOf(book));
    if (found == passwords.known.cend())
        return std::nullopt;
    return *found;
}

void BookPassword::remember(const BookLocation &book, const QString &password)
{
    SessionPasswords &passwords = session();
    const QMutexLocker lock(&passwords.mutex);
    passwords.known.insert(keyOf(book), password);
    // A password given in Preferences after a cancelled dialog makes the book usable again in this
    // session.
    passwords.cancelled.remove(keyOf(book));
}

void BookPassword::forget(const BookLocation &book)
{
    SessionPasswords &passwords = session();
    const QMutexLocker lock(&passwords.mutex);
    passwords.known.remove(keyOf(book));
    passwords.cancelled.remove(keyOf(book));
}

void BookPassword::keep(const BookLocation &book, const QString &password)
{
    remember(book, password);
    // The result of the write is dropped: if the keyring fails, the password still serves until
    // the program ends.
    write(book, password, QCoreApplication::instance(), {});
}

std::optional<QString> BookPassword::forWindows(const BookLocation &book, QWidget *parent)
{
    if (std::optional<QString> known = remembered(book))
        return known;
    {
        SessionPasswords &passwords = session();
        const QMutexLocker lock(&passwords.mutex);
        // After one cancel the book yields nothing without another dialog, until remember or
        // forget clears the mark.
        if (passwords.cancelled.contains(keyOf(book)))
            return std::nullopt;
    }
    QString password;
    // NotFound and NoKeyring both lead on to the dialog.
    if (readNow(book, &password) == Answer::Found) {
        remember(book, password);
        return password;
    }
    std::optional<QString> typed = ask(book, parent);
    if (typed) {
        remember(book, *typed);
    } else {
        SessionPasswords &passwords = session();
        const QMutexLocker lock(&passwords.mutex);
        passwords.cancelled.insert(keyOf(book));
    }
    return typed;
}

QString BookPassword::forCommandLine(const BookLocation &book)
{
    // A variable that is set but empty counts as an answer: an empty password is returned and the
    // keyring is not read.
    if (qEnvironmentVariableIsSet(EnvironmentVariable))
        return qEnvironmentVariable(EnvironmentVariable);
    QString password;
    if (readNow(book, &password) == Answer::Found)
        return password;
    return {};
}

std::optional<QString> BookPassword::ask(const BookLocation &book, QWidget *parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("BookPasswordDialog"));
    dialog.setWindowTitle(tr("Client book password"));
    auto *explanation = new QLabel(
        tr("The client book on the server %1 needs your password.").arg(book.displayName()),
        &dialog);
    explanation->setWordWrap(true);
    auto *field = new QLineEdit(&dialog);
    field->setEchoMode(QLineEdit::Password);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto *form = new QFormLayout;
    form->addRow(tr("&Password:"), field);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(explanation);
    layout->addLayout(form);
    layout->addWidget(new QLabel(tr("It is asked once until Amuletta is closed. Preferences "
                                    "keeps it in the desktop's keyring."),
                                 &dialog));
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    field->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // OK on an empty field gives an empty string, not nullopt, so forWindows remembers it as the
    // password instead of marking the book cancelled.
    return field->text();
}
