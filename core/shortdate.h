#pragma once

#include <QDate>
#include <QString>

#include "core/regionalsettings.h"

// Date texts in a short date pattern (see RegionalSettings).
//
// Writing: "d"/"dd" the day with one or two digits, "m"/"mm" the month, "yy"
// the last two digits of the year and "yyyy" (or longer) the whole year,
// letters in either case; "ddd"/"dddd" and "mmm"/"mmmm" names of days and
// months; "/" the date separator; text in quotes and any other character as
// it stands.
//   "dd/mm/yyyy", '.'  5 Jan 2026 -> "05.01.2026"
//   "m/d/yy", '/'      5 Jan 2026 -> "1/5/26"
//
// Reading: two or three numbers of at most four digits (spaces before each
// allowed), separated by the separator (spaces allowed before it), an optional
// trailing separator and spaces. The first of d, m, y (or e) in the pattern
// gives the order (month first when there is none); two numbers are day and
// month of this year; one- or two-digit years fall in the hundred years that
// begin 50 years before this one. Month names are never read.
//   "05.01.2026" -> 5 Jan 2026     "5.1" -> 5 Jan this year
//   "31.02.2026", "5 Jan 2026" -> invalid QDate
QString formatShortDate(const QDate &date, const RegionalSettings &regional);
QDate parseShortDate(const QString &text, const RegionalSettings &regional);

// The years a date text can hold.
inline constexpr int kFirstDateYear = 1;
inline constexpr int kLastDateYear = 9999;
