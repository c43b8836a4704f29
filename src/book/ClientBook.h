#pragma once

// The client book: every amulet the program put on paper or into a file, kept
// with the client it was made for, in one SQLite file in the user's data
// folder or in a PostgreSQL database the desks of a practice share. Print,
// Save as PDF and the command line add entries after the pages went out; the
// Clients window lists the clients through a ClientListModel, shows a
// client's details and amulets, opens, deletes, exports and imports. Nothing
// is opened until the first call that needs the book, so making a ClientBook
// costs nothing at start-up. A file the book cannot use (not SQLite, another
// program's, damaged, read-only, from a newer version) is refused with a
// BookError and left exactly as it was, with its -wal and -shm; a folder or a
// disk that cannot take the book's writes is named as the cause. A server
// that cannot be reached, refuses the login, or leaves a call without an
// answer for ServerWaitSeconds throws a BookError whose unreachable() is
// true, and the next call connects again; a server database that is another
// program's or a newer version's is refused and left as it was.

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "BookEntry.h"
#include "BookError.h"
#include "BookLocation.h"
#include "Client.h"

class ConnectionWatch;

class ClientBook {
public:
    // user_version of the schema this program writes; a book of a lower
    // version is brought up to it step by step, one of a higher is refused.
    //
    // Version 2 adds the clients (see the schema in ClientBook.cpp):
    //   client (id, name, day, month, year, composite, partner, partner_day,
    //           partner_month, partner_year, phone, email, notes, follow_up
    //           ('' or yyyy-MM-dd), version, name_key, partner_key (searchKey
    //           of the names), birth_sort and partner_birth_sort
    //           (BookDates::sortKey, 0 when none), amulets, latest (made_at of the newest amulet,
    //           '' when none))
    //   entry.client_id, the client each amulet belongs to
    //   client_search, an FTS5 table with the trigram tokenizer whose rowid is
    //           the client's id and whose one column doc holds
    //           searchDocument() of the client
    static constexpr int SchemaVersion = 2;
    // application_id: "Amul"; a server book keeps it in book_info.
    static constexpr int ApplicationId = 0x416d756c;

    explicit ClientBook(const QString &fileName = defaultFileName());
    // A file location is the same as the file's name (the default file when
    // it names none); a server book logs in with the password.
    explicit ClientBook(const BookLocation &location, const QString &password = {});
    ~ClientBook();
    ClientBook(const ClientBook &) = delete;
    ClientBook &operator=(const ClientBook &) = delete;

    // <data folder>/Amuletta/book.sqlite.
    static QString defaultFileName();
    // The file's name; empty for a server book.
    const QString &fileName() const { return m_fileName; }
    const BookLocation &location() const { return m_location; }

    // The open connection, opened and checked on the first call.
    QSqlDatabase database();
    // Opening reads the whole file for damage first (PRAGMA quick_check),
    // which takes a second at a million amulets. Deferred, opening checks
    // only that the file is a book of a version this program reads, and
    // the caller runs damageIn() after it has shown the first rows.
    void setWholeCheckDeferred(bool deferred) { m_deferWholeCheck = deferred; }

    // Each change is one transaction: it is all in the book or not at all.
    // Changes from several programs at once wait for each other, so that no
    // person gets two clients and no entry is lost. A server book tells every
    // desk listening on 'amuletta_book' of each change.
    // An entry goes to the client with the same name and dates of birth
    // (entry.clientId among several that share them, else the one with the
    // newest amulet), else to a new client; the client's count, latest
    // amulet and search text follow.
    qint64 add(const BookEntry &entry);
    void addAll(const QList<BookEntry> &entries);
    void remove(const QList<qint64> &ids);
    // Removes clients with all their amulets.
    void removeClients(const QList<qint64> &clientIds);

    // Adds entries batch by batch as one change: `nextBatch` fills the next
    // batch and returns false after the last. An entry equal in every field
    // to one in the book (one of an earlier batch included) is not added but
    // counted. An exception from `nextBatch` takes back every batch before
    // it. The book is locked for writing from the first batch on.
    struct Added {
        qint64 added = 0;
        qint64 alreadyKept = 0;
    };
    Added addNew(const std::function<bool(QList<BookEntry> &batch)> &nextBatch);

    std::optional<BookEntry> entry(qint64 id);
    // The given entries, or every entry when none is given; newest first.
    QList<BookEntry> entries(const QList<qint64> &ids = {});
    qint64 count();

