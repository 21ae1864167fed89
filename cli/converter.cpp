#include "cli/converter.h"

#include <cmath>

#include "cli/messages.h"
#include "core/documentamount.h"
#include "core/errors.h"
#include "core/exactvalue.h"
#include "core/official.h"
#include "core/regional.h"

namespace cli {

namespace {

// Texts quoted in messages are cut to this many characters.
constexpr qsizetype kQuotedTextLimit = 60;

// At a rate (the window's rule, in binary floating point) amounts and
// results are converted below this magnitude only: there a double's spacing
// is below a fifth of a cent, so the cent written is the rule's.
constexpr double kRateLimit = 1e13;

struct BeyondRateLimit
{
};

} // namespace

QString quotedText(QStringView text)
{
    QString out = text.left(kQuotedTextLimit).toString();
    for (QChar &c : out) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u'?';
    }
    if (text.size() > kQuotedTextLimit)
        out += u'\u2026';
    return out;
}

AmountConverter::AmountConverter(const Options &options) : m_options(options)
{
    m_state.rate = options.rate;
    m_state.official = options.rule == Rule::Official;
    m_toEuro = options.direction == Direction::ToEuro;
}

bool AmountConverter::convert(const QString &text, QString &result, QString &message)
{
    try {
        if (!m_options.document) {
            result = convertPlain(text);
        } else {
            const DocumentAmount amount = readDocumentAmount(text, m_options.decimal);
            if (amount.status == DocumentAmount::Ambiguous) {
                message = CommandLine::tr("\"%1\" is ambiguous: %2 with --decimal=comma, %3 with --decimal=point")
                              .arg(quotedText(text), amount.commaReading, amount.pointReading);
                return false;
            }
            if (amount.status != DocumentAmount::Valid) {
                message = notAnAmount(text);
                return false;
            }
            if (amount.currency == DocumentCurrency::Euro && m_toEuro) {
                message = CommandLine::tr("\"%1\" is in euro, not in Cyprus pounds").arg(quotedText(text));
                return false;
            }
            if (amount.currency == DocumentCurrency::Pound && !m_toEuro) {
                message = CommandLine::tr("\"%1\" is in Cyprus pounds, not in euro").arg(quotedText(text));
                return false;
            }
            m_plain = amount.plainText(regionalSettings().decimalSeparator);
            result = convertPlain(m_plain);
        }
    } catch (const AmountSyntaxError &) {
        message = notAnAmount(text);
        return false;
    } catch (const BeyondRateLimit &) {
        //: %1 is the amount as given; 10^13 is ten million million.
        message = CommandLine::tr("\"%1\": at a rate, amounts and results must stay below 10000000000000 "
                                  "(10^13) to keep the cent")
                      .arg(quotedText(text));
        return false;
    } catch (const ConversionError &) {
        message = CommandLine::tr("\"%1\" is beyond the range of amounts").arg(quotedText(text));
        return false;
    }
    if (m_options.explain)
        result = explanation(text, result);
    return true;
}

// The official rule writes every cent at any size; at a rate, amounts and
// results stay below kRateLimit.
QString AmountConverter::convertPlain(const QString &text) const
{
    if (m_options.rule == Rule::Official)
        return m_toEuro ? officialCypToEuroCents(text) : officialEuroToCypCents(text);
    const double amount = parseAmount(text);
    const double value = m_toEuro ? amount * m_state.rate : amount / m_state.rate;
    if (!(std::fabs(amount) < kRateLimit && std::fabs(value) < kRateLimit))
        throw BeyondRateLimit();
    return m_toEuro ? m_state.convertCypToEuro(text) : m_state.convertEuroToCyp(text);
}

// "not an amount", and where the text has a comma and would read with
// --locale (the desktop's decimal comma) or --document, which reading.
QString AmountConverter::notAnAmount(const QString &text) const
{
    const QString plain = CommandLine::tr("\"%1\" is not an amount").arg(quotedText(text));
    if (m_options.document || !text.contains(u','))
        return plain;
    QString reading;
    bool locale = false;
    if (!m_options.locale && m_options.desktopDecimal == u',') {
        try {
            parseAmount(text, u',');
            locale = true;
            reading = text.trimmed().replace(u',', u'.');
        } catch (const ConversionError &) {
        }
    }
    const DocumentAmount amount = readDocumentAmount(text, DecimalHint::Unknown);
    const bool document = amount.status == DocumentAmount::Valid
                          && amount.currency != (m_toEuro ? DocumentCurrency::Euro : DocumentCurrency::Pound);
    if (document)
        reading = amount.plainText(u'.');
    //: %1 is the text given, %2 the amount it reads as: "12,44" ... reads as 12.44.
    if (locale && document)
        return CommandLine::tr("\"%1\" is not an amount; with --locale or --document it reads as %2")
            .arg(quotedText(text), reading);
    if (locale)
        return CommandLine::tr("\"%1\" is not an amount; with --locale it reads as %2").arg(quotedText(text), reading);
    if (document)
        return CommandLine::tr("\"%1\" is not an amount; with --document it reads as %2")
            .arg(quotedText(text), reading);
    return plain;
}

// "12.44 CYP by the official EU rules: 21.2550019307… before rounding,
// 21.26 EUR; Reg. ...": output, written in English whatever the language,
// as scripts may read it.
QString AmountConverter::explanation(const QString &text, const QString &result) const
{
    const QString amount = m_options.document ? m_plain : text.trimmed();
    const QString from = m_toEuro ? QStringLiteral("CYP") : QStringLiteral("EUR");
    const QString to = m_toEuro ? QStringLiteral("EUR") : QStringLiteral("CYP");
    const bool official = m_options.rule == Rule::Official;
    const QString exact =
        exactValue(m_state, m_toEuro ? ConversionDirection::CypToEuro : ConversionDirection::EuroToCyp, amount);
    QString line = amount + u' ' + from + u' ';
    if (official) {
        line += QStringLiteral("by the official EU rules: ");
    } else {
        line += QStringLiteral("at the rate %1 EUR per CYP").arg(rateText(m_state.rate));
        if (!m_options.rateSource.isEmpty())
            line += QStringLiteral(" (") + m_options.rateSource + u')';
        line += QStringLiteral(": ");
    }
    line += exact + QStringLiteral(" before rounding, ") + result + u' ' + to;
    if (official)
        line += QStringLiteral("; Reg. (EC) 1103/97 art. 4-5; 1 EUR = 0.585274 CYP (Reg. (EC) 1135/2007)");
    return line;
}

} // namespace cli
