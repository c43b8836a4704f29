/*
 * Turns each data row into a CardRequest by looking its cells up by column name. readHeader has to
 * run first, since it fills the map of positions that next reads; with that map empty each cell
 * would come out empty. Failures are kept as text for error(), not thrown, so a caller that gets
 * nothing from next asks error() whether the input ended or broke.
 */
#include "AmuletCsv.h"

#include <QCoreApplication>

#include "BookCsv.h"

namespace {

const QString NameColumn = QStringLiteral("name");
const QString DateColumn = QStringLiteral("date");

} // namespace

AmuletCsv::AmuletCsv(QIODevice &in) : m_reader(in) {}

bool AmuletCsv::readHeader()
{
    QStringList fields;
    if (!m_reader.readRecord(fields)) {
        m_error =
            m_reader.hasError()
                ? m_reader.errorString()
                : QCoreApplication::translate("AmuletCsv", "The CSV input is empty: its first row "
                                                           "must name the columns.");
        return false;
    }
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // A repeated column keeps its first position: "Name, DATE,name" gives name 0 and date 1,
        // and the third column is never read.
        const QString column = fields[i].trimmed().toLower();
        if (!m_columns.contains(column))
            m_columns.insert(column, i);
    }
    for (const QString &required : {NameColumn, DateColumn}) {
        if (!m_columns.contains(required)) {
            m_error =
                QCoreApplication::translate("AmuletCsv", "The CSV input has no column \"%1\".")
                    .arg(required);
            return false;
        }
    }
    return true;
}

std::optional<CardRequest> AmuletCsv::next()
{
    QStringList fields;
    if (!m_reader.readRecord(fields)) {
        if (m_reader.hasError())
            m_error = m_reader.errorString();
        return std::nullopt;
    }
    // The book's export guards texts a spreadsheet would run; they read
    // back as they were typed.
    const auto cell = [&](const QString &column) -> QString {
        const qsizetype index = m_columns.value(column, -1);
        // A row may be shorter than the header: with columns name,date,partner and two fields,
        // partner has index 2, fails the size test and reads as empty.
        return index >= 0 && index < fields.size() ? BookCsv::textOf(fields[index]) : QString();
    };
    const auto optionalCell = [&](const QString &column) -> std::optional<QString> {
        QString text = cell(column);
        if (text.isEmpty())
            return std::nullopt;
        return text;
    };
    CardRequest request;
    request.name = cell(NameColumn);
    request.date = cell(DateColumn);
    request.partner = cell(QStringLiteral("partner"));
    request.partnerDate = cell(QStringLiteral("partner_date"));
    request.box4 = optionalCell(QStringLiteral("box4"));
    request.title = optionalCell(QStringLiteral("title"));
    return request;
}
