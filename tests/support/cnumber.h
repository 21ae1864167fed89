#pragma once

#include <QString>

#include <cstdlib>
#include <locale.h>

// Reads a number written the C way ("1.5", "0x1.8p+0", "-1e-400"), whatever
// the locale the tests run under: expected values never depend on it.
inline double cNumber(const QString &text)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(text.toLatin1().constData(), nullptr, cLocale);
}
