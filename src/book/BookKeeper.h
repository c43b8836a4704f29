#pragma once

// Keeps the amulets that went out in the client book without ever holding
// up the window. The main window hands each page's entries to keep() and
// goes on; the keeper tells what became of them through its signals.
//
// A server book is written on a thread of the keeper's own, with a
// connection of its own. Every wait on the server ends within
// ServerWaitSeconds: connecting has its timeout, and the book's watch cuts the
// connection under a statement the server does not answer in that time.
// When the server cannot be reached, or refuses the login, the entries wait
// in the server's BookOutbox and go to the server, in the order made and
// each once, when it answers again: the keeper tries every few seconds
// while entries wait (after a refused login only at the next keep), and
// before each new keep. A keeper made while entries wait from an earlier
// run starts sending them at once.
//
// A file book answers at once: keep() writes it as it always was, on the
// caller's thread, so the entry is in the file when keep() returns.

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

#include <memory>

#include "BookEntry.h"
#include "BookLocation.h"

class ClientBook;

class BookKeeper : public QObject {
    Q_OBJECT

public:
    BookKeeper(const BookLocation &location, const QString &password, QObject *parent = nullptr);
    // Entries handed over and not yet written go to the outbox; a statement
    // the server does not answer is cut. Returns within ServerWaitSeconds.
    ~BookKeeper() override;
    BookKeeper(const BookKeeper &) = delete;
    BookKeeper &operator=(const BookKeeper &) = delete;

    const BookLocation &location() const { return m_location; }

    // Returns at once for a server book.
    void keep(const QList<BookEntry> &entries);

    // How often a server book's keeper tries to send waiting entries.
    static constexpr int RetryMilliseconds = 3000;

signals:
    // The entries reached the book.
    void kept();
    // The server did not take them: they wait in the outbox.
    void keptLocally();
    // Waiting entries reached the server.
    void sent(int count);
    // A file book's write failed, or the server refused the book for good
    // (a book of a newer version): what to tell the user.
    void failed(const QString &message);
    // The outbox gained or lost entries.
    void waitingChanged();
    // The server was reached and refused this user or password, once per
    // keeper; the entries wait (keptLocally() follows).
    void loginRefused();

private:
    class Worker;

    BookLocation m_location;
    std::unique_ptr<ClientBook> m_fileBook;
    QThread m_thread;
    Worker *m_worker = nullptr;
};
