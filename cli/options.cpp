/*
 * Turns the program's arguments into an Options value, or throws a UsageError with the message to
 * show. parseOptions() sorts arguments into operands, toolkit options and rows of kOptions;
 * Parser::apply() records each option as it comes, and Parser::finish() then checks the
 * combination, because options may stand in any order. informationOption() is a separate scan for
 * --help and --version that has to run before parseOptions(), where these two do nothing. The
 * table's rows have static storage, so pointers and references to them stay valid.
 */
#include "cli/options.h"

#include <QCoreApplication>

#include <array>
#include <string_view>

#include "cli/messages.h"
#include "core/conversion.h"
#include "core/errors.h"

namespace cli {

namespace {

// The options in the order --help lists them.
constexpr std::array kOptions = {
    OptionRow{OptionId::ToEuro, "--to-eur", nullptr, QT_TRANSLATE_NOOP("CommandLine", "convert Cyprus pounds to euro")},
    OptionRow{OptionId::ToPound, "--to-cyp", nullptr, QT_TRANSLATE_NOOP("CommandLine", "convert euro to Cyprus pounds")},
    OptionRow{OptionId::Rate, "--rate", "R",
               QT_TRANSLATE_NOOP("CommandLine", "convert at the rate R (euro per pound) by the window's\n"
                                                "rule instead of the official EU rules; amounts and\n"
                                                "results below 10000000000000 (10^13) only")},
    OptionRow{OptionId::StoredRate, "--stored-rate", nullptr,
               QT_TRANSLATE_NOOP("CommandLine", "the same at the rate stored in the settings file (the\n"
                                                "built-in one where it is not a positive number)")},
    OptionRow{OptionId::Explain, "--explain", nullptr,
               QT_TRANSLATE_NOOP("CommandLine", "write, for each amount, the rule, the exact value\n"
                                                "before rounding and the result")},
    OptionRow{OptionId::Locale, "--locale", nullptr,
               QT_TRANSLATE_NOOP("CommandLine", "read and write the locale's decimal separator\n"
                                                "instead of the point")},
    OptionRow{OptionId::Document, "--document", nullptr,
               QT_TRANSLATE_NOOP("CommandLine",
                                 "read amounts as documents write them: \"CYP 1,234.56\",\n"
                                 "\"ΛΚ1.000,00\", \"Λ.Κ.600,-\", \"€ 12,50\", and pounds and\n"
                                 "mils: \"£247.500 mils\", \"250 μιλς\" (0.250 pounds)")},
    OptionRow{OptionId::Decimal, "--decimal", "point|comma",
               QT_TRANSLATE_NOOP("CommandLine", "with --document: which one is the decimal separator\n"
                                                "when a text alone cannot tell (\"1.250\"), and there only")},
    OptionRow{OptionId::Csv, "--csv", QT_TRANSLATE_NOOP("CommandLine", "COLUMN"),
               QT_TRANSLATE_NOOP("CommandLine", "read CSV from the FILEs or the standard input and add\n"
                                                "the converted COLUMN (a number from 1, or a name in the\n"
                                                "header) as a last field")},
    OptionRow{OptionId::Separator, "--separator", "SEP",
               QT_TRANSLATE_NOOP("CommandLine", "the CSV separator: \",\", \";\" or \"tab\" (by default\n"
                                                "taken from the first record)")},
    OptionRow{OptionId::NoHeader, "--no-header", nullptr,
               QT_TRANSLATE_NOOP("CommandLine", "the CSV input has no header record")},
    OptionRow{OptionId::KeepGoing, "--keep-going", nullptr,
               QT_TRANSLATE_NOOP("CommandLine", "write an empty result for a bad amount and go on")},
    OptionRow{OptionId::Help, "--help", nullptr, QT_TRANSLATE_NOOP("CommandLine", "show this help and exit")},
    OptionRow{OptionId::Version, "--version", nullptr,
               QT_TRANSLATE_NOOP("CommandLine", "show the version and exit")},
};

// The option named by "--name" or "--name=value", or none.
const OptionRow *findOption(std::string_view argument)
{
    // Without a '=' find() gives npos and the whole argument is the name. The name must match in
    // full: "--sep=;" does not find --separator.
    const std::string_view name = argument.substr(0, argument.find('='));
    for (const OptionRow &row : kOptions) {
        if (name == row.name)
            return &row;
    }
    return nullptr;
}

QString fromArgument(std::string_view argument)
{
    return QString::fromUtf8(argument.data(), static_cast<qsizetype>(argument.size()));
}

bool isAsciiLetter(char c)
{
    // Plain ranges keep this independent of the C locale and leave out every byte of a non-ASCII
    // character, so the "£" in "-£12,44" does not make it an option.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// What an option does to the options; throws UsageError.
class Parser
{
public:
    // The value is empty for a switch. Options given twice simply overwrite, except where
    // setDirection() or setRule() objects.
    void apply(const OptionRow &row, const QString &value)
    {
        switch (row.id) {
        case OptionId::ToEuro:
            setDirection(Direction::ToEuro);
            break;
        case OptionId::ToPound:
            setDirection(Direction::ToPound);
            break;
        case OptionId::StoredRate:
            setRule(Rule::StoredRate);
            break;
        case OptionId::Rate:
            setRule(Rule::GivenRate);
            // Kept as text until finish(), which parses it and quotes it in the message if it is
            // no usable rate.
            options.rateText = value;
            break;
        case OptionId::Explain:
            options.explain = true;
            break;
        case OptionId::Locale:
            options.locale = true;
            break;
        case OptionId::Document:
            options.document = true;
            break;
        case OptionId::Decimal:
            if (value == u"point")
                options.decimal = DecimalHint::Point;
            else if (value == u"comma")
                options.decimal = DecimalHint::Comma;
            else
                throw UsageError{CommandLine::tr("--decimal is point or comma")};
            decimalGiven = true;
            break;
        case OptionId::Csv:
            if (value.isEmpty())
                throw UsageError{CommandLine::tr("--csv needs a column: its number or its name")};
            options.csv = true;
            options.column = value;
            break;
        case OptionId::Separator:
            // Only after this comparison is front() known to exist and to fit a char.
            if (value == u"," || value == u";")
                options.separator = static_cast<char>(value.front().unicode());
            else if (value == u"tab" || value == u"\t")
                options.separator = '\t';
            else
                throw UsageError{CommandLine::tr("the separator is \",\", \";\" or \"tab\"")};
            separatorGiven = true;
            break;
        case OptionId::NoHeader:
            options.noHeader = true;
            break;
        case OptionId::KeepGoing:
            options.keepGoing = true;
            break;
        case OptionId::Help:
        case OptionId::Version:
            break; // answered before any parsing
        }
    }

    // The checks of the options taken together.
    void finish()
    {
        if (options.direction == Direction::None)
            throw UsageError{CommandLine::tr("say which way: --to-eur or --to-cyp")};
        if (decimalGiven && !options.document)
            throw UsageError{CommandLine::tr("--decimal goes with --document")};
        if ((separatorGiven || options.noHeader) && !options.csv)
            throw UsageError{CommandLine::tr("--separator and --no-header go with --csv")};
        if (options.explain && options.csv)
            throw UsageError{CommandLine::tr("--explain does not go with --csv")};
        if (options.rule == Rule::GivenRate) {
            try {
                // The rate is read with a point even under --locale, which concerns the amounts
                // and results.
                options.rate = parseAmount(options.rateText, u'.');
            } catch (const ConversionError &) {
                // A text that does not parse becomes 0, so it falls under the same check and
                // message as a rate of zero or less.
                options.rate = 0;
            }
            // Written as a negation so that a NaN, for which every comparison is false, is refused
            // too.
            if (!(options.rate > 0))
                throw UsageError{
                    CommandLine::tr("the rate \"%1\" is not a positive number").arg(options.rateText)};
        }
        if (options.csv && options.noHeader) {
            bool number = false;
            // Only the flag matters here: "2" passes and "Amount" does not, as there is no header
            // to look a name up in. The column stays a text in the options.
            options.column.toUInt(&number);
            if (!number)
                throw UsageError{CommandLine::tr("without a header the column is given by its number")};
        }
    }

    Options options;

private:
    void setDirection(Direction direction)
    {
        // Repeating the same direction is accepted; only the opposite one is an error.
        if (options.direction != Direction::None && options.direction != direction)
            throw UsageError{CommandLine::tr("--to-eur and --to-cyp go one at a time")};
        options.direction = direction;
    }
    void setRule(Rule rule)
    {
        // Stricter than setDirection(): any second rate option is refused, even the same one
        // again, so a rate never silently replaces another.
        if (rateGiven)
            throw UsageError{CommandLine::tr("give one rate: --rate=R or --stored-rate")};
        rateGiven = true;
        options.rule = rule;
    }

    // These flags record that an option was given at all, which lets finish() judge it wherever
    // its partner stood among the arguments.
    bool rateGiven = false;
    bool decimalGiven = false;
    bool separatorGiven = false;
};

} // namespace

std::span<const OptionRow> optionTable()
{
    return kOptions;
}

const OptionRow &option(OptionId id)
{
    for (const OptionRow &row : kOptions) {
        if (row.id == id)
            return row;
    }
    // Every OptionId has its row, so the loop finds it. A new id needs a row too, or it would come
    // back as --to-eur.
    return kOptions.front();
}

std::optional<OptionId> informationOption(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            break;
        const OptionRow *row = findOption(argument);
        // Comparing the whole argument leaves "--help=x" to parseOptions(), which refuses the
        // value. The scan does not know which arguments are values, so "--csv --version" shows the
        // version, while "--csv=--version" names a column.
        if (row && (row->id == OptionId::Help || row->id == OptionId::Version) && argument == row->name)
            return row->id;
    }
    return std::nullopt;
}

Options parseOptions(int argc, char *argv[])
{
    Parser parser;
    bool operandsOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // "-" is the standard input; "-5", "-.5" and "-£12,44" are negative
        // amounts; "-h" is an option this program does not have.
        const bool option = !operandsOnly && argument.size() >= 2 && argument[0] == '-'
                            && (argument[1] == '-' || isAsciiLetter(argument[1]));
        if (!option) {
            // Operands are kept as raw bytes and may stand between options; decoding them is left
            // to the run, which can then report bytes that are not UTF-8.
            parser.options.operands.emplace_back(argument);
            continue;
        }
        // Only the first "--" is dropped. After it operandsOnly sends everything to the operands,
        // a second "--" included.
        if (argument == "--") {
            operandsOnly = true;
            continue;
        }
        // Qt's own options are the window's, here as there left alone.
        bool takesValue = false;
        // This comes before the table lookup, so a new option must not share a name with the
        // toolkit's: "--name" or "--style" would be skipped here and never reach apply().
        if (isToolkitOption(argument, takesValue)) {
            // Skipping the value keeps "fusion" in "-style fusion" from becoming an operand. If
            // the value is absent, i merely moves past argc and the loop ends.
            i += takesValue ? 1 : 0;
            continue;
        }
        // The program's own options need two dashes: "-to-eur" is unknown, though the toolkit's go
        // with one or two.
        const OptionRow *row = argument[1] == '-' ? findOption(argument) : nullptr;
        if (!row) {
            const std::string_view name = argument.substr(0, argument.find('='));
            throw UsageError{CommandLine::tr("unknown option \"%1\"").arg(fromArgument(name))};
        }
        const std::size_t equals = argument.find('=');
        QString value;
        if (!row->value) {
            if (equals != std::string_view::npos)
                throw UsageError{CommandLine::tr("%1 takes no value").arg(QLatin1String(row->name))};
        } else if (equals != std::string_view::npos) {
            // Only the first '=' splits, so "--csv=a=b" gives the column "a=b". "--csv=" gives an
            // empty value and does not take the next argument instead.
            value = fromArgument(argument.substr(equals + 1));
        } else if (i + 1 < argc) {
            // The next argument is taken whatever it looks like, so "--rate -5" reads "-5" as the
            // rate, which finish() then refuses.
            value = fromArgument(argv[++i]);
        } else {
            //: %1 is the option, %2 its value's name: "--rate needs a value: --rate=R".
            throw UsageError{CommandLine::tr("%1 needs a value: %1=%2")
                                 .arg(QLatin1String(row->name),
                                      QCoreApplication::translate("CommandLine", row->value))};
        }
        parser.apply(*row, value);
    }
    parser.finish();
    // The options are a member of a local object, which a return does not move by itself; without
    // std::move the strings and operands would be copied.
    return std::move(parser.options);
}

bool isToolkitOption(std::string_view argument, bool &takesValue)
{
    // Qt's own options, which it reads with one dash or two.
    static constexpr std::string_view withValue[] = {
        "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
        "qwindowtitle", "title", "qwindowicon", "icon", "session", "display", "name", "style", "stylesheet",
        "visual", "qmljsdebugger"};
    static constexpr std::string_view switches[] = {"reverse", "nograb", "dograb", "sync", "widgetcount",
                                                    "testability"};
    takesValue = false;
    if (argument.size() < 2 || argument[0] != '-')
        return false;
    // The length check above ensures a second character. A bare "--" becomes empty here and
    // matches no name.
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    for (const std::string_view known : withValue) {
        if (name == known) {
            // A value after '=' is already part of the argument: "-style=fusion" takes nothing
            // more, "-style fusion" takes the next one.
            takesValue = equals == std::string_view::npos;
            return true;
        }
    }
    for (const std::string_view known : switches) {
        // Switches are compared with the whole argument, so "-reverse=1" is not taken for one.
        if (argument == known)
            return true;
    }
    return false;
}

} // namespace cli
