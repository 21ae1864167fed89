/*
 * Writes a conversion's value before rounding, cut off after ten decimals and marked when non-zero
 * digits follow. The official rule works on decimal digit strings: the amount is split into digits
 * and a power of ten, scaled to units of 10^-10, and multiplied or divided by 585274. The rate
 * rule expands the double result in full instead. Both hand their digits, sign and inexact flag to
 * the same writer.
 */
#include "cli/explain.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/conversion.h"
#include "core/regional.h"

namespace {

constexpr int kShownDecimals = 10;
constexpr QChar kEllipsis(u'\u2026');

// A decimal amount as digits x 10^power.
struct Decimal
{
    bool negative = false;
    std::string digits; // no leading zeros; empty for zero
    long power = 0;
};

// Reports no errors: reading stops at the first character that does not fit, so the text must
// already have passed the conversion's reading rules.
Decimal readDecimal(const QString &text, QChar separator)
{
    Decimal value;
    qsizetype i = 0;
    // Past the end this gives a null character, which is no blank, sign, digit or exponent letter.
    const auto at = [&](qsizetype k) { return k < text.size() ? text[k] : QChar(); };
    while (at(i) == u' ')
        ++i;
    if (at(i) == u'+' || at(i) == u'-')
        value.negative = text[i++] == u'-';
    bool fraction = false;
    for (;; ++i) {
        const QChar c = at(i);
        if (c == separator && !fraction) {
            fraction = true;
        } else if (c >= u'0' && c <= u'9') {
            // Leading zeros are not stored, but after the separator they still lower the power:
            // "0.05" gives "5" and power -2.
            if (!(c == u'0' && value.digits.empty()))
                value.digits.push_back(static_cast<char>(c.unicode()));
            if (fraction)
                --value.power;
        } else {
            break;
        }
    }
    if (at(i) == u'e' || at(i) == u'E') {
        ++i;
        bool negativeExponent = false;
        if (at(i) == u'+' || at(i) == u'-')
            negativeExponent = text[i++] == u'-';
        long exponent = 0;
        // The same limit as in takeExponent, so both readers see the same exponent, at most 4999.
        for (; at(i) >= u'0' && at(i) <= u'9' && exponent < 500; ++i)
            exponent = exponent * 10 + (at(i).unicode() - u'0');
        value.power += negativeExponent ? -exponent : exponent;
    }
    return value;
}

void multiply(std::string &digits, std::uint64_t factor)
{
    std::uint64_t carry = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        const std::uint64_t product = static_cast<std::uint64_t>(*it - '0') * factor + carry;
        *it = static_cast<char>('0' + product % 10);
        carry = product / 10;
    }
    while (carry > 0) {
        digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
        carry /= 10;
    }
}

// Divides in place; returns whether a remainder was left.
bool divide(std::string &digits, std::uint64_t divisor)
{
    std::uint64_t remainder = 0;
    for (char &c : digits) {
        // The remainder stays below the divisor, so each quotient digit is at most 9.
        remainder = remainder * 10 + static_cast<std::uint64_t>(c - '0');
        c = static_cast<char>('0' + remainder / divisor);
        remainder %= divisor;
    }
    return remainder != 0;
}

// The text of floor(magnitude x 10^10) as a value with ten decimals, "…"
// when inexact.
QString shownText(bool negative, std::string scaled, bool goesOn)
{
    const auto first = scaled.find_first_not_of('0');
    scaled.erase(0, first == std::string::npos ? scaled.size() : first);
    // A tiny negative value keeps its minus when digits follow the ten zeros.
    const bool zero = scaled.empty() && !goesOn;
    // Eleven digits leave one before the separator: "5" is written as 0.0000000005.
    if (scaled.size() < static_cast<size_t>(kShownDecimals + 1))
        scaled.insert(0, kShownDecimals + 1 - scaled.size(), '0');
    QString out;
    if (negative && !zero)
        out += u'-';
    out += QLatin1String(scaled.data(), static_cast<qsizetype>(scaled.size() - kShownDecimals));
    out += regionalSettings().decimalSeparator;
    out += QLatin1String(scaled.data() + scaled.size() - kShownDecimals, kShownDecimals);
    if (goesOn)
        out += kEllipsis;
    return out;
}

} // namespace

QString exactOfficialValue(const QString &amount, bool toEuro)
{
    Decimal value = readDecimal(amount, regionalSettings().decimalSeparator);
    if (value.digits.empty())
        return shownText(false, "0", false);
    // To euro: x 10^6 / 585274; to pounds: x 585274 / 10^6.
    std::string digits = value.digits;
    // 100 euro to pounds: 58527400 with shift 4 becomes 585274000000, written 58.5274000000.
    const long shift = value.power + kShownDecimals + (toEuro ? 6 : -6);
    if (!toEuro)
        multiply(digits, 585274);
    bool goesOn = false;
    if (shift >= 0) {
        digits.append(static_cast<size_t>(shift), '0');
    } else if (static_cast<size_t>(-shift) >= digits.size()) {
        // The digits start with a non-zero one, so dropping them all always loses something.
        goesOn = true;
        digits = "0";
    } else {
        const size_t keep = digits.size() - static_cast<size_t>(-shift);
        goesOn = digits.find_first_not_of('0', keep) != std::string::npos;
        digits.resize(keep);
    }
    if (toEuro)
        goesOn = divide(digits, 585274) || goesOn;
    return shownText(value.negative, digits, goesOn);
}

QString exactRateValue(const QString &amount, double rate, bool toEuro)
{
    const double value = parseAmount(amount);
    const double result = toEuro ? value * rate : value / rate;
    // A double's exact decimal expansion ends within 1074 decimals.
    std::string text(1500, '\0');
    // The longest finite double takes 309 integer digits, the point and 1074 decimals, which fits
    // the buffer.
    const auto end = std::to_chars(text.data(), text.data() + text.size(), std::fabs(result),
                                   std::chars_format::fixed, 1074);
    text.resize(static_cast<size_t>(end.ptr - text.data()));
    const size_t point = text.find('.');
    const bool goesOn = text.find_first_not_of('0', point + 1 + kShownDecimals) != std::string::npos;
    std::string scaled = text.substr(0, point) + text.substr(point + 1, kShownDecimals);
    return shownText(std::signbit(result), scaled, goesOn);
}
