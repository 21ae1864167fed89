#include "core/exactvalue.h"

#include "core/conversion.h"
#include "core/errors.h"
#include "core/regional.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

// Exact integers for the official value: GMP, as the official conversion.
#include "core/bigquotient.h"

namespace {

// The official rate as the exact fraction 585274 / 10^6 (CYP per EURO).
constexpr unsigned long kOfficialRateMillionths = 585274;
constexpr long kOfficialRateScale = 6;
// Decimals of an exact value.
constexpr int kExactDecimals = 10;
// Significant digits of a double's decimal text: beyond them the digits
// say nothing of the value computed.
constexpr int kDoubleDigits = 17;
// The mark after a value that goes on.
constexpr char16_t kGoesOn = u'\u2026';
// Exponent digits are read only while the exponent so far is below this
// (the reading rules of parseAmount).
constexpr long kExponentDigitLimit = 500;

using exact::BigInteger;

std::string decimalDigits(mpz_srcptr value)
{
    std::string digits(mpz_sizeinbase(value, 10) + 2, '\0');
    mpz_get_str(digits.data(), 10, value);
    digits.resize(std::char_traits<char>::length(digits.data()));
    return digits;
}

// "d...d<sep>dddddddddd" from a magnitude counted in units of 10^-decimals.
QString withDecimals(bool negative, std::string digits, int decimals, QChar separator)
{
    if (digits.size() <= static_cast<size_t>(decimals))
        digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
    QString out;
    if (negative)
        out += QLatin1Char('-');
    const auto integerCount = static_cast<qsizetype>(digits.size()) - decimals;
    out += QLatin1String(digits.data(), integerCount);
    if (decimals > 0) {
        out += separator;
        out += QLatin1String(digits.data() + integerCount, decimals);
    }
    return out;
}

// The smallest magnitude, in units of 10^-10, beyond the double range: from
// halfway between the largest double and 2^1024 on, a double is infinite.
mpz_srcptr beyondDoubleRange()
{
    static const struct Limit
    {
        BigInteger value;
        Limit()
        {
            BigInteger half;
            BigInteger scale;
            mpz_ui_pow_ui(value, 2, 1024);
            mpz_ui_pow_ui(half, 2, 970);
            mpz_sub(value, value, half);
            mpz_ui_pow_ui(scale, 10, kExactDecimals);
            mpz_mul(value, value, scale);
        }
    } limit;
    return limit.value;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

double rateValue(ConversionDirection direction, const QString &amountText, double rate, QChar separator)
{
    const double amount = parseAmount(amountText, separator);
    if (direction == ConversionDirection::EuroToCyp && rate == 0)
        throw AmountRangeError("division by zero");
    const double value = direction == ConversionDirection::CypToEuro ? amount * rate : amount / rate;
    if (!std::isfinite(value))
        throw AmountRangeError("beyond the double range");
    return value;
}

} // namespace

ExactDecimal exactDecimal(const QString &text, QChar separator)
{
    ExactDecimal out;
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        out.negative = text[i] == u'-';
        ++i;
    }
    long decimals = 0;
    bool inFraction = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == separator && !inFraction) {
            inFraction = true;
            continue;
        }
        if (!isDigit(c))
            break;
        if (inFraction)
            ++decimals;
        if (c == u'0' && out.digits.isEmpty())
            continue;
        out.digits.append(static_cast<char>(c.unicode()));
    }
    long exponent = 0;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
            negativeExponent = text[i] == u'-';
            ++i;
        }
        for (; i < text.size() && exponent < kExponentDigitLimit && isDigit(text[i]); ++i)
            exponent = exponent * 10 + (text[i].unicode() - u'0');
        if (negativeExponent)
            exponent = -exponent;
    }
    out.power = exponent - decimals;
    if (out.digits.isEmpty()) {
        out.negative = false;
        out.power = 0;
    }
    return out;
}

QString officialExactValue(ConversionDirection direction, const QString &amountText, QChar separator)
{
    // Read as the official conversion reads: the amount's syntax and range.
    static_cast<void>(parseAmount(amountText, separator));

    const ExactDecimal amount = exactDecimal(amountText, separator);
    if (amount.digits.isEmpty())
        return withDecimals(false, std::string(1, '0'), kExactDecimals, separator);

    // value x 10^10 = digits x factor / divisor x 10^power.
    const bool toEuro = direction == ConversionDirection::CypToEuro;
    const unsigned long factor = toEuro ? 1 : kOfficialRateMillionths;
    const unsigned long divisor = toEuro ? kOfficialRateMillionths : 1;
    const long power = amount.power + kExactDecimals + (toEuro ? kOfficialRateScale : -kOfficialRateScale);

    BigInteger whole;
    BigInteger remainder;
    BigInteger denominator;
    exact::scaledQuotient(amount.digits.constData(), factor, divisor, power, whole, remainder, denominator);
    if (mpz_cmp(whole, beyondDoubleRange()) >= 0)
        throw AmountRangeError("beyond the double range");

    QString out = withDecimals(amount.negative, decimalDigits(whole), kExactDecimals, separator);
    if (mpz_sgn(static_cast<mpz_srcptr>(remainder)) != 0)
        out += QChar(kGoesOn);
    return out;
}

QString rateExactValue(ConversionDirection direction, const QString &amountText, double rate, QChar separator)
{
    return rateExactText(rateValue(direction, amountText, rate, separator), separator);
}

QString rateExactText(double value, QChar separator)
{
    int decimals = kExactDecimals;
    if (value != 0) {
        // The decimal exponent X of the value d.ddd x 10^X.
        const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
        decimals = std::clamp(kDoubleDigits - 1 - exponent, 0, kExactDecimals);
    }
    // A double is below 2^1024, about 1.8e308: 309 integer digits at most.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value,
                                      std::chars_format::fixed, decimals);
    QString out = QString::fromLatin1(buffer, result.ptr - buffer);
    out.replace(QLatin1Char('.'), separator);
    // A value that rounds to zero at the decimals written has no sign.
    if (out.startsWith(QLatin1Char('-'))
        && std::none_of(out.cbegin(), out.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; }))
        out.remove(0, 1);
    return out;
}

QString exactValue(const ConverterState &state, ConversionDirection direction, const QString &amountText)
{
    const QChar separator = regionalSettings().decimalSeparator;
    return state.official ? officialExactValue(direction, amountText, separator)
                          : rateExactValue(direction, amountText, state.rate, separator);
}

QString ruleResult(const ConverterState &state, ConversionDirection direction, const QString &amountText)
{
    return direction == ConversionDirection::CypToEuro ? state.convertCypToEuro(amountText)
                                                       : state.convertEuroToCyp(amountText);
}

QString otherRuleResult(const ConverterState &state, ConversionDirection direction, const QString &amountText)
{
    ConverterState other = state;
    other.official = !state.official;
    return ruleResult(other, direction, amountText);
}
