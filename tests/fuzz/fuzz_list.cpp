// libFuzzer target: the input is a pasted list, its first byte choosing the
// rule, the direction, the decimal choice and the locale's separator, the
// rest UTF-8 text. Converted a few lines at a time, every line is what the
// document reader says of its first cell: read as its plain amount and
// converted as the fields convert that, or refused for the reason it gives;
// the counts and totals agree with the lines.

#include "core/conversion.h"
#include "core/documentamount.h"
#include "core/exactvalue.h"
#include "core/record.h"
#include "core/regional.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Ends the process on failure, which is what makes libFuzzer count the input as a crash and keep
// it; the message goes out first because abort() does not return.
void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_list: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Without a first byte there are no flags to read, and size - 1 below would wrap around.
    if (size == 0)
        return 0;
    // Bit 0 picks the rule, bit 1 the direction, bits 2 and 3 the hint, bit 4 the separator. A
    // byte of 21 (16 + 4 + 1) gives the official rule, pounds to euro, a point hint and a comma
    // separator.
    const std::uint8_t flags = data[0];
    ConverterState state;
    state.rate = kBuiltInRate;
    state.official = (flags & 1) != 0;
    const ConversionDirection direction =
        (flags & 2) != 0 ? ConversionDirection::EuroToCyp : ConversionDirection::CypToEuro;
    // Both bits clear (0) and both set (12) give Unknown.
    const DecimalHint hint = (flags & 12) == 4   ? DecimalHint::Point
                             : (flags & 12) == 8 ? DecimalHint::Comma
                                                 : DecimalHint::Unknown;
    const QChar separator = (flags & 16) != 0 ? QChar(u',') : QChar(u'.');
    // These settings outlast one run in the same process, so each input sets them before anything
    // is converted.
    setRegionalSettings({separator, QChar(u'/'), QStringLiteral("dd/mm/yyyy")});
    // Malformed UTF-8 becomes replacement characters, so any bytes make a text; a lone flag byte
    // makes an empty one.
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));

    ListConversion list(state, direction, text, QDateTime(), hint);
    // Steps of three make a longer list stop and resume between lines; the result is taken only
    // once finished.
    while (!list.finished())
        list.convertSome(3);
    const HistoryItem item = list.take();
    check(item.entries.size() == list.lineCount(), "a line lost or added");
    check(item.totals.convertedLines + item.totals.failedLines == item.entries.size(), "the counts");
    check(item.totals.none() == (item.totals.convertedLines == 0), "no totals");

    const DocumentCurrency source =
        direction == ConversionDirection::CypToEuro ? DocumentCurrency::Pound : DocumentCurrency::Euro;
    // Starting from 0 with a strict comparison, numbers must be at least 1 and never repeat, but
    // may skip: 1, 3 passes, 2, 2 does not.
    int previousLine = 0;
    for (const ConversionEntry &entry : item.entries) {
        check(entry.line > previousLine, "line numbers out of order");
        previousLine = entry.line;
        // A cut cell no longer holds its whole text, so reading it again would judge something
        // else; only its refusal is checked.
        if (entry.amount.endsWith(QChar(u'\u2026')) && entry.amount.size() == kCutCellChars + 1) {
            check(entry.failure == ConversionEntry::Failure::NotAnAmount, "a long line read");
            continue;
        }
        const DocumentAmount read = readDocumentAmount(entry.amount, hint);
        switch (read.status) {
        case DocumentAmount::Valid:
            // An amount without a currency counts as being in the source currency.
            if (read.currency != DocumentCurrency::None && read.currency != source) {
                check(entry.failure == ConversionEntry::Failure::OtherCurrency, "another currency converted");
            } else {
                // The reader judges only how the amount is written, so conversion may still refuse
                // its size.
                check(entry.failure == ConversionEntry::Failure::None
                          || entry.failure == ConversionEntry::Failure::OutOfRange,
                      "a document amount refused");
                if (entry.converted())
                    check(entry.readAs == read.plainText(separator), "read otherwise than the document reader");
            }
            break;
        case DocumentAmount::Ambiguous:
            check(entry.failure == ConversionEntry::Failure::Ambiguous && entry.readings.size() == 2,
                  "an ambiguous amount converted");
            break;
        case DocumentAmount::NotAnAmount:
            check(entry.failure != ConversionEntry::Failure::Ambiguous
                      && entry.failure != ConversionEntry::Failure::OtherCurrency,
                  "a reason the reader did not give");
            // The letter e, as in an exponent, is the one allowance for a conversion the document
            // reader refuses.
            check(entry.converted() == false || entry.amount.contains(u'e', Qt::CaseInsensitive),
                  "a text converted that neither reader reads");
            break;
        }
        if (entry.converted()) {
            // Converting readAs afresh must give the same result, so the shown reading alone
            // accounts for it.
            check(entry.result == ruleResult(state, direction, entry.readAs), "a result unlike the fields'");
            check(entry.exact == exactValue(state, direction, entry.readAs), "an exact value unlike the fields'");
        } else {
            check(entry.result.isEmpty(), "a result for a line that did not convert");
        }
    }
    return 0;
}
