#include "core/conversion.h"

#include "core/amounttext.h"
#include "core/regional.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace {

using namespace amounttext;

constexpr QChar kBlank(u' ');
// Exponent digits are read only while the exponent so far stays below this.
constexpr int kExponentDigitLimit = 500;
// Significant digits of a double's decimal text that the rounding is judged on.
constexpr int kJudgedDigits = 18;
// Decimal exponents (value = 0.d1d2... x 10^E) outside this range use the
// scientific rate form.
constexpr int kPlainExponentMax = 15;
constexpr int kPlainExponentMin = -3;

// The value's decimal text to 18 significant digits: digits d0..d17 and the
// exponent X with value = d0.d1d2... x 10^X. The value must be finite, not 0.
struct DecimalDigits
{
    char digits[kJudgedDigits];
    int exponent;
};

DecimalDigits judgedDigits(double magnitude)
{
    // "d.ddddddddddddddddde+XXX": std::to_chars rounds exactly.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, kJudgedDigits - 1);
    DecimalDigits out{};
    out.digits[0] = buffer[0];
    std::memcpy(out.digits + 1, buffer + 2, kJudgedDigits - 1);
    const char *exponentText = buffer + 1 + kJudgedDigits; // after "d." and 17 digits comes 'e'
    std::from_chars(exponentText + 2, result.ptr, out.exponent);
    if (exponentText[1] == '-')
        out.exponent = -out.exponent;
    return out;
}

// Every value the program writes comes from a read or a conversion that
// fails on anything beyond the double range; a non-finite value here is
// refused the same way instead of being taken apart as digits.
void requireFinite(double value)
{
    if (!std::isfinite(value))
        throw AmountRangeError("not a finite number");
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Index of the first character at or after i that is not a blank.
qsizetype skipBlanks(const QString &text, qsizetype i)
{
    while (i < text.size() && text[i] == kBlank)
        ++i;
    return i;
}

// One optional "+" or "-".
qsizetype takeSign(const QString &text, qsizetype i, bool &negative)
{
    negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    return i;
}

// Digits, then the separator and digits; at least one digit or the separator.
// Moves i past them and tells whether anything was taken.
bool takeMantissa(const QString &text, qsizetype &i, QChar separator, AmountText &parts)
{
    bool taken = false;
    int integerDigits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        const char digit = static_cast<char>(text[i].unicode());
        parts.mantissa.push_back(digit);
        parts.significantSeen = parts.significantSeen || digit != '0';
        if (parts.significantSeen)
            ++integerDigits;
        taken = true;
    }
    if (parts.significantSeen)
        parts.firstSignificantPower = integerDigits - 1;
    if (i < text.size() && text[i] == separator) {
        parts.mantissa.push_back('.');
        taken = true;
        ++i;
        int fractionPosition = 0;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            const char digit = static_cast<char>(text[i].unicode());
            parts.mantissa.push_back(digit);
            --fractionPosition;
            if (digit != '0' && !parts.significantSeen) {
                parts.significantSeen = true;
                parts.firstSignificantPower = fractionPosition;
            }
        }
    }
    return taken;
}

// An optional "E" or "e", sign and digits, taken only while the exponent so
// far is below the limit; "E" alone is exponent zero.
qsizetype takeExponent(const QString &text, qsizetype i, int &exponent)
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

