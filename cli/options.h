#pragma once

// The command line's options, in one table that the parser, the help text,
// wantsCommandLine() and --version all read, and the options of a run as
// parsed from the arguments. QtCore only.

#include <QChar>
#include <QString>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/documentamount.h"

namespace cli {

enum class OptionId {
    ToEuro,
    ToPound,
    Rate,
    StoredRate,
    Explain,
    Locale,
    Document,
    Decimal,
    Csv,
    Separator,
    NoHeader,
    KeepGoing,
    Help,
    Version,
};

// One row of the option table: an option's long name, the name of its
// value (none for a switch) and its help, both texts of the CommandLine
// context. A value is given as "--name=value" or as the next argument,
// "--name value".
struct OptionRow
{
    OptionId id;
    const char *name;
    const char *value; // nullptr: the option takes no value
    const char *help;  // lines after the first are indented under it
};

std::span<const OptionRow> optionTable();
const OptionRow &option(OptionId id);

enum class Direction { None, ToEuro, ToPound };
enum class Rule { Official, GivenRate, StoredRate };

struct Options
{
    Direction direction = Direction::None;
    Rule rule = Rule::Official;
    QString rateText;
    double rate = 0;
    // Where a rate from the settings came from, for --explain: "stored on
    // 2008-01-01", "the built-in rate"; empty for the other rules.
    QString rateSource;
    bool explain = false;
    bool locale = false;
    bool document = false;
    DecimalHint decimal = DecimalHint::Unknown;
    bool csv = false;
    QString column;
    char separator = 0; // 0: taken from the first record
    bool noHeader = false;
    bool keepGoing = false;
    // The desktop's decimal separator, whatever --locale says: a text that
    // reads with it is named in the message of one that does not read.
    QChar desktopDecimal = u'.';
    std::vector<std::string> operands; // amounts, or with --csv files
};

struct UsageError
{
    QString message;
};

// --help or --version, where one stands before "--" (the first of them):
// either answers at once, whatever else is given.
std::optional<OptionId> informationOption(int argc, char *argv[]);

// The options of a run; throws UsageError.
Options parseOptions(int argc, char *argv[]);

// Whether an argument is one of the Qt toolkit's own options that the
// window takes (-platform xcb, -style=fusion, ...); takesValue says whether
// the next argument is its value.
bool isToolkitOption(std::string_view argument, bool &takesValue);

} // namespace cli
