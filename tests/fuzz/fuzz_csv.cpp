// libFuzzer target: the first byte picks the separator (",", ";", TAB, or
// none, to be found from the first record), the rest is CSV input. The
// separator found is the one whose reading of the first record has the most
// fields (the earlier on a tie), and that record is the one its own reading
// gives. Its records and line breaks put together are the input byte for
// byte, a byte order mark included; their line counts are the input's LFs;
// read in any two pieces, a record ends where it ends in the whole; a
// record's fields put together with the separator are the record; a value
// quoted for writing reads back as the same value.

#include "core/csv.h"

#include <algorithm>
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

bool sameRecord(const csv::Record &a, const csv::Record &b)
{
    return a.status == b.status && a.begin == b.begin && a.contentEnd == b.contentEnd && a.next == b.next
           && a.lines == b.lines && a.byteOrderMark == b.byteOrderMark;
}

bool sameFields(const std::vector<csv::Field> &a, const std::vector<csv::Field> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const csv::Field &x, const csv::Field &y) { return x.begin == y.begin && x.end == y.end; });
}

// The separator found in the first record, checked against the readings by
// each candidate.
char detectedSeparator(std::string_view input, std::size_t cut)
{
    constexpr char candidates[] = {',', ';', '\t'};
    std::vector<csv::Field> fields;
    char separator = 0;
    const csv::Record first = csv::scanFirstRecord(input, true, true, fields, separator);
    check(first.status != csv::Record::NeedMore, "the end of the input left the first record open");
    const char *const chosen = std::find(std::begin(candidates), std::end(candidates), separator);
    check(chosen != std::end(candidates), "a separator not among the three");

    std::vector<csv::Field> reading;
    for (const char *candidate = std::begin(candidates); candidate != std::end(candidates); ++candidate) {
        const csv::Record record = csv::scanRecord(input, *candidate, true, true, reading);
        if (candidate == chosen) {
            check(sameRecord(record, first) && sameFields(reading, fields),
                  "the first record is not the reading by its separator");
        } else {
            check(candidate < chosen ? reading.size() < fields.size() : reading.size() <= fields.size(),
                  "another separator reads more fields");
        }
    }

    // Found in a piece of the input, when found at all, it is the same.
    std::vector<csv::Field> partFields;
    char partSeparator = 0;
    const csv::Record part =
        csv::scanFirstRecord(input.substr(0, cut % (first.next + 1)), false, true, partFields, partSeparator);
    check(part.status == csv::Record::NeedMore
              || (sameRecord(part, first) && partSeparator == separator && sameFields(partFields, fields)),
          "a piece of the input finds another first record");
    return separator;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char separators[] = {',', ';', '\t', 0};
    const std::string_view input(reinterpret_cast<const char *>(data) + 1, size - 1);
    char separator = separators[data[0] % 4];
    if (separator == 0)
        separator = detectedSeparator(input, data[0]);

    std::string rejoined;
    std::vector<csv::Field> fields;
    std::vector<csv::Field> partFields;
    std::string_view rest = input;
    std::size_t lines = 0;
    while (!rest.empty()) {
        const bool atStart = rest.data() == input.data();
        const csv::Record end = csv::scanRecord(rest, separator, true, atStart, fields);
        if (end.status == csv::Record::UnclosedQuote) {
            // Every LF after the quote that opens is inside it.
            lines += end.lines;
            rejoined += rest;
            break;
        }
        check(end.status == csv::Record::Complete, "the end of the input left a record open");
        check(end.begin <= end.contentEnd && end.contentEnd <= end.next && end.next <= rest.size(),
              "a record's bounds");
        check(end.byteOrderMark == (end.begin == csv::kByteOrderMark.size()) && (atStart || end.begin == 0),
              "a byte order mark away from the start");
        lines += end.lines;
        check(end.lines == std::size_t(std::count(rest.begin() + static_cast<std::ptrdiff_t>(end.begin),
                                                  rest.begin() + static_cast<std::ptrdiff_t>(end.next), '\n')),
              "a record's line count");
        if (end.next == end.begin) { // a byte order mark alone
            rejoined += rest;
            break;
        }

        // The record found in a piece of the input, when found at all, is
        // the same record.
        const std::size_t cut = data[0] % (end.next + 1);
        const csv::Record part = csv::scanRecord(rest.substr(0, cut), separator, false, atStart, partFields);
        check(part.status == csv::Record::NeedMore
                  || (part.status == csv::Record::Complete && part.next == end.next
                      && part.contentEnd == end.contentEnd && sameFields(partFields, fields)),
              "a piece of the input ends a record elsewhere");

        const std::string_view record = end.bytes(rest);
        std::string fieldsJoined;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            check(fields[i].begin <= fields[i].end && fields[i].end <= record.size(), "a field's bounds");
            if (i > 0)
                fieldsJoined += separator;
            const std::string_view raw = csv::fieldBytes(record, fields[i]);
            fieldsJoined += raw;
            const std::string value = csv::fieldValue(raw);
            check(csv::fieldValue(csv::quoteField(value, separator)) == value, "a quoted value reads back");
        }
        check(fieldsJoined == record, "the fields put together are not the record");
        rejoined += rest.substr(0, end.next);
        rest = rest.substr(end.next);
    }
    check(rejoined == input, "the records put together are not the input");
    check(lines == std::size_t(std::count(input.begin(), input.end(), '\n')), "the records' line counts");
    return 0;
}
