#pragma once

// The command line's input readers: lines and CSV records taken from a byte
// stream read in chunks into one buffer, so that the memory does not grow
// with the input. Plain C++ and the core's CSV scanner; no Qt.
//
// A view a reader hands out stays valid until its next call: the next call
// may read more and move what is left to the front of the buffer.

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/csv.h"

namespace stream {

// The longest line or CSV record read, without its line break.
inline constexpr std::size_t kMaxLine = 1024 * 1024;
// Bytes asked of the system at a time.
inline constexpr std::size_t kChunk = 64 * 1024;

// Reads at most size bytes into buffer as read(2) does: the count read, 0 at
// the end of the input, or -1 with errno set (EINTR is asked again).
using ReadFunction = std::function<long(char *buffer, std::size_t size)>;

// read(2) on a descriptor.
ReadFunction descriptorReader(int fd);

// A stream read in chunks into one buffer that holds at most a line of
// maxLine bytes and a chunk.
class Input
{
public:
    explicit Input(ReadFunction read, std::size_t maxLine = kMaxLine, std::size_t chunk = kChunk);

    std::string_view data() const { return {m_buffer.get() + m_begin, m_end - m_begin}; }
    bool atEnd() const { return m_atEnd; }
    // The errno of a failed read (the input then ends there), or 0.
    int error() const { return m_error; }
    std::size_t maxLine() const { return m_maxLine; }
    void consume(std::size_t size) { m_begin += size; }

    // Reads another chunk after the bytes still there, which first move to
    // the front of the buffer: every view of data() taken before is stale
    // after this call. False at the end of the input, on an error, or when
    // a whole line's room is used up.
    bool readMore();

    // readMore() as a reader needs it when what it holds has no end yet:
    // more came; the input ended (data() is then its last piece, moved);
    // the piece has outgrown a line's room; or a read failed.
    enum class Refill { More, Ended, TooLong, ReadError };
    Refill refill();

private:
    ReadFunction m_read;
    std::size_t m_maxLine;
    std::size_t m_chunk;
    std::unique_ptr<char[]> m_buffer; // never cleared: untouched pages stay free
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    bool m_atEnd = false;
    int m_error = 0;
};

// Lines ended by LF (a CR before it is told apart); the last line may end
// without one.
class LineReader
{
public:
    enum Result {
        Line,      // line and crlf are set
        End,       // the input ended
        TooLong,   // a line longer than maxLine bytes
        ReadError, // the input could not be read: errno in error()
    };

    explicit LineReader(ReadFunction read, std::size_t maxLine = kMaxLine, std::size_t chunk = kChunk);

    // The next line's bytes without the line break, and whether that was
    // CR LF.
    Result next(std::string_view &line, bool &crlf);
    int error() const { return m_input.error(); }

private:
    Input m_input;
};

// CSV records (RFC 4180, by the rules of core/csv.h), each read in one pass
// of the CSV scanner; the last record may end without a line break.
class RecordReader
{
public:
    enum Result {
        Record,        // the record's bytes, line break, line count and fields are set
        End,           // the input ended
        TooLong,       // a record longer than maxLine bytes
        UnclosedQuote, // the input ended inside a quoted field
        ReadError,     // the input could not be read: errno in error()
    };

    explicit RecordReader(ReadFunction read, std::size_t maxLine = kMaxLine, std::size_t chunk = kChunk);

    // The next record's bytes without its line break, the line break, the
    // LFs inside and after it, and its fields (spans in record). separator
    // is the field separator, or 0 to take it from the first record, where
    // it is then set.
    Result next(char &separator, std::string_view &record, std::string_view &lineBreak, std::size_t &lines,
                std::vector<csv::Field> &fields);
    // Whether the input started with a UTF-8 byte order mark, taken away
    // before the first record: known once next() has been called.
    bool byteOrderMark() const { return m_byteOrderMark; }
    int error() const { return m_input.error(); }

private:
    Input m_input;
    bool m_atStart = true;
    bool m_byteOrderMark = false;
};

} // namespace stream
