#include "cli/commandline.h"

#include <QCoreApplication>
#include <QString>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "core/conversion.h"
#include "core/csv.h"
#include "core/documentamount.h"
#include "core/exactvalue.h"
#include "core/regional.h"
#include "core/settings.h"
#include "cli/streamreader.h"

namespace {

class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

using stream::kChunk;
// Texts quoted in messages are cut to this many characters.
constexpr qsizetype kQuotedTextLimit = 60;

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// ---------------------------------------------------------------- output

// Standard output or error through one buffer, written with write(2).
class Output
{
public:
    explicit Output(int fd) : m_fd(fd) {}
    ~Output() { flush(); }

    void put(const char *data, std::size_t size)
    {
        if (size > sizeof m_buffer - m_used) {
            flush();
            if (size > sizeof m_buffer) {
                writeAll(data, size);
                return;
            }
        }
        std::memcpy(m_buffer + m_used, data, size);
        m_used += size;
    }
    void put(std::string_view text) { put(text.data(), text.size()); }
    void put(char c)
    {
        if (m_used == sizeof m_buffer)
            flush();
        m_buffer[m_used++] = c;
    }
    // A result or message: ASCII as it stands, anything else as UTF-8.
    void put(const QString &text)
    {
        const QChar *chars = text.constData();
        const qsizetype size = text.size();
        for (qsizetype i = 0; i < size; ++i) {
            if (chars[i].unicode() >= 0x80) {
                const QByteArray utf8 = text.toUtf8();
                put(utf8.constData(), static_cast<std::size_t>(utf8.size()));
                return;
            }
        }
        if (static_cast<std::size_t>(size) > sizeof m_buffer - m_used)
            flush();
        if (static_cast<std::size_t>(size) > sizeof m_buffer) {
            const QByteArray latin = text.toLatin1();
            writeAll(latin.constData(), static_cast<std::size_t>(latin.size()));
            return;
        }
        for (qsizetype i = 0; i < size; ++i)
            m_buffer[m_used++] = static_cast<char>(chars[i].unicode());
    }

    void flush()
    {
        writeAll(m_buffer, m_used);
        m_used = 0;
    }
    bool failed() const { return m_error != 0; }
    int error() const { return m_error; }

private:
    void writeAll(const char *data, std::size_t size)
    {
        while (size > 0 && m_error == 0) {
            const ssize_t written = ::write(m_fd, data, size);
            if (written < 0) {
                if (errno != EINTR)
                    m_error = errno;
                continue;
            }
            data += written;
            size -= static_cast<std::size_t>(written);
        }
    }

