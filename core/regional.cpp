#include "core/regional.h"

#include <QLocale>

#include <clocale>
#include <langinfo.h>
#include <locale.h>

namespace {

constexpr QChar kPoint(u'.');
constexpr QChar kSlash(u'/');

struct State
{
    RegionalSettings settings;
    bool known = false;
};

State &state()
{
    static State s;
    return s;
}

bool isPatternLetter(QChar c)
{
    const char16_t lower = c.toLower().unicode();
    return lower == u'd' || lower == u'm' || lower == u'y' || lower == u'e';
}

// Any other character of a date format is written as it stands; letters
// that the pattern would read as a day, month or year go in quotes.
void appendLiteral(QString &pattern, QChar c, QChar separator)
{
    if (c == separator)
        pattern += kSlash;
    else if (isPatternLetter(c) || c == u'"' || c == u'\'')
        pattern += QLatin1Char('"') + QString(c) + QLatin1Char('"');
    else
        pattern += c;
}

// The date separator of a format: its first character that is neither part
// of a field nor a letter, digit or blank.
QChar separatorOf(const QString &format, bool strftimeStyle)
{
    bool inQuote = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (strftimeStyle && c == u'%') {
            if (i + 1 < format.size() && format[i + 1] == u'D')
                return kSlash;
            if (i + 1 < format.size() && format[i + 1] == u'F')
                return QChar(u'-');
            ++i;
            continue;
        }
        if (!strftimeStyle && c == u'\'') {
            inQuote = !inQuote;
            continue;
        }
        if (!inQuote && !c.isLetterOrNumber() && !c.isSpace())
            return c;
    }
    return kSlash;
}

// A C library date format ("%d.%m.%Y") in the pattern letters ("dd/mm/yyyy").
QString patternFromStrftime(const QString &format, QChar separator)
{
    QString pattern;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] != u'%') {
            appendLiteral(pattern, format[i], separator);
            continue;
        }
        bool unpadded = false;
        ++i;
        // Flags, field widths and the E and O modifiers.
        while (i < format.size()
               && (format[i] == u'-' || format[i] == u'_' || format[i] == u'0' || format[i] == u'^'
                   || format[i] == u'#' || format[i] == u'E' || format[i] == u'O'
                   || (format[i] >= u'1' && format[i] <= u'9'))) {
            unpadded = unpadded || format[i] == u'-';
            ++i;
        }
        if (i >= format.size())
            break;
        switch (format[i].unicode()) {
        case u'd': pattern += unpadded ? u"d" : u"dd"; break;
        case u'e': pattern += u"d"; break;
        case u'm': pattern += unpadded ? u"m" : u"mm"; break;
        case u'y': pattern += u"yy"; break;
        case u'Y': pattern += u"yyyy"; break;
        case u'b':
        case u'h': pattern += u"mmm"; break;
        case u'B': pattern += u"mmmm"; break;
        case u'a': pattern += u"ddd"; break;
        case u'A': pattern += u"dddd"; break;
        case u'D': pattern += u"mm/dd/yy"; break;
        case u'F': pattern += u"yyyy/mm/dd"; break;
        case u'n':
        case u't': pattern += u' '; break;
        case u'%': pattern += u'%'; break;
        default: break; // fields that a short date does not hold
        }
    }
    return pattern;
}

// A Qt date format ("dd.MM.yy") in the pattern letters ("dd/mm/yy").
QString patternFromQt(const QString &format, QChar separator)
{
    QString pattern;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'') {
            const qsizetype end = format.indexOf(u'\'', i + 1);
            const QString quoted = format.mid(i + 1, end < 0 ? -1 : end - i - 1);
            for (QChar q : quoted)
                appendLiteral(pattern, q, QChar());
            if (end < 0)
                break;
            i = end;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        if (c == u'd' || c == u'M' || c == u'y') {
            const QChar letter = c == u'M' ? QChar(u'm') : c;
            qsizetype count = run;
            if (c == u'y')
                count = run <= 2 ? 2 : 4;
            pattern += QString(count, letter);
        } else {
            for (qsizetype k = 0; k < run; ++k)
                appendLiteral(pattern, c, separator);
        }
        i += run - 1;
    }
    return pattern;
}

QChar singleCharacter(const QString &text, QChar fallback)
{
    return text.size() == 1 ? text[0] : fallback;
}

} // namespace

RegionalSettings regionalSettingsFromCFormats(const QString &radix, const QString &dateFormat)
{
    RegionalSettings result;
    result.decimalSeparator = singleCharacter(radix, kPoint);
    result.dateSeparator = separatorOf(dateFormat, true);
    result.shortDateFormat = patternFromStrftime(dateFormat, result.dateSeparator);
    if (result.shortDateFormat.isEmpty())
        result.shortDateFormat = QStringLiteral("mm/dd/yy");
    return result;
}

RegionalSettings desktopRegionalSettings()
{
    RegionalSettings result{kPoint, kSlash, QStringLiteral("mm/dd/yy")};

    // The C library's own data for the user's locale gives a numeric short
    // date; Qt's data is the fallback when that locale is not installed.
    const QLocale qtLocale = QLocale::system();
    if (locale_t numeric = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, "", locale_t(nullptr))) {
        result.decimalSeparator = singleCharacter(QString::fromUtf8(nl_langinfo_l(RADIXCHAR, numeric)), kPoint);
        freelocale(numeric);
    } else {
        result.decimalSeparator = singleCharacter(qtLocale.decimalPoint(), kPoint);
    }

    if (locale_t time = newlocale(LC_TIME_MASK | LC_CTYPE_MASK, "", locale_t(nullptr))) {
        const QString format = QString::fromUtf8(nl_langinfo_l(D_FMT, time));
        freelocale(time);
        result.dateSeparator = separatorOf(format, true);
        result.shortDateFormat = patternFromStrftime(format, result.dateSeparator);
    } else {
        const QString format = qtLocale.dateFormat(QLocale::ShortFormat);
        result.dateSeparator = separatorOf(format, false);
        result.shortDateFormat = patternFromQt(format, result.dateSeparator);
    }
    if (result.shortDateFormat.isEmpty())
        result.shortDateFormat = QStringLiteral("mm/dd/yy");
    return result;
}

const RegionalSettings &regionalSettings()
{
    State &s = state();
    if (!s.known)
        loadRegionalSettings();
    return s.settings;
}

void setRegionalSettings(const RegionalSettings &settings)
{
    State &s = state();
    s.settings = settings;
    s.known = true;
}

void loadRegionalSettings()
{
    setRegionalSettings(desktopRegionalSettings());
}
