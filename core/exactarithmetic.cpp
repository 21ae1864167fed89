#include "core/exactarithmetic.h"

#include "core/errors.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

// The exact integers: 128-bit ones where they surely hold the numbers, GMP's
// otherwise. GMP is exact, well kept and packaged by Debian on every release
// the program is built for (libgmp-dev), where a decimal library is not.
// This is the one file that includes it.
#include <gmp.h>

namespace exact {
namespace {

// Significant digits that a 64-bit integer always holds.
constexpr int kDigitsIn64Bits = 19;

// A GMP integer that frees itself.
class BigInteger
{
public:
    BigInteger() { mpz_init(m_value); }
    ~BigInteger() { mpz_clear(m_value); }
    BigInteger(const BigInteger &) = delete;
    BigInteger &operator=(const BigInteger &) = delete;

    operator mpz_ptr() { return m_value; }
    operator mpz_srcptr() const { return m_value; }

private:
    mpz_t m_value;
};

// The decimal digits of a non-negative GMP integer.
std::string decimalDigits(mpz_srcptr value)
{
    // mpz_sizeinbase may count one digit too many; the terminator needs one.
    std::string digits(mpz_sizeinbase(value, 10) + 1, '\0');
    mpz_get_str(digits.data(), 10, value);
    digits.resize(std::strlen(digits.data()));
    return digits;
}

// 10^exponent (exponent >= 0).
void setPowerOfTen(mpz_ptr out, long exponent)
{
    mpz_ui_pow_ui(out, 10, static_cast<unsigned long>(exponent));
}

// An amount's digits times factor / divisor x 10^tenPower is the quotient.
struct Scaling
{
    unsigned long factor;
    unsigned long divisor;
    long tenPower;
};

Scaling scalingOf(ConversionDirection direction, const ExactDecimal &amount, int decimals)
{
    // CYP / 0.585274 x 10^decimals: x 10^6 / 585274 x 10^decimals.
    // EURO x 0.585274 x 10^decimals: x 585274 / 10^6 x 10^decimals.
    const long power = amount.power + decimals;
    return direction == ConversionDirection::CypToEuro
               ? Scaling{1, kOfficialRateMillionths, power + kOfficialRateScale}
               : Scaling{kOfficialRateMillionths, 1, power - kOfficialRateScale};
}

Quotient zeroQuotient()
{
    return Quotient{std::string(1, '0'), false, false};
}

#ifdef __SIZEOF_INT128__
using Wide = unsigned __int128;

// The decimal digits of a 128-bit integer below 10^38, in two 64-bit halves.
std::string decimalDigits(Wide value)
{
    constexpr std::uint64_t kTen19 = 10'000'000'000'000'000'000u;
    char buffer[48];
    char *end = buffer;
    if (value >> 64 == 0) {
        end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint64_t>(value)).ptr;
    } else {
        // value < 10^38, so value / 10^19 < 10^19 < 2^64.
        const Wide high = value / kTen19;
        end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint64_t>(high)).ptr;
        char low[24];
        const char *lowEnd =
            std::to_chars(low, low + sizeof low, static_cast<std::uint64_t>(value - high * kTen19)).ptr;
        const auto lowLength = lowEnd - low;
        end = std::fill_n(end, kDigitsIn64Bits - lowLength, '0');
        end = std::copy(static_cast<const char *>(low), lowEnd, end);
    }
    return std::string(buffer, end);
}

constexpr Wide power10(long exponent)
{
    Wide result = 1;
    for (; exponent > 0; --exponent)
        result *= 10;
    return result;
}
#endif

} // namespace

// 128-bit integers surely hold the quotient when the amount is below 10^19
// and the factor below 10^6: the numerator stays below
// 10^(digits + 6 + power) <= 10^38 < 2^128, and the denominator (the divisor
// below 10^6 times at most 10^13) below 10^19.
std::optional<Quotient> wideOfficialQuotient([[maybe_unused]] ConversionDirection direction,
                                             [[maybe_unused]] const ExactDecimal &amount,
                                             [[maybe_unused]] int decimals)
{
#ifdef __SIZEOF_INT128__
    if (amount.isZero())
        return zeroQuotient();
    constexpr long kMaxNumeratorDigits = 38;
    constexpr long kFactorDigits = 6;
    constexpr long kMaxDenominatorPower = 13;
    const Scaling scaling = scalingOf(direction, amount, decimals);
    const long digits = static_cast<long>(amount.digits.size());
    const long power = scaling.tenPower;
    if (digits > kDigitsIn64Bits || power > kMaxNumeratorDigits - kFactorDigits - digits
        || -power > kMaxDenominatorPower)
        return std::nullopt;
    std::uint64_t leading = 0;
    std::from_chars(amount.digits.data(), amount.digits.data() + amount.digits.size(), leading);
    const Wide numerator = Wide(leading) * scaling.factor * power10(power);
    const Wide denominator = Wide(scaling.divisor) * power10(-power);
    const Wide whole = numerator / denominator;
    // One division: the remainder from the quotient.
    const Wide remainder = numerator - whole * denominator;
    return Quotient{decimalDigits(whole), remainder != 0, 2 * remainder >= denominator};
#else
    return std::nullopt;
#endif
}

