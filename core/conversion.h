#pragma once

#include <QDate>
#include <QString>

#include "core/errors.h"
// The official rule that ConverterState switches to.
#include "core/official.h"

// The rate that applies when none is stored, in EURO per Cyprus pound.
inline constexpr double kBuiltInRate = 1.708601;

// Reads an amount typed by the user, with the decimal separator of
// regionalSettings(). Throws AmountSyntaxError or AmountRangeError.
//   "100"    -> 100          " 12 "   -> 12         "+5"    -> 5
//   "."      -> 0            "1."     -> 1          ".5"    -> 0.5
//   "1e"     -> 1            "-0"     -> -0.0       "1e-400" -> 0
//   "1,5"    -> syntax error (point locale)          "2e308" -> range error
//   "1e5000" -> syntax error (exponent digits stop at 500)
double parseAmount(const QString &text);
// The same with a given decimal separator.
double parseAmount(const QString &text, QChar separator);

// Writes a result with exactly two decimals, rounded half away from zero on
// the value's 18-significant-digit text; "-0.00" is never written, and from
// 1e18 on the rate form is used.
//   0.125 -> "0.13"   -0.005 -> "-0.01"   1.005 -> "1.00"   2.675 -> "2.67"
//   1000.005 -> "1000.01"   12.5 -> "12.50"   -0.001 -> "0.00"
//   1.708601e18 -> "1.708601E18"
// Throws AmountRangeError for an infinity or a NaN.
QString formatAmount(double value);

// The conversion at a rate, in doubles: amount x rate to euro, amount / rate
// to pounds. Throws AmountRangeError for a zero rate to pounds or a value
// beyond the double range.
double rateConversion(ConversionDirection direction, double amount, double rate);

// Writes the rate: 15 significant digits, trailing zeros dropped, scientific
// form when the decimal exponent (value = 0.d1d2... x 10^E) is above 15 or
// below -3.
//   1.708601 -> "1.708601"   0 -> "0"   1e15 -> "1E15"   0.00001 -> "1E-5"
//   0.0001 -> "0.0001"       123456789012345678 -> "1.23456789012346E17"
// Throws AmountRangeError for an infinity or a NaN.
QString rateText(double value);

// The converter state: set by the start-up load, read by everything else;
// the Official EU Rules item also switches `official`.
class ConverterState
{
public:
    double rate = 0;
    QDate rateDate;
    // The date came from the settings file; false where none was stored
    // (rateDate then holds the day of the start).
    bool rateDateStored = false;
    QString onlineRatesLink;
    // Convert by the euro regulations instead of at `rate`.
    bool official = false;

    // An amount text converted the given way by the rule in force: the
    // official rule, or at `rate` in doubles (formatAmount). Throws
    // ConversionError.
    QString convert(ConversionDirection direction, const QString &text) const;
    // Pound amount text -> EURO result text. Throws ConversionError.
    QString convertCypToEuro(const QString &text) const;
    // EURO amount text -> pound result text. Throws ConversionError.
    QString convertEuroToCyp(const QString &text) const;
};
