#include "core/settings.h"

#include "core/conversion.h"
#include "core/inifile.h"
#include "core/regional.h"
#include "core/shell.h"

#include <QLocale>
#include <QRegularExpression>

#include <cstdint>
#include <limits>
#include <optional>

namespace {

constexpr QChar kPathSeparator(u'/');
constexpr QChar kBlank(u' ');
constexpr QChar kPoint(u'.');

// readInteger: a 32-bit pattern has at most eight hexadecimal digits.
constexpr int kMaxHexDigits = 8;

// Dates: each number has at most four digits; one- and two-digit years fall in
// the hundred years that begin this many years before the current one.
constexpr int kMaxDateDigits = 4;
constexpr int kTwoDigitYearWindow = 50;
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

std::optional<QString> storedValue(const QString &section, const QString &key)
{
    return IniFile(settingsFilePath()).value(section, key);
}

void storeValue(const QString &section, const QString &key, const QString &value)
{
    IniFile(settingsFilePath()).setValue(section, key, value);
}

// The text of the Change Rate dialog's masked field: a digit, a point and six
// digits, with a blank in each digit place left empty ("2.500000", "1.      ").
bool isRateDialogText(const QString &text)
{
    static const QRegularExpression dialogForm(QStringLiteral("^[0-9 ]\\.[0-9 ]{6}$"));
    return dialogForm.match(text).hasMatch();
}

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Optional leading spaces, an optional sign, then decimal digits within the
// int range, or 1 to 8 hexadecimal digits after $, x, X, 0x or 0X taken as a
// 32-bit pattern; nothing after.
//   "12" -> 12   "-0x10" -> -16   "$FFFFFFFF" -> -1   "12px", "$123456789" -> none
std::optional<int> integerValue(const QString &text)
{
    const qsizetype length = text.size();
    qsizetype i = 0;
    while (i < length && text[i] == kBlank)
        ++i;
    bool negative = false;
    if (i < length && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    qsizetype hexStart = -1;
    if (i < length && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X'))
        hexStart = i + 1;
    else if (i + 1 < length && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X'))
        hexStart = i + 2;

    if (hexStart >= 0) {
        const qsizetype digits = length - hexStart;
        if (digits < 1 || digits > kMaxHexDigits)
            return std::nullopt;
        std::uint32_t pattern = 0;
        for (qsizetype j = hexStart; j < length; ++j) {
            const int digit = hexDigitValue(text[j]);
            if (digit < 0)
                return std::nullopt;
            pattern = pattern << 4 | static_cast<std::uint32_t>(digit);
        }
        if (negative)
            pattern = 0u - pattern;
        return static_cast<int>(pattern); // two's complement: $FFFFFFFF is -1
    }

    if (i == length)
        return std::nullopt;
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<int>::min())
                                        : std::numeric_limits<int>::max();
    std::int64_t magnitude = 0;
    for (; i < length; ++i) {
        const char16_t u = text[i].unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (u - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// The first of the letters d, m and y (or e) decides the order.
DateOrder dateOrder(const QString &pattern)
{
    for (const QChar c : pattern) {
        switch (c.toLower().unicode()) {
        case u'd':
            return DateOrder::DayMonthYear;
        case u'm':
            return DateOrder::MonthDayYear;
        case u'y':
        case u'e':
            return DateOrder::YearMonthDay;
        default:
            break;
        }
    }
    return DateOrder::MonthDayYear;
}

// Scans the date text: numbers of one to four digits, each after optional
// spaces, separated by the date separator (spaces allowed before it).
class DateScanner
{
public:
    DateScanner(const QString &text, QChar separator)
        : m_text(text)
        , m_separator(separator)
    {
    }

    // A number and how many digits it was written with.
    bool number(int &value, int &digits)
    {
        skipBlanks();
        value = 0;
        digits = 0;
        while (m_pos < m_text.size() && m_text[m_pos] >= u'0' && m_text[m_pos] <= u'9') {
            if (++digits > kMaxDateDigits)
                return false;
            value = value * 10 + (m_text[m_pos].unicode() - u'0');
            ++m_pos;
        }
        return digits > 0;
    }

    bool separator()
    {
        const qsizetype start = m_pos;
        skipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == m_separator) {
            ++m_pos;
            return true;
        }
        // A blank separator is taken by the blanks allowed before it.
        return m_separator == kBlank && m_pos > start;
    }

    bool atEnd()
    {
        skipBlanks();
        return m_pos == m_text.size();
    }

private:
    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text[m_pos] == kBlank)
            ++m_pos;
    }

    const QString &m_text;
    QChar m_separator;
    qsizetype m_pos = 0;
};

int windowedYear(int year)
{
    const int windowStart = QDate::currentDate().year() - kTwoDigitYearWindow;
    year += windowStart / 100 * 100;
    if (year < windowStart)
        year += 100;
    return year;
}

// The text between quotes in a date pattern, and the index after the closing
// quote (or the end when the quote is not closed).
qsizetype quotedLiteral(const QString &pattern, qsizetype open, QString &out)
{
    const QChar quote = pattern[open];
    qsizetype close = pattern.indexOf(quote, open + 1);
    if (close < 0)
        close = pattern.size();
    out += QStringView(pattern).sliced(open + 1, close - open - 1);
    return close < pattern.size() ? close + 1 : close;
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString changeFileExt(const QString &path, const QString &ext)
{
    // Only '/' separates folders here; a colon is an ordinary file-name
    // character, so there is no drive part to skip.
    const qsizetype separator = path.lastIndexOf(kPathSeparator);
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot > separator)
        return path.first(dot) + ext;
    return path + ext;
}

QString settingsFilePath()
{
    return changeFileExt(getSpecialFolderPath(CSIDL_APPDATA), QStringLiteral(".ini"));
}

QString Settings::readString(const QString &section, const QString &key, const QString &def) const
{
    return storedValue(section, key).value_or(def);
}

double Settings::readFloat(const QString &section, const QString &key, double def) const
{
    const std::optional<QString> text = storedValue(section, key);
    if (!text || text->trimmed().isEmpty())
        return def;
    // AmountRangeError: a number beyond the double range is an error.
    try {
        return parseAmount(*text);
    } catch (const AmountSyntaxError &) {
    }
    // What the Change Rate dialog saved reads back whatever the locale's
    // separator: its field always writes a point.
    if (isRateDialogText(*text)) {
        try {
            return parseAmount(*text, kPoint);
        } catch (const AmountSyntaxError &) {
        }
    }
    return def;
}

int Settings::readInteger(const QString &section, const QString &key, int def) const
{
    const std::optional<QString> text = storedValue(section, key);
    if (!text)
        return def;
    return integerValue(*text).value_or(def);
}

QDate Settings::readDate(const QString &section, const QString &key, const QDate &def) const
{
    const std::optional<QString> text = storedValue(section, key);
    if (!text)
        return def;
    const QDate date = parseShortDate(*text);
    return date.isValid() ? date : def;
}

void Settings::writeString(const QString &section, const QString &key, const QString &value)
{
    storeValue(section, key, value);
}

void Settings::writeInteger(const QString &section, const QString &key, int value)
{
    storeValue(section, key, QString::number(value));
}

void Settings::writeDate(const QString &section, const QString &key, const QDate &value)
{
    // A date outside the years 1 to 9999 would never read back.
    if (!value.isValid() || value.year() < kFirstYear || value.year() > kLastYear)
        throw SettingsError("Not a date that the settings file can hold.");
    storeValue(section, key, formatShortDate(value));
}

Settings openSettings()
{
    return Settings();
}

void releaseSettings(Settings &)
{
    // Every write has already reached the disk; there is nothing to flush.
}

QString formatShortDate(const QDate &date)
{
    const RegionalSettings &regional = regionalSettings();
    const QString &pattern = regional.shortDateFormat;
    const QLocale names = QLocale::system();
    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (c == u'\'' || c == u'"') {
            i = quotedLiteral(pattern, i, out);
            continue;
        }
        if (c == kPathSeparator) {
            out += regional.dateSeparator;
            ++i;
            continue;
        }
        const QChar letter = c.toLower();
        if (letter != u'd' && letter != u'm' && letter != u'y') {
            out += c;
            ++i;
            continue;
        }
        qsizetype run = 0;
        while (i < pattern.size() && pattern[i].toLower() == letter) {
            ++run;
            ++i;
        }
        if (letter == u'd') {
            if (run == 1)
                out += QString::number(date.day());
            else if (run == 2)
                out += twoDigits(date.day());
            else
                out += names.dayName(date.dayOfWeek(), run == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        } else if (letter == u'm') {
            if (run == 1)
                out += QString::number(date.month());
            else if (run == 2)
                out += twoDigits(date.month());
            else
                out += names.monthName(date.month(), run == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        } else {
            if (run <= 2)
                out += twoDigits(date.year() % 100);
            else
                out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
        }
    }
    return out;
}

QDate parseShortDate(const QString &text)
{
    const RegionalSettings &regional = regionalSettings();
    DateScanner scan(text, regional.dateSeparator);

    int values[3] = {};
    int digits[3] = {};
    if (!scan.number(values[0], digits[0]))
        return {};
    int count = 1;
    while (scan.separator()) {
        if (scan.atEnd())
            break; // a trailing separator
        if (count == 3 || !scan.number(values[count], digits[count]))
            return {};
        ++count;
    }
    if (count < 2 || !scan.atEnd())
        return {};

    const DateOrder order = dateOrder(regional.shortDateFormat);
    int day = 0;
    int month = 0;
    int year = QDate::currentDate().year();
    int yearDigits = 4;
    if (count == 2) {
        if (order == DateOrder::DayMonthYear) {
            day = values[0];
            month = values[1];
        } else {
            month = values[0];
            day = values[1];
        }
    } else {
        switch (order) {
        case DateOrder::DayMonthYear:
            day = values[0];
            month = values[1];
            year = values[2];
            yearDigits = digits[2];
            break;
        case DateOrder::MonthDayYear:
            month = values[0];
            day = values[1];
            year = values[2];
            yearDigits = digits[2];
            break;
        case DateOrder::YearMonthDay:
            year = values[0];
            yearDigits = digits[0];
            month = values[1];
            day = values[2];
            break;
        }
        if (yearDigits <= 2)
            year = windowedYear(year);
    }
    if (year < kFirstYear || year > kLastYear)
        return {};
    return QDate(year, month, day); // invalid when the day does not fit the month
}
