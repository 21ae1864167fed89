#include "cli/commandline.h"

#include <QString>

#include <cerrno>
#include <exception>
#include <optional>
#include <string_view>

#include "cli/csvmode.h"
#include "cli/help.h"
#include "cli/linemode.h"
#include "cli/messages.h"
#include "cli/options.h"
#include "cli/streams.h"
#include "core/conversion.h"
#include "core/errors.h"
#include "core/regional.h"
#include "core/settings.h"

using namespace cli;

namespace {

QString hinted(const QString &message)
{
    return CommandLine::tr("valutor: %1 (see valutor --help)").arg(message);
}

// Reads the rate stored in the settings file, once, without writing it, and
// notes in options which rate applies and why: a line on standard error
// where it is the built-in one, the day it was set for --explain.
bool useStoredRate(Options &options, Reporter &reporter)
{
    try {
        Settings settings = openSettings();
        StoredRate stored;
        try {
            stored = readStoredRate(settings);
        } catch (const AmountRangeError &) {
            // A number beyond the double range is no rate either.
            stored = {kBuiltInRate, true, settings.readString(QStringLiteral("Rate"), QStringLiteral("Last"), {})};
        }
        const QDate date = settings.readDate(QStringLiteral("Rate"), QStringLiteral("Date"), QDate());
        releaseSettings(settings);
        options.rate = stored.rate;
        if (stored.replaced) {
            //: %1 is the text stored in the settings file, %2 the built-in rate (1.708601).
            reporter.error(CommandLine::tr("the stored rate \"%1\" is not a positive number; the built-in rate %2 "
                                           "applies")
                               .arg(quotedText(stored.text), rateText(stored.rate)));
            options.rateSource = QStringLiteral("the built-in rate");
        } else if (stored.text.trimmed().isEmpty()) {
            //: %1 is the built-in rate (1.708601).
            reporter.error(CommandLine::tr("no rate is stored in the settings file; the built-in rate %1 applies")
                               .arg(rateText(stored.rate)));
            options.rateSource = QStringLiteral("the built-in rate");
        } else {
            options.rateSource = date.isValid()
                                     ? QStringLiteral("stored on %1").arg(date.toString(Qt::ISODate))
                                     : QStringLiteral("stored with no date");
        }
        return true;
    } catch (const std::exception &failure) {
        reporter.error(CommandLine::tr("cannot read the rate in the settings file: %1")
                           .arg(QString::fromLocal8Bit(failure.what())));
        return false;
    }
}

int convertInputs(const Options &options, Output &out, Reporter &reporter)
{
    if (!options.csv) {
        LineRun run(options, out, reporter);
        return options.operands.empty() ? run.run(standardInput()) : run.arguments();
    }
    CsvRun run(options, out, reporter);
    if (options.operands.empty())
        return run.run(standardInput(), QString());
    int status = kDone;
    for (const std::string &file : options.operands) {
        const bool standard = file == "-";
        const int fd = standard ? standardInput() : openInput(file);
        if (fd < 0 && !standard) {
            reporter.error(CommandLine::tr("cannot read %1: %2").arg(fileName(file), systemError(errno)));
            return kFailed;
        }
        const int fileStatus = run.run(fd, standard ? QString() : fileName(file));
        if (!standard)
            closeInput(fd);
        if (fileStatus != kDone)
            status = fileStatus;
        if (fileStatus != kDone && !options.keepGoing)
            break;
    }
    return status;
}

} // namespace

bool wantsCommandLine(int argc, char *argv[])
{
    // Every argument that starts with "-" is the command line's, but for
    // the Qt toolkit's own options (and their values), which the window
    // takes: an option mistyped or unknown gets its message there.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.empty() || argument[0] != '-')
            continue;
        bool takesValue = false;
        if (isToolkitOption(argument, takesValue)) {
            i += takesValue ? 1 : 0;
            continue;
        }
        noteStandardDescriptors();
        return true;
    }
    return false;
}

int runCommandLine(int argc, char *argv[])
{
    Output out(standardOutput());
    Output err(standardError());
    Reporter reporter(out, err);
    ignoreBrokenPipe();

    if (const std::optional<OptionId> information = informationOption(argc, argv)) {
        out.put(*information == OptionId::Help ? helpText() : versionText());
        return finish(out, err, kDone);
    }

    Options options;
    try {
        options = parseOptions(argc, argv);
    } catch (const UsageError &usage) {
        err.put(hinted(usage.message));
        err.put('\n');
        return kUsage;
    }
    // Results that could go nowhere are not worked out.
    if (!standardOutputOpen())
        return finish(out, err, kFailed);

    // Numbers as the desktop's locale writes them: the stored rate is read
    // so; by default results are written with a point whatever the locale.
    loadRegionalSettings();
    options.desktopDecimal = regionalSettings().decimalSeparator;
    if (options.rule == Rule::StoredRate && !useStoredRate(options, reporter))
        return kFailed;
    if (!options.locale) {
        RegionalSettings pointSettings = regionalSettings();
        pointSettings.decimalSeparator = u'.';
        setRegionalSettings(pointSettings);
    }
    return finish(out, err, convertInputs(options, out, reporter));
}
