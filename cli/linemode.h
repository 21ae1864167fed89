#pragma once

// The command line's line mode: one amount per argument or per line of the
// standard input, a result per line, or the first error.

#include <QString>

#include <string_view>

#include "cli/converter.h"
#include "cli/options.h"
#include "cli/streams.h"

namespace cli {

class LineRun
{
public:
    LineRun(const Options &options, Output &out, Reporter &reporter);

    // The lines of a stream, "line N" in messages; returns the exit status.
    int run(int fd);
    // The amounts given as arguments, each quoted by itself in messages.
    int arguments();

private:
    // Returns false when the run must stop.
    bool amount(std::string_view bytes, bool crlf);
    void endLine(bool crlf);
    bool fail(const QString &message, bool crlf);

    const Options &m_options;
    AmountConverter m_converter;
    Output &m_out;
    Reporter &m_reporter;
    Utf8Text m_utf8;
    bool m_lines = true; // lines of a stream, not arguments
    qulonglong m_line = 0;
    bool m_failed = false;
    QString m_text;
    QString m_result;
    QString m_message;
};

} // namespace cli
