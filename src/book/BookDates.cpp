/*
 * Reads typed day, month and year texts as numbers and builds from them a sort number, a canonical
 * text and a search text. The first two share one parser; a typed search is split into pieces
 * first.
 */
#include "BookDates.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace {

struct DayMonthYear {
    int day = 0, month = 0, year = 0;
};

// A piece of a date: decimal digits after any blanks, nothing else.
int pieceOf(const QString &text)
{
    const QString trimmed = text.trimmed();
    // The limit of four digits also keeps toInt() from overflowing.
    if (trimmed.isEmpty() || trimmed.size() > 4)
        return -1;
    for (const QChar c : trimmed) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    return trimmed.toInt();
}

int yearOf(const QString &text)
{
    const QString trimmed = text.trimmed();
    const int year = pieceOf(trimmed);
    if (year < 0)
        return -1;
    // Length decides, not value: "75" is 1975 and "5" is 1905, but "0075" stays year 75.
    if (trimmed.size() == 4)
        return year;
    if (trimmed.size() <= 2)
        return 1900 + year;
    return -1;
}

std::optional<DayMonthYear> dateOf(const QString &day, const QString &month, const QString &year)
{
    const DayMonthYear date{pieceOf(day), pieceOf(month), yearOf(year)};
    if (!QDate::isValid(date.year, date.month, date.day))
        return std::nullopt;
    return date;
}

} // namespace

namespace BookDates {

int sortKey(const QString &day, const QString &month, const QString &year)
{
    const auto date = dateOf(day, month, year);
    // 12/5/1975 gives 19750000 + 500 + 12 = 19750512, so comparing numbers compares dates.
    return date ? date->year * 10000 + date->month * 100 + date->day : 0;
}

QString canonical(const QString &day, const QString &month, const QString &year)
{
    const auto date = dateOf(day, month, year);
    if (!date)
        return {};
    return QStringLiteral("%1/%2/%3").arg(date->day).arg(date->month).arg(date->year);
}

QString typedForm(const QString &typed)
{
    // Blanks around a separator are swallowed, so "12 . 05 . 1975" splits like "12.05.1975".
    static const QRegularExpression separators(QStringLiteral("\\s*[/.\\-]\\s*"));
    const QStringList pieces = typed.trimmed().split(separators);
    if (pieces.size() == 3) {
        const QString date = canonical(pieces.at(0), pieces.at(1), pieces.at(2));
        return date.isEmpty() ? QString() : QLatin1Char(' ') + date;
    }
    if (pieces.size() == 2) {
        const int day = pieceOf(pieces.at(0));
        const int month = pieceOf(pieces.at(1));
        // Any year will do for a day and month: 2000 has a 29 February.
        if (!QDate::isValid(2000, month, day))
            return {};
        // The closing slash ends the month, so " 12/1/" does not find 12/10/1975.
        return QStringLiteral(" %1/%2/").arg(day).arg(month);
    }
    return {};
}

} // namespace BookDates
