#pragma once

// The command line's amount converter: one amount text in, its result (or
// the line --explain writes) or the reason it is none out, by the rule the
// options choose. QtCore and the converter core only.

#include <QString>

#include "cli/options.h"
#include "core/conversion.h"

namespace cli {

class AmountConverter
{
public:
    explicit AmountConverter(const Options &options);

    // Converts one amount text into result; on failure returns false and
    // sets message (without the place of the text).
    bool convert(const QString &text, QString &result, QString &message);

private:
    QString convertPlain(const QString &text) const;
    QString notAnAmount(const QString &text) const;
    QString explanation(const QString &text, const QString &result) const;

    const Options &m_options;
    ConverterState m_state;
    bool m_toEuro = true;
    QString m_plain;
};

// A text as messages quote it: control characters shown as "?", and cut
// when long.
QString quotedText(QStringView text);

} // namespace cli
