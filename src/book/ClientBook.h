#pragma once

// The client book: every amulet the program put on paper or into a file, kept
// in one SQLite file in the user's data folder. Print and Save as PDF add an
// entry after the page went out; the Clients window reads it through
// database() and a BookModel, opens, deletes, exports and imports entries.
// Nothing is opened until the first call that needs the file, so making a
// ClientBook costs nothing at start-up. A file the book cannot use (not
// SQLite, another program's, damaged, read-only, from a newer version) is
// refused with a BookError and left exactly as it was, with its -wal and
// -shm; a folder or a disk that cannot take the book's writes is named as
// the cause.

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <functional>
#include <optional>

#include "BookEntry.h"
#include "BookError.h"

class ClientBook {
public:
    // user_version of the schema this program writes; a book of a lower
    // version is brought up to it step by step, one of a higher is refused.
    static constexpr int SchemaVersion = 1;
    // application_id: "Amul".
    static constexpr int ApplicationId = 0x416d756c;

    explicit ClientBook(const QString &fileName = defaultFileName());
    ~ClientBook();
    ClientBook(const ClientBook &) = delete;
    ClientBook &operator=(const ClientBook &) = delete;

    // <data folder>/Amuletta/book.sqlite.
    static QString defaultFileName();
    const QString &fileName() const { return m_fileName; }

    // The open connection, opened and checked on the first call.
    QSqlDatabase database();

    // Each change is one transaction: it is all in the file or not at all.
    qint64 add(const BookEntry &entry);
    void addAll(const QList<BookEntry> &entries);
    void remove(const QList<qint64> &ids);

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

    // What searching compares: case folded, and Latin, Greek and Cyrillic
    // letters without their accents ("Zoë" reads "zoe").
    static QString searchKey(const QString &text);
    // A LIKE pattern, for "LIKE ? ESCAPE '\'", matching keys that contain
    // the typed text's key.
    static QString containsPattern(const QString &typed);

private:
    void open();
    void checkFile();
    bool checkContents();
    bool checkContentsOnce(const QString &uri);
    bool checkOn(QSqlDatabase &db);
    void bringUpToDate(QSqlDatabase &db);
    void inTransaction(const std::function<void(QSqlDatabase &db)> &change);
    [[noreturn]] void cannotOpen(const QString &reason) const;
    [[noreturn]] void cannotOpen(const QSqlDatabase &db, const QSqlError &error) const;
    [[noreturn]] void cannotRead(const QSqlDatabase &db, const QSqlError &error) const;
    [[noreturn]] void cannotWrite(const QSqlDatabase &db, const QSqlError &error) const;
    void throwIfFolderOrDisk(const QSqlDatabase &db, const QSqlError &error) const;
    [[noreturn]] void cannotBeWritten(const QString &cause) const;

    QString m_fileName;
    QString m_connectionName;
    bool m_open = false;
};
