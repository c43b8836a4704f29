#pragma once

// The password of a client book on a PostgreSQL server. It is kept in the
// desktop's keyring (the Secret Service, through QtKeychain) under the
// service "Amuletta" and the book's displayName(), and remembered in this
// process's memory for the rest of the session once it is known. Without a
// keyring, or when the keyring keeps none, the windows ask the user for it
// once per session; the command line takes it from AMULETTA_BOOK_PASSWORD or
// the keyring and never asks. The password never goes into the settings file,
// a log or a message.
//
// The keyring's jobs are asynchronous. The calls that return a password at
// once wait for the keyring in a local event loop (user input held back) for
// at most ServerWaitSeconds: a keyring that does not answer counts as none.

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

#include "BookLocation.h"

class QWidget;

class BookPassword {
    Q_DECLARE_TR_FUNCTIONS(BookPassword)

public:
    // The keyring the passwords are kept in names the program by this.
    static QString service();
    // The environment variable the command line reads a password from.
    static const char *EnvironmentVariable;

    enum class Answer {
        Found,    // the keyring keeps a password for the book
        NotFound, // the keyring answered and keeps none
        NoKeyring // no keyring, an error, or no answer in time
    };

    // Reads the keyring and calls `done` on `context`'s thread; never if
    // `context` is gone by then.
    static void read(const BookLocation &book, QObject *context,
                     std::function<void(Answer, const QString &password)> done);
    // Writes the password into the keyring; `done(true)` once it is there.
    static void write(const BookLocation &book, const QString &password, QObject *context,
                      std::function<void(bool kept)> done);
    // Takes the book's password out of the keyring, and out of the session.
    static void remove(const BookLocation &book, QObject *context,
                       std::function<void(bool removed)> done);

    // read(), waited for at most ServerWaitSeconds.
    static Answer readNow(const BookLocation &book, QString *password);

    // The password remembered for this session, nullopt before one is known.
    static std::optional<QString> remembered(const BookLocation &book);
    static void remember(const BookLocation &book, const QString &password);
    static void forget(const BookLocation &book);

    // Remembers the password for the session and writes it into the
    // keyring; a keyring that cannot take it is left to ask next session.
    static void keep(const BookLocation &book, const QString &password);

    // For the windows: the session's password, else the keyring's, else the
    // user's answer to a dialog naming the server, asked once per session.
    // nullopt when the user cancels (the book then counts as unreachable for
    // the session, until Preferences is given a password).
    static std::optional<QString> forWindows(const BookLocation &book, QWidget *parent);

    // For the command line: AMULETTA_BOOK_PASSWORD when set, else the
    // keyring's, else none (a server that needs one then refuses the login).
    static QString forCommandLine(const BookLocation &book);

    // The dialog forWindows() shows: modal, the password field hidden as it
    // is typed. nullopt for Cancel.
    static std::optional<QString> ask(const BookLocation &book, QWidget *parent);
};
