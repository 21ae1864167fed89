#include "core/conversion.h"

#include "core/exactdecimal.h"
#include "core/regional.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace {

using exact::incrementDigits;
using exact::kMaxCentDigits;
using exact::kRateDigits;

// Significant digits of a double's decimal text that the rounding is judged on.
constexpr int kJudgedDigits = 18;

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

} // namespace

double parseAmount(const QString &text)
{
    return parseAmount(text, regionalSettings().decimalSeparator);
}

double parseAmount(const QString &text, QChar separator)
{
    return exact::toDouble(exact::readDecimal(text, separator));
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
    return exact::centsText(value < 0, cents, regionalSettings().decimalSeparator);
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
    return exact::rateFormText(value < 0, std::move(digits), exponent, regionalSettings().decimalSeparator);
}

double rateConversion(ConversionDirection direction, double amount, double rate)
{
    if (direction == ConversionDirection::EuroToCyp && rate == 0)
        throw AmountRangeError("division by zero");
    const double value = direction == ConversionDirection::CypToEuro ? amount * rate : amount / rate;
    if (!std::isfinite(value))
        throw AmountRangeError("beyond the double range");
    return value;
}

QString ConverterState::convert(ConversionDirection direction, const QString &text) const
{
    if (official)
        return officialConversion(direction, text);
    return formatAmount(rateConversion(direction, parseAmount(text), rate));
}

QString ConverterState::convertCypToEuro(const QString &text) const
{
    return convert(ConversionDirection::CypToEuro, text);
}

QString ConverterState::convertEuroToCyp(const QString &text) const
{
    return convert(ConversionDirection::EuroToCyp, text);
}