    int m_fd;
    int m_error = 0;
    std::size_t m_used = 0;
    char m_buffer[kChunk];
};

// ---------------------------------------------------------------- input

bool isAscii(std::string_view bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// Well-formed UTF-8: no stray continuation bytes, overlong forms,
// surrogates or values beyond U+10FFFF.
bool isUtf8(std::string_view bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (end - p < length || p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i < length; ++i) {
            if (p[i] < 0x80 || p[i] > 0xBF)
                return false;
        }
        p += length;
    }
    return true;
}

// Bytes known to be UTF-8 into text, reusing its storage.
void setText(QString &text, std::string_view bytes)
{
    if (!isAscii(bytes)) {
        text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
        return;
    }
    text.resize(static_cast<qsizetype>(bytes.size()));
    QChar *chars = text.data();
    for (std::size_t i = 0; i < bytes.size(); ++i)
        chars[i] = QChar(static_cast<char16_t>(bytes[i]));
}

// ---------------------------------------------------------------- options

enum class Direction { None, ToEuro, ToPound };
enum class Rule { Official, GivenRate, StoredRate };

struct Options
{
    Direction direction = Direction::None;
    Rule rule = Rule::Official;
    QString rateText;
    double rate = 0;
    bool explain = false;
    bool locale = false;
    bool document = false;
    DecimalHint decimal = DecimalHint::Unknown;
    bool csv = false;
    QString column;
    char separator = 0;
    bool noHeader = false;
    bool keepGoing = false;
    std::vector<std::string> operands; // amounts, or with --csv files
};

struct UsageError
{
    QString message;
};

QString hinted(const QString &message)
{
    return CommandLine::tr("valutor: %1 (see valutor --help)").arg(message);
}

// The value of "--name=value", or nothing when argument is not that option.
std::optional<QString> optionValue(std::string_view argument, std::string_view name)
{
    if (argument.size() <= name.size() || argument.substr(0, name.size()) != name || argument[name.size()] != '=')
        return std::nullopt;
    const std::string_view value = argument.substr(name.size() + 1);
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

Options parseOptions(int argc, char *argv[])
{
    Options options;
    bool operandsOnly = false;
    bool rateGiven = false;
    bool decimalGiven = false;
    bool separatorGiven = false;
    const auto setDirection = [&](Direction direction) {
        if (options.direction != Direction::None && options.direction != direction)
            throw UsageError{CommandLine::tr("--to-eur and --to-cyp go one at a time")};
        options.direction = direction;
    };
    const auto setRule = [&](Rule rule) {
        if (rateGiven)
            throw UsageError{CommandLine::tr("give one rate: --rate=R or --stored-rate")};
        rateGiven = true;
        options.rule = rule;
    };

    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (operandsOnly || argument.size() < 2 || argument.substr(0, 2) != "--") {
            options.operands.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            operandsOnly = true;
        } else if (argument == "--to-eur") {
            setDirection(Direction::ToEuro);
        } else if (argument == "--to-cyp") {
            setDirection(Direction::ToPound);
        } else if (argument == "--stored-rate") {
            setRule(Rule::StoredRate);
        } else if (const std::optional<QString> rate = optionValue(argument, "--rate")) {
            setRule(Rule::GivenRate);
            options.rateText = *rate;
        } else if (argument == "--explain") {
            options.explain = true;
        } else if (argument == "--locale") {
            options.locale = true;
        } else if (argument == "--document") {
            options.document = true;
        } else if (const std::optional<QString> decimal = optionValue(argument, "--decimal")) {
            if (*decimal == u"point")
                options.decimal = DecimalHint::Point;
            else if (*decimal == u"comma")
                options.decimal = DecimalHint::Comma;
            else
                throw UsageError{CommandLine::tr("--decimal is point or comma")};
            decimalGiven = true;
        } else if (const std::optional<QString> column = optionValue(argument, "--csv")) {
            if (column->isEmpty())
                throw UsageError{CommandLine::tr("--csv needs a column: its number or its name")};
            options.csv = true;
            options.column = *column;
        } else if (const std::optional<QString> separator = optionValue(argument, "--separator")) {
            if (*separator == u"," || *separator == u";")
                options.separator = static_cast<char>(separator->front().unicode());
            else if (*separator == u"tab" || *separator == u"\t")
                options.separator = '\t';
            else
                throw UsageError{CommandLine::tr("the separator is \",\", \";\" or \"tab\"")};
            separatorGiven = true;
        } else if (argument == "--no-header") {
            options.noHeader = true;
        } else if (argument == "--keep-going") {
            options.keepGoing = true;
        } else {
            const QString name = QString::fromUtf8(argument.data(), static_cast<qsizetype>(argument.size()));
            throw UsageError{CommandLine::tr("unknown option \"%1\"").arg(name)};
        }
    }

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
            options.rate = parseAmount(options.rateText, u'.');
        } catch (const ConversionError &) {
            options.rate = 0;
        }
        if (!(options.rate > 0))
            throw UsageError{CommandLine::tr("the rate \"%1\" is not a positive number").arg(options.rateText)};
    }
    if (options.csv && options.noHeader) {
        bool number = false;
        options.column.toUInt(&number);
        if (!number)
            throw UsageError{CommandLine::tr("without a header the column is given by its number")};
    }
    return options;
}

