#include "core/exactvalue.h"

#include "core/conversion.h"
#include "core/errors.h"
#include "core/exactarithmetic.h"
#include "core/regional.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Decimals of an exact value.
constexpr int kExactDecimals = 10;
// Significant digits of a double's decimal text: beyond them the digits
// say nothing of the value computed.
constexpr int kDoubleDigits = 17;
// The mark after a value that goes on.
constexpr char16_t kGoesOn = u'\u2026';

} // namespace

QString officialExactValue(ConversionDirection direction, const QString &amountText, QChar separator)
{
    // Read as the official conversion reads: the amount's syntax and range.
    const ExactDecimal amount = exact::readAmount(amountText, separator);
    if (amount.isZero())
        return exact::decimalText(false, "0", kExactDecimals, separator);

    const exact::Quotient value = exact::officialQuotient(direction, amount, kExactDecimals);
    if (exact::beyondDoubleRange(value.whole, kExactDecimals))
        throw AmountRangeError("beyond the double range");
    QString out = exact::decimalText(amount.negative, value.whole, kExactDecimals, separator);
    if (value.inexact)
        out += QChar(kGoesOn);
    return out;
}

QString rateExactValue(ConversionDirection direction, const QString &amountText, double rate, QChar separator)
{
    return rateExactText(rateConversion(direction, parseAmount(amountText, separator), rate), separator);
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
    return state.convert(direction, amountText);
}

QString otherRuleResult(const ConverterState &state, ConversionDirection direction, const QString &amountText)
{
    ConverterState other = state;
    other.official = !state.official;
    return ruleResult(other, direction, amountText);
}
