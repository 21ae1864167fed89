/*
 * Builds the texts that --help and --version show. helpText() joins a translated usage text, one
 * block for each row of optionTable() and a translated closing text, and optionLines() lays out a
 * block with its help starting at kHelpColumn. An option added to the table thus appears here by
 * itself, but nothing wraps its help: the line feeds in the table's text are the only breaks.
 */
#include "cli/help.h"

#include <QCoreApplication>

#include "cli/messages.h"
#include "cli/options.h"

namespace cli {

namespace {

// The column where an option's help starts.
constexpr qsizetype kHelpColumn = 21;

// "  --rate=R           convert at ...", its further lines under the first.
QString optionLines(const OptionRow &row)
{
    QString head = QStringLiteral("  ") + QLatin1String(row.name);
    if (row.value)
        head += u'=' + QCoreApplication::translate("CommandLine", row.value);
    const QString indent(kHelpColumn, u' ');
    const QStringList lines = QCoreApplication::translate("CommandLine", row.help).split(u'\n');
    // At least two spaces must part the head from its help, so a head shares the line only up to
    // 19 characters: "  --separator=SEP" has 17 and is padded to 21, "  --decimal=point|comma" has
    // 23 and gets a line of its own.
    QString out = head.size() < kHelpColumn - 1 ? head.leftJustified(kHelpColumn) : head + u'\n' + indent;
    // The first line takes no indent, since either form of the head above already ends at the help
    // column.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += indent;
        out += lines[i] + u'\n';
    }
    return out;
}

} // namespace

QString helpText()
{
    QString text = CommandLine::tr(
        "Usage: valutor [--help | --version]\n"
        "       valutor --to-eur|--to-cyp [OPTION]... [AMOUNT]...\n"
        "       valutor --to-eur|--to-cyp --csv=COLUMN [OPTION]... [FILE]...\n"
        "Converts between Cyprus pounds and euro at a fixed rate.\n"
        "Without options it opens the converter window.\n"
        "\n"
        "With --to-eur or --to-cyp it converts each AMOUNT, or each line of the\n"
        "standard input, and writes one result per line. It needs no display.\n"
        "A value is given as --rate=R or as --rate R.\n"
        "\n");
    for (const OptionRow &row : optionTable())
        text += optionLines(row);
    text += CommandLine::tr(
        "\n"
        "By default the official EU rules apply: 1 EUR = 0.585274 CYP, exact\n"
        "decimals, one rounding to the cent, a half away from zero (-1463.185\n"
        "gives -1463.19); every result is written to the cent, at any size.\n"
        "The window's rule, which --rate and --stored-rate choose, is the one\n"
        "the converter window uses unless Official EU Rules is on: the amount\n"
        "times the rate (divided by it to pounds) in binary floating point,\n"
        "rounded to the cent, a half away from zero.\n"
        "\n"
        "Examples:\n"
        "  valutor --to-eur 12.44 27.91       21.26 and 47.69, one a line\n"
        "  valutor --to-eur --csv=Amount ledger.csv > ledger-eur.csv\n"
        "                                     adds the column \"Amount (EUR)\"\n"
        "\n"
        "Exit status: 0 when every amount was converted, 1 when an amount or an\n"
        "input could not be, or the results could not be written, 2 for a usage\n"
        "error.\n"
        "\n"
        "The manual page tells more: man valutor\n");
    return text;
}

QString versionText()
{
    // VALUTOR_VERSION has to be a string literal, as it is joined to its neighbours at compile
    // time.
    return QStringLiteral("Valutor " VALUTOR_VERSION "\n");
}

} // namespace cli
