#pragma once

// The command line's CSV mode: every record written back as it came, with
// the converted column added as a last field.

#include <QString>

#include <string>
#include <string_view>
#include <vector>

#include "cli/converter.h"
#include "cli/options.h"
#include "cli/streams.h"
#include "core/csv.h"

namespace cli {

class CsvRun
{
public:
    CsvRun(const Options &options, Output &out, Reporter &reporter);

    // One input (place: its name, empty for the standard input); returns
    // its exit status. Files after the first have their header read, not
    // written again.
    int run(int fd, const QString &place);

private:
    static constexpr std::size_t kNoColumn = std::size_t(-1);

    int record(std::string_view record, std::string_view lineBreak);
    int headerRecord(std::string_view record, std::string_view lineBreak);
    int recordError(std::string_view record, std::string_view lineBreak, const QString &message);
    void putResult(std::string_view record, std::string_view value, std::string_view lineBreak);

    const Options &m_options;
    AmountConverter m_converter;
    Output &m_out;
    Reporter &m_reporter;
    Utf8Text m_utf8;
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

} // namespace cli
