#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// CSV records (RFC 4180) read by bytes, so that every field can be written
// back exactly as it came, quotes and all. A field that starts with a quote
// runs to the closing quote, with "" for a quote and separators and line
// breaks inside; a quote anywhere else is an ordinary character.
namespace csv {

// Where the first record of data ends.
struct RecordEnd
{
    enum Status {
        Complete,      // contentEnd and next are set
        NeedMore,      // the record may go on past the data given
        UnclosedQuote, // the data is the end of the input, inside a quoted field
    };
    Status status = NeedMore;
    std::size_t contentEnd = 0; // the record's bytes without its line break
    std::size_t next = 0;       // where the next record starts
};

// Finds the end of the record that starts data: the first LF outside a
// quoted field (a CR before it belongs to the line break). separators are
// the characters that start a new field. atEnd says data is the rest of the
// input; the last record may then end without a line break.
RecordEnd findRecordEnd(std::string_view data, std::string_view separators, bool atEnd);

// A field's raw bytes within its record, quotes included.
struct Field
{
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Splits a record's bytes (no line break) into its fields' raw spans; a
// record has at least one field.
void splitFields(std::string_view record, char separator, std::vector<Field> &fields);

// A field's value: the raw bytes without the enclosing quotes and with ""
// read as ".
std::string fieldValue(std::string_view raw);

// The separator a first record uses: the most frequent of ",", ";" and TAB
// outside quoted fields (the earlier in that list on a tie), or "," when it
// has none.
char detectSeparator(std::string_view record);

// A value written as a field: quoted when it holds the separator, a quote
// or a line break.
std::string quoteField(std::string_view value, char separator);

} // namespace csv