// ---------------------------------------------------------------- converting

// A text as messages quote it: control characters shown as "?", and cut
// when long.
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

// At a rate (the window's rule, in binary floating point) amounts and
// results are converted below this magnitude only: there a double's spacing
// is below a fifth of a cent, so the cent written is the rule's.
constexpr double kRateLimit = 1e13;

struct BeyondRateLimit
{
};

class Converter
{
public:
    explicit Converter(const Options &options) : m_options(options)
    {
        m_state.rate = options.rate;
        m_state.official = options.rule == Rule::Official;
        m_toEuro = options.direction == Direction::ToEuro;
    }

    // Converts one amount text into result; on failure returns false and
    // sets message (without the line's place).
    bool convert(const QString &text, QString &result, QString &message)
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

private:
    static QString notAnAmount(const QString &text)
    {
        return CommandLine::tr("\"%1\" is not an amount").arg(quotedText(text));
    }

    // The official rule writes every cent at any size; at a rate, amounts
    // and results stay below kRateLimit.
    QString convertPlain(const QString &text) const
    {
        if (m_options.rule == Rule::Official)
            return m_toEuro ? officialCypToEuroCents(text) : officialEuroToCypCents(text);
        const double amount = parseAmount(text);
        const double value = m_toEuro ? amount * m_state.rate : amount / m_state.rate;
        if (!(std::fabs(amount) < kRateLimit && std::fabs(value) < kRateLimit))
            throw BeyondRateLimit();
        return m_toEuro ? m_state.convertCypToEuro(text) : m_state.convertEuroToCyp(text);
    }

    // "12.44 CYP by the official EU rules: 21.2550019307… before rounding,
    // 21.26 EUR; Reg. ...": output, written in English whatever the
    // language, as scripts may read it.
    QString explanation(const QString &text, const QString &result) const
    {
        const QString amount = m_options.document ? m_plain : text.trimmed();
        const QString from = m_toEuro ? QStringLiteral("CYP") : QStringLiteral("EUR");
        const QString to = m_toEuro ? QStringLiteral("EUR") : QStringLiteral("CYP");
        const bool official = m_options.rule == Rule::Official;
        const QString exact = exactValue(
            m_state, m_toEuro ? ConversionDirection::CypToEuro : ConversionDirection::EuroToCyp, amount);
        QString line = amount + u' ' + from + u' ';
        if (official)
            line += QStringLiteral("by the official EU rules: ");
        else
            line += QStringLiteral("at the rate %1 EUR per CYP: ").arg(rateText(m_state.rate));
        line += exact + QStringLiteral(" before rounding, ") + result + u' ' + to;
        if (official)
            line += QStringLiteral("; Reg. (EC) 1103/97 art. 4-5; 1 EUR = 0.585274 CYP (Reg. (EC) 1135/2007)");
        return line;
    }

    const Options &m_options;
    ConverterState m_state;
    bool m_toEuro = true;
    QString m_plain;
};

// Line errors: "line N: message", after the output so far.
class Reporter
{
public:
    Reporter(Output &out, Output &err) : m_out(out), m_err(err) {}

    void lineError(const QString &place, qulonglong line, const QString &message)
    {
        m_out.flush();
        QString text = CommandLine::tr("line %1: %2").arg(line).arg(message);
        if (!place.isEmpty())
            text = place + QStringLiteral(": ") + text;
        m_err.put(text);
        m_err.put('\n');
        m_err.flush();
    }
    void error(const QString &message)
    {
        m_out.flush();
        m_err.put(QStringLiteral("valutor: ") + message);
        m_err.put('\n');
        m_err.flush();
    }

private:
    Output &m_out;
    Output &m_err;
};

// A system error's text.
QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// ---------------------------------------------------------------- lines

// One amount per line: a result per line, or the first error.
class LineRun
{
public:
    LineRun(const Options &options, Output &out, Reporter &reporter)
        : m_options(options), m_converter(options), m_out(out), m_reporter(reporter)
    {
    }

