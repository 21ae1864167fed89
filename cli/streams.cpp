#include "cli/streams.h"

#include <QByteArray>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#endif

#include "cli/messages.h"

namespace cli {

void Output::put(const QString &text)
{
    const QChar *chars = text.constData();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (chars[i].unicode() >= 0x80) {
            const QByteArray utf8 = text.toUtf8();
            put(utf8.constData(), static_cast<std::size_t>(utf8.size()));
            return;
        }
    }
    if (static_cast<std::size_t>(size) > sizeof m_buffer - m_used)
        flush();
    if (static_cast<std::size_t>(size) > sizeof m_buffer) {
        const QByteArray latin = text.toLatin1();
        writeAll(latin.constData(), static_cast<std::size_t>(latin.size()));
        return;
    }
    for (qsizetype i = 0; i < size; ++i)
        m_buffer[m_used++] = static_cast<char>(chars[i].unicode());
}

void Output::writeAll(const char *data, std::size_t size)
{
    while (size > 0 && m_error == 0) {
        const ssize_t written = ::write(m_fd, data, size);
        if (written < 0) {
            if (errno != EINTR)
                m_error = errno;
            continue;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void Reporter::lineError(const QString &place, qulonglong line, const QString &message)
{
    m_out.flush();
    QString text = CommandLine::tr("line %1: %2").arg(line).arg(message);
    if (!place.isEmpty())
        text = place + QStringLiteral(": ") + text;
    m_err.put(text);
    m_err.put('\n');
    m_err.flush();
}

void Reporter::error(const QString &message)
{
    m_out.flush();
    m_err.put(QStringLiteral("valutor: ") + message);
    m_err.put('\n');
    m_err.flush();
}

bool Utf8Text::decode(std::string_view bytes, QString &text)
{
    const auto size = static_cast<qsizetype>(bytes.size());
    // UTF-16 never needs more units than UTF-8 has bytes.
    text.resize(size);
    QChar *chars = text.data();
    // ASCII, as amounts mostly are, is copied as it stands.
    qsizetype i = 0;
    for (; i < size && static_cast<unsigned char>(bytes[i]) < 0x80; ++i)
        chars[i] = QChar(static_cast<char16_t>(bytes[i]));
    if (i == size)
        return true;
    // A byte order mark that starts the text is dropped, as
    // QString::fromUtf8() drops it; after the first character it is kept.
    QStringDecoder &decoder = i == 0 ? m_decoder : m_decoderKeepingMarks;
    decoder.resetState();
    QChar *end = decoder.appendToBuffer(chars + i, QByteArrayView(bytes.data() + i, size - i));
    text.truncate(end - chars);
    return !decoder.hasError();
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

namespace {
bool g_standardOpen[3] = {true, true, true};
}

void noteStandardDescriptors()
{
#ifdef _WIN32
    // A descriptor is open when it has a handle. Input is read as bytes (a
    // Ctrl+Z in a file is no end, CRLF reaches the reader, which takes it);
    // output stays text, so that lines end in CRLF as Windows' do.
    for (int fd = 0; fd < 3; ++fd)
        g_standardOpen[fd] = ::_get_osfhandle(fd) != -1;
    if (g_standardOpen[0])
        ::_setmode(0, _O_BINARY);
#else
    for (int fd = 0; fd < 3; ++fd)
        g_standardOpen[fd] = ::fcntl(fd, F_GETFD) != -1 || errno != EBADF;
#endif
}

int standardDescriptor(int fd)
{
    return g_standardOpen[fd] ? fd : -1;
}

int standardInput()
{
    return standardDescriptor(STDIN_FILENO);
}

int standardOutput()
{
    return standardDescriptor(STDOUT_FILENO);
}

int standardError()
{
    return standardDescriptor(STDERR_FILENO);
}

bool standardOutputOpen()
{
    return g_standardOpen[STDOUT_FILENO];
}

void ignoreBrokenPipe()
{
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

int openInput(const std::string &path)
{
#ifdef _WIN32
    // Bytes as they are in the file; not passed on to programs started.
    return ::_open(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
#else
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
#endif
}

void closeInput(int fd)
{
    ::close(fd);
}

QString fileName(const std::string &path)
{
    return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size()));
}

int finish(Output &out, Output &err, int status)
{
    out.flush();
    int error = out.error();
    if (error == 0 && !g_standardOpen[STDOUT_FILENO])
        error = EBADF;
    if (error == 0 && ::close(STDOUT_FILENO) != 0 && errno != EINTR)
        error = errno;
    if (error == 0)
        return status;
    err.put(QStringLiteral("valutor: ") + CommandLine::tr("cannot write the results: %1").arg(systemError(error)));
    err.put('\n');
    err.flush();
    return kFailed;
}

} // namespace cli
