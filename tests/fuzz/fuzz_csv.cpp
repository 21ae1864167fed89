// libFuzzer target: the first byte picks the separator (",", ";" or TAB),
// the rest is CSV input. Its records and line breaks put together are the
// input byte for byte; read in any two pieces, a record ends where it ends
// in the whole; a record's fields put together with the separator are the
// record; a value quoted for writing reads back as the same value.

#include "core/csv.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_csv: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char separators[] = {',', ';', '\t'};
    const char separator = separators[data[0] % 3];
    const std::string_view input(reinterpret_cast<const char *>(data) + 1, size - 1);

    std::string rejoined;
    std::vector<csv::Field> fields;
    std::string_view rest = input;
    while (!rest.empty()) {
        const csv::RecordEnd end = csv::findRecordEnd(rest, std::string_view(&separator, 1), true);
        if (end.status == csv::RecordEnd::UnclosedQuote) {
            rejoined += rest;
            break;
        }
        check(end.status == csv::RecordEnd::Complete, "the end of the input left a record open");
        check(end.next > 0 && end.next <= rest.size() && end.contentEnd <= end.next, "a record's bounds");

        // The record found in a piece of the input, when found at all, is
        // the same record.
        const std::size_t cut = data[0] % (end.next + 1);
        const csv::RecordEnd part = csv::findRecordEnd(rest.substr(0, cut), std::string_view(&separator, 1), false);
        check(part.status == csv::RecordEnd::NeedMore
                  || (part.status == csv::RecordEnd::Complete && part.next == end.next
                      && part.contentEnd == end.contentEnd),
              "a piece of the input ends a record elsewhere");

        const std::string_view record = rest.substr(0, end.contentEnd);
        csv::splitFields(record, separator, fields);
        std::string fieldsJoined;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            check(fields[i].begin <= fields[i].end && fields[i].end <= record.size(), "a field's bounds");
            if (i > 0)
                fieldsJoined += separator;
            const std::string_view raw = record.substr(fields[i].begin, fields[i].end - fields[i].begin);
            fieldsJoined += raw;
            const std::string value = csv::fieldValue(raw);
            check(csv::fieldValue(csv::quoteField(value, separator)) == value, "a quoted value reads back");
        }
        check(fieldsJoined == record, "the fields put together are not the record");
        rejoined += rest.substr(0, end.next);
        rest = rest.substr(end.next);
    }
    check(rejoined == input, "the records put together are not the input");
    const char detected = csv::detectSeparator(input.substr(0, input.find('\n')));
    check(detected == ',' || detected == ';' || detected == '\t', "a separator not among the three");
    return 0;
}
