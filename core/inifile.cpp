#include "core/inifile.h"

#include "core/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QLockFile>
#include <QSaveFile>
#include <QScopeGuard>

#include <chrono>
#include <thread>
#include <vector>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr qsizetype kByteOrderMarkSize = 3;

enum class LineKind { Blank, Comment, Section, Key, Other };

// One line of the file, as byte offsets into the whole text.
struct Line
{
    qsizetype begin = 0;
    qsizetype contentEnd = 0; // before the line end (CR LF, LF, or a final CR)
    qsizetype end = 0;        // after the line end
    LineKind kind = LineKind::Other;
    qsizetype valueBegin = 0; // key lines: after '=' and the blanks that follow it
    QByteArrayView name;      // section and key lines: the trimmed name, as stored
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QByteArrayView trimmedBytes(QByteArrayView bytes)
{
    qsizetype from = 0;
    qsizetype to = bytes.size();
    while (from < to && isBlank(bytes[from]))
        ++from;
    while (to > from && isBlank(bytes[to - 1]))
        --to;
    return bytes.sliced(from, to - from);
}

QString trimmedName(const QString &name)
{
    qsizetype from = 0;
    qsizetype to = name.size();
    while (from < to && isBlank(name[from]))
        ++from;
    while (to > from && isBlank(name[to - 1]))
        --to;
    return name.sliced(from, to - from);
}

bool isAscii(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// A stored name against a wanted one, without regard to case. Plain ASCII is
// compared in place; anything else is decoded first.
bool sameName(QByteArrayView stored, const QString &wanted)
{
    if (isAscii(stored) && isAscii(wanted)) {
        if (stored.size() != wanted.size())
            return false;
        for (qsizetype i = 0; i < stored.size(); ++i) {
            if (QChar::toLower(static_cast<char16_t>(stored[i])) != QChar::toLower(wanted[i].unicode()))
                return false;
        }
        return true;
    }
    return QString::compare(QString::fromUtf8(stored), wanted, Qt::CaseInsensitive) == 0;
}

Line classify(const QByteArray &text, qsizetype begin, qsizetype contentEnd, qsizetype end)
{
    Line line;
    line.begin = begin;
    line.contentEnd = contentEnd;
    line.end = end;

    qsizetype p = begin;
    while (p < contentEnd && isBlank(text[p]))
        ++p;
    if (p == contentEnd) {
        line.kind = LineKind::Blank;
        return line;
    }
    const QByteArrayView content(text.constData() + p, contentEnd - p);
    if (content[0] == ';' || content[0] == '#') {
        line.kind = LineKind::Comment;
    } else if (content[0] == '[') {
        qsizetype close = content.indexOf(']');
        if (close < 0)
            close = content.size();
        line.kind = LineKind::Section;
        line.name = trimmedBytes(content.sliced(1, close - 1));
    } else if (const qsizetype equals = content.indexOf('='); equals >= 0) {
        line.kind = LineKind::Key;
        line.name = trimmedBytes(content.first(equals));
        qsizetype value = p + equals + 1;
        while (value < contentEnd && isBlank(text[value]))
            ++value;
        line.valueBegin = value;
    }
    return line;
}

std::vector<Line> splitLines(const QByteArray &text)
{
    std::vector<Line> lines;
    qsizetype pos = text.startsWith(kByteOrderMark) ? kByteOrderMarkSize : 0;
    while (pos < text.size()) {
        const qsizetype lineFeed = text.indexOf('\n', pos);
        const qsizetype end = lineFeed < 0 ? text.size() : lineFeed + 1;
        qsizetype contentEnd = lineFeed < 0 ? text.size() : lineFeed;
        if (contentEnd > pos && text[contentEnd - 1] == '\r')
            --contentEnd;
        lines.push_back(classify(text, pos, contentEnd, end));
        pos = end;
    }
    return lines;
}

// Where a key stands, as indexes into the lines; -1 for none.
struct Location
{
    qsizetype section = -1;
    qsizetype key = -1;
    qsizetype lastKey = -1; // the section's last key line
};

Location locate(const std::vector<Line> &lines, const QString &section, const QString &key)
{
    const QString sectionName = trimmedName(section);
    const QString keyName = trimmedName(key);
    Location location;
    const auto count = static_cast<qsizetype>(lines.size());
    qsizetype i = 0;
    while (i < count && !(lines[i].kind == LineKind::Section && sameName(lines[i].name, sectionName)))
        ++i;
    if (i == count)
        return location;
    location.section = i;
    for (++i; i < count && lines[i].kind != LineKind::Section; ++i) {
        if (lines[i].kind != LineKind::Key)
            continue;
        location.lastKey = i;
        if (location.key < 0 && sameName(lines[i].name, keyName))
            location.key = i;
    }
    return location;
}

bool isQuote(char c)
{
    return c == '"' || c == '\'';
}

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

QByteArray encodedValue(const QString &value)
{
    const bool padded = !value.isEmpty() && (isBlank(value.front()) || isBlank(value.back()));
    const bool quoted = value.size() >= 2 && isQuote(value.front()) && value.front() == value.back();
    QByteArray bytes = value.toUtf8();
    if (padded || quoted)
        return '"' + bytes + '"';
    return bytes;
}

// The file's own line end: the first one found, LF when there is none.
QByteArray lineEndOf(const QByteArray &text)
{
    const qsizetype lineFeed = text.indexOf('\n');
    if (lineFeed > 0 && text[lineFeed - 1] == '\r')
        return QByteArrayLiteral("\r\n");
    return QByteArrayLiteral("\n");
}

// What ends the file's last line before something is appended after it:
// nothing when it has a line end, the missing LF after a final CR, or a
// whole line end.
QByteArray closingLineEnd(const QByteArray &text, const Line &last, const QByteArray &lineEnd)
{
    if (last.end > last.contentEnd && text[last.end - 1] == '\n')
        return {};
    if (last.end > last.contentEnd) // a final CR
        return QByteArrayLiteral("\n");
    return lineEnd;
}

bool hasLineBreak(const QString &text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

bool survivesUtf8(const QString &text)
{
    return QString::fromUtf8(text.toUtf8()) == text;
}

// Lock file: a lock older than this whose owner cannot be checked counts as
// left behind (an owner that is gone is seen at once); a write waits at most
// kLockWait for the lock, trying again every kLockRetry.
constexpr std::chrono::milliseconds kStaleLockTime(30000);
constexpr std::chrono::milliseconds kLockWait(5000);
constexpr std::chrono::milliseconds kLockRetry(5);

// A chain of symbolic links longer than this is taken as a loop.
constexpr int kMaxLinkDepth = 40;

enum class FileState { Missing, Read, Refused };

struct FileContent
{
    FileState state = FileState::Missing;
    QByteArray bytes;
    QString why; // Refused: the reason
};

// The whole file, read without ever blocking: it is opened non-blocking and
// checked on the open descriptor, so a FIFO, a device or a file swapped in
// between cannot stall or flood the read.
FileContent readWhole(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) // no file, or a link to none
            return {};
        return {FileState::Refused, {}, qt_error_string(errno)};
    }
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });

    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return {FileState::Refused, {}, qt_error_string(errno)};
    if (!S_ISREG(info.st_mode))
        return {FileState::Refused, {}, QStringLiteral("not a regular file")};
    if (info.st_size > IniFile::kMaxFileSize)
        return {FileState::Refused, {}, QStringLiteral("larger than 1 MiB")};

    // One byte more than allowed shows a file that grew since fstat().
    QByteArray bytes(IniFile::kMaxFileSize + 1, Qt::Uninitialized);
    qsizetype total = 0;
    while (total < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + total, static_cast<size_t>(bytes.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {FileState::Refused, {}, qt_error_string(errno)};
        if (got == 0)
            break;
        total += got;
    }
    if (total > IniFile::kMaxFileSize)
        return {FileState::Refused, {}, QStringLiteral("larger than 1 MiB")};
    bytes.truncate(total);
    return {FileState::Read, bytes, {}};
}

