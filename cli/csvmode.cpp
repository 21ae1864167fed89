/*
 * Converts one column of CSV input and writes every accepted record back unchanged with the result
 * as an extra last field. One CsvRun serves all the input files in turn: run() pulls records from
 * a descriptor, the first goes to headerRecord() unless there is no header, and the others are
 * converted in record(). Column, separator and line number start afresh for each input, while the
 * failure flag and the note that a header was written last for the whole run, so several files
 * come out as one table.
 */
#include "cli/csvmode.h"

#include <QByteArray>

#include "cli/messages.h"

namespace cli {

CsvRun::CsvRun(const Options &options, Output &out, Reporter &reporter)
    : m_options(options), m_converter(options), m_out(out), m_reporter(reporter)
{
    // With a header, a positive whole number is a position counted from 1 and other text, "0"
    // included, is a name to look up: "3" is the third field, "Amount" a name.
    if (!options.noHeader) {
        bool number = false;
        const uint index = options.column.toUInt(&number);
        if (number && index > 0)
            m_columnNumber = index;
    } else {
        m_columnNumber = options.column.toUInt();
    }
}

int CsvRun::run(int fd, const QString &place)
{
    m_place = place;
    m_line = 1;
    m_firstRecord = true;
    // Positions become indexes from 0, so 3 gives 2. A name is looked up again in each input, as
    // its column may stand elsewhere there.
    m_column = m_columnNumber > 0 ? m_columnNumber - 1 : kNoColumn;
    m_separator = m_options.separator;
    stream::RecordReader reader(stream::descriptorReader(fd));
    bool first = true;
    std::string_view record;
    std::string_view lineBreak;
    std::size_t lines = 0;
    for (;;) {
        const stream::RecordReader::Result result = reader.next(m_separator, record, lineBreak, lines, m_fields);
        // The reader knows of the mark only after its first read, and it must go out before any
        // record. Once a header is written, a later file's mark is dropped, as it would land in
        // mid-output.
        if (first && reader.byteOrderMark() && !m_headerWritten)
            m_out.put(csv::kByteOrderMark);
        first = false;
        switch (result) {
        case stream::RecordReader::Record:
            break;
        case stream::RecordReader::End:
            // A record that failed in an earlier file still counts here, since the flag is not
            // reset between inputs.
            return m_failed ? kFailed : kDone;
        case stream::RecordReader::TooLong:
            m_reporter.lineError(m_place, m_line, CommandLine::tr("a record longer than 1 MiB"));
            return kFailed;
        case stream::RecordReader::UnclosedQuote:
            m_reporter.lineError(m_place, m_line, CommandLine::tr("a quoted field never closes"));
            return kFailed;
        case stream::RecordReader::ReadError:
            m_reporter.error(m_place.isEmpty()
                                 ? CommandLine::tr("cannot read the standard input: %1").arg(systemError(reader.error()))
                                 : CommandLine::tr("cannot read %1: %2").arg(m_place, systemError(reader.error())));
            return kFailed;
        }
        const int status = this->record(record, lineBreak);
        if (status != kDone)
            return status;
        if (m_out.failed())
            return kFailed;
        // Added only after the record is handled, so that messages name the line it starts on.
        m_line += lines;
    }
}

int CsvRun::record(std::string_view record, std::string_view lineBreak)
{
    // Checks the whole record, because all its bytes are copied to the output; the decoded text
    // itself is overwritten below.
    if (!m_utf8.decode(record, m_text))
        return recordError(record, lineBreak, CommandLine::tr("bytes that are not UTF-8"));
    const bool header = m_firstRecord && !m_options.noHeader;
    m_firstRecord = false;
    if (header)
        return headerRecord(record, lineBreak);

    if (m_column >= m_fields.size())
        return recordError(record, lineBreak, CommandLine::tr("no field %1 in this record").arg(m_column + 1));
    const std::string value = csv::fieldValue(csv::fieldBytes(record, m_fields[m_column]));
    m_utf8.decode(value, m_text);
    if (!m_converter.convert(m_text, m_result, m_message))
        return recordError(record, lineBreak, m_message);
    const QByteArray result = m_result.toUtf8();
    putResult(record, std::string_view(result.constData(), static_cast<std::size_t>(result.size())), lineBreak);
    return kDone;
}

int CsvRun::headerRecord(std::string_view record, std::string_view lineBreak)
{
    // Names match byte for byte after unquoting, and the first of duplicates wins. A missing name
    // ends this input even when options.keepGoing is set.
    if (m_column == kNoColumn) {
        const QByteArray wanted = m_options.column.toUtf8();
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            if (csv::fieldValue(csv::fieldBytes(record, m_fields[i]))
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
    if (m_headerWritten)
        return kDone;
    m_headerWritten = true;
    std::string name;
    if (m_column < m_fields.size())
        name = csv::fieldValue(csv::fieldBytes(record, m_fields[m_column]));
    const std::string_view currency = m_options.direction == Direction::ToEuro ? "EUR" : "CYP";
    // "Amount" becomes "Amount (EUR)"; an empty or absent name becomes just "EUR".
    name = name.empty() ? std::string(currency) : name + " (" + std::string(currency) + ")";
    putResult(record, name, lineBreak);
    return kDone;
}

// Without keepGoing nothing is written for the record and kFailed stops the loop. With it the
// record goes out with an empty result and kDone lets the loop go on, while m_failed keeps the
// final status a failure.
int CsvRun::recordError(std::string_view record, std::string_view lineBreak, const QString &message)
{
    m_failed = true;
    if (!m_options.keepGoing) {
        m_reporter.lineError(m_place, m_line, message);
        return kFailed;
    }
    putResult(record, {}, lineBreak);
    m_reporter.lineError(m_place, m_line, message);
    return kDone;
}

// The record as it came, the separator and the value as a field, the line
// break as it came.
void CsvRun::putResult(std::string_view record, std::string_view value, std::string_view lineBreak)
{
    m_out.put(record);
    m_out.put(m_separator);
    // An empty value still has its separator, so the row keeps the same number of fields as its
    // neighbours.
    if (!value.empty())
        m_out.put(csv::quoteField(value, m_separator));
    m_out.put(lineBreak);
}

} // namespace cli
