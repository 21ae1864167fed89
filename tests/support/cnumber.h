#pragma once

#include <QString>

#include <cstdlib>
#include <locale.h>

// Reads a number written the C way ("1.5", "0x1.8p+0", "-1e-400"), whatever
// the locale the tests run under: expected values never depend on it.
inline double cNumber(const QString &text)
{
#ifdef __MINGW32__
    // MinGW's own C99 reader (hexadecimal included); the C runtime's is
    // older. The tests on Windows run in the "C" locale the runtime starts in.
    return __mingw_strtod(text.toLatin1().constData(), nullptr);
#else
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(text.toLatin1().constData(), nullptr, cLocale);
#endif
}
