#pragma once

// Dates of birth as the book sorts and searches them. The windows keep the
// day, month and year as typed; the program reads a year of one or two
// characters as 19yy and four digits as written, so "12/5/75" and
// "12/5/1975" are the same day here too.

#include <QString>

namespace BookDates {

// yyyymmdd, for sorting; 0 when the texts do not read as a date.
int sortKey(const QString &day, const QString &month, const QString &year);

// "d/m/yyyy" without leading zeros; empty when the texts do not read as a
// date.
QString canonical(const QString &day, const QString &month, const QString &year);

// What a typed search means as a date, in the form the search document holds
// dates (" d/m/yyyy", led by a blank so that "2/5" does not find 12/5):
// " 12/5/1975" for "12/5/75", "12.05.1975" or "12-5-1975"; " 12/5/" for
// "12/5". Empty when the text is not a date or part of one.
QString typedForm(const QString &typed);

} // namespace BookDates
