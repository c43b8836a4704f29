#include "ClientListModel.h"

#include <QHash>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>

#include "BookError.h"
#include "ClientBook.h"

namespace {

// Rows read from the book are kept for about this many screens' worth.
constexpr int CachedRows = 2000;

QString dateAsTyped(const QString &day, const QString &month, const QString &year)
{
    if (day.trimmed().isEmpty() && month.trimmed().isEmpty() && year.trimmed().isEmpty())
        return {};
    return day.trimmed() + QLatin1Char('/') + month.trimmed() + QLatin1Char('/') + year.trimmed();
}

} // namespace

struct ClientListModel::Row {
    QString name, born, partner;
    qint64 amulets = 0;
    QDateTime latest;
    QDate followUp;
};

// Rows by client id, and the look-up that reads one on the window's thread.
struct ClientListModel::Cache {
    QHash<qint64, Row> rows;
    std::optional<QSqlQuery> read;
    Row missing;
};

ClientListModel::ClientListModel(std::shared_ptr<ClientBook> book, QObject *parent)
    : ClientListModel(std::move(book), QString(), parent)
{
}

ClientListModel::ClientListModel(std::shared_ptr<ClientBook> book, const QString &password,
                                 QObject *parent)
    : QAbstractTableModel(parent), m_book(std::move(book)), m_cache(std::make_unique<Cache>())
{
    // Opens (and makes) the book before the search's own connection reads it.
    m_book->database();
    m_searcher = std::make_unique<ClientSearch>(m_book->location(), password);
    connect(m_searcher.get(), &ClientSearch::found, this, &ClientListModel::take);
    connect(m_searcher.get(), &ClientSearch::failed, this,
            [this](int serial, const QString &message) {
                if (serial != m_serial)
                    return;
                m_searching = false;
                emit searchFailed(message);
            });
    refresh();
}

ClientListModel::~ClientListModel() = default;

void ClientListModel::setSearch(const QString &typed)
{
    m_search = typed;
    refresh();
}

void ClientListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount)
        return;
    m_sortColumn = column;
    m_sortOrder = order;
    refresh();
}

void ClientListModel::refresh()
{
    // The rows shown stay until the first ones of the new search replace
    // them, so that the list does not flash empty at every keystroke.
    // The look-up is prepared again on the book's connection as it is now
    // (the book may have been closed and reopened after a restore).
    m_cache->read.reset();
    m_serial = m_searcher->search(m_search, ClientColumn(m_sortColumn), m_sortOrder);
    m_searching = true;
    m_firstChunkIn = false;
}

void ClientListModel::take(int serial, const QList<qint64> &ids, bool last)
{
    if (serial != m_serial)
        return;
    if (!m_firstChunkIn) {
        m_firstChunkIn = true;
        beginResetModel();
        m_ids = ids;
        // A search follows a change: what the rows show is read again.
        m_cache->rows.clear();
        endResetModel();
        emit firstRowsShown();
    } else if (!ids.isEmpty()) {
        beginInsertRows({}, int(m_ids.size()), int(m_ids.size() + ids.size() - 1));
        m_ids += ids;
        endInsertRows();
    }
    if (last) {
        m_searching = false;
        emit searchFinished(m_search, int(m_ids.size()));
    }
}

qint64 ClientListModel::clientId(int row) const
{
    return m_ids.value(row);
}

int ClientListModel::rowOf(qint64 clientId) const
{
    return int(m_ids.indexOf(clientId));
}

int ClientListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

int ClientListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const ClientListModel::Row &ClientListModel::rowAt(int row) const
{
    const qint64 id = m_ids.value(row);
    Cache &cache = *m_cache;
    const auto cached = cache.rows.constFind(id);
    if (cached != cache.rows.cend())
        return *cached;
    if (cache.rows.size() >= CachedRows)
        cache.rows.clear();
    if (!cache.read) {
        // A book that cannot be opened again shows empty rows here; the
        // window hears of it from its own calls.
        try {
            cache.read.emplace(m_book->database());
        } catch (const BookError &) {
            return cache.missing;
        }
        cache.read->setForwardOnly(true);
        cache.read->prepare(QStringLiteral(
            "SELECT name, day, month, year, composite, partner, partner_day, partner_month, "
            "partner_year, amulets, latest, follow_up FROM client WHERE id = ?"));
    }
    QSqlQuery &read = *cache.read;
    read.bindValue(0, id);
    // A client deleted since the search shows empty until the next one.
    if (!read.exec() || !read.next()) {
        read.finish();
        return cache.missing;
    }
    const auto text = [&](int column) { return read.value(column).toString(); };
    Row shown;
    shown.name = text(0);
    shown.born = dateAsTyped(text(1), text(2), text(3));
    if (read.value(4).toInt() != 0) {
        shown.partner = text(5);
        const QString partnerBorn = dateAsTyped(text(6), text(7), text(8));
        if (!partnerBorn.isEmpty())
            shown.born += QStringLiteral(" + ") + partnerBorn;
    }
    shown.amulets = read.value(9).toLongLong();
    if (!text(10).isEmpty())
        shown.latest = QDateTime::fromString(text(10), Qt::ISODateWithMs);
    shown.followUp = QDate::fromString(text(11), Qt::ISODate);
    read.finish();
    return *cache.rows.insert(id, shown);
}

QVariant ClientListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_ids.size())
        return {};
    if (role == Qt::TextAlignmentRole && index.column() == Amulets)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const Row &row = rowAt(index.row());
    switch (index.column()) {
    case Name:
        return row.name;
    case BirthDate:
        return row.born;
    case Partner:
        return row.partner;
    case Amulets:
        return row.amulets;
    case Latest:
        return row.latest.isValid()
                   ? QLocale().toString(row.latest.toLocalTime(), QLocale::ShortFormat)
                   : QString();
    case FollowUp:
        return row.followUp.isValid() ? QLocale().toString(row.followUp, QLocale::ShortFormat)
                                      : QString();
    default:
        return {};
    }
}

QVariant ClientListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Name:
        return tr("Name");
    case BirthDate:
        return tr("Date of birth");
    case Partner:
        return tr("Partner");
    case Amulets:
        return tr("Amulets");
    case Latest:
        return tr("Latest");
    case FollowUp:
        return tr("Follow-up");
    default:
        return {};
    }
}
