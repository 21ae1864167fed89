#include "core/inifile.h"

#include "core/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ini {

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

} // namespace ini

namespace {

using ini::Line;
using ini::LineKind;

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr qsizetype kByteOrderMarkSize = 3;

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

// A write waits at most kLockWait for the lock, trying again every
// kLockRetry while the event loop keeps running.
constexpr std::chrono::milliseconds kLockRetry(20);

// A chain of symbolic links longer than this is taken as a loop.
constexpr int kMaxLinkDepth = 40;

// How often a lock file that another copy removed, or a thing in the lock
// file's place that was taken over, is opened again before giving up.
constexpr int kLockOpenAttempts = 8;

// A temporary file of a write that never finished, older than this, belongs
// to no running copy: every write finishes within the lock, in well under a
// second.
constexpr std::chrono::seconds kLeftoverAge(60);

// The lock file is created readable by others, so that a copy running with
// other rights (root in a user's folder) can still lock it read-only.
constexpr mode_t kLockFileMode = 0644;

enum class FileState { Missing, Read, Refused, Failed };

struct FileContent
{
    FileState state = FileState::Missing;
    QByteArray bytes;
    QString why; // Refused, Failed: the reason
};

// Reads at most kMaxFileSize + 1 bytes from an open file: one byte more than
// allowed shows a file that grew since fstat(). The buffer starts at the
// size fstat() gave, plus the byte that shows growth.
FileContent readOpenFile(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return {FileState::Failed, {}, qt_error_string(errno)};
    const qsizetype limit = IniFile::kMaxFileSize + 1;
    QByteArray bytes(std::clamp<qsizetype>(info.st_size + 1, 1, limit), Qt::Uninitialized);
    qsizetype total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (bytes.size() == limit)
                break;
            bytes.resize(std::min(bytes.size() * 2, limit));
        }
        const ssize_t got = ::pread(fd, bytes.data() + total, static_cast<size_t>(bytes.size() - total), total);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {FileState::Failed, {}, qt_error_string(errno)};
        if (got == 0)
            break;
        total += got;
    }
    if (total > IniFile::kMaxFileSize)
        return {FileState::Refused, {}, QStringLiteral("larger than 1 MiB")};
    bytes.truncate(total);
    return {FileState::Read, bytes, {}};
}

// Refused when the open file is not a regular file of sane size.
FileContent checkOpenFile(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return {FileState::Failed, {}, qt_error_string(errno)};
    if (!S_ISREG(info.st_mode))
        return {FileState::Refused, {}, QStringLiteral("not a regular file")};
    if (info.st_size > IniFile::kMaxFileSize)
        return {FileState::Refused, {}, QStringLiteral("larger than 1 MiB")};
    return {FileState::Read, {}, {}};
}

// The whole file, read without ever blocking: it is opened non-blocking and
// checked on the open descriptor, so a FIFO, a device or a file swapped in
// between cannot stall or flood the read. A file that is not there (or a
// link to none) is Missing; one that the system cannot open or read is
// Failed.
FileContent readWhole(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) // no file, a link to none, a file for a folder
            return {};
        return {FileState::Failed, {}, qt_error_string(errno)};
    }
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    const FileContent checked = checkOpenFile(fd);
    if (checked.state != FileState::Read)
        return checked;
    return readOpenFile(fd);
}

// The file that path finally names: path itself, or the end of its chain of
// symbolic links (which need not exist), in its folder's canonical form, so
// that two paths to one file name it alike. Empty for a loop.
QString finalTarget(const QString &path)
{
    QString target = QFileInfo(path).absoluteFilePath();
    for (int depth = 0; depth <= kMaxLinkDepth; ++depth) {
        const QFileInfo info(target);
        if (!info.isSymLink()) {
            const QString folder = info.dir().canonicalPath();
            return folder.isEmpty() ? target : QDir(folder).filePath(info.fileName());
        }
        target = info.symLinkTarget();
    }
    return {};
}

// Waits for a moment, keeping the program's windows painted and its timers
// and notifiers served, but taking no input from the user.
void pauseForLock(std::chrono::milliseconds pause)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread()) {
        QEventLoop loop;
        QTimer::singleShot(pause, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    } else {
        std::this_thread::sleep_for(pause);
    }
}

