#include "core/official.h"

#include "core/amounttext.h"
#include "core/regional.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>

// The official conversion multiplies and divides the amount exactly as typed
// and rounds once, in exact integers: 128-bit ones where they surely hold
// the numbers, GMP's for every other amount. GMP is exact, well kept and
// packaged by Debian on every release the program is built for (libgmp-dev),
// where a decimal library is not.
#include "core/bigquotient.h"

namespace {

using namespace amounttext;

// The official conversion works on the amount's exact value, never on a
// double: the digits typed times a power of ten, as integers. The result in
// hundredths is numerator / denominator; its floor and remainder give the
// cent rounded half away from zero, and the floor alone gives the rate form
// (see exactRateFormText).

// The official rate as the exact fraction 585274 / 10^6 (CYP per EURO).
constexpr unsigned long kOfficialRateMillionths = 585274;
constexpr long kOfficialRateScale = 6;
// Results are rounded to hundredths.
constexpr long kCentScale = 2;
// Significant digits that a 64-bit integer always holds.
constexpr int kDigitsIn64Bits = 19;

// An amount's magnitude taken from its text: digits x 10^power.
struct ExactAmount
{
    std::string digits;        // without leading zeros; empty for zero
    std::uint64_t leading = 0; // the value of digits while they fit 64 bits
    long power = 0;
};

ExactAmount exactAmount(const AmountText &parts)
{
    ExactAmount amount;
    amount.digits.reserve(parts.mantissa.size());
    long decimals = 0;
    bool inFraction = false;
    for (const char c : parts.mantissa) {
        if (c == '.') {
            inFraction = true;
            continue;
        }
        if (inFraction)
            ++decimals;
        if (c == '0' && amount.digits.empty())
            continue;
        amount.digits.push_back(c);
        if (amount.digits.size() <= static_cast<size_t>(kDigitsIn64Bits))
            amount.leading = amount.leading * 10 + static_cast<std::uint64_t>(c - '0');
    }
    amount.power = parts.exponent - decimals;
    return amount;
}

// The rate form of a result from 1e18 on, from whole, the digits of the
// floor of the result in hundredths. It rounds the exact value to 15
// significant digits; as whole has 20 digits or more, its 16th digit alone
// decides (a fraction below one unit never reaches the next half).
QString exactRateFormText(bool negative, const std::string &whole)
{
    std::string digits = whole.substr(0, kRateDigits);
    // value = 0.d1d2... x 10^exponent; whole counts hundredths.
    int exponent = static_cast<int>(whole.size()) - static_cast<int>(kCentScale);
    if (whole[kRateDigits] >= '5' && incrementDigits(digits)) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
    }
    return rateFormText(negative, std::move(digits), exponent);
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

// The conversion in 128-bit integers when they surely hold it: the amount
// below 10^19, the factor below 10^6, so the numerator stays below
// 10^(digits + 6 + power) <= 10^38 < 2^128, and the denominator (the divisor
// below 10^6 times at most 10^13) below 10^19. Empty when they may not.
std::optional<QString> smallExactResult(bool negative, const ExactAmount &amount, unsigned long factor,
                                        unsigned long divisor, long power, OfficialForm form)
{
    constexpr long kMaxNumeratorDigits = 38;
    constexpr long kFactorDigits = 6;
    constexpr long kMaxDenominatorPower = 13;
    const long digits = static_cast<long>(amount.digits.size());
    if (digits > kDigitsIn64Bits || power > kMaxNumeratorDigits - kFactorDigits - digits
        || -power > kMaxDenominatorPower || factor >= 1'000'000 || divisor >= 1'000'000)
        return std::nullopt;
    const Wide numerator = Wide(amount.leading) * factor * power10(power);
    const Wide denominator = Wide(divisor) * power10(-power);
    const Wide whole = numerator / denominator;
    // One division: the remainder from the quotient.
    const Wide remainder = numerator - whole * denominator;
    const Wide cents = whole + (2 * remainder >= denominator ? 1 : 0);
    if (form == OfficialForm::Shown && cents >= power10(kMaxCentDigits))
        return exactRateFormText(negative, decimalDigits(whole));
    return centsText(negative, decimalDigits(cents));
}
#endif

// An mpz_t that frees itself.
using exact::BigInteger;

// The smallest magnitude in hundredths that is beyond the double range: from
// halfway between the largest double and 2^1024 on, a double is infinite.
mpz_srcptr beyondDoubleRangeCents()
{
    static const struct Limit
    {
        BigInteger cents;
        Limit()
        {
            BigInteger half;
            mpz_ui_pow_ui(cents, 2, 1024);
            mpz_ui_pow_ui(half, 2, 970);
            mpz_sub(cents, cents, half);
            mpz_mul_ui(cents, cents, 100);
        }
    } limit;
    return limit.cents;
}

// The decimal digits of a non-negative integer.
std::string decimalDigits(mpz_srcptr value)
{
    // mpz_sizeinbase may count one digit too many; the terminator needs one.
    std::string digits(mpz_sizeinbase(value, 10) + 1, '\0');
    mpz_get_str(digits.data(), 10, value);
    digits.resize(std::strlen(digits.data()));
    return digits;
}

// The conversion in GMP integers, for any amount.
QString bigExactResult(bool negative, const ExactAmount &amount, unsigned long factor, unsigned long divisor,
                       long power, OfficialForm form)
{
    BigInteger whole;
    BigInteger remainder;
    BigInteger denominator;
    exact::scaledQuotient(amount.digits.c_str(), factor, divisor, power, whole, remainder, denominator);
    BigInteger cents;
    mpz_set(cents, whole);
    mpz_mul_2exp(remainder, remainder, 1);
    if (mpz_cmp(remainder, denominator) >= 0)
        mpz_add_ui(cents, cents, 1);
    if (mpz_cmp(cents, beyondDoubleRangeCents()) >= 0)
        throw AmountRangeError("beyond the double range");
    std::string centDigits = decimalDigits(cents);
    if (form == OfficialForm::Shown && centDigits.size() > static_cast<size_t>(kMaxCentDigits))
        return exactRateFormText(negative, decimalDigits(whole));
    return centsText(negative, std::move(centDigits));
}

// An amount times factor / divisor x 10^tenPower gives the result in
// hundredths.
struct Scaling
{
    unsigned long factor;
    unsigned long divisor;
    long tenPower;
};

Scaling scalingOf(OfficialDirection direction)
{
    // CYP / 0.585274 in hundredths: x 10^6 / 585274 x 10^2.
    // EURO x 0.585274 in hundredths: x 585274 / 10^6 x 10^2.
    return direction == OfficialDirection::CypToEuro
               ? Scaling{1, kOfficialRateMillionths, kOfficialRateScale + kCentScale}
               : Scaling{kOfficialRateMillionths, 1, kCentScale - kOfficialRateScale};
}

// The result text of an amount scaled to hundredths: rounded once to the
// hundredth, or, from 1e18 on, to 15 significant digits of the exact value.
// Throws AmountRangeError for a result beyond the double range. With only
// set, on those integers alone; empty when they are 128-bit ones that may not
// hold the numbers.
std::optional<QString> exactResult(const AmountText &parts, Scaling scaling, std::optional<ExactIntegers> only,
                                   OfficialForm form)
{
    const ExactAmount amount = exactAmount(parts);
    if (amount.digits.empty())
        return centsText(false, std::string(1, '0'));
    const long power = amount.power + scaling.tenPower;
    if (only != ExactIntegers::Gmp) {
#ifdef __SIZEOF_INT128__
        if (std::optional<QString> small =
                smallExactResult(parts.negative, amount, scaling.factor, scaling.divisor, power, form))
            return small;
#endif
        if (only == ExactIntegers::Wide)
            return std::nullopt;
    }
    return bigExactResult(parts.negative, amount, scaling.factor, scaling.divisor, power, form);
}

// Reads an amount for the official conversion: the reading rules and the
// double range of parseAmount, with the exact digits kept.
AmountText readOfficialAmount(const QString &text)
{
    AmountText parts = readAmountText(text, regionalSettings().decimalSeparator);
    // Below 10^308 an amount is surely within the double range; from there
    // on the reader's own value decides.
    constexpr int kSurelyInRangeExponent = 308;
    if (parts.significantSeen && parts.firstSignificantPower + parts.exponent >= kSurelyInRangeExponent)
        static_cast<void>(valueOf(parts)); // throws beyond the double range
    return parts;
}

std::optional<QString> convert(OfficialDirection direction, const QString &text, std::optional<ExactIntegers> only,
                               OfficialForm form = OfficialForm::Shown)
{
    return exactResult(readOfficialAmount(text), scalingOf(direction), only, form);
}

} // namespace

QString officialCypToEuro(const QString &text)
{
    return *convert(OfficialDirection::CypToEuro, text, std::nullopt);
}

QString officialEuroToCyp(const QString &text)
{
    return *convert(OfficialDirection::EuroToCyp, text, std::nullopt);
}

QString officialCypToEuroCents(const QString &text)
{
    return *convert(OfficialDirection::CypToEuro, text, std::nullopt, OfficialForm::WholeCents);
}

QString officialEuroToCypCents(const QString &text)
{
    return *convert(OfficialDirection::EuroToCyp, text, std::nullopt, OfficialForm::WholeCents);
}

std::optional<QString> officialConversionOn(ExactIntegers integers, OfficialDirection direction, const QString &text,
                                            OfficialForm form)
{
    return convert(direction, text, integers, form);
}
