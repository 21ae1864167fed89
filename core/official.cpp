#include "core/official.h"

#include "core/exactarithmetic.h"
#include "core/regional.h"

// The official conversion works on the amount's exact value, never on a
// double: the digits typed times a power of ten. The result in hundredths
// is an exact quotient; its floor and remainder give the cent rounded half
// away from zero, and the floor alone gives the rate form.
QString officialConversion(ConversionDirection direction, const QString &text, OfficialForm form)
{
    const QChar separator = regionalSettings().decimalSeparator;
    const ExactDecimal amount = exact::readAmount(text, separator);
    return exact::officialResultText(amount.negative,
                                     exact::officialQuotient(direction, amount, exact::kCentDecimals), form,
                                     separator);
}

QString officialCypToEuro(const QString &text)
{
    return officialConversion(ConversionDirection::CypToEuro, text);
}

QString officialEuroToCyp(const QString &text)
{
    return officialConversion(ConversionDirection::EuroToCyp, text);
}

QString officialCypToEuroCents(const QString &text)
{
    return officialConversion(ConversionDirection::CypToEuro, text, OfficialForm::WholeCents);
}

QString officialEuroToCypCents(const QString &text)
{
    return officialConversion(ConversionDirection::EuroToCyp, text, OfficialForm::WholeCents);
}
