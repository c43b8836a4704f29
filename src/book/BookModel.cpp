/*
 * Shows the book's entries as a read-only table fed by a single SELECT. setSearch() and sort()
 * only store what was asked and call refresh(), which builds the statement from that state and
 * hands the running query to the base class. data() then turns the raw values into display text,
 * using columns that the query fetches but columnCount() hides.
 */
#include "BookModel.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "BookError.h"
#include "ClientBook.h"

namespace {

// The query's columns: the shown ones in Column order, then these.
enum HiddenColumn { Id = BookModel::ColumnCount, Destination };

// What each column sorts by; only these texts ever reach the statement.
const char *orderOf(int column)
{
    // refresh() splits these texts at ", " to give each part its direction, so no single
    // expression may contain a comma followed by a space. The casts make the parts of a birth date
    // sort as numbers; as text, "10" would come before "9".
    switch (column) {
    case BookModel::Name:
        return "search_key";
    case BookModel::BirthDate:
        return "CAST(year AS INTEGER), CAST(month AS INTEGER), CAST(day AS INTEGER)";
    case BookModel::Partner:
        return "partner COLLATE NOCASE";
    case BookModel::Title:
        return "title COLLATE NOCASE";
    case BookModel::How:
        return "output, destination";
    default:
        return "made_at";
    }
}

} // namespace

BookModel::BookModel(QSqlDatabase database, QObject *parent)
    : QSqlQueryModel(parent), m_database(std::move(database))
{
    // A book that cannot be read makes the constructor throw BookError.
    refresh();
}

void BookModel::setSearch(const QString &text)
{
    m_search = text;
    refresh();
}

void BookModel::sort(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
    refresh();
}

void BookModel::refresh()
{
    const QString direction =
        m_sortOrder == Qt::AscendingOrder ? QStringLiteral("ASC") : QStringLiteral("DESC");
    // The order must match Column and then HiddenColumn, since values are found by position:
    // made_at is 0, output 5, id 6 and destination 7.
    QString statement = QStringLiteral(
        "SELECT made_at, name, day || '/' || month || '/' || year, partner, title, output, id, "
        "destination FROM entry");
    if (!m_search.isEmpty())
        statement += QStringLiteral(" WHERE search_key LIKE ? ESCAPE '\\'");
    // Each part of the order takes the direction; the id keeps equal rows in
    // the order they were made.
    QStringList order;
    for (const QString &part :
         QString::fromLatin1(orderOf(m_sortColumn)).split(QStringLiteral(", ")))
        order << part + QLatin1Char(' ') + direction;
    // Sorting by birth date, descending, ends as CAST(year AS INTEGER) DESC, CAST(month AS
    // INTEGER) DESC, CAST(day AS INTEGER) DESC, id DESC.
    order << QStringLiteral("id ") + direction;
    statement += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));

    QSqlQuery query(m_database);
    query.prepare(statement);
    // The same test as for the WHERE clause, as the placeholder exists only then. Binding keeps
    // the typed text out of the SQL.
    if (!m_search.isEmpty())
        query.bindValue(0, ClientBook::containsPattern(m_search));
    // Throwing before setQuery() leaves the earlier rows in the model, though the new search or
    // order is already stored.
    if (!query.exec())
        throw BookError(
            tr("Cannot read the client book %1: %2")
                .arg(QDir::toNativeSeparators(m_database.databaseName()), query.lastError().text())
                .toStdString());
    setQuery(std::move(query));
}

qint64 BookModel::entryId(int row) const
{
    return record(row).value(Id).toLongLong();
}

int BookModel::columnCount(const QModelIndex &parent) const
{
    // The base class would count all eight query columns; this keeps id and destination out of the
    // view, while record() still reaches them.
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BookModel::data(const QModelIndex &index, int role) const
{
    // Other roles, EditRole among them, get the base class's answer, so the raw values stay
    // available there.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QSqlQueryModel::data(index, role);
    const QVariant value = QSqlQueryModel::data(index, Qt::DisplayRole);
    switch (index.column()) {
    case When: {
        // The offset in the stored text counts: 09:30 ending in Z shows as 10:30 where clocks are
        // an hour ahead of UTC.
        const QDateTime made =
            QDateTime::fromString(value.toString(), Qt::ISODateWithMs).toLocalTime();
        return QLocale().toString(made, QLocale::ShortFormat);
    }
    case How: {
        const QString destination = record(index.row()).value(Destination).toString();
        // Destination is a file path for "saved"; with any other output it is shown as a printer's
        // name.
        if (value.toString() == QLatin1String("saved"))
            return tr("Saved to %1").arg(QDir::toNativeSeparators(destination));
        return tr("Printed on %1").arg(destination);
    }
    default:
        return value;
    }
}

QVariant BookModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QSqlQueryModel::headerData(section, orientation, role);
    switch (section) {
    case When:
        return tr("When");
    case Name:
        return tr("Name");
    case BirthDate:
        return tr("Date of birth");
    case Partner:
        return tr("Partner");
    case Title:
        return tr("Title");
    case How:
        return tr("How");
    default:
        return {};
    }
}
