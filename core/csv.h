#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// CSV records (RFC 4180) read by bytes, so that every field can be written
// back exactly as it came, quotes and all. A field that starts with a quote
// runs to the closing quote, with "" for a quote and separators and line
// breaks inside; a quote anywhere else is an ordinary character.
//
// One scanner reads a record in one pass over its bytes: where it ends, its
// fields, the line breaks inside it and, at the start of the input, a UTF-8
// byte order mark. One writer quotes a field for writing.
namespace csv {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A field's raw bytes within its record, quotes included, counted from the
// record's first byte.
struct Field
{
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The record at the front of some data, counted from the data's first byte.
struct Record
{
    enum Status {
        Complete,      // the rest is set, and the fields
        NeedMore,      // the record may go on past the data given
        UnclosedQuote, // the data is the end of the input, inside a quoted field
    };
    Status status = NeedMore;
    std::size_t begin = 0;      // the record's first byte: 3 after a byte order mark
    std::size_t contentEnd = 0; // the end of its bytes, before its line break
    std::size_t next = 0;       // where the next record starts
    std::size_t lines = 0;      // the LFs from begin to next: inside quotes and the line break
    bool byteOrderMark = false; // a byte order mark was taken away before begin

    std::string_view bytes(std::string_view data) const { return data.substr(begin, contentEnd - begin); }
    std::string_view lineBreak(std::string_view data) const { return data.substr(contentEnd, next - contentEnd); }
};

// Reads the record that starts data, separated by separator: it ends at the
// first LF outside a quoted field (a CR before it belongs to the line
// break). atEnd says data is the rest of the input; the last record may
// then end without a line break. atStart says data is the start of the
// input, where a UTF-8 byte order mark is taken away. fields gets the
// record's fields; a record has at least one.
Record scanRecord(std::string_view data, char separator, bool atEnd, bool atStart, std::vector<Field> &fields);

// Reads the first record of an input whose separator is not given: by each
// of ",", ";" and TAB, keeping the reading with the most fields (the earlier
// in that list on a tie, so "," where none has more than one), whose
// separator it sets. NeedMore while any reading may go on.
Record scanFirstRecord(std::string_view data, bool atEnd, bool atStart, std::vector<Field> &fields,
                       char &separator);

// A field's raw bytes in a record.
inline std::string_view fieldBytes(std::string_view record, const Field &field)
{
    return record.substr(field.begin, field.end - field.begin);
}

// A field's value: the raw bytes without the enclosing quotes and with ""
// read as ".
std::string fieldValue(std::string_view raw);

// A value written as a field: quoted (with "" for a quote) when it holds the
// separator, a quote or a line break, or starts or ends with a space, which
// some readers would drop.
std::string quoteField(std::string_view value, char separator);

} // namespace csv
