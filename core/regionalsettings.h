#pragma once

#include <QChar>
#include <QString>

// The user's regional settings that number and date texts depend on.
//
// shortDateFormat uses the letters d, dd (day), m, mm (month), yy, yyyy (year),
// ddd/dddd and mmm/mmmm for day and month names, and "/" for the date
// separator; any other character is written as it stands.
struct RegionalSettings
{
    QChar decimalSeparator;
    QChar dateSeparator;
    QString shortDateFormat;
};
