// libFuzzer target: the input, as UTF-8, is an amount typed by the user.
// parseAmount may only refuse it with its two errors; whatever it reads must
// be written by formatAmount and rateText, and the result text must again be
// an amount. The official rule refuses what parseAmount refuses, in the same
// way, its results are amounts again, and wherever 128-bit integers take an
// amount they write what GMP writes (and give the same exact value).

#include "core/conversion.h"
#include "core/official.h"
#include "tests/support/exactintegers.h"
#include "core/regional.h"

#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_amount: %s\n", what);
        std::abort();
    }
}

enum class Outcome { Amount, Syntax, Range };

// The official conversion of text on 128-bit integers, where they take it,
// against the same on GMP's.
void checkExactIntegersAgree(const QString &text)
{
    for (const ConversionDirection direction : {ConversionDirection::CypToEuro, ConversionDirection::EuroToCyp}) {
        std::optional<QString> wide;
        try {
            wide = officialConversionOn(ExactIntegers::Wide, direction, text);
        } catch (const ConversionError &) {
            return; // refused while reading, the same on both
        }
        if (wide)
            check(*wide == officialConversionOn(ExactIntegers::Gmp, direction, text),
                  "128-bit and GMP integers wrote different results");
        // The exact value before rounding: the quotient at ten decimals.
        const ExactDecimal amount = exact::readAmount(text, regionalSettings().decimalSeparator);
        if (const std::optional<exact::Quotient> value = exact::wideOfficialQuotient(direction, amount, 10)) {
            const exact::Quotient big = exact::bigOfficialQuotient(direction, amount, 10);
            check(value->whole == big.whole && value->inexact == big.inexact && value->halfOrMore == big.halfOrMore,
                  "128-bit and GMP integers gave different exact values");
        }
    }
}

// The official conversions of text: refused as parseAmount refused it, or,
// beyond the double range only, by their result.
void checkOfficial(const QString &text, Outcome read)
{
    if (read == Outcome::Amount)
        checkExactIntegersAgree(text);
    for (QString (*convert)(const QString &) : {&officialCypToEuro, &officialEuroToCyp}) {
        QString result;
        try {
            result = convert(text);
        } catch (const AmountSyntaxError &) {
            check(read == Outcome::Syntax, "the official rule refused a text that parseAmount reads");
            continue;
        } catch (const AmountRangeError &) {
            check(read != Outcome::Syntax, "the official rule took a text that parseAmount refuses");
            continue;
        }
        check(read == Outcome::Amount, "the official rule converted a text that parseAmount refuses");
        try {
            parseAmount(result);
        } catch (const AmountSyntaxError &) {
            check(false, "the official rule wrote a text that is not an amount");
        } catch (const AmountRangeError &) {
            // the rate form near the double's limit may round beyond it
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        setRegionalSettings(RegionalSettings{separator, u'/', QStringLiteral("dd/mm/yyyy")});
        double value = 0;
        try {
            value = parseAmount(text);
        } catch (const AmountSyntaxError &) {
            checkOfficial(text, Outcome::Syntax);
            continue;
        } catch (const AmountRangeError &) {
            checkOfficial(text, Outcome::Range);
            continue;
        }
        check(std::isfinite(value), "parseAmount gave a value that is not finite");
        checkOfficial(text, Outcome::Amount);

        const QString result = formatAmount(value);
        const QString rate = rateText(value);
        check(!result.isEmpty() && !rate.isEmpty(), "an empty number text");
        try {
            parseAmount(result);
        } catch (const AmountSyntaxError &) {
            check(false, "formatAmount wrote a text that is not an amount");
        } catch (const AmountRangeError &) {
            // a value near the double's limit may round beyond it
        }
    }
    return 0;
}
