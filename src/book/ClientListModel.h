#pragma once

// The Clients window's list: one row per client with name, date of birth,
// partner, number of amulets, latest amulet and follow-up. Which clients and
// in which order comes from a ClientSearch off the window's thread; a row's
// texts are read by id from the book when the view shows it, so the first
// rows of a book of a million amulets show at once. A file book's rows are
// read there and then; a server book's never on the window's thread: a row
// not read yet shows empty and asks the book's thread for it and the rows
// around it in one batch, and shows its texts when they arrive (the texts
// read for an earlier search show meanwhile).

#include <QAbstractTableModel>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QTimer>

#include <memory>

#include "ClientSearch.h"

class BookThread;
class ClientBook;
struct Client;

class ClientListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Name, BirthDate, Partner, Amulets, Latest, FollowUp, ColumnCount };

    // Opens the book and starts listing every client, latest amulet first.
    // A file book that cannot be used throws a BookError here. A book on a
    // server is opened on the BookThread and searched on a connection of the
    // search's own, which logs in with the password; its failing to open is
    // told by searchFailed().
    explicit ClientListModel(std::shared_ptr<ClientBook> book, QObject *parent = nullptr);
    ClientListModel(std::shared_ptr<ClientBook> book, const QString &password,
                    QObject *parent = nullptr);
    // Reads rows through the window's BookThread (on `book`), which the
    // constructors above make for the model alone.
    ClientListModel(std::shared_ptr<ClientBook> book, std::shared_ptr<BookThread> books,
                    const QString &password, QObject *parent = nullptr);
    ~ClientListModel() override;

    // Starts searching for the text (an empty one lists every client); the
    // rows follow as they are found.
    void setSearch(const QString &typed);
    const QString &search() const { return m_search; }
    void sort(int column, Qt::SortOrder order) override;
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    // Searches again with the text and order as they are, after a change.
    void refresh();
    // True from a search's start until its last rows arrived.
    bool isSearching() const { return m_searching; }
    // Rows a server book shows around a row the view asks for, read with it.
    static constexpr int RowsAround = 40;

    qint64 clientId(int row) const;
    // The row of a client among those found so far; -1 when not there.
    int rowOf(qint64 clientId) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    // The first rows of a search are in (also when there are none).
    void firstRowsShown();
    // The search for the text ended with `rows` clients.
    void searchFinished(const QString &typed, int rows);
    void searchFailed(const QString &message);

private:
    void take(int serial, const QList<qint64> &ids, bool last);

    struct Row;
    static Row shownOf(const Client &client);
    const Row &rowAt(int row) const;
    // A server book's row as read so far; asks for it when it is not read
    // for the current search.
    const Row &rowAsked(int row) const;
    void askForRows();
    // The book is open: the search starts.
    void opened();

    std::shared_ptr<ClientBook> m_book;
    std::shared_ptr<BookThread> m_books;
    const QString m_password;
    // Made once the book is open.
    std::unique_ptr<ClientSearch> m_searcher;
    QString m_search;
    int m_sortColumn = Latest;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
    int m_serial = 0;
    bool m_searching = false;
    bool m_firstChunkIn = false;
    QList<qint64> m_ids;
    struct Cache;
    std::unique_ptr<Cache> m_cache;
    // A server book's rows the view asked for and that are not read yet,
    // asked for together once the view has painted.
    mutable QSet<int> m_wanted;
    mutable QTimer m_askTimer;
};