    // Returns false when the run must stop.
    bool amount(std::string_view bytes, bool crlf)
    {
        ++m_line;
        if (!isUtf8(bytes))
            return fail(CommandLine::tr("bytes that are not UTF-8"), crlf);
        setText(m_text, bytes);
        if (!m_converter.convert(m_text, m_result, m_message))
            return fail(m_message, crlf);
        m_out.put(m_result);
        endLine(crlf);
        return true;
    }

    int run(int fd)
    {
        stream::LineReader reader(stream::descriptorReader(fd));
        std::string_view line;
        bool crlf = false;
        for (;;) {
            switch (reader.next(line, crlf)) {
            case stream::LineReader::Line:
                if (!amount(line, crlf) || m_out.failed())
                    return kFailed;
                continue;
            case stream::LineReader::End:
                return m_failed ? kFailed : kDone;
            case stream::LineReader::TooLong:
                ++m_line;
                m_reporter.lineError(QString(), m_line, CommandLine::tr("longer than 1 MiB"));
                return kFailed;
            case stream::LineReader::ReadError:
                m_reporter.error(
                    CommandLine::tr("cannot read the standard input: %1").arg(systemError(reader.error())));
                return kFailed;
            }
        }
    }

    int arguments()
    {
        for (const std::string &operand : m_options.operands) {
            if (!amount(operand, false) || m_out.failed())
                return kFailed;
        }
        return m_failed ? kFailed : kDone;
    }

private:
    void endLine(bool crlf)
    {
        if (crlf)
            m_out.put('\r');
        m_out.put('\n');
    }

    bool fail(const QString &message, bool crlf)
    {
        m_failed = true;
        if (!m_options.keepGoing) {
            m_reporter.lineError(QString(), m_line, message);
            return false;
        }
        endLine(crlf);
        m_reporter.lineError(QString(), m_line, message);
        return true;
    }

    const Options &m_options;
    Converter m_converter;
    Output &m_out;
    Reporter &m_reporter;
    qulonglong m_line = 0;
    bool m_failed = false;
    QString m_text;
    QString m_result;
    QString m_message;
};

// ---------------------------------------------------------------- CSV

constexpr std::string_view kBom = "\xEF\xBB\xBF";

class CsvRun
{
public:
    CsvRun(const Options &options, Output &out, Reporter &reporter)
        : m_options(options), m_converter(options), m_out(out), m_reporter(reporter)
    {
        if (!options.noHeader) {
            bool number = false;
            const uint index = options.column.toUInt(&number);
            if (number && index > 0)
                m_columnNumber = index;
        } else {
            m_columnNumber = options.column.toUInt();
        }
    }

    // Returns the exit status for one input.
    int run(int fd, const QString &place)
    {
        m_place = place;
        m_line = 1;
        m_firstRecord = true;
        m_column = m_columnNumber > 0 ? m_columnNumber - 1 : kNoColumn;
        m_separator = m_options.separator;
        stream::RecordReader reader(stream::descriptorReader(fd));
        if (reader.takeByteOrderMark() && !m_headerWritten)
            m_out.put(kBom);
        std::string_view record;
        std::string_view lineBreak;
        std::size_t lines = 0;
        for (;;) {
            const std::string_view separators =
                m_separator != 0 ? std::string_view(&m_separator, 1) : std::string_view(",;\t");
            switch (reader.next(separators, record, lineBreak, lines)) {
            case stream::RecordReader::Record:
                break;
            case stream::RecordReader::End:
                return m_failed ? kFailed : kDone;
            case stream::RecordReader::TooLong:
                m_reporter.lineError(m_place, m_line, CommandLine::tr("a record longer than 1 MiB"));
                return kFailed;
            case stream::RecordReader::UnclosedQuote:
                m_reporter.lineError(m_place, m_line, CommandLine::tr("a quoted field never closes"));
                return kFailed;
            case stream::RecordReader::ReadError:
                m_reporter.error(m_place.isEmpty()
                                     ? CommandLine::tr("cannot read the standard input: %1")
                                           .arg(systemError(reader.error()))
                                     : CommandLine::tr("cannot read %1: %2").arg(m_place, systemError(reader.error())));
                return kFailed;
            }
            const int status = this->record(record, lineBreak);
            if (status != kDone)
                return status;
            if (m_out.failed())
                return kFailed;
            m_line += lines;
        }
    }

private:
    static constexpr std::size_t kNoColumn = std::size_t(-1);