namespace amounttext {

// Adds one unit in the last place of a digit string; returns true when the
// carry ran out of the front (the string became all zeros).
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

// The two-decimal result text of a magnitude given in hundredths as digits:
// "-" only when negative and not zero, the integer digits (at least "0"),
// the separator and two digits.
QString centsText(bool negative, std::string cents)
{
    if (cents.size() < 3)
        cents.insert(0, 3 - cents.size(), '0');

    const bool nonZero = cents.find_first_not_of('0') != std::string::npos;
    QString out;
    out.reserve(static_cast<qsizetype>(cents.size()) + 2);
    if (negative && nonZero)
        out += QLatin1Char('-');
    out += QLatin1String(cents.data(), static_cast<qsizetype>(cents.size() - 2));
    out += regionalSettings().decimalSeparator;
    out += QLatin1String(cents.data() + cents.size() - 2, 2);
    return out;
}

// The rate form of a non-zero magnitude 0.d1d2... x 10^exponent, given as its
// significant digits d1d2... (at most 15 of them).
QString rateFormText(bool negative, std::string digits, int exponent)
{
    digits.erase(digits.find_last_not_of('0') + 1);

    const QChar separator = regionalSettings().decimalSeparator;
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

// The double nearest to the parts' value; throws beyond the double range.
double valueOf(const AmountText &parts)
{
    if (!parts.significantSeen)
        return parts.negative ? -0.0 : 0.0;

    std::string number = parts.mantissa;
    if (number.front() == '.')
        number.insert(number.begin(), '0');
    if (number.back() == '.')
        number.pop_back();
    number.push_back('e');
    number += std::to_string(parts.exponent);

    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone on both overflow and underflow;
        // the magnitude tells which one it was.
        if (parts.firstSignificantPower + parts.exponent >= 0)
            throw AmountRangeError("beyond the double range");
        value = 0.0;
    } else if (result.ec != std::errc() || result.ptr != number.data() + number.size()) {
        throw AmountSyntaxError("not a number");
    }
    if (std::isinf(value))
        throw AmountRangeError("beyond the double range");
    return parts.negative ? -value : value;
}

// Takes an amount text apart by the reading rules; throws AmountSyntaxError
// when it does not follow them.
AmountText readAmountText(const QString &text, QChar separator)
{
    AmountText parts;
    qsizetype i = skipBlanks(text, 0);
    i = takeSign(text, i, parts.negative);
    if (!takeMantissa(text, i, separator, parts))
        throw AmountSyntaxError("not a number");
    i = takeExponent(text, i, parts.exponent);
    if (skipBlanks(text, i) != text.size())
        throw AmountSyntaxError("not a number");
    return parts;
}

} // namespace amounttext

double parseAmount(const QString &text)
{
    return parseAmount(text, regionalSettings().decimalSeparator);
}

double parseAmount(const QString &text, QChar separator)
{
    return valueOf(readAmountText(text, separator));
}

QString formatAmount(double value)
{
    requireFinite(value);

    const double magnitude = std::fabs(value);
    std::string cents; // the rounded magnitude in hundredths, as digits
    if (magnitude == 0) {
        cents = "0";
    } else {
        const DecimalDigits decimal = judgedDigits(magnitude);
        // Digits kept: everything down to the second decimal.
        const int kept = decimal.exponent + 3;
        if (kept > kMaxCentDigits)
            return rateText(value);
        if (kept <= 0) {
            cents = (kept == 0 && decimal.digits[0] >= '5') ? "1" : "0";
        } else if (kept >= kJudgedDigits) {
            cents.assign(decimal.digits, kJudgedDigits);
            cents.append(static_cast<size_t>(kept - kJudgedDigits), '0');
        } else {
            cents.assign(decimal.digits, static_cast<size_t>(kept));
            if (decimal.digits[kept] >= '5' && incrementDigits(cents))
                cents.insert(cents.begin(), '1');
        }
    }
    if (cents.size() > static_cast<size_t>(kMaxCentDigits))
        return rateText(value);
    return centsText(value < 0, std::move(cents));
}

QString rateText(double value)
{
    requireFinite(value);
    if (value == 0)
        return QStringLiteral("0");

    const DecimalDigits decimal = judgedDigits(std::fabs(value));
    std::string digits(decimal.digits, kRateDigits);
    int exponent = decimal.exponent + 1; // value = 0.d1d2... x 10^exponent
    if (decimal.digits[kRateDigits] >= '5' && incrementDigits(digits)) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
    }
    return rateFormText(value < 0, std::move(digits), exponent);
}

QString ConverterState::convertCypToEuro(const QString &text) const
{
    if (official)
        return officialCypToEuro(text);
    const double product = parseAmount(text) * rate;
    if (!std::isfinite(product))
        throw AmountRangeError("beyond the double range");
    return formatAmount(product);
}

QString ConverterState::convertEuroToCyp(const QString &text) const
{
    if (official)
        return officialEuroToCyp(text);
    const double amount = parseAmount(text);
    if (rate == 0)
        throw AmountRangeError("division by zero");
    const double quotient = amount / rate;
    if (!std::isfinite(quotient))
        throw AmountRangeError("beyond the double range");
    return formatAmount(quotient);
}
