#pragma once

#include <QString>

#include "core/errors.h"
#include "core/exactdecimal.h"

// The official conversion by the euro regulations: 1 EURO = 0.585274 CYP
// (Council Regulation (EC) No 1135/2007), used as it stands both ways, never
// inverted or rounded; the result rounded once to the cent, an exact half
// away from zero (Council Regulation (EC) No 1103/97, Articles 4 and 5).
// The amount is read by the rules of parseAmount, range included, but its
// value is the exact decimal typed, not the nearest double; the arithmetic is
// exact (core/exactarithmetic). The result is written as formatAmount writes
// (two decimals, "-0.00" never), and from 1e18 on in the rate form, rounded
// to 15 significant digits from the exact value. A result beyond the double
// range fails.
//   CYP "12.44"   -> "21.26"         EUR "27.91"      -> "16.33"
//   CYP "1000000" -> "1708601.44"    EUR "1000000"    -> "585274.00"
//   EUR "2500"    -> "1463.19" (exactly 1463.185)     EUR "-2500" -> "-1463.19"
//   CYP "0.00292637" -> "0.01" (exactly 0.005)        CYP "-0" -> "0.00"
//   CYP "1e18"    -> "1.70860144137618E18"
// The rate shown while this rule is in force; the arithmetic never uses it.
using exact::kOfficialRate;

// The official conversion of an amount text the given way, written in the
// given form, with the separator of regionalSettings(). Throws
// ConversionError.
QString officialConversion(ConversionDirection direction, const QString &text,
                           OfficialForm form = OfficialForm::Shown);

// Pound amount text -> EURO result text. Throws ConversionError.
QString officialCypToEuro(const QString &text);
// EURO amount text -> pound result text. Throws ConversionError.
QString officialEuroToCyp(const QString &text);

// The same conversions with the result always in cents, at any size the
// amount's range allows: never the rate form, so that every cent shows.
//   CYP "99999999999999999999" -> "170860144137617594492.49"
// Throws ConversionError as the conversions above do.
QString officialCypToEuroCents(const QString &text);
QString officialEuroToCypCents(const QString &text);
