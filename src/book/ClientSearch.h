#pragma once

// Searching the clients off the window's thread. One box searches names,
// partner, titles, notes, phone and e-mail, and dates in any form the program
// reads; blanks around the text are ignored, accents as searchKey() folds
// them. The search runs on a thread of its own with a connection of its own
// and hands back the matching clients' ids in the order asked, a chunk at a
// time, the first chunk as soon as it is read; a newer search cancels an
// older one, whose results never arrive. A book on a PostgreSQL server is
// searched as the file is, with the same ids in the same order; no wait on
// the server lasts longer than ServerWaitSeconds.

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <memory>

#include "BookLocation.h"

// What the list can be sorted by.
enum class ClientColumn { Name, BirthDate, Partner, Amulets, Latest, FollowUp, Count };

// The statement that lists the ids of the clients matching a typed text, and
// the values bound to it in order. An empty text lists every client. A text
// of three characters or more is looked up in the trigram index of the
// clients' search documents, so it is found anywhere in names, partner,
// titles, notes, phone and e-mail; a text that reads as a date (or a day and
// month) finds that date of birth, written in any form the program reads. A
// shorter text finds the clients whose name or partner begins with it. A
// text that reads as a date is looked for as a date only, not as written.
// The statement is written for the engine of the book: on a server the
// trigram index is pg_trgm's on client_search.doc.
struct ClientQuery {
    QString statement;
    QVariantList values;
};
ClientQuery clientQuery(const QString &typed, ClientColumn column, Qt::SortOrder order,
                        BookLocation::Engine engine = BookLocation::Engine::File);

// When many clients match, finding them all and sorting them takes long on a
// large book; the first screenful is among the first clients in the order
// asked. This statement runs the same search on the first FirstLookClients
// clients only: its matches are the first rows of clientQuery()'s (all of
// them when the book has fewer clients). No statement for an empty text,
// whose list comes in order from an index at once.
constexpr int FirstLookClients = 1500;
ClientQuery clientFirstLook(const QString &typed, ClientColumn column, Qt::SortOrder order,
                            BookLocation::Engine engine = BookLocation::Engine::File);

class ClientSearch : public QObject {
    Q_OBJECT

public:
    // Searches the book in the given file.
    explicit ClientSearch(const QString &bookFile, QObject *parent = nullptr);
    // Searches the book where it is kept; a server's connection logs in with
    // the password. A server that cannot be reached, or does not answer a
    // statement within ServerWaitSeconds, makes the search fail.
    ClientSearch(const BookLocation &location, const QString &password, QObject *parent = nullptr);
    ~ClientSearch() override;

    // Starts a search and returns its number (from 1 up); one still running
    // is cancelled.
    int search(const QString &typed, ClientColumn column, Qt::SortOrder order);
    // Cancels the running search, if any.
    void cancel();

signals:
    // The next ids of search `serial`, in order; `last` with the final chunk.
    void found(int serial, const QList<qint64> &ids, bool last);
    // Search `serial` could not read the book.
    void failed(int serial, const QString &message);

private:
    struct Worker;
    std::unique_ptr<Worker> m_worker;
    BookLocation::Engine m_engine = BookLocation::Engine::File;
    int m_lastSerial = 0;
    // The search whose results are passed on; 0 when none.
    int m_current = 0;
};
