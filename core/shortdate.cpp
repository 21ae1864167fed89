#include "core/shortdate.h"

#include <QLocale>

#include <optional>

namespace {

constexpr QChar kSeparatorLetter(u'/');
constexpr QChar kBlank(u' ');

// Each number of a date text has at most four digits; one- and two-digit
// years fall in the hundred years that begin this many years before the
// current one.
constexpr int kMaxDateDigits = 4;
constexpr int kTwoDigitYearWindow = 50;
constexpr int kMaxNumbers = 3;

// ---- Writing ----

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The text between quotes in a pattern, appended to out; returns the index
// after the closing quote (or the end when the quote is not closed).
qsizetype appendQuoted(const QString &pattern, qsizetype open, QString &out)
{
    const QChar quote = pattern[open];
    qsizetype close = pattern.indexOf(quote, open + 1);
    if (close < 0)
        close = pattern.size();
    out += QStringView(pattern).sliced(open + 1, close - open - 1);
    return close < pattern.size() ? close + 1 : close;
}

QString dayText(const QDate &date, qsizetype run)
{
    if (run == 1)
        return QString::number(date.day());
    if (run == 2)
        return twoDigits(date.day());
    return QLocale::system().dayName(date.dayOfWeek(), run == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
}

QString monthText(const QDate &date, qsizetype run)
{
    if (run == 1)
        return QString::number(date.month());
    if (run == 2)
        return twoDigits(date.month());
    return QLocale::system().monthName(date.month(), run == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
}

QString yearText(const QDate &date, qsizetype run)
{
    if (run <= 2)
        return twoDigits(date.year() % 100);
    return QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

// The run of one field letter (d, m or y in either case) starting at i.
qsizetype letterRun(const QString &pattern, qsizetype i, QChar letter)
{
    qsizetype run = 0;
    while (i + run < pattern.size() && pattern[i + run].toLower() == letter)
        ++run;
    return run;
}

// ---- Reading ----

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

// The numbers of a date text as written: each value and its digit count.
struct DateNumbers
{
    int values[kMaxNumbers] = {};
    int digits[kMaxNumbers] = {};
    int count = 0;
};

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

// Two or three numbers and nothing else, or none.
std::optional<DateNumbers> scanNumbers(const QString &text, QChar separator)
{
    DateScanner scan(text, separator);
    DateNumbers numbers;
    if (!scan.number(numbers.values[0], numbers.digits[0]))
        return std::nullopt;
    numbers.count = 1;
    while (scan.separator()) {
        if (scan.atEnd())
            break; // a trailing separator
        if (numbers.count == kMaxNumbers
            || !scan.number(numbers.values[numbers.count], numbers.digits[numbers.count]))
            return std::nullopt;
        ++numbers.count;
    }
    if (numbers.count < 2 || !scan.atEnd())
        return std::nullopt;
    return numbers;
}

int windowedYear(int year)
{
    const int windowStart = QDate::currentDate().year() - kTwoDigitYearWindow;
    year += windowStart / 100 * 100;
    if (year < windowStart)
        year += 100;
    return year;
}

// Day, month and year from the numbers in the pattern's order; two numbers
// are day and month of the current year.
QDate dateFromNumbers(const DateNumbers &n, DateOrder order)
{
    int day = 0;
    int month = 0;
    int year = QDate::currentDate().year();
    int yearDigits = 4;
    if (n.count == 2) {
        const bool dayFirst = order == DateOrder::DayMonthYear;
        day = dayFirst ? n.values[0] : n.values[1];
        month = dayFirst ? n.values[1] : n.values[0];
    } else {
        // Where day, month and year stand among the three numbers.
        const int dayAt = order == DateOrder::DayMonthYear ? 0 : order == DateOrder::MonthDayYear ? 1 : 2;
        const int monthAt = order == DateOrder::MonthDayYear ? 0 : 1;
        const int yearAt = order == DateOrder::YearMonthDay ? 0 : 2;
        day = n.values[dayAt];
        month = n.values[monthAt];
        year = n.values[yearAt];
        yearDigits = n.digits[yearAt];
        if (yearDigits <= 2)
            year = windowedYear(year);
    }
    if (year < kFirstDateYear || year > kLastDateYear)
        return {};
    return QDate(year, month, day); // invalid when the day does not fit the month
}

} // namespace

QString formatShortDate(const QDate &date, const RegionalSettings &regional)
{
    const QString &pattern = regional.shortDateFormat;
    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        const QChar letter = c.toLower();
        if (c == u'\'' || c == u'"') {
            i = appendQuoted(pattern, i, out);
        } else if (c == kSeparatorLetter) {
            out += regional.dateSeparator;
            ++i;
        } else if (letter == u'd' || letter == u'm' || letter == u'y') {
            const qsizetype run = letterRun(pattern, i, letter);
            out += letter == u'd' ? dayText(date, run) : letter == u'm' ? monthText(date, run) : yearText(date, run);
            i += run;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

QDate parseShortDate(const QString &text, const RegionalSettings &regional)
{
    const std::optional<DateNumbers> numbers = scanNumbers(text, regional.dateSeparator);
    if (!numbers)
        return {};
    return dateFromNumbers(*numbers, dateOrder(regional.shortDateFormat));
}
