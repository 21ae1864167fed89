#pragma once

#include <QChar>
#include <QString>

#include "core/exactdecimal.h"

class ConverterState;

// What a conversion is worth before its rounding to the cent, and what the
// other rule would have given: the figures a conversion record shows beside
// the result, so that a reader can check how the result was reached.
// QtCore and the converter core only.

// The exact value of the official conversion (CYP / 0.585274 or
// EURO x 0.585274, the amount taken as the exact decimal typed), written
// with exactly 10 decimals, cut (never rounded) after the tenth, and with
// "…" (U+2026) after it where nonzero digits follow. The amount is read by
// the rules of parseAmount with the given decimal separator, which the text
// written uses too. A value that is zero has no sign. Throws ConversionError
// as the official conversion does.
//   CYP "12.44"     -> "21.2550019307…"
//   CYP "329276.72" -> "562602.6784036195…"
//   EUR "2500"      -> "1463.1850000000"
//   EUR "-0.0000001" -> "-0.0000000585…"
//   CYP "0"         -> "0.0000000000"
QString officialExactValue(ConversionDirection direction, const QString &amountText, QChar separator);

// The value that the conversion at a rate computes before formatAmount rounds
// it (amount x rate, or amount / rate, in doubles), written with the decimals
// of it that are significant: 10, or fewer where the double's 17 significant
// digits end sooner (none from 1e16 on), rounded to the last one written.
// Throws ConversionError as ConverterState's conversion at a rate does.
//   CYP "12.44", rate 1.708601    -> "21.2549964400"
//   EUR "100", rate 1.708601      -> "58.5274151192"
//   CYP "1000000000", rate 1.708601 -> "1708601000.0000000"
QString rateExactValue(ConversionDirection direction, const QString &amountText, double rate, QChar separator);
// The same written from the value computed (finite).
QString rateExactText(double value, QChar separator);

// The exact value by the rule in force in state, with the separator of
// regionalSettings().
QString exactValue(const ConverterState &state, ConversionDirection direction, const QString &amountText);

// The result of the conversion by the rule that is not in force in state:
// the rate's when the official rule is in force, the official one otherwise.
// Throws ConversionError as that conversion does.
QString otherRuleResult(const ConverterState &state, ConversionDirection direction, const QString &amountText);

// The result by the rule in force, as the converter window shows it.
QString ruleResult(const ConverterState &state, ConversionDirection direction, const QString &amountText);
