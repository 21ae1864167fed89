/*
 * Converts amounts one at a time and writes a result line for each. run() feeds amount() from a
 * stream and arguments() feeds it from the operands; amount() decodes, converts and writes, and
 * passes a failure to fail(), which decides whether the loop goes on. m_failed remembers an amount
 * that was passed over, so the exit status still tells of it at the end.
 */
#include "cli/linemode.h"

#include "cli/messages.h"

namespace cli {

LineRun::LineRun(const Options &options, Output &out, Reporter &reporter)
    : m_options(options), m_converter(options), m_out(out), m_reporter(reporter)
{
}

bool LineRun::amount(std::string_view bytes, bool crlf)
{
    ++m_line;
    if (!m_utf8.decode(bytes, m_text))
        return fail(CommandLine::tr("bytes that are not UTF-8"), crlf);
    if (!m_converter.convert(m_text, m_result, m_message))
        return fail(m_message, crlf);
    m_out.put(m_result);
    endLine(crlf);
    return true;
}

int LineRun::run(int fd)
{
    stream::LineReader reader(stream::descriptorReader(fd));
    std::string_view line;
    bool crlf = false;
    for (;;) {
        switch (reader.next(line, crlf)) {
        case stream::LineReader::Line:
            // The output is checked after each amount, so no more input is read once writing has
            // failed.
            if (!amount(line, crlf) || m_out.failed())
                return kFailed;
            continue;
        case stream::LineReader::End:
            return m_failed ? kFailed : kDone;
        case stream::LineReader::TooLong:
            // A line that is too long never reaches amount(), which does the counting, so it is
            // counted here for the message.
            ++m_line;
            m_reporter.lineError(QString(), m_line, CommandLine::tr("longer than 1 MiB"));
            return kFailed;
        case stream::LineReader::ReadError:
            m_reporter.error(CommandLine::tr("cannot read the standard input: %1").arg(systemError(reader.error())));
            return kFailed;
        }
    }
}

int LineRun::arguments()
{
    m_lines = false;
    for (const std::string &operand : m_options.operands) {
        if (!amount(operand, false) || m_out.failed())
            return kFailed;
    }
    return m_failed ? kFailed : kDone;
}

void LineRun::endLine(bool crlf)
{
    if (crlf)
        m_out.put('\r');
    m_out.put('\n');
}

bool LineRun::fail(const QString &message, bool crlf)
{
    m_failed = true;
    // The empty line keeps result N beside amount N when the run goes on.
    if (m_options.keepGoing)
        endLine(crlf);
    if (m_lines)
        m_reporter.lineError(QString(), m_line, message);
    else
        m_reporter.error(message);
    return m_options.keepGoing;
}

} // namespace cli