// The file that path finally names: path itself, or the end of its chain of
// symbolic links (which need not exist). Empty for a loop.
QString finalTarget(const QString &path)
{
    QString target = path;
    for (int depth = 0; depth <= kMaxLinkDepth; ++depth) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return target;
        target = info.symLinkTarget();
    }
    return {};
}

bool acquire(QLockFile &lock)
{
    QElapsedTimer waited;
    waited.start();
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || waited.elapsed() >= kLockWait.count())
            return false;
        std::this_thread::sleep_for(kLockRetry);
    }
    return true;
}

// While it lives, a write beyond the file size limit (a shell's "ulimit -f")
// fails with EFBIG, to be reported like a full disk, instead of ending the
// program with SIGXFSZ midway, its lock file left behind. The signal's
// previous handling comes back afterwards.
class FileSizeSignalIgnored
{
public:
    FileSizeSignalIgnored()
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        m_set = ::sigaction(SIGXFSZ, &ignore, &m_previous) == 0;
    }
    ~FileSizeSignalIgnored()
    {
        if (m_set)
            ::sigaction(SIGXFSZ, &m_previous, nullptr);
    }
    FileSizeSignalIgnored(const FileSizeSignalIgnored &) = delete;
    FileSizeSignalIgnored &operator=(const FileSizeSignalIgnored &) = delete;

private:
    struct sigaction m_previous {};
    bool m_set = false;
};

