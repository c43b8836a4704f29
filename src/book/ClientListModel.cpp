#include "ClientListModel.h"

#include <QHash>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <optional>

#include "BookError.h"
#include "BookThread.h"
#include "Client.h"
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
    // The search a server book's row was read for.
    int serial = 0;
};

ClientListModel::Row ClientListModel::shownOf(const Client &client)
{
    Row shown;
    shown.name = client.name;
    shown.born = dateAsTyped(client.day, client.month, client.year);
    if (client.composite) {
        shown.partner = client.partnerName;
        const QString partnerBorn =
            dateAsTyped(client.partnerDay, client.partnerMonth, client.partnerYear);
        if (!partnerBorn.isEmpty())
            shown.born += QStringLiteral(" + ") + partnerBorn;
    }
    shown.amulets = client.amulets;
    shown.latest = client.latest;
    shown.followUp = client.followUp;
    return shown;
}

// Rows by client id, and the look-up that reads one on the window's thread
// (a file book's), or the ids asked of the book's thread (a server book's).
struct ClientListModel::Cache {
    QHash<qint64, Row> rows;
    std::optional<QSqlQuery> read;
    QSet<qint64> asked;
    Row missing;

    // A server book's row not read for search `serial` and not asked for.
    bool toAsk(qint64 id, int serial) const
    {
        if (asked.contains(id))
            return false;
        const auto cached = rows.constFind(id);
        return cached == rows.cend() || cached->serial != serial;
    }
};

ClientListModel::ClientListModel(std::shared_ptr<ClientBook> book, QObject *parent)
    : ClientListModel(std::move(book), QString(), parent)
{
}

ClientListModel::ClientListModel(std::shared_ptr<ClientBook> book, const QString &password,
                                 QObject *parent)
    : ClientListModel(book, std::make_shared<BookThread>(book, password), password, parent)
{
}

ClientListModel::ClientListModel(std::shared_ptr<ClientBook> book,
                                 std::shared_ptr<BookThread> books, const QString &password,
                                 QObject *parent)
    : QAbstractTableModel(parent), m_book(std::move(book)), m_books(std::move(books)),
      m_password(password), m_cache(std::make_unique<Cache>())
{
    // From now on: a server book's search starts once it is open.
    m_searching = true;
    m_askTimer.setSingleShot(true);
    m_askTimer.setInterval(0);
    connect(&m_askTimer, &QTimer::timeout, this, &ClientListModel::askForRows);
    // Opens (and makes) the book before the search's own connection reads
    // it: a file book here, where a book this program cannot use is refused
    // with a BookError, a server book on its thread, whose failure is the
    // search's.
    m_books->run(
        this, [](ClientBook &on) { on.database(); },
        [this](BookAnswer<std::monostate> answer) {
            if (!m_books->isServer()) {
                answer.get();
            } else if (answer.failed()) {
                try {
                    answer.get();
                } catch (const std::exception &error) {
                    m_searching = false;
                    emit searchFailed(QString::fromUtf8(error.what()));
                    return;
                }
            }
            opened();
        });
}

void ClientListModel::opened()
{
    m_searcher = std::make_unique<ClientSearch>(m_book->location(), m_password);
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
    m_searching = true;
    m_firstChunkIn = false;
    if (!m_searcher)
        return;
    m_serial = m_searcher->search(m_search, ClientColumn(m_sortColumn), m_sortOrder);
    // A server book's rows are read again for the new search, and those
    // asked for the old one are not taken.
    m_cache->asked.clear();
}

void ClientListModel::take(int serial, const QList<qint64> &ids, bool last)
{
    if (serial != m_serial)
        return;
    if (!m_firstChunkIn) {
        m_firstChunkIn = true;
        beginResetModel();
        m_ids = ids;
        // A search follows a change: what the rows show is read again (a
        // server book's show what they showed until then).
        if (!m_books->isServer())
            m_cache->rows.clear();
        m_wanted.clear();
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

const ClientListModel::Row &ClientListModel::rowAsked(int row) const
{
    const qint64 id = m_ids.value(row);
    Cache &cache = *m_cache;
    if (cache.toAsk(id, m_serial)) {
        m_wanted.insert(row);
        m_askTimer.start();
    }
    const auto cached = cache.rows.constFind(id);
    return cached != cache.rows.cend() ? *cached : cache.missing;
}

// Every row the view asked for while it painted, and the rows around them,
// in one job.
void ClientListModel::askForRows()
{
    Cache &cache = *m_cache;
    QList<qint64> ids;
    int first = int(m_ids.size());
    int last = -1;
    for (const int wanted : std::as_const(m_wanted)) {
        const int from = std::max(0, wanted - RowsAround / 2);
        const int to = std::min(int(m_ids.size()) - 1, wanted + RowsAround / 2);
        for (int row = from; row <= to; ++row) {
            const qint64 id = m_ids.at(row);
            if (!cache.toAsk(id, m_serial))
                continue;
            cache.asked.insert(id);
            ids << id;
            first = std::min(first, row);
            last = std::max(last, row);
        }
    }
    m_wanted.clear();
    if (ids.isEmpty())
        return;
    if (cache.rows.size() + ids.size() > CachedRows)
        cache.rows.clear();
    const int serial = m_serial;
    m_books->run(
        this, [ids](ClientBook &on) { return on.clients(ids); },
        [this, ids, serial, first, last](BookAnswer<QList<std::optional<Client>>> answer) {
            // Rows read for an earlier search may be older than it.
            if (serial != m_serial)
                return;
            for (const qint64 id : ids)
                m_cache->asked.remove(id);
            // The window hears of a server that does not answer from its
            // own calls; the rows are asked for again when shown again.
            if (answer.failed())
                return;
            const QList<std::optional<Client>> &clients = answer.get();
            for (qsizetype i = 0; i < ids.size(); ++i) {
                // A client deleted since the search shows empty.
                Row shown = clients.at(i) ? shownOf(*clients.at(i)) : Row{};
                shown.serial = serial;
                m_cache->rows.insert(ids.at(i), shown);
            }
            const int rows = int(m_ids.size());
            if (first < rows)
                emit dataChanged(index(first, 0), index(std::min(last, rows - 1), ColumnCount - 1));
        });
}

const ClientListModel::Row &ClientListModel::rowAt(int row) const
{
    if (m_books->isServer())
        return rowAsked(row);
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
