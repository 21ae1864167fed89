// libFuzzer target: the input, as UTF-8, is an amount copied from a
// document. The reader may only say valid, not an amount or ambiguous. A
// valid amount's plain text is an amount by the window's reading rules; an
// ambiguous one reads as each of its two readings once the decimal
// separator is named, and any other text reads the same with it named; an
// amount in mils is in pounds with three decimals; a paste gives the plain
// text or nothing.

#include "core/conversion.h"
#include "core/documentamount.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_documentamount: %s\n", what);
        std::abort();
    }
}

bool allDigits(const QString &text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

void checkValid(const DocumentAmount &amount)
{
    check(!amount.integerDigits.isEmpty() && allDigits(amount.integerDigits), "integer digits");
    check(allDigits(amount.fractionDigits), "decimal digits");
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        try {
            parseAmount(amount.plainText(separator), separator);
        } catch (const AmountSyntaxError &) {
            check(false, "a plain text that is not an amount");
        } catch (const AmountRangeError &) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const DocumentAmount amount = readDocumentAmount(text);
    switch (amount.status) {
    case DocumentAmount::Valid:
        checkValid(amount);
        break;
    case DocumentAmount::Ambiguous: {
        const DocumentAmount comma = readDocumentAmount(text, DecimalHint::Comma);
        const DocumentAmount point = readDocumentAmount(text, DecimalHint::Point);
        check(comma.status == DocumentAmount::Valid && point.status == DocumentAmount::Valid,
              "an ambiguous text that a named separator does not settle");
        for (const auto &[reading, expected] : {std::pair(comma, amount.commaReading), std::pair(point, amount.pointReading)}) {
            QString digits = reading.integerDigits;
            if (!reading.fractionDigits.isEmpty())
                digits += u'.' + reading.fractionDigits;
            check(digits == expected, "a reading named in the message is not what the separator gives");
        }
        break;
    }
    case DocumentAmount::NotAnAmount:
        break;
    }
    // A named separator settles what is ambiguous only: any other text reads
    // the same with it.
    if (amount.status != DocumentAmount::Ambiguous) {
        for (const DecimalHint hint : {DecimalHint::Comma, DecimalHint::Point}) {
            const DocumentAmount hinted = readDocumentAmount(text, hint);
            check(hinted.status == amount.status, "a named separator changed how a text reads");
            if (amount.status == DocumentAmount::Valid)
                check(hinted.plainText(u'.') == amount.plainText(u'.') && hinted.currency == amount.currency,
                      "a named separator changed the amount of a text that tells by itself");
        }
    }
    // Pounds and mils: pounds, with three decimals.
    if (amount.status == DocumentAmount::Valid && amount.mils)
        check(amount.currency == DocumentCurrency::Pound && amount.fractionDigits.size() == 3, "mils");
    for (const DocumentCurrency field : {DocumentCurrency::Pound, DocumentCurrency::Euro}) {
        const std::optional<QString> pasted = pastedDocumentAmount(text, field, u',');
        check(!pasted || (amount.status == DocumentAmount::Valid && amount.currency == field),
              "a paste converted a text that is not an amount in the field's currency");
    }
    return 0;
}