// Writes bytes to a temporary file beside target and renames it over target
// only when every byte has reached the disk. QSaveFile::write() only fills a
// buffer and commit() would rename a cut file, so the buffer is flushed and
// synced and each step checked first.
bool writeWhole(const QString &target, const QByteArray &bytes, QString &why)
{
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        why = out.errorString();
        return false;
    }
    const bool written = out.write(bytes) == bytes.size() && out.flush() && out.error() == QFileDevice::NoError;
    if (!written) {
        why = out.errorString();
        out.cancelWriting();
        return false;
    }
    if (::fsync(out.handle()) != 0) {
        why = qt_error_string(errno);
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        why = out.errorString();
        return false;
    }
    return true;
}

} // namespace

namespace ini {

void checkStorable(const QString &section, const QString &key, const QString &value)
{
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value))
        throw SettingsError("A settings name or value holds a line break.");
    if (section.contains(u']'))
        throw SettingsError("A settings section name holds ']'.");
    if (key.contains(u'='))
        throw SettingsError("A settings key name holds '='.");
    const QString keyName = trimmedName(key);
    if (keyName.startsWith(u';') || keyName.startsWith(u'#') || keyName.startsWith(u'['))
        throw SettingsError("A settings key name would read as a comment or a section.");
    if (!survivesUtf8(section) || !survivesUtf8(key) || !survivesUtf8(value))
        throw SettingsError("A settings name or value is not valid text.");
}

std::optional<QString> findValue(const QByteArray &text, const QString &section, const QString &key)
{
    const std::vector<Line> lines = splitLines(text);
    const Location location = locate(lines, section, key);
    if (location.key < 0)
        return std::nullopt;
    const Line &line = lines[static_cast<size_t>(location.key)];
    QByteArrayView value = trimmedBytes(
        QByteArrayView(text.constData() + line.valueBegin, line.contentEnd - line.valueBegin));
    if (value.size() >= 2 && isQuote(value.front()) && value.front() == value.back())
        value = value.sliced(1, value.size() - 2);
    return QString::fromUtf8(value);
}

QByteArray withValue(const QByteArray &text, const QString &section, const QString &key,
                     const QString &value)
{
    checkStorable(section, key, value);
    const std::vector<Line> lines = splitLines(text);
    const Location location = locate(lines, section, key);
    const QByteArray encoded = encodedValue(value);

    if (location.key >= 0) {
        const Line &line = lines[static_cast<size_t>(location.key)];
        return text.first(line.valueBegin) + encoded + text.sliced(line.contentEnd);
    }

    const QByteArray lineEnd = lineEndOf(text);
    const QByteArray keyLine = trimmedName(key).toUtf8() + '=' + encoded + lineEnd;

    if (location.section >= 0) {
        const qsizetype anchorIndex = location.lastKey >= 0 ? location.lastKey : location.section;
        const Line &anchor = lines[static_cast<size_t>(anchorIndex)];
        return text.first(anchor.end) + closingLineEnd(text, anchor, lineEnd) + keyLine
               + text.sliced(anchor.end);
    }

    QByteArray out = text;
    if (!lines.empty()) {
        out += closingLineEnd(text, lines.back(), lineEnd);
        if (lines.back().kind != LineKind::Blank)
            out += lineEnd;
    }
    out += '[' + trimmedName(section).toUtf8() + ']' + lineEnd + keyLine;
    return out;
}

} // namespace ini

IniFile::IniFile(const QString &path)
    : m_path(path)
{
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    const FileContent content = readWhole(m_path);
    if (content.state != FileState::Read)
        return std::nullopt;
    return ini::findValue(content.bytes, section, key);
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    ini::checkStorable(section, key, value);

    auto failure = [this](const QString &what, const QString &why) {
        return SettingsError(QStringLiteral("%1 %2: %3").arg(what, QDir::toNativeSeparators(m_path), why)
                                 .toStdString());
    };

    const QString target = finalTarget(m_path);
    if (target.isEmpty())
        throw failure(QStringLiteral("Cannot follow the links of"), QStringLiteral("too many links"));
    for (const QString &file : {m_path, target}) {
        const QString folder = QFileInfo(file).absolutePath();
        if (!QDir().mkpath(folder))
            throw failure(QStringLiteral("Cannot create the folder of"), folder);
    }

    const FileSizeSignalIgnored sizeLimitReported; // the lock file and the file

    // From the read to the rename, so that a second copy of the program
    // re-reads what this one wrote instead of undoing it.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.setStaleLockTime(kStaleLockTime);
    if (!acquire(lock))
        throw failure(QStringLiteral("Cannot lock"), QStringLiteral("another copy of the program holds it"));

    const FileContent current = readWhole(target);
    // Rewriting a file that could not be read whole would lose its content.
    if (current.state == FileState::Refused)
        throw failure(QStringLiteral("Cannot read"), current.why);
    const QByteArray updated = ini::withValue(current.bytes, section, key, value);
    if (updated.size() > kMaxFileSize)
        throw failure(QStringLiteral("Cannot write"), QStringLiteral("the file would grow beyond 1 MiB"));

    QString why;
    if (!writeWhole(target, updated, why))
        throw failure(QStringLiteral("Cannot write"), why);
}