    int record(std::string_view record, std::string_view lineBreak)
    {
        if (!isUtf8(record))
            return recordError(record, lineBreak, CommandLine::tr("bytes that are not UTF-8"));
        if (m_separator == 0)
            m_separator = csv::detectSeparator(record);
        csv::splitFields(record, m_separator, m_fields);
        const bool header = m_firstRecord && !m_options.noHeader;
        m_firstRecord = false;
        if (header)
            return headerRecord(record, lineBreak);

        if (m_column >= m_fields.size())
            return recordError(record, lineBreak, CommandLine::tr("no field %1 in this record").arg(m_column + 1));
        const csv::Field &field = m_fields[m_column];
        const std::string value = csv::fieldValue(record.substr(field.begin, field.end - field.begin));
        setText(m_text, value);
        if (!m_converter.convert(m_text, m_result, m_message))
            return recordError(record, lineBreak, m_message);
        m_out.put(record);
        m_out.put(m_separator);
        const QByteArray result = m_result.toUtf8();
        m_out.put(csv::quoteField(std::string_view(result.constData(), static_cast<std::size_t>(result.size())),
                                  m_separator));
        m_out.put(lineBreak);
        return kDone;
    }

    int headerRecord(std::string_view record, std::string_view lineBreak)
    {
        if (m_column == kNoColumn) {
            const QByteArray wanted = m_options.column.toUtf8();
            for (std::size_t i = 0; i < m_fields.size(); ++i) {
                const csv::Field &field = m_fields[i];
                if (csv::fieldValue(record.substr(field.begin, field.end - field.begin))
                    == std::string_view(wanted.constData(), static_cast<std::size_t>(wanted.size()))) {
                    m_column = i;
                    break;
                }
            }
            if (m_column == kNoColumn) {
                m_reporter.error(CommandLine::tr("no column \"%1\" in the header").arg(m_options.column));
                return kFailed;
            }
        }
        // Files after the first have their header read, not written again.
        if (m_headerWritten)
            return kDone;
        m_headerWritten = true;
        std::string name;
        if (m_column < m_fields.size()) {
            const csv::Field &field = m_fields[m_column];
            name = csv::fieldValue(record.substr(field.begin, field.end - field.begin));
        }
        const std::string_view currency = m_options.direction == Direction::ToEuro ? "EUR" : "CYP";
        name = name.empty() ? std::string(currency) : name + " (" + std::string(currency) + ")";
        m_out.put(record);
        m_out.put(m_separator);
        m_out.put(csv::quoteField(name, m_separator));
        m_out.put(lineBreak);
        return kDone;
    }

    int recordError(std::string_view record, std::string_view lineBreak, const QString &message)
    {
        m_failed = true;
        if (!m_options.keepGoing) {
            m_reporter.lineError(m_place, m_line, message);
            return kFailed;
        }
        m_out.put(record);
        m_out.put(m_separator);
        m_out.put(lineBreak);
        m_reporter.lineError(m_place, m_line, message);
        return kDone;
    }

    const Options &m_options;
    Converter m_converter;
    Output &m_out;
    Reporter &m_reporter;
    std::size_t m_columnNumber = 0;
    std::size_t m_column = kNoColumn;
    char m_separator = 0;
    bool m_firstRecord = true;
    bool m_headerWritten = false;
    bool m_failed = false;
    qulonglong m_line = 1;
    QString m_place;
    std::vector<csv::Field> m_fields;
    QString m_text;
    QString m_result;
    QString m_message;
};

