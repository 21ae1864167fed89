#include "core/conversion.h"

#include "core/regional.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

// The official conversion multiplies and divides the amount exactly as typed
// and rounds once, in exact integers: 128-bit ones where they surely hold
// the numbers, GMP's for every other amount. GMP is exact, well kept and
// packaged by Debian on every release the program is built for (libgmp-dev),
// where a decimal library is not.
#include <gmp.h>

namespace {

constexpr QChar kBlank(u' ');
// Exponent digits are read only while the exponent so far stays below this.
constexpr int kExponentDigitLimit = 500;
// Significant digits of a double's decimal text that the rounding is judged on.
constexpr int kJudgedDigits = 18;
// Significant digits of the rate form.
constexpr int kRateDigits = 15;
// Decimal exponents (value = 0.d1d2... x 10^E) outside this range use the
// scientific rate form.
constexpr int kPlainExponentMax = 15;
constexpr int kPlainExponentMin = -3;
// Results from 1e18 on (that is, 20 digits of cents) use the rate form.
constexpr int kMaxCentDigits = 20;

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

// Every value the program writes comes from a read or a conversion that
// fails on anything beyond the double range; a non-finite value here is
// refused the same way instead of being taken apart as digits.
void requireFinite(double value)
{
    if (!std::isfinite(value))
        throw AmountRangeError("not a finite number");
}

// An amount text taken apart by the reading steps below.
struct AmountText
{
    bool negative = false;
    // The mantissa rebuilt as ASCII for std::from_chars: digits, '.', digits.
    std::string mantissa;
    bool significantSeen = false;   // a non-zero digit
    int firstSignificantPower = 0;  // power of ten of the first non-zero digit
    int exponent = 0;
};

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
                                        unsigned long divisor, long power)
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
    if (cents >= power10(kMaxCentDigits))
        return exactRateFormText(negative, decimalDigits(whole));
    return centsText(negative, decimalDigits(cents));
}
#endif

// An mpz_t that frees itself.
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
                       long power)
{
    BigInteger numerator;
    BigInteger denominator;
    BigInteger scale;
    mpz_set_str(numerator, amount.digits.c_str(), 10);
    mpz_mul_ui(numerator, numerator, factor);
    mpz_set_ui(denominator, divisor);
    mpz_ui_pow_ui(scale, 10, static_cast<unsigned long>(power >= 0 ? power : -power));
    if (power >= 0)
        mpz_mul(numerator, numerator, scale);
    else
        mpz_mul(denominator, denominator, scale);

    BigInteger whole;
    BigInteger remainder;
    mpz_tdiv_qr(whole, remainder, numerator, denominator);
    BigInteger cents;
    mpz_set(cents, whole);
    mpz_mul_2exp(remainder, remainder, 1);
    if (mpz_cmp(remainder, denominator) >= 0)
        mpz_add_ui(cents, cents, 1);
    if (mpz_cmp(cents, beyondDoubleRangeCents()) >= 0)
        throw AmountRangeError("beyond the double range");
    std::string centDigits = decimalDigits(cents);
    if (centDigits.size() > static_cast<size_t>(kMaxCentDigits))
        return exactRateFormText(negative, decimalDigits(whole));
    return centsText(negative, std::move(centDigits));
}

// The result text of an amount times factor / divisor x 10^tenPower, where
// the result is in hundredths: rounded once to the hundredth, or, from 1e18
// on, to 15 significant digits of the exact value. Throws AmountRangeError
// for a result beyond the double range.
QString exactResult(const AmountText &parts, unsigned long factor, unsigned long divisor, long tenPower)
{
    const ExactAmount amount = exactAmount(parts);
    if (amount.digits.empty())
        return centsText(false, std::string(1, '0'));
    const long power = amount.power + tenPower;
#ifdef __SIZEOF_INT128__
    if (std::optional<QString> small = smallExactResult(parts.negative, amount, factor, divisor, power))
        return *std::move(small);
#endif
    return bigExactResult(parts.negative, amount, factor, divisor, power);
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

} // namespace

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

QString officialCypToEuro(const QString &text)
{
    // CYP / 0.585274 in hundredths: x 10^6 / 585274 x 10^2.
    return exactResult(readOfficialAmount(text), 1, kOfficialRateMillionths, kOfficialRateScale + kCentScale);
}

QString officialEuroToCyp(const QString &text)
{
    // EURO x 0.585274 in hundredths: x 585274 / 10^6 x 10^2.
    return exactResult(readOfficialAmount(text), kOfficialRateMillionths, 1, kCentScale - kOfficialRateScale);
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
