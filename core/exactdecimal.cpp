#include "core/exactdecimal.h"

#include "core/errors.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

constexpr QChar kBlank(u' ');
// Exponent digits are read only while the exponent so far stays below this.
constexpr long kExponentDigitLimit = 500;
// Decimal exponents (value = 0.d1d2... x 10^E) outside this range use the
// scientific rate form.
constexpr int kPlainExponentMax = 15;
constexpr int kPlainExponentMin = -3;
// Below 10^308 an amount is surely within the double range; from there on
// the double nearest to it decides.
constexpr long kSurelyInRangeExponent = 308;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Index of the first character at or after i that is not a blank.
qsizetype skipBlanks(QStringView text, qsizetype i)
{
    while (i < text.size() && text[i] == kBlank)
        ++i;
    return i;
}

// One optional "+" or "-".
qsizetype takeSign(QStringView text, qsizetype i, bool &negative)
{
    negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    return i;
}

// Digits, then the separator and digits; at least one digit or the
// separator. Keeps the digits from the first non-zero one and counts the
// decimals; moves i past them and tells whether anything was taken.
bool takeMantissa(QStringView text, qsizetype &i, QChar separator, ExactDecimal &value, long &decimals)
{
    const auto takeDigits = [&](bool fraction) {
        bool taken = false;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            const char digit = static_cast<char>(text[i].unicode());
            taken = true;
            decimals += fraction ? 1 : 0;
            if (digit != '0' || !value.digits.empty())
                value.digits.push_back(digit);
        }
        return taken;
    };
    bool taken = takeDigits(false);
    if (i < text.size() && text[i] == separator) {
        ++i;
        takeDigits(true);
        taken = true;
    }
    return taken;
}

// An optional "E" or "e", sign and digits, taken only while the exponent so
// far is below the limit; "E" alone is exponent zero.
qsizetype takeExponent(QStringView text, qsizetype i, long &exponent)
{
    exponent = 0;
    if (i >= text.size() || (text[i] != u'e' && text[i] != u'E'))
        return i;
    bool negative = false;
    i = takeSign(text, i + 1, negative);
    for (; i < text.size() && exponent < kExponentDigitLimit && isDigit(text[i]); ++i)
        exponent = exponent * 10 + (text[i].unicode() - u'0');
    if (negative)
        exponent = -exponent;
    return i;
}

} // namespace

namespace exact {

ExactDecimal readDecimal(QStringView text, QChar separator)
{
    ExactDecimal value;
    long decimals = 0;
    long exponent = 0;
    qsizetype i = skipBlanks(text, 0);
    i = takeSign(text, i, value.negative);
    if (!takeMantissa(text, i, separator, value, decimals))
        throw AmountSyntaxError("not a number");
    i = takeExponent(text, i, exponent);
    if (skipBlanks(text, i) != text.size())
        throw AmountSyntaxError("not a number");
    value.power = value.digits.empty() ? 0 : exponent - decimals;
    return value;
}

ExactDecimal readAmount(QStringView text, QChar separator)
{
    ExactDecimal value = readDecimal(text, separator);
    if (!value.isZero() && static_cast<long>(value.digits.size()) - 1 + value.power >= kSurelyInRangeExponent)
        static_cast<void>(toDouble(value)); // throws beyond the double range
    return value;
}

double toDouble(const ExactDecimal &value)
{
    if (value.isZero())
        return value.negative ? -0.0 : 0.0;

    // "digits" "e" power: std::from_chars rounds exactly.
    std::string number;
    number.reserve(value.digits.size() + 24);
    number = value.digits;
    number.push_back('e');
    char power[24];
    const auto powerEnd = std::to_chars(power, power + sizeof power, value.power).ptr;
    number.append(power, powerEnd);

    double magnitude = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), magnitude);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone on both overflow and underflow;
        // the magnitude tells which one it was.
        if (static_cast<long>(value.digits.size()) - 1 + value.power >= 0)
            throw AmountRangeError("beyond the double range");
        magnitude = 0.0;
    } else if (result.ec != std::errc() || result.ptr != number.data() + number.size()) {
        throw AmountSyntaxError("not a number");
    }
    if (magnitude > std::numeric_limits<double>::max())
        throw AmountRangeError("beyond the double range");
    return value.negative ? -magnitude : magnitude;
}

bool incrementDigits(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

QString decimalText(bool negative, std::string_view digits, int decimals, QChar separator)
{
    // Written in place into a string of the final size: one allocation.
    const auto size = static_cast<qsizetype>(digits.size());
    const qsizetype integerCount = std::max<qsizetype>(size - decimals, 1);
    const qsizetype zeros = std::max<qsizetype>(decimals + 1 - size, 0); // where the digits do not reach the units
    QString out((negative ? 1 : 0) + integerCount + (decimals > 0 ? 1 + decimals : 0), Qt::Uninitialized);
    QChar *c = out.data();
    if (negative)
        *c++ = QLatin1Char('-');
    const char *digit = digits.data();
    for (qsizetype i = 0; i < integerCount + decimals; ++i) {
        if (i == integerCount)
            *c++ = separator;
        *c++ = QLatin1Char(i < zeros ? '0' : *digit++);
    }
    return out;
}

QString centsText(bool negative, std::string_view cents, QChar separator)
{
    const bool nonZero = cents.find_first_not_of('0') != std::string_view::npos;
    return decimalText(negative && nonZero, cents, kCentDecimals, separator);
}

QString rateFormText(bool negative, std::string digits, int exponent, QChar separator)
{
    digits.erase(digits.find_last_not_of('0') + 1);

    QString out;
    if (negative)
        out += QLatin1Char('-');
    const auto digitText = [&](size_t from, size_t count = std::string::npos) {
        const size_t length = std::min(count, digits.size() - from);
        return QLatin1String(digits.data() + from, static_cast<qsizetype>(length));
    };

    if (exponent > kPlainExponentMax || exponent < kPlainExponentMin) {
        out += QLatin1Char(digits[0]);
        if (digits.size() > 1) {
            out += separator;
            out += digitText(1);
        }
        out += QLatin1Char('E');
        out += QString::number(exponent - 1);
    } else if (exponent <= 0) {
        out += QLatin1Char('0');
        out += separator;
        out += QString(-exponent, QLatin1Char('0'));
        out += digitText(0);
    } else {
        const size_t integerCount = static_cast<size_t>(exponent);
        if (digits.size() <= integerCount) {
            out += digitText(0);
            out += QString(static_cast<qsizetype>(integerCount - digits.size()), QLatin1Char('0'));
        } else {
            out += digitText(0, integerCount);
            out += separator;
            out += digitText(integerCount);
        }
    }
    return out;
}

} // namespace exact
