#pragma once

#include <QString>

#include <optional>

// What the system's own locale data says of the user's locale (the locale
// variables: LC_ALL, LC_NUMERIC, LC_TIME, LANG), for the regional settings.
// Nothing where the system does not have that locale; the caller then takes
// Qt's data. One implementation for each kind of system.
namespace systemlocale {

// The decimal separator: "." under en_US.UTF-8, "," under de_DE.UTF-8.
std::optional<QString> decimalSeparator();

// The short date as a strftime pattern: "%m/%d/%Y" under en_US.UTF-8,
// "%d.%m.%Y" under de_DE.UTF-8, "%m/%d/%y" under C.
std::optional<QString> shortDateFormat();

} // namespace systemlocale
