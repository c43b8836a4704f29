#pragma once

// The amulets made for a server book while its server could not take them:
// a private SQLite file on this computer (mode 0600, only this user reads
// the names and dates it holds), one per server. BookKeeper keeps entries
// here when the server does not answer and sends them, in the order made,
// once it does; the Clients window lists them as waiting. The file is made
// only when the first entry waits. One object per thread: its connection
// belongs to the thread that made it.

#include <QList>
#include <QString>

#include "BookEntry.h"
#include "BookLocation.h"

class BookOutbox {
public:
    explicit BookOutbox(const BookLocation &server);
    ~BookOutbox();
    BookOutbox(const BookOutbox &) = delete;
    BookOutbox &operator=(const BookOutbox &) = delete;

    // <data folder>/Amuletta/outbox-<server.outboxKey()>.sqlite
    static QString fileNameFor(const BookLocation &server);
    const QString &fileName() const { return m_fileName; }

    // Adds the entries after those waiting, all or none (one transaction).
    // Throws BookError when the file cannot be made or written.
    void keep(const QList<BookEntry> &entries);
    // The waiting entries in the order they were kept; each one's id is the
    // outbox's own, clientId is 0. Empty, and no file made, when none wait.
    QList<BookEntry> waiting();
    qint64 count();
    // Takes entries out once the server holds them (ids from waiting()).
    void remove(const QList<qint64> &ids);

private:
    // Opens the file, making it (0600) first when `make`; false when there
    // is no file and `make` is false.
    bool open(bool make);
    [[noreturn]] void fail(const QString &doing, const QString &reason) const;

    QString m_fileName;
    QString m_connectionName;
    bool m_open = false;
};
