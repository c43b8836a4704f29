#include "ClientListModel.h"

#include "ClientBook.h"

// Not built yet: a placeholder so that the rest links.

struct ClientListModel::Row {};
struct ClientListModel::Cache {};

ClientListModel::ClientListModel(std::shared_ptr<ClientBook> book, QObject *parent)
    : QAbstractTableModel(parent), m_book(std::move(book))
{
}

ClientListModel::~ClientListModel() = default;

void ClientListModel::setSearch(const QString &typed)
{
    m_search = typed;
}

void ClientListModel::sort(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
}

void ClientListModel::refresh() {}

qint64 ClientListModel::clientId(int row) const
{
    return m_ids.value(row);
}

int ClientListModel::rowOf(qint64 clientId) const
{
    return m_ids.indexOf(clientId);
}

int ClientListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

int ClientListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ClientListModel::data(const QModelIndex &, int) const
{
    return {};
}

QVariant ClientListModel::headerData(int, Qt::Orientation, int) const
{
    return {};
}
