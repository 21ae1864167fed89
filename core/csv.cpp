/*
 * Finds record boundaries and field spans in a byte buffer, and converts single fields between raw
 * and plain form. Scanning keeps no state between calls: when the data stops short, the caller
 * comes back with a longer view from the same first byte and the scan starts over. Separator
 * detection runs that same scan once per candidate. Fields are spans counted from the record's
 * first byte, so they must be applied to the record's bytes, not to the whole data.
 */
#include "core/csv.h"

#include <algorithm>

namespace csv {

Record scanRecord(std::string_view data, char separator, bool atEnd, bool atStart, std::vector<Field> &fields)
{
    Record record;
    fields.clear();
    if (atStart) {
        const std::size_t size = std::min(data.size(), kByteOrderMark.size());
        // Compares only the bytes present, so a lone EF waits for more data; at the end of the
        // input it stays as ordinary content.
        if (size > 0 && data.substr(0, size) == kByteOrderMark.substr(0, size)) {
            if (size == kByteOrderMark.size()) {
                record.byteOrderMark = true;
                record.begin = size;
            } else if (!atEnd) {
                return record; // the next bytes tell
            }
        }
    }

    const std::string_view bytes = data.substr(record.begin);
    const std::size_t size = bytes.size();
    std::size_t fieldBegin = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 == size) {
                    if (!atEnd)
                        return record; // "" or a closing quote: the next byte tells
                    quoted = false;
                } else if (bytes[i + 1] == '"') {
                    ++i;
                } else {
                    quoted = false;
                }
            } else if (c == '\n') {
                ++record.lines;
            }
            continue;
        }
        if (c == separator) {
            fields.push_back({fieldBegin, i});
            fieldBegin = i + 1;
        } else if (c == '\n') {
            // For "a,b\r\n" the LF is at 4 and end is 3: the fields are 0-1 and 2-3, contentEnd is
            // 3 and next is 5.
            const std::size_t end = i > 0 && bytes[i - 1] == '\r' ? i - 1 : i;
            fields.push_back({fieldBegin, std::max(end, fieldBegin)});
            record.status = Record::Complete;
            record.contentEnd = record.begin + end;
            record.next = record.begin + i + 1;
            ++record.lines;
            // Only a quote on a field's first byte opens quoting, so ab"c keeps its quote as data.
            return record;
        } else if (c == '"' && i == fieldBegin) {
            quoted = true;
        }
    }
    // The status is still NeedMore here, and fields may hold a partial list that must not be used.
    if (!atEnd)
        return record;
    // A final CR without LF counts as the line break, except inside an open quote. Empty data
    // gives one empty field and next 0, so a caller looping over records must detect the end
    // itself.
    const std::size_t end = size > 0 && bytes.back() == '\r' && !quoted ? size - 1 : size;
    fields.push_back({fieldBegin, std::max(end, fieldBegin)});
    record.status = quoted ? Record::UnclosedQuote : Record::Complete;
    record.contentEnd = record.begin + end;
    record.next = data.size();
    return record;
}

Record scanFirstRecord(std::string_view data, bool atEnd, bool atStart, std::vector<Field> &fields,
                       char &separator)
{
    static constexpr char candidates[] = {',', ';', '\t'};
    Record best;
    char found = 0;
    std::vector<Field> reading;
    for (const char candidate : candidates) {
        const Record record = scanRecord(data, candidate, atEnd, atStart, reading);
        if (record.status == Record::NeedMore)
            return record;
        // The test on found takes the first reading whatever fields held before the call.
        if (found == 0 || reading.size() > fields.size()) {
            best = record;
            fields.swap(reading);
            found = candidate;
        }
    }
    separator = found;
    return best;
}

std::string fieldValue(std::string_view raw)
{
    if (raw.empty() || raw.front() != '"')
        return std::string(raw);
    std::string value;
    value.reserve(raw.size());
    std::size_t i = 1;
    // "a""b"c gives a"b from the loop, which stops just past the closing quote; c is then
    // appended.
    for (; i < raw.size(); ++i) {
        if (raw[i] != '"') {
            value.push_back(raw[i]);
        } else if (i + 1 < raw.size() && raw[i + 1] == '"') {
            value.push_back('"');
            ++i;
        } else {
            ++i;
            break;
        }
    }
    // Bytes after the closing quote are not RFC 4180; they are kept as text.
    value.append(raw.substr(std::min(i, raw.size())));
    return value;
}

std::string quoteField(std::string_view value, char separator)
{
    const char special[] = {separator, '"', '\r', '\n'};
    const bool quoted = value.find_first_of(std::string_view(special, sizeof special)) != std::string_view::npos
                        || (!value.empty() && (value.front() == ' ' || value.back() == ' '));
    if (!quoted)
        return std::string(value);
    std::string out;
    out.reserve(value.size() + 2);
    out.push_back('"');
    for (const char c : value) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

} // namespace csv
