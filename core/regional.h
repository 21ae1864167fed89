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

// The settings in force. Read from the desktop on first use unless
// setRegionalSettings() was called before.
const RegionalSettings &regionalSettings();

// Replaces the settings in force (tests pin a locale this way).
void setRegionalSettings(const RegionalSettings &settings);

// Reads the settings afresh from the desktop's locale (LC_NUMERIC, LC_TIME,
// LC_ALL, LANG). A decimal separator that is not exactly one character falls
// back to the point.
void loadRegionalSettings();

// The settings that the desktop's locale gives, without installing them.
RegionalSettings desktopRegionalSettings();

// Regional settings from a locale's decimal separator text and its C library
// date format ("%d.%m.%Y" gives '.', "dd/mm/yyyy").
RegionalSettings regionalSettingsFromCFormats(const QString &radix, const QString &dateFormat);
