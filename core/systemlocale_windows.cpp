// The user's locale as Windows' regional settings give it (GetLocaleInfoEx),
// the short date turned from Windows' picture ("dd/MM/yyyy", "M/d/yyyy")
// into the strftime pattern the header promises.
#include "core/systemlocale.h"

#include <windows.h>

namespace {

std::optional<QString> userLocaleItem(LCTYPE item)
{
    wchar_t text[LOCALE_NAME_MAX_LENGTH * 4] = {};
    const int length = ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, text, int(std::size(text)));
    if (length <= 1)
        return std::nullopt;
    return QString::fromWCharArray(text, length - 1);
}

// Day, month and year in numbers only; a picture with names of days or
// months, eras or anything else is left to Qt's data (nothing).
std::optional<QString> strftimeFromPicture(const QString &picture)
{
    QString pattern;
    for (qsizetype i = 0; i < picture.size();) {
        const QChar c = picture.at(i);
        if (c == QLatin1Char('\'')) {
            const qsizetype end = picture.indexOf(QLatin1Char('\''), i + 1);
            const QString literal = picture.mid(i + 1, end < 0 ? -1 : end - i - 1);
            pattern += literal.isEmpty() && end == i + 1 ? QStringLiteral("'") : literal;
            i = end < 0 ? picture.size() : end + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < picture.size() && picture.at(i + run) == c)
            ++run;
        if (c == QLatin1Char('d') && run <= 2)
            pattern += QStringLiteral("%d");
        else if (c == QLatin1Char('M') && run <= 2)
            pattern += QStringLiteral("%m");
        else if (c == QLatin1Char('y') && run <= 2)
            pattern += QStringLiteral("%y");
        else if (c == QLatin1Char('y') && (run == 4 || run == 5))
            pattern += QStringLiteral("%Y");
        else if (c.isLetter())
            return std::nullopt;
        else if (c == QLatin1Char('%'))
            pattern += QString(run * 2, c);
        else
            pattern += QString(run, c);
        i += run;
    }
    return pattern;
}

} // namespace

namespace systemlocale {

std::optional<QString> decimalSeparator()
{
    return userLocaleItem(LOCALE_SDECIMAL);
}

std::optional<QString> shortDateFormat()
{
    const std::optional<QString> picture = userLocaleItem(LOCALE_SSHORTDATE);
    if (!picture)
        return std::nullopt;
    return strftimeFromPicture(*picture);
}

} // namespace systemlocale
