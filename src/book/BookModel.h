#pragma once

#include <QSqlDatabase>
#include <QSqlQueryModel>
#include <QString>

// The Clients window's list: the book's entries, newest first, as columns
// when, name, date of birth, partner, title and how. Searching and sorting
// are done by SQLite, and rows are fetched as the view scrolls to them, so a
// large book shows its first rows at once.
class BookModel : public QSqlQueryModel {
    Q_OBJECT

public:
    enum Column { When, Name, BirthDate, Partner, Title, How, ColumnCount };

    explicit BookModel(QSqlDatabase database, QObject *parent = nullptr);

    // Shows only entries whose name or partner's name contains the text's
    // search key; an empty text shows every entry.
    void setSearch(const QString &text);
    void sort(int column, Qt::SortOrder order) override;
    // Reads the book again, with the search and order as they are.
    void refresh();

    qint64 entryId(int row) const;

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QSqlDatabase m_database;
    QString m_search;
    int m_sortColumn = When;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
};
