#pragma once

// Inside the core only: an amount text taken apart by the reading rules, and
// the digit-string writers that the amount rules (conversion.cpp) and the
// official conversion (official.cpp) share. Callers outside the core use
// conversion.h and official.h.

#include <QChar>
#include <QString>

#include <string>

namespace amounttext {

// Significant digits of the rate form.
inline constexpr int kRateDigits = 15;
// Results from 1e18 on (that is, 20 digits of cents) use the rate form.
inline constexpr int kMaxCentDigits = 20;

// An amount text taken apart by the reading steps.
struct AmountText
{
    bool negative = false;
    // The mantissa rebuilt as ASCII for std::from_chars: digits, '.', digits.
    std::string mantissa;
    bool significantSeen = false;  // a non-zero digit
    int firstSignificantPower = 0; // power of ten of the first non-zero digit
    int exponent = 0;
};

// Takes an amount text apart by the reading rules; throws AmountSyntaxError
// when it does not follow them.
AmountText readAmountText(const QString &text, QChar separator);

// The double nearest to the parts' value; throws AmountRangeError beyond the
// double range.
double valueOf(const AmountText &parts);

// Adds one unit in the last place of a digit string; returns true when the
// carry ran out of the front (the string became all zeros).
bool incrementDigits(std::string &digits);

// The two-decimal result text of a magnitude given in hundredths as digits:
// "-" only when negative and not zero, the integer digits (at least "0"),
// the separator of regionalSettings() and two digits.
QString centsText(bool negative, std::string cents);

// The rate form of a non-zero magnitude 0.d1d2... x 10^exponent, given as its
// significant digits d1d2... (at most 15 of them).
QString rateFormText(bool negative, std::string digits, int exponent);

} // namespace amounttext
