#pragma once

// Exact decimals: the one reader of amount texts, the exact type it gives,
// the official rate as an exact fraction, and the writers of digit strings.
// The arithmetic on them (the official quotient on 128-bit or GMP integers,
// its rounding, exact sums, the double range) is core/exactarithmetic, which
// builds on this unit. QtCore only.

#include <QChar>
#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

// The way a conversion goes: from pounds to euro or back. ConverterState
// converts by it, and so do the official rule and the exact values.
enum class ConversionDirection { CypToEuro, EuroToCyp };

// How an official result is written: as the converter window shows it (the
// rate form from 1e18 on), or always in cents.
enum class OfficialForm { Shown, WholeCents };

namespace exact {

// The official rate as the exact fraction 585274 / 10^6 (CYP per EURO),
// Council Regulation (EC) No 1135/2007; the arithmetic uses only these.
inline constexpr unsigned long kOfficialRateMillionths = 585274;
inline constexpr int kOfficialRateScale = 6;
// The same as a double, for showing the rate; the arithmetic never uses it.
inline constexpr double kOfficialRate = static_cast<double>(kOfficialRateMillionths) / 1'000'000.0;

// Significant digits of the rate form.
inline constexpr int kRateDigits = 15;
// Results from 1e18 on (that is, 20 digits of cents) use the rate form.
inline constexpr int kMaxCentDigits = 20;
// Decimals of the official result: hundredths.
inline constexpr int kCentDecimals = 2;

} // namespace exact

// A decimal exactly as a text says it: digits x 10^power, negative where the
// text has a minus (also for zero, as "-0" reads as -0.0). No leading zeros;
// empty digits and power 0 for zero.
//   "-12.440" -> negative, "12440", -3      "1.5e3" -> "15", 2      "-0.0" -> negative, "", 0
struct ExactDecimal
{
    bool negative = false;
    std::string digits;
    long power = 0;

    bool isZero() const { return digits.empty(); }
};

namespace exact {

// Reads an amount text by the program's rules: blanks, an optional sign,
// digits with at most one separator (at least a digit or the separator), an
// optional exponent ("E" or "e", a sign, digits read only while the
// exponent so far is below 500; "E" alone is zero), blanks. Throws
// AmountSyntaxError for any other text. No range: every decimal is exact.
ExactDecimal readDecimal(QStringView text, QChar separator);

// The same, and refused as parseAmount refuses it beyond the double range
// (AmountRangeError).
ExactDecimal readAmount(QStringView text, QChar separator);

// The double nearest to the decimal (-0.0 for a negative zero); throws
// AmountRangeError beyond the double range. Underflow gives zero.
double toDouble(const ExactDecimal &value);

// Adds one unit in the last place of a digit string; returns true when the
// carry ran out of the front (the string became all zeros).
bool incrementDigits(std::string &digits);

// "d...d<separator>dd...d" from a magnitude counted in units of
// 10^-decimals, given as digits: "-" where negative (the caller decides for
// zero), the integer digits (at least "0"), and exactly `decimals` digits.
QString decimalText(bool negative, std::string_view digits, int decimals, QChar separator);

// The two-decimal result text of a magnitude given in hundredths as digits:
// "-" only when negative and not zero.
QString centsText(bool negative, std::string_view cents, QChar separator);

// The rate form of a non-zero magnitude 0.d1d2... x 10^exponent, given as its
// significant digits d1d2... (at most 15 of them): plain where the exponent
// is from -3 to 15, else d.ddd...E<exponent - 1>.
QString rateFormText(bool negative, std::string digits, int exponent, QChar separator);

} // namespace exact