Quotient bigOfficialQuotient(ConversionDirection direction, const ExactDecimal &amount, int decimals)
{
    if (amount.isZero())
        return zeroQuotient();
    const Scaling scaling = scalingOf(direction, amount, decimals);
    BigInteger numerator;
    BigInteger denominator;
    BigInteger scale;
    mpz_set_str(numerator, amount.digits.c_str(), 10);
    mpz_mul_ui(numerator, numerator, scaling.factor);
    mpz_set_ui(denominator, scaling.divisor);
    setPowerOfTen(scale, scaling.tenPower >= 0 ? scaling.tenPower : -scaling.tenPower);
    if (scaling.tenPower >= 0)
        mpz_mul(numerator, numerator, scale);
    else
        mpz_mul(denominator, denominator, scale);
    BigInteger whole;
    BigInteger remainder;
    mpz_tdiv_qr(whole, remainder, numerator, denominator);
    Quotient quotient;
    quotient.whole = decimalDigits(whole);
    quotient.inexact = mpz_sgn(static_cast<mpz_srcptr>(remainder)) != 0;
    mpz_mul_2exp(remainder, remainder, 1);
    quotient.halfOrMore = mpz_cmp(remainder, denominator) >= 0;
    return quotient;
}

Quotient officialQuotient(ConversionDirection direction, const ExactDecimal &amount, int decimals)
{
    if (std::optional<Quotient> wide = wideOfficialQuotient(direction, amount, decimals))
        return *std::move(wide);
    return bigOfficialQuotient(direction, amount, decimals);
}

bool beyondDoubleRange(std::string_view digits, int decimals)
{
    // The limit, 2^1024 - 2^970, as digits, worked out once.
    static const std::string limit = [] {
        BigInteger value;
        BigInteger half;
        mpz_ui_pow_ui(value, 2, 1024);
        mpz_ui_pow_ui(half, 2, 970);
        mpz_sub(value, value, half);
        return decimalDigits(value);
    }();
    // digits (no leading zeros) >= limit x 10^decimals.
    const size_t length = limit.size() + static_cast<size_t>(decimals);
    if (digits.size() != length)
        return digits.size() > length;
    return digits.substr(0, limit.size()).compare(limit) >= 0;
}

QString officialResultText(bool negative, Quotient cents, OfficialForm form, QChar separator)
{
    // The floor is kept for the rate form only where the result may take it.
    const bool mayTakeRateForm =
        form == OfficialForm::Shown && cents.whole.size() >= static_cast<size_t>(kMaxCentDigits);
    const std::string whole = mayTakeRateForm ? cents.whole : std::string();
    std::string &rounded = cents.whole;
    if (cents.halfOrMore && incrementDigits(rounded))
        rounded.insert(rounded.begin(), '1');
    if (beyondDoubleRange(rounded, kCentDecimals))
        throw AmountRangeError("beyond the double range");
    if (form == OfficialForm::WholeCents || rounded.size() <= static_cast<size_t>(kMaxCentDigits))
        return centsText(negative, rounded, separator);

    // The rate form rounds the exact value to 15 significant digits; as the
    // floor has 20 digits or more, its 16th digit alone decides (a fraction
    // below one unit never reaches the next half).
    std::string digits = whole.substr(0, kRateDigits);
    // value = 0.d1d2... x 10^exponent; whole counts hundredths.
    int exponent = static_cast<int>(whole.size()) - kCentDecimals;
    if (whole[kRateDigits] >= '5' && incrementDigits(digits)) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
    }
    return rateFormText(negative, std::move(digits), exponent, separator);
}

struct ExactSum::Integers
{
    BigInteger sum;
    BigInteger term;
    BigInteger scale;
};

ExactSum::ExactSum() : m_integers(std::make_unique<Integers>()) {}

ExactSum::~ExactSum() = default;

void ExactSum::add(const ExactDecimal &value)
{
    add(value, value.negative);
}

void ExactSum::subtract(const ExactDecimal &value)
{
    add(value, !value.negative);
}

void ExactSum::add(const ExactDecimal &value, bool negative)
{
    if (value.isZero())
        return;
    Integers &n = *m_integers;
    mpz_set_str(n.term, value.digits.c_str(), 10);
    if (negative)
        mpz_neg(n.term, n.term);
    if (value.power < m_power) {
        setPowerOfTen(n.scale, m_power - value.power);
        mpz_mul(n.sum, n.sum, n.scale);
        m_power = value.power;
    } else if (value.power > m_power) {
        setPowerOfTen(n.scale, value.power - m_power);
        mpz_mul(n.term, n.term, n.scale);
    }
    mpz_add(n.sum, n.sum, n.term);
}

void ExactSum::makeAbsolute()
{
    mpz_abs(m_integers->sum, m_integers->sum);
}

QString ExactSum::text(int minDecimals, QChar separator) const
{
    Integers &n = *m_integers;
    const bool negative = mpz_sgn(static_cast<mpz_srcptr>(n.sum)) < 0;
    mpz_abs(n.term, n.sum);
    long decimals = -m_power;
    if (decimals < minDecimals) {
        setPowerOfTen(n.scale, minDecimals - decimals);
        mpz_mul(n.term, n.term, n.scale);
        decimals = minDecimals;
    }
    return decimalText(negative, decimalDigits(n.term), static_cast<int>(decimals), separator);
}

} // namespace exact