// Tries tryOnce until it no longer reports the lock held, or until wait has
// passed.
template <typename Try>
LockOutcome tryWithin(std::chrono::milliseconds wait, Try tryOnce)
{
    const QDeadlineTimer deadline(wait);
    for (;;) {
        const LockOutcome outcome = tryOnce();
        if (outcome != LockOutcome::HeldByAnotherCopy || deadline.hasExpired())
            return outcome;
        pauseForLock(std::min(kLockRetry, std::chrono::milliseconds(deadline.remainingTime())));
    }
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Exclusive flock() on an open file: Acquired, or held by another copy.
LockOutcome lockOpenFile(int fd, QString &why)
{
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno == EWOULDBLOCK)
            return LockOutcome::HeldByAnotherCopy;
        why = qt_error_string(errno);
        return LockOutcome::CannotCreate;
    }
    return LockOutcome::Acquired;
}

// While it lives, a write beyond the file size limit (a shell's "ulimit -f")
// fails with EFBIG, to be reported like a full disk, instead of ending the
// program with SIGXFSZ midway. The signal's previous handling comes back
// afterwards.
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

// Writes bytes over the open file fd, which held oldSize bytes, and makes
// them reach the disk; each step is checked. The room for the new text is
// allocated first, so that a full disk refuses the write before a byte
// changes. A shorter text is first padded with line feeds to the old size
// and cut afterwards: a program killed in between leaves only blank lines
// after the new text, never the old text's tail.
bool writeInPlace(int fd, qint64 oldSize, const QByteArray &bytes, QString &why)
{
    const auto failed = [&why] {
        why = qt_error_string(errno);
        return false;
    };
    QByteArray padded = bytes;
    if (padded.size() < oldSize)
        padded.append(QByteArray(oldSize - padded.size(), '\n'));
    if (padded.size() > oldSize) {
        int allocated = 0;
        while ((allocated = ::fallocate(fd, 0, 0, padded.size())) != 0 && errno == EINTR) {
        }
        if (allocated != 0 && errno != EOPNOTSUPP)
            return failed();
    }
    qsizetype total = 0;
    while (total < padded.size()) {
        const ssize_t put = ::pwrite(fd, padded.constData() + total, static_cast<size_t>(padded.size() - total), total);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return failed();
        total += put;
    }
    if (::fdatasync(fd) != 0)
        return failed();
    if (padded.size() != bytes.size()) {
        int cut = 0;
        while ((cut = ::ftruncate(fd, bytes.size())) != 0 && errno == EINTR) {
        }
        if (cut != 0)
            return failed();
    }
    if (::fsync(fd) != 0)
        return failed();
    return true;
}

// Whether new files can be made in folder by this process.
bool takesNewFiles(const QString &folder)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

