#pragma once

#include <QString>

// The exact value of a conversion before its rounding, written with ten
// decimals and "…" when more non-zero digits follow: "21.2550019991…".
// The amount is a text the conversion accepted (the reading rules with the
// decimal separator of regionalSettings()); the value is written with that
// separator too.

// By the official EU rules: the amount divided (to euro) or multiplied (to
// pounds) by 0.585274, exactly.
QString exactOfficialValue(const QString &amount, bool toEuro);

// By the window's rule: the double product or quotient of the amount's
// double and the rate, whose exact binary value is written.
QString exactRateValue(const QString &amount, double rate, bool toEuro);
