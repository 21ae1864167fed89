#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

#include "core/regionalsettings.h"

// The settings in force. Read from the desktop on first use unless
// setRegionalSettings() was called before.
const RegionalSettings &regionalSettings();

// Replaces the settings in force (tests pin a locale this way).
void setRegionalSettings(const RegionalSettings &settings);

// Reads the settings from the desktop's locale as the process environment
// gave it at start (LC_NUMERIC, LC_TIME, LC_ALL, LANG). A decimal separator
// that is not exactly one character falls back to the point.
void loadRegionalSettings();

// The settings that the desktop's locale gives, without installing them:
// regionalSettingsFromCFormats() with the C library's data for the locale, or
// regionalSettingsFromQtLocale() when the C library does not have it.
RegionalSettings desktopRegionalSettings();

// Regional settings from a locale's decimal separator text and its C library
// date format ("%d.%m.%Y" gives '.', "dd/mm/yyyy"). A decimal separator that
// is not exactly one character falls back to the point.
//
// The short date must read back: when the dates it writes do not read back as
// the same days (month names, words between the numbers, an order the reading
// rules do not know, such as year-day-month), a numeric pattern takes its
// place, in the order of orderSource's own short date (Qt's data) with a
// separator that reads back, or "yyyy/mm/dd" with '/' for an unknown locale:
//   "%Y.%d.%m", Chechen     -> "yyyy/mm/dd"
//   "%d. %b %Y", Norwegian  -> "dd/mm/yyyy", '.'
//   "%d %b %Y", unknown     -> "yyyy/mm/dd", '/'
RegionalSettings regionalSettingsFromCFormats(const QString &radix, const QString &dateFormat,
                                              const QLocale &orderSource = QLocale::c());

// The same from Qt's data for a locale (its short date format), for a locale
// that the C library does not have.
RegionalSettings regionalSettingsFromQtLocale(const QString &radix, const QLocale &locale);
