#include "core/systemlocale.h"

#include <langinfo.h>
#include <locale.h>

namespace {

// The C library's item of the user's locale for the given categories.
std::optional<QString> localeItem(int categoryMask, nl_item item)
{
    locale_t locale = newlocale(categoryMask | LC_CTYPE_MASK, "", locale_t(nullptr));
    if (!locale)
        return std::nullopt;
    const QString text = QString::fromUtf8(nl_langinfo_l(item, locale));
    freelocale(locale);
    return text;
}

} // namespace

namespace systemlocale {

std::optional<QString> decimalSeparator()
{
    return localeItem(LC_NUMERIC_MASK, RADIXCHAR);
}

std::optional<QString> shortDateFormat()
{
    return localeItem(LC_TIME_MASK, D_FMT);
}

} // namespace systemlocale