    // The clients.
    std::optional<Client> client(qint64 id);
    // The clients with these ids, in the same order, in one statement per
    // few hundred: nullopt where there is none (deleted meanwhile).
    QList<std::optional<Client>> clients(const QList<qint64> &ids);
    // Clients with the same name and dates of birth as the entry, newest
    // amulet first: more than one lets the user choose.
    QList<Client> clientsLike(const BookEntry &entry);
    // A client's amulets, newest first.
    QList<BookEntry> amuletsOf(qint64 clientId);
    // Saves phone, e-mail, notes and follow-up as the client holds them and
    // counts the version up; the names and dates stay as the amulets have
    // them. Returns the client as saved. When the book's client has another
    // version than client.version (saved elsewhere since it was read), throws
    // BookConflict with the client as the book has it and changes nothing,
    // unless `overwrite` is true.
    Client saveDetails(const Client &client, bool overwrite = false);
    // Adds a line to the client's notes (what was sent, and when), to the
    // notes as the book holds them: it never conflicts.
    Client appendToNotes(qint64 clientId, const QString &line);
    qint64 clientCount();

    // Closes the connection; the next call that needs the file opens and
    // checks it again (after a restore replaced the file).
    void close();
    // A server book is being given up: the call waiting on the server now
    // fails at once as unreachable, and so does every later one. Callable
    // from any thread while the book lives.
    void cutNow();

    // The whole file's check (PRAGMA quick_check) on a connection of its
    // own, read-only: callable from any thread while the book is in use.
    // Empty when the book is whole, else what is damaged.
    static QStringList damageIn(const QString &fileName);
    // Reads a file as opening reads it (what it is, its version, the whole
    // file's check), read-only, and throws the BookError opening would throw;
    // makes and changes nothing. True when the file is empty, which opening
    // would take as a new book.
    static bool checkAsOpening(const QString &fileName);

    // What searching compares: case folded, and Latin, Greek and Cyrillic
    // letters without their accents ("Zoë" reads "zoe").
    static QString searchKey(const QString &text);
    // The text the client search index holds for a client: names, partner,
    // titles of their amulets, notes, phone and e-mail, each through
    // searchKey(), and both dates of birth as " d/m/yyyy" (BookDates); one
    // per line.
    static QString searchDocument(const Client &client, const QStringList &titles);

private:
    void open();
    void checkFile();
    bool checkContents();
    bool checkContentsOnce(const QString &uri);
    bool checkOn(QSqlDatabase &db, bool wholeFile);
    void bringUpToDate(QSqlDatabase &db);
    void openServer();
    void bringServerUpToDate(QSqlDatabase &db);
    void inTransaction(const std::function<void(QSqlDatabase &db)> &change);
    Client storeDetails(QSqlDatabase &db, const Client &client);
    // While a call to a server book runs, a statement that has no answer for
    // ServerWaitSeconds ends as a lost connection.
    class Watching {
    public:
        explicit Watching(ClientBook &book);
        ~Watching();
        Watching(const Watching &) = delete;
        Watching &operator=(const Watching &) = delete;

    private:
        ClientBook &m_book;
    };
    // The call made progress (an entry kept): its time starts again.
    void stillWorking() const;
    // The file's path or the server's user@host:port/database, for messages.
    QString bookName() const;
    [[noreturn]] void cannotOpen(const QString &reason) const;
    [[noreturn]] void cannotOpen(const QSqlDatabase &db, const QSqlError &error) const;
    [[noreturn]] void cannotRead(const QSqlDatabase &db, const QSqlError &error) const;
    [[noreturn]] void cannotWrite(const QSqlDatabase &db, const QSqlError &error) const;
    void throwIfFolderOrDisk(const QSqlDatabase &db, const QSqlError &error) const;
    // True when a server book's statement failed because the connection is
    // gone or the server did not answer in time; the connection is then
    // opened again by the next call.
    bool connectionLost(const QSqlError &error) const;
    [[noreturn]] void cannotBeWritten(const QString &cause) const;

    BookLocation m_location;
    QString m_password;
    QString m_fileName;
    QString m_connectionName;
    bool m_open = false;
    mutable bool m_lost = false;
    // A server book's, for the book's life; null for a file.
    std::unique_ptr<ConnectionWatch> m_watch;
    int m_watching = 0;
    bool m_deferWholeCheck = false;
};
