#include "cli/streamreader.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <unistd.h>

namespace stream {

ReadFunction descriptorReader(int fd)
{
    return [fd](char *buffer, std::size_t size) { return static_cast<long>(::read(fd, buffer, size)); };
}

Input::Input(ReadFunction read, std::size_t maxLine, std::size_t chunk)
    : m_read(std::move(read)), m_maxLine(maxLine), m_chunk(chunk), m_buffer(new char[maxLine + 2 * chunk])
{
}

bool Input::readMore()
{
    if (m_atEnd)
        return false;
    // What is left is a part of one line or record: it goes to the front.
    const std::size_t left = m_end - m_begin;
    if (m_begin > 0) {
        std::memmove(m_buffer.get(), m_buffer.get() + m_begin, left);
        m_begin = 0;
        m_end = left;
    }
    // A line or record that has no end within maxLine bytes and a CR is
    // too long; the buffer always has a chunk's room after one that has.
    if (left > m_maxLine + 1)
        return false;
    for (;;) {
        const long got = m_read(m_buffer.get() + m_end, m_chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            m_error = errno != 0 ? errno : EIO;
        if (got <= 0) {
            m_atEnd = true;
            return false;
        }
        m_end += static_cast<std::size_t>(got);
        return true;
    }
}

Input::Refill Input::refill()
{
    if (readMore())
        return Refill::More;
    if (m_error != 0)
        return Refill::ReadError;
    return m_atEnd ? Refill::Ended : Refill::TooLong;
}

LineReader::LineReader(ReadFunction read, std::size_t maxLine, std::size_t chunk)
    : m_input(std::move(read), maxLine, chunk)
{
}

LineReader::Result LineReader::next(std::string_view &line, bool &crlf)
{
    const std::size_t maxLine = m_input.maxLine();
    for (;;) {
        const std::string_view data = m_input.data();
        if (const void *found = std::memchr(data.data(), '\n', data.size())) {
            const auto end = static_cast<std::size_t>(static_cast<const char *>(found) - data.data());
            crlf = end > 0 && data[end - 1] == '\r';
            const std::size_t length = end - (crlf ? 1 : 0);
            if (length > maxLine)
                return TooLong;
            line = data.substr(0, length);
            m_input.consume(end + 1);
            return Line;
        }
        switch (m_input.refill()) {
        case Input::Refill::More:
            continue;
        case Input::Refill::TooLong:
            return TooLong;
        case Input::Refill::ReadError:
            return ReadError;
        case Input::Refill::Ended:
            break;
        }
        // The last line, without a line break: refill() has moved it, so
        // it is read from the buffer anew.
        const std::string_view last = m_input.data();
        if (last.empty())
            return End;
        crlf = last.back() == '\r';
        line = last.substr(0, last.size() - (crlf ? 1 : 0));
        if (line.size() > maxLine)
            return TooLong;
        m_input.consume(last.size());
        return Line;
    }
}

RecordReader::RecordReader(ReadFunction read, std::size_t maxLine, std::size_t chunk)
    : m_input(std::move(read), maxLine, chunk)
{
}

RecordReader::Result RecordReader::next(char &separator, std::string_view &record, std::string_view &lineBreak,
                                        std::size_t &lines, std::vector<csv::Field> &fields)
{
    const std::size_t maxLine = m_input.maxLine();
    for (;;) {
        const std::string_view data = m_input.data();
        // After a read error the input is cut short: what is left is no
        // whole record.
        const bool atEnd = m_input.atEnd() && m_input.error() == 0;
        if (data.empty() && m_input.atEnd())
            return m_input.error() != 0 ? ReadError : End;
        const csv::Record found = separator != 0
                                      ? csv::scanRecord(data, separator, atEnd, m_atStart, fields)
                                      : csv::scanFirstRecord(data, atEnd, m_atStart, fields, separator);
        // A byte order mark goes as soon as it is known, so that it never
        // counts against a record's length.
        if (m_atStart && (found.byteOrderMark || found.status != csv::Record::NeedMore
                          || data.size() >= csv::kByteOrderMark.size())) {
            m_atStart = false;
            m_byteOrderMark = found.byteOrderMark;
            if (found.byteOrderMark) {
                m_input.consume(found.begin);
                continue;
            }
        }
        if (found.status == csv::Record::NeedMore) {
            switch (m_input.refill()) {
            case Input::Refill::More:
            case Input::Refill::Ended: // the rest is the last record
                continue;
            case Input::Refill::TooLong:
                return TooLong;
            case Input::Refill::ReadError:
                return ReadError;
            }
        }
        if (found.status == csv::Record::UnclosedQuote)
            return UnclosedQuote;
        if (found.contentEnd > maxLine)
            return TooLong;
        record = found.bytes(data);
        lineBreak = found.lineBreak(data);
        lines = found.lines;
        m_input.consume(found.next);
        return Record;
    }
}

} // namespace stream
