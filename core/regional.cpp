#include "core/regional.h"

#include "core/shortdate.h"
#include "core/systemlocale.h"

#include <QLocale>

namespace {

constexpr QChar kPoint(u'.');
constexpr QChar kSlash(u'/');
const QString kYearFirstPattern = QStringLiteral("yyyy/mm/dd");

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

// Days that a pattern must write and read back as themselves: the first and
// the last month, a day above twelve, this year and the last (two-digit
// years are read in a window around this one).
bool readsBack(const RegionalSettings &settings)
{
    const int year = QDate::currentDate().year();
    for (const QDate &day : {QDate(year, 1, 5), QDate(year, 12, 28), QDate(year - 1, 1, 5), QDate(year - 1, 12, 28)}) {
        if (parseShortDate(formatShortDate(day, settings), settings) != day)
            return false;
    }
    return true;
}

// The numeric pattern in the order of a Qt date format: the first of its day,
// month and year fields decides, as the reading rules do.
QString numericPattern(const QString &qtFormat)
{
    bool inQuote = false;
    for (const QChar c : qtFormat) {
        if (c == u'\'')
            inQuote = !inQuote;
        else if (!inQuote && c == u'd')
            return QStringLiteral("dd/mm/yyyy");
        else if (!inQuote && c == u'M')
            return QStringLiteral("mm/dd/yyyy");
        else if (!inQuote && c == u'y')
            break;
    }
    return kYearFirstPattern;
}

// candidate when its dates read back; otherwise a numeric pattern in the
// order of orderSource's data (year first for an unknown locale) with the
// first separator that reads back: orderSource's own, the candidate's, the
// slash.
RegionalSettings readableSettings(const RegionalSettings &candidate, const QLocale &orderSource)
{
    if (readsBack(candidate))
        return candidate;
    RegionalSettings numeric = candidate;
    const bool known = orderSource.language() != QLocale::C;
    const QString qtFormat = known ? orderSource.dateFormat(QLocale::ShortFormat) : QString();
    numeric.shortDateFormat = numericPattern(qtFormat);
    for (const QChar separator : {separatorOf(qtFormat, false), candidate.dateSeparator, kSlash}) {
        if (!separator.isPunct() && !separator.isSymbol())
            continue; // letters, digits, blanks and invisible marks
        numeric.dateSeparator = separator;
        if (readsBack(numeric))
            return numeric;
    }
    return RegionalSettings{candidate.decimalSeparator, kSlash, kYearFirstPattern};
}

} // namespace

RegionalSettings regionalSettingsFromCFormats(const QString &radix, const QString &dateFormat,
                                              const QLocale &orderSource)
{
    RegionalSettings result;
    result.decimalSeparator = singleCharacter(radix, kPoint);
    result.dateSeparator = separatorOf(dateFormat, true);
    result.shortDateFormat = patternFromStrftime(dateFormat, result.dateSeparator);
    return readableSettings(result, orderSource);
}

RegionalSettings regionalSettingsFromQtLocale(const QString &radix, const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    RegionalSettings result;
    result.decimalSeparator = singleCharacter(radix, kPoint);
    result.dateSeparator = separatorOf(format, false);
    result.shortDateFormat = patternFromQt(format, result.dateSeparator);
    return readableSettings(result, locale);
}

RegionalSettings desktopRegionalSettings()
{
    // The C library's own data for the user's locale; Qt's data when the C
    // library does not have that locale installed.
    const QLocale qtLocale = QLocale::system();
    const QString radix = systemlocale::decimalSeparator().value_or(qtLocale.decimalPoint());
    if (const std::optional<QString> format = systemlocale::shortDateFormat())
        return regionalSettingsFromCFormats(radix, *format, qtLocale);
    return regionalSettingsFromQtLocale(radix, qtLocale);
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
