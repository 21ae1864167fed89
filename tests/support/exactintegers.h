#pragma once

// For the tests only: the official conversion on one kind of exact integers,
// so that a test can compare the 128-bit way with GMP's.

#include "core/exactarithmetic.h"
#include "core/regional.h"

#include <QString>

#include <optional>

enum class ExactIntegers { Wide, Gmp };

// The official conversion of text on the given integers only, read and
// written as officialConversion() reads and writes. Empty where 128-bit
// integers may not hold the numbers (or the compiler has none); a zero
// amount gives "0.00" on both. Throws as the official conversion does.
inline std::optional<QString> officialConversionOn(ExactIntegers integers, ConversionDirection direction,
                                                   const QString &text, OfficialForm form = OfficialForm::Shown)
{
    const QChar separator = regionalSettings().decimalSeparator;
    const ExactDecimal amount = exact::readAmount(text, separator);
    const std::optional<exact::Quotient> cents =
        integers == ExactIntegers::Wide ? exact::wideOfficialQuotient(direction, amount, exact::kCentDecimals)
                                        : exact::bigOfficialQuotient(direction, amount, exact::kCentDecimals);
    if (!cents)
        return std::nullopt;
    return exact::officialResultText(amount.negative, *cents, form, separator);
}
