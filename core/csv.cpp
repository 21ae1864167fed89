/*
 * Scans CSV bytes with a small state machine: a quote opens a quoted field only as its first byte,
 * and inside one a doubled quote is consumed as a pair. A reader cuts off a record with
 * findRecordEnd, splits the bytes up to contentEnd with splitFields, and decodes each span with
 * fieldValue; quoteField goes the other way. Nothing is remembered between calls, so after
 * NeedMore the scan starts again from the first byte of data.
 */
#include "core/csv.h"

#include <algorithm>
#include <array>

namespace csv {

RecordEnd findRecordEnd(std::string_view data, std::string_view separators, bool atEnd)
{
    RecordEnd result;
    bool fieldStart = true;
    bool quoted = false;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (quoted) {
            if (c != '"')
                continue;
            if (i + 1 == data.size() && !atEnd)
                return result; // "" or a closing quote: the next byte tells
            if (i + 1 < data.size() && data[i + 1] == '"')
                ++i;
            else
                quoted = false;
            continue;
        }
        if (c == '\n') {
            result.status = RecordEnd::Complete;
            // For "a\r\n" this gives contentEnd 1 and next 3; a CR elsewhere in the record stays
            // in its content.
            result.contentEnd = i > 0 && data[i - 1] == '\r' ? i - 1 : i;
            result.next = i + 1;
            return result;
        }
        // Tested before fieldStart is updated, while it still describes the position of c.
        if (c == '"' && fieldStart)
            quoted = true;
        fieldStart = separators.find(c) != std::string_view::npos;
    }
    if (!atEnd)
        return result;
    if (quoted) {
        result.status = RecordEnd::UnclosedQuote;
        return result;
    }
    result.status = RecordEnd::Complete;
    // Empty data at the end also gives Complete with next 0, so a caller's loop must stop on empty
    // data by itself.
    result.contentEnd = !data.empty() && data.back() == '\r' ? data.size() - 1 : data.size();
    result.next = data.size();
    return result;
}

void splitFields(std::string_view record, char separator, std::vector<Field> &fields)
{
    fields.clear();
    Field field;
    bool quoted = false;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const char c = record[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < record.size() && record[i + 1] == '"')
                    ++i;
                else
                    quoted = false;
            }
            continue;
        }
        if (c == '"' && i == field.begin) {
            quoted = true;
        } else if (c == separator) {
            field.end = i;
            fields.push_back(field);
            field.begin = i + 1;
        }
    }
    // The last field has no separator after it: "a," gives the spans 0-1 and 2-2, and an empty
    // record gives one empty span.
    field.end = record.size();
    fields.push_back(field);
}

std::string fieldValue(std::string_view raw)
{
    if (raw.empty() || raw.front() != '"')
        return std::string(raw);
    std::string value;
    value.reserve(raw.size());
    std::size_t i = 1;
    for (; i < raw.size(); ++i) {
        if (raw[i] != '"') {
            value.push_back(raw[i]);
        } else if (i + 1 < raw.size() && raw[i + 1] == '"') {
            value.push_back('"');
            ++i;
        } else {
            // Steps past the closing quote, so "ab"c reads as abc; without a closing quote, i ends
            // at raw.size() and nothing is appended.
            ++i;
            break;
        }
    }
    // Bytes after the closing quote are not RFC 4180; they are kept as text.
    value.append(raw.substr(std::min(i, raw.size())));
    return value;
}

char detectSeparator(std::string_view record)
{
    constexpr std::array<char, 3> candidates = {',', ';', '\t'};
    std::array<std::size_t, 3> counts{};
    bool quoted = false;
    bool fieldStart = true;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const char c = record[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < record.size() && record[i + 1] == '"')
                    ++i;
                else
                    quoted = false;
            }
            continue;
        }
        if (c == '"' && fieldStart)
            quoted = true;
        // The separator is not known yet, so any candidate starts a field: in a;"b,c" the comma is
        // quoted and only the semicolon counts.
        const auto *found = std::find(candidates.begin(), candidates.end(), c);
        fieldStart = found != candidates.end();
        if (fieldStart)
            ++counts[static_cast<std::size_t>(found - candidates.begin())];
    }
    // max_element returns the first of equal counts, so the order of candidates settles ties.
    const auto best = std::max_element(counts.begin(), counts.end());
    return *best == 0 ? ',' : candidates[static_cast<std::size_t>(best - counts.begin())];
}

std::string quoteField(std::string_view value, char separator)
{
    // A lone CR forces quotes too, since at the end of a record it would be read as part of the
    // line break.
    if (value.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos)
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
