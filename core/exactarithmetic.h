#pragma once

// The arithmetic on exact decimals (core/exactdecimal.h): the official
// conversion's quotient, on 128-bit integers where they surely hold the
// numbers (most amounts, and the faster way) and on GMP's for every other
// amount; exact sums; the double range. GMP stays inside exactarithmetic.cpp.
// QtCore only.

#include "core/exactdecimal.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace exact {

// The exact quotient of an official conversion in units of 10^-decimals:
// the floor of its magnitude as digits, and what the remainder says.
struct Quotient
{
    std::string whole;       // at least "0"
    bool inexact = false;    // a remainder is left
    bool halfOrMore = false; // the remainder is at least half a unit
};

// The official conversion of amount (CYP / 0.585274 or EURO x 0.585274) in
// units of 10^-decimals (decimals from 0 to 10), its magnitude only: on
// 128-bit integers where they hold it, else on GMP's. A zero amount gives
// "0", exact.
Quotient officialQuotient(ConversionDirection direction, const ExactDecimal &amount, int decimals);
// The same on 128-bit integers only; empty where they may not hold the
// numbers (or the compiler has none).
std::optional<Quotient> wideOfficialQuotient(ConversionDirection direction, const ExactDecimal &amount,
                                             int decimals);
// The same on GMP integers, for any amount.
Quotient bigOfficialQuotient(ConversionDirection direction, const ExactDecimal &amount, int decimals);

// Whether a magnitude given as digits in units of 10^-decimals is beyond the
// double range: from halfway between the largest double and 2^1024 on, a
// double is infinite.
bool beyondDoubleRange(std::string_view digits, int decimals);

// The official result from its quotient in hundredths: rounded once to the
// cent, an exact half away from zero; in the Shown form from 1e18 on the
// rate form, rounded to 15 significant digits of the exact value. Throws
// AmountRangeError for a result beyond the double range.
QString officialResultText(bool negative, Quotient cents, OfficialForm form, QChar separator);

// A decimal that adds exactly, at the finest power of ten of its terms.
class ExactSum
{
public:
    ExactSum();
    ~ExactSum();
    ExactSum(const ExactSum &) = delete;
    ExactSum &operator=(const ExactSum &) = delete;

    void add(const ExactDecimal &value);
    void subtract(const ExactDecimal &value);
    void makeAbsolute();

    // The sum written plainly with at least minDecimals decimals (and no
    // more than its terms had beyond that); no sign for zero.
    QString text(int minDecimals, QChar separator) const;

private:
    void add(const ExactDecimal &value, bool negative);

    struct Integers;
    std::unique_ptr<Integers> m_integers;
    long m_power = 0;
};

} // namespace exact
