// libFuzzer target: the input, as UTF-8, is an amount typed by the user.
// parseAmount may only refuse it with its two errors; whatever it reads must
// be written by formatAmount and rateText, and the result text must again be
// an amount.

#include "core/conversion.h"
#include "core/regional.h"

#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_amount: %s\n", what);
        std::abort();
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
            continue;
        } catch (const AmountRangeError &) {
            continue;
        }
        check(std::isfinite(value), "parseAmount gave a value that is not finite");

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