// Removes the temporary files that writes to target left behind when their
// program was killed before the rename: names that QSaveFile makes
// ("valutor.ini.Ab3xYz"), regular files of this user, old enough that no
// running copy can still own them. Called under the lock.
void removeLeftovers(const QString &target)
{
    const QFileInfo targetInfo(target);
    const QRegularExpression ownName(QStringLiteral("^%1\\.[A-Za-z0-9]{6}$")
                                         .arg(QRegularExpression::escape(targetInfo.fileName())));
    const QDir folder = targetInfo.dir();
    const QStringList candidates =
        folder.entryList({targetInfo.fileName() + QStringLiteral(".??????")},
                         QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    const auto oldest = std::chrono::system_clock::now() - kLeftoverAge;
    for (const QString &candidate : candidates) {
        if (!ownName.match(candidate).hasMatch())
            continue;
        const QByteArray name = QFile::encodeName(folder.filePath(candidate));
        struct stat info {};
        if (::lstat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        if (std::chrono::system_clock::from_time_t(info.st_mtime) > oldest)
            continue;
        ::unlink(name.constData());
    }
}

} // namespace

LockFile::LockFile(const QString &path)
    : m_name(QFile::encodeName(path))
{
}

LockFile::~LockFile()
{
    if (m_fd < 0)
        return;
    // Removed while still locked: a copy that opened it meanwhile sees that
    // it is gone once it has the lock, and opens the path again.
    struct stat held {};
    struct stat named {};
    if (::fstat(m_fd, &held) == 0 && ::lstat(m_name.constData(), &named) == 0 && sameFile(held, named))
        ::unlink(m_name.constData());
    ::close(m_fd);
}

// Whatever lies at the lock file's path and is not a lock file this program
// can use (a FIFO, a device, a link, an empty folder, a file it may not
// open) is removed, so that a lock file can take its place. Only the entry
// is removed, never anything it leads to.
bool LockFile::takeOver()
{
    struct stat info {};
    if (::lstat(m_name.constData(), &info) != 0)
        return errno == ENOENT;
    const int removed = S_ISDIR(info.st_mode) ? ::rmdir(m_name.constData()) : ::unlink(m_name.constData());
    if (removed != 0 && errno != ENOENT) {
        m_why = QStringLiteral("cannot take over what lies at the lock file's place: %1").arg(qt_error_string(errno));
        return false;
    }
    return true;
}

LockOutcome LockFile::tryLock()
{
    if (m_fd >= 0)
        return LockOutcome::Acquired;
    for (int attempt = 0; attempt < kLockOpenAttempts; ++attempt) {
        struct stat info {};
        if (::lstat(m_name.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
            if (!takeOver())
                return LockOutcome::CannotCreate;
            continue;
        }
        // O_NOFOLLOW and O_NONBLOCK: what was swapped in since lstat() is
        // neither followed nor waited for.
        constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
        int fd = ::open(m_name.constData(), O_RDWR | O_CREAT | kFlags, kLockFileMode);
        if (fd < 0 && errno == EACCES)
            fd = ::open(m_name.constData(), O_RDONLY | kFlags);
        if (fd < 0) {
            const int error = errno;
            if (error == ELOOP || error == EISDIR || error == ENXIO || error == EACCES) {
                if (!takeOver())
                    return LockOutcome::CannotCreate;
                continue;
            }
            m_why = qt_error_string(error);
            return LockOutcome::CannotCreate;
        }
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            if (!takeOver())
                return LockOutcome::CannotCreate;
            continue;
        }
        const LockOutcome locked = lockOpenFile(fd, m_why);
        if (locked != LockOutcome::Acquired) {
            ::close(fd);
            if (locked == LockOutcome::HeldByAnotherCopy)
                m_why = QStringLiteral("another copy of the program holds it");
            return locked;
        }
        // The copy that held it may have removed it before letting go.
        struct stat named {};
        if (::lstat(m_name.constData(), &named) == 0 && sameFile(info, named)) {
            m_fd = fd;
            return LockOutcome::Acquired;
        }
        ::close(fd);
    }
    m_why = QStringLiteral("the lock file keeps changing");
    return LockOutcome::CannotCreate;
}

LockOutcome LockFile::lock(std::chrono::milliseconds wait)
{
    return tryWithin(wait, [this] { return tryLock(); });
}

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

Parsed::Parsed(QByteArray text)
    : m_text(std::move(text)), m_lines(splitLines(m_text))
{
}

Parsed::~Parsed() = default;
Parsed::Parsed(Parsed &&) noexcept = default;
Parsed &Parsed::operator=(Parsed &&) noexcept = default;

std::optional<QString> Parsed::value(const QString &section, const QString &key) const
{
    const Location location = locate(m_lines, section, key);
    if (location.key < 0)
        return std::nullopt;
    const Line &line = m_lines[static_cast<size_t>(location.key)];
    QByteArrayView value = trimmedBytes(
        QByteArrayView(m_text.constData() + line.valueBegin, line.contentEnd - line.valueBegin));
    if (value.size() >= 2 && isQuote(value.front()) && value.front() == value.back())
        value = value.sliced(1, value.size() - 2);
    return QString::fromUtf8(value);
}

std::optional<QString> findValue(const QByteArray &text, const QString &section, const QString &key)
{
    return Parsed(text).value(section, key);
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

QByteArray IniFile::text() const
{
    const FileContent content = readWhole(m_path);
    if (content.state == FileState::Failed)
        throw SettingsError(QStringLiteral("Cannot read %1: %2")
                                .arg(QDir::toNativeSeparators(m_path), content.why)
                                .toStdString());
    return content.bytes;
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    return ini::findValue(text(), section, key);
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    ini::checkStorable(section, key, value);

    auto failure = [this](const QString &what, const QString &why) {
        return SettingsError(QStringLiteral("%1 %2: %3").arg(what, QDir::toNativeSeparators(m_path), why)
                                 .toStdString());
    };
    auto lockFailure = [&failure](LockOutcome outcome, const QString &why) {
        return failure(outcome == LockOutcome::HeldByAnotherCopy ? QStringLiteral("Another copy holds the lock of")
                                                                 : QStringLiteral("Cannot create the lock of"),
                       why);
    };

    for (const QString &file : {m_path, finalTarget(m_path)}) {
        if (file.isEmpty())
            throw failure(QStringLiteral("Cannot follow the links of"), QStringLiteral("too many links"));
        const QString folder = QFileInfo(file).absolutePath();
        if (!QDir().mkpath(folder))
            throw failure(QStringLiteral("Cannot create the folder of"), folder);
    }
    // Resolved once the folders exist, so that two paths to one file lock
    // one lock file.
    const QString target = finalTarget(m_path);
    if (target.isEmpty())
        throw failure(QStringLiteral("Cannot follow the links of"), QStringLiteral("too many links"));

    const FileSizeSignalIgnored sizeLimitReported;

    if (!takesNewFiles(QFileInfo(target).absolutePath())) {
        setValueInPlace(target, section, key, value);
        return;
    }

    // From the read to the rename, so that a second copy of the program
    // re-reads what this one wrote instead of undoing it. The lock lies
    // beside the file itself, not beside a link to it.
    LockFile lock(target + QStringLiteral(".lock"));
    if (const LockOutcome outcome = lock.lock(m_lockWait); outcome != LockOutcome::Acquired)
        throw lockFailure(outcome, lock.why());

    removeLeftovers(target);

    const FileContent current = readWhole(target);
    // Rewriting a file that could not be read whole would lose its content.
    if (current.state == FileState::Refused || current.state == FileState::Failed)
        throw failure(QStringLiteral("Cannot read"), current.why);
    const QByteArray updated = ini::withValue(current.bytes, section, key, value);
    if (updated.size() > kMaxFileSize)
        throw failure(QStringLiteral("Cannot write"), QStringLiteral("the file would grow beyond 1 MiB"));

    QString why;
    if (!writeWhole(target, updated, why))
        throw failure(QStringLiteral("Cannot write"), why);
}

// A folder that takes no new files holds neither a lock file nor a
// temporary file: the file itself is locked, read and written over.
void IniFile::setValueInPlace(const QString &target, const QString &section, const QString &key,
                              const QString &value)
{
    auto failure = [this](const QString &what, const QString &why) {
        return SettingsError(QStringLiteral("%1 %2: %3").arg(what, QDir::toNativeSeparators(m_path), why)
                                 .toStdString());
    };
    const QByteArray name = QFile::encodeName(target);
    const int fd = ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        throw failure(QStringLiteral("Cannot write"), errno == ENOENT ? QStringLiteral("its folder takes no new files")
                                                                       : qt_error_string(errno));
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    if (const FileContent checked = checkOpenFile(fd); checked.state != FileState::Read)
        throw failure(QStringLiteral("Cannot read"), checked.why);

    QString why;
    const LockOutcome outcome = tryWithin(m_lockWait, [fd, &why] { return lockOpenFile(fd, why); });
    if (outcome == LockOutcome::HeldByAnotherCopy)
        throw failure(QStringLiteral("Another copy holds the lock of"), QStringLiteral("another copy of the program holds it"));
    if (outcome != LockOutcome::Acquired)
        throw failure(QStringLiteral("Cannot lock"), why);

    const FileContent current = readOpenFile(fd);
    if (current.state != FileState::Read)
        throw failure(QStringLiteral("Cannot read"), current.why);
    const QByteArray updated = ini::withValue(current.bytes, section, key, value);
    if (updated.size() > kMaxFileSize)
        throw failure(QStringLiteral("Cannot write"), QStringLiteral("the file would grow beyond 1 MiB"));
    if (!writeInPlace(fd, current.bytes.size(), updated, why))
        throw failure(QStringLiteral("Cannot write"), why);
}