// ---------------------------------------------------------------- help

QString helpText()
{
    return CommandLine::tr(
        "Usage: valutor [--help | --version]\n"
        "       valutor --to-eur|--to-cyp [OPTION]... [AMOUNT]...\n"
        "       valutor --to-eur|--to-cyp --csv=COLUMN [OPTION]... [FILE]...\n"
        "Converts between Cyprus pounds and euro at a fixed rate.\n"
        "Without options it opens the converter window.\n"
        "\n"
        "With --to-eur or --to-cyp it converts each AMOUNT, or each line of the\n"
        "standard input, and writes one result per line. It needs no display.\n"
        "\n"
        "  --to-eur           convert Cyprus pounds to euro\n"
        "  --to-cyp           convert euro to Cyprus pounds\n"
        "  --rate=R           convert at the rate R (euro per pound) by the window's\n"
        "                     rule instead of the official EU rules; amounts and\n"
        "                     results below 10000000000000 (10^13) only\n"
        "  --stored-rate      the same at the rate stored in the settings file (the\n"
        "                     built-in one where it is not a positive number)\n"
        "  --explain          write, for each amount, the rule, the exact value\n"
        "                     before rounding and the result\n"
        "  --locale           read and write the locale's decimal separator\n"
        "                     instead of the point\n"
        "  --document         read amounts as documents write them: \"CYP 1,234.56\",\n"
        "                     \"ΛΚ1.000,00\", \"Λ.Κ.600,-\", \"€ 12,50\", and pounds and\n"
        "                     mils: \"£247.500 mils\", \"250 μιλς\" (0.250 pounds)\n"
        "  --decimal=point|comma\n"
        "                     with --document: which one is the decimal separator\n"
        "                     when a text alone cannot tell (\"1.250\"), and there only\n"
        "  --csv=COLUMN       read CSV from the FILEs or the standard input and add\n"
        "                     the converted COLUMN (a number from 1, or a name in the\n"
        "                     header) as a last field\n"
        "  --separator=SEP    the CSV separator: \",\", \";\" or \"tab\" (by default\n"
        "                     taken from the first record)\n"
        "  --no-header        the CSV input has no header record\n"
        "  --keep-going       write an empty result for a bad amount and go on\n"
        "  --help             show this help and exit\n"
        "  --version          show the version and exit\n"
        "\n"
        "By default the official EU rules apply: 1 EUR = 0.585274 CYP, exact\n"
        "decimals, one rounding to the cent, a half away from zero; every result\n"
        "is written to the cent, at any size.\n"
        "\n"
        "Exit status: 0 when every amount was converted, 1 when an amount or an\n"
        "input could not be, or the results could not be written, 2 for a usage\n"
        "error.\n");
}

QString currentPlace(const std::string &file)
{
    return QString::fromLocal8Bit(file.data(), static_cast<qsizetype>(file.size()));
}

// Reads the rate stored in the settings file, once, without writing it.
std::optional<double> storedRate(Reporter &reporter)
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
        releaseSettings(settings);
        if (stored.replaced)
            //: %1 is the text stored in the settings file, %2 the built-in rate (1.708601).
            reporter.error(CommandLine::tr("the stored rate \"%1\" is not a positive number; the built-in rate %2 "
                                           "applies")
                               .arg(quotedText(stored.text), rateText(stored.rate)));
        return stored.rate;
    } catch (const std::exception &failure) {
        reporter.error(CommandLine::tr("cannot read the rate in the settings file: %1")
                           .arg(QString::fromLocal8Bit(failure.what())));
        return std::nullopt;
    }
}

} // namespace

