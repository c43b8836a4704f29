#pragma once

// Searching the clients off the window's thread. One box searches names,
// partner, titles, notes, phone and e-mail, and dates in any form the program
// reads; blanks around the text are ignored, accents as searchKey() folds
// them. The search runs on a thread of its own with a connection of its own
// and hands back the matching clients' ids in the order asked, a chunk at a
// time, the first chunk as soon as it is read; a newer search cancels an
// older one, whose results never arrive.

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <memory>

// What the list can be sorted by.
enum class ClientColumn { Name, BirthDate, Partner, Amulets, Latest, FollowUp, Count };

// The statement that lists the ids of the clients matching a typed text, and
// the values bound to it in order. An empty text lists every client. A text
// of three characters or more is looked up in the trigram index of the
// clients' search documents, so it is found anywhere in names, partner,
// titles, notes, phone and e-mail; a text that reads as a date (or a day and
// month) finds that date of birth, written in any form the program reads. A
// shorter text finds the clients whose name or partner begins with it.
struct ClientQuery {
    QString statement;
    QVariantList values;
};
ClientQuery clientQuery(const QString &typed, ClientColumn column, Qt::SortOrder order);

class ClientSearch : public QObject {
    Q_OBJECT

public:
    // Searches the book in the given file.
    explicit ClientSearch(const QString &bookFile, QObject *parent = nullptr);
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
    int m_lastSerial = 0;
    // The search whose results are passed on; 0 when none.
    int m_current = 0;
};
