#pragma once

// The command line's standard streams and files: buffered output checked at
// every write, the standard descriptors as they were at the start, the files
// read, the final close, the messages on standard error, and input bytes
// made text. The only unit of the command line that calls the system.

#include <QString>
#include <QStringDecoder>

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "cli/streamreader.h"

namespace cli {

// Exit statuses.
inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

// Standard output or error through one buffer.
class Output
{
public:
    explicit Output(int fd) : m_fd(fd) {}
    ~Output() { flush(); }
    Output(const Output &) = delete;
    Output &operator=(const Output &) = delete;

    void put(const char *data, std::size_t size)
    {
        if (size > sizeof m_buffer - m_used) {
            flush();
            if (size > sizeof m_buffer) {
                writeAll(data, size);
                return;
            }
        }
        std::memcpy(m_buffer + m_used, data, size);
        m_used += size;
    }
    void put(std::string_view text) { put(text.data(), text.size()); }
    void put(char c)
    {
        if (m_used == sizeof m_buffer)
            flush();
        m_buffer[m_used++] = c;
    }
    // A result or message: ASCII as it stands, anything else as UTF-8.
    void put(const QString &text);

    void flush()
    {
        writeAll(m_buffer, m_used);
        m_used = 0;
    }
    bool failed() const { return m_error != 0; }
    int error() const { return m_error; }

private:
    void writeAll(const char *data, std::size_t size);

    int m_fd;
    int m_error = 0;
    std::size_t m_used = 0;
    char m_buffer[stream::kChunk];
};

// Messages on standard error, each after the results written so far.
class Reporter
{
public:
    Reporter(Output &out, Output &err) : m_out(out), m_err(err) {}

    // "line N: message", after "place: " when place is not empty.
    void lineError(const QString &place, qulonglong line, const QString &message);
    // "valutor: message".
    void error(const QString &message);

private:
    Output &m_out;
    Output &m_err;
};

// Bytes of the input as text, when they are UTF-8: QStringDecoder refuses
// stray continuation bytes, overlong forms, surrogates and values beyond
// U+10FFFF. The text's storage is reused from one call to the next.
class Utf8Text
{
public:
    bool decode(std::string_view bytes, QString &text);

private:
    QStringDecoder m_decoder{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    QStringDecoder m_decoderKeepingMarks{QStringDecoder::Utf8,
                                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
};

// A system error's text.
QString systemError(int error);

// Notes which standard descriptors are open: one closed at the start may
// since hold a file that Qt or a library opened at its number.
void noteStandardDescriptors();
// The descriptor of a standard stream, or -1 (every read and write fails
// with EBADF) where it was closed at the start.
int standardDescriptor(int fd);
int standardInput();
int standardOutput();
int standardError();
bool standardOutputOpen();

// A reader that goes away makes a write fail (EPIPE), reported as the
// others, instead of ending the program with half the results.
void ignoreBrokenPipe();

// A file opened to read, or -1 with errno set; closed with closeInput().
int openInput(const std::string &path);
void closeInput(int fd);
// A file name as a message quotes it.
QString fileName(const std::string &path);

// Writes the rest of out and closes the standard output; a failure of any
// write or of the close is reported and makes the status 1.
int finish(Output &out, Output &err, int status);

} // namespace cli