namespace {

// Which of the standard descriptors were open when the program started:
// one that was closed may since hold a file that Qt or a library opened at
// its number, which is no standard stream.
bool g_standardOpen[3] = {true, true, true};

void noteStandardDescriptors()
{
    for (int fd = 0; fd < 3; ++fd)
        g_standardOpen[fd] = ::fcntl(fd, F_GETFD) != -1 || errno != EBADF;
}

// The descriptor to use for a standard stream: -1 (every read and write
// fails with EBADF) where it was closed at the start.
int standardDescriptor(int fd)
{
    return g_standardOpen[fd] ? fd : -1;
}

// Writes the rest of out and closes the standard output; a failure of any
// write or of the close is reported and makes the status 1.
int finish(Output &out, Output &err, int status)
{
    out.flush();
    int error = out.error();
    if (error == 0 && !g_standardOpen[STDOUT_FILENO])
        error = EBADF;
    if (error == 0 && ::close(STDOUT_FILENO) != 0 && errno != EINTR)
        error = errno;
    if (error == 0)
        return status;
    err.put(QStringLiteral("valutor: ") + CommandLine::tr("cannot write the results: %1").arg(systemError(error)));
    err.put('\n');
    err.flush();
    return kFailed;
}

} // namespace

bool wantsCommandLine(int argc, char *argv[])
{
    static constexpr std::string_view kOptions[] = {
        "--help", "--to-eur", "--to-cyp", "--rate=", "--stored-rate", "--explain", "--locale", "--document",
        "--decimal=", "--csv=", "--separator=", "--no-header", "--keep-going"};
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            break;
        for (const std::string_view option : kOptions) {
            if (option.back() == '=' ? argument.substr(0, option.size()) == option
                                     : argument == option) {
                noteStandardDescriptors();
                return true;
            }
        }
    }
    return false;
}

int runCommandLine(int argc, char *argv[])
{
    Output out(standardDescriptor(STDOUT_FILENO));
    Output err(standardDescriptor(STDERR_FILENO));
    Reporter reporter(out, err);
    // A reader that went away is a write error (EPIPE), reported as the
    // others, not a signal that ends the program with half the results.
    std::signal(SIGPIPE, SIG_IGN);

    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--")
            break;
        if (std::string_view(argv[i]) == "--help") {
            out.put(helpText());
            return finish(out, err, kDone);
        }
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
    if (!g_standardOpen[STDOUT_FILENO])
        return finish(out, err, kFailed);

    // Numbers as the desktop's locale writes them: the stored rate is read
    // so; by default results are written with a point whatever the locale.
    loadRegionalSettings();
    if (options.rule == Rule::StoredRate) {
        const std::optional<double> rate = storedRate(reporter);
        if (!rate)
            return kFailed;
        options.rate = *rate;
    }
    if (!options.locale) {
        RegionalSettings pointSettings = regionalSettings();
        pointSettings.decimalSeparator = u'.';
        setRegionalSettings(pointSettings);
    }

    int status = kDone;
    if (!options.csv) {
        LineRun run(options, out, reporter);
        status = options.operands.empty() ? run.run(standardDescriptor(STDIN_FILENO)) : run.arguments();
    } else {
        CsvRun run(options, out, reporter);
        if (options.operands.empty()) {
            status = run.run(standardDescriptor(STDIN_FILENO), QString());
        } else {
            for (const std::string &file : options.operands) {
                const bool standardInput = file == "-";
                const int fd = standardInput ? standardDescriptor(STDIN_FILENO) : ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
                if (fd < 0 && !standardInput) {
                    reporter.error(CommandLine::tr("cannot read %1: %2").arg(currentPlace(file), systemError(errno)));
                    status = kFailed;
                    break;
                }
                const int fileStatus = run.run(fd, standardInput ? QString() : currentPlace(file));
                if (!standardInput)
                    ::close(fd);
                if (fileStatus != kDone)
                    status = fileStatus;
                if (fileStatus != kDone && !options.keepGoing)
                    break;
            }
        }
    }
    return finish(out, err, status);
}
