#include "core/inifile.h"

#include "core/errors.h"
#include "core/filedescriptor.h"
#include "core/filelock.h"
#include "core/filewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <vector>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A chain of symbolic links longer than this is taken as a loop.
constexpr int kMaxLinkDepth = 40;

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

// The whole file, read without ever blocking: it is opened non-blocking and
// checked on the open descriptor, so a FIFO, a device or a file swapped in
// between cannot stall or flood the read. path has its links resolved; a
// link that appears there since is not followed. A file that is not there
// is Missing; one that the system cannot open or read is Failed.
FileContent readWhole(const QString &path)
{
    const FileDescriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.isOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) // no file, a file for a folder
            return {};
        return {FileState::Failed, {}, qt_error_string(errno)};
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return {FileState::Failed, {}, qt_error_string(errno)};
    if (!S_ISREG(info.st_mode))
        return {FileState::Refused, {}, QStringLiteral("not a regular file")};
    if (info.st_size > IniFile::kMaxFileSize)
        return {FileState::Refused, {}, QStringLiteral("larger than 1 MiB")};
    return readOpenFile(file.get());
}

// Whether the kernel, protecting shared folders, would follow a link owned
// by linkOwner in folder: anywhere but in a sticky folder that anyone may
// write, and there only a link of the user's or of the folder's owner.
bool followsLink(const QByteArray &folder, uid_t linkOwner)
{
    struct stat info {};
    if (::stat(folder.isEmpty() ? "/" : folder.constData(), &info) != 0)
        return false;
    const mode_t shared = S_ISVTX | S_IWOTH;
    return (info.st_mode & shared) != shared || linkOwner == ::geteuid() || linkOwner == info.st_uid;
}

struct Resolved
{
    QString path; // empty when the links may not be followed
    QString why;
};

// The file that path finally names, with every symbolic link on the way
// resolved (in the folders and at the end) the way the kernel walks a path,
// so that two paths to one file name it alike. From the first part that
// does not exist the rest is taken as written: a dangling link names its
// missing target. A loop, or a link that a protected shared folder would not
// let the kernel follow, gives no path.
Resolved resolvedPath(const QString &path)
{
    const QByteArray absolute = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    std::vector<QByteArray> pending; // parts still to walk, the next one last
    const auto push = [&pending](const QByteArray &text) {
        const QList<QByteArray> parts = text.split('/');
        for (auto part = parts.crbegin(); part != parts.crend(); ++part)
            pending.push_back(*part);
    };
    push(absolute);
    QByteArray done; // the path walked so far, with no link in it; empty for "/"
    bool exists = true;
    int links = 0;
    while (!pending.empty()) {
        const QByteArray part = pending.back();
        pending.pop_back();
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            done.truncate(std::max<qsizetype>(done.lastIndexOf('/'), 0));
            continue;
        }
        const QByteArray next = done + '/' + part;
        struct stat info {};
        const bool found = exists && ::lstat(next.constData(), &info) == 0;
        if (!found || !S_ISLNK(info.st_mode)) {
            exists = found;
            done = next;
            continue;
        }
        if (++links > kMaxLinkDepth)
            return {{}, QStringLiteral("too many links")};
        if (!followsLink(done, info.st_uid))
            return {{}, QStringLiteral("a link in a shared folder that neither this user nor the folder's owner made")};
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(next.constData(), target.data(), static_cast<size_t>(target.size()));
        if (length < 0 || length >= target.size())
            return {{}, length < 0 ? qt_error_string(errno) : QStringLiteral("too long a link")};
        target.truncate(length);
        if (target.startsWith('/'))
            done.clear();
        push(target);
    }
    return {done.isEmpty() ? QStringLiteral("/") : QFile::decodeName(done), {}};
}

// Whether new files can be made in folder by this process.
bool takesNewFiles(const QString &folder)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

} // namespace

QString refusedLinkOnTheWay(const QString &path)
{
    const Resolved resolved = resolvedPath(path);
    return resolved.path.isEmpty() ? resolved.why : QString();
}

IniFile::IniFile(const QString &path)
    : m_path(path)
{
}

QByteArray IniFile::text() const
{
    auto failure = [this](const QString &why) {
        return SettingsError(
            QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(m_path), why).toStdString());
    };
    const Resolved file = resolvedPath(m_path);
    if (file.path.isEmpty())
        throw failure(file.why);
    const FileContent content = readWhole(file.path);
    if (content.state == FileState::Failed)
        throw failure(content.why);
    return content.bytes;
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    return ini::findValue(text(), section, key);
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    setValues({{section, key, value}});
}

void IniFile::setValues(const std::vector<ini::Edit> &edits)
{
    for (const ini::Edit &edit : edits)
        ini::checkStorable(edit.section, edit.key, edit.value);
    if (edits.empty())
        return;

    auto failure = [this](const QString &what, const QString &why) {
        return SettingsError(QStringLiteral("%1 %2: %3").arg(what, QDir::toNativeSeparators(m_path), why)
                                 .toStdString());
    };

    // Resolved again once the folders exist, so that two paths to one file
    // name one file.
    Resolved file = resolvedPath(m_path);
    if (!file.path.isEmpty() && !QDir().mkpath(QFileInfo(file.path).absolutePath()))
        throw failure(QStringLiteral("Cannot create the folder of"), QFileInfo(file.path).absolutePath());
    if (!file.path.isEmpty())
        file = resolvedPath(m_path);
    if (file.path.isEmpty())
        throw failure(QStringLiteral("Cannot follow the links of"), file.why);
    const QString &target = file.path;

    // From the read to the last write, so that a second copy of the program
    // re-reads what this one wrote instead of undoing it.
    const bool inPlace = !takesNewFiles(QFileInfo(target).absolutePath());
    FileLock lock(target);
    const LockOutcome outcome =
        lock.lock(inPlace ? FileLock::WhenMissing::Fail : FileLock::WhenMissing::Create, m_lockWait);
    if (outcome == LockOutcome::HeldByAnotherCopy)
        throw failure(QStringLiteral("Another copy holds the lock of"), lock.why());
    if (outcome != LockOutcome::Acquired)
        throw failure(QStringLiteral("Cannot write"),
                      inPlace && lock.missing() ? QStringLiteral("its folder takes no new files") : lock.why());
    auto leaveFolderAsItWas = qScopeGuard([&lock] { lock.removeCreated(); });

    if (!inPlace)
        filewrite::removeLeftovers(target);

    const FileContent current = readOpenFile(lock.fd());
    // Rewriting a file that could not be read whole would lose its content.
    if (current.state != FileState::Read)
        throw failure(QStringLiteral("Cannot read"), current.why);
    const QByteArray updated = ini::withValues(current.bytes, edits);
    if (updated.size() > kMaxFileSize)
        throw failure(QStringLiteral("Cannot write"), QStringLiteral("the file would grow beyond 1 MiB"));
    if (updated == current.bytes && !lock.created()) {
        leaveFolderAsItWas.dismiss();
        return; // every value is stored already
    }

    QString why;
    if (!inPlace) {
        if (!filewrite::replaceFile(target, lock.info(), updated, why))
            throw failure(QStringLiteral("Cannot write"), why);
    } else {
        switch (filewrite::writeInPlace(lock.fd(), current.bytes, updated, why)) {
        case filewrite::InPlace::Written:
            break;
        case filewrite::InPlace::Unchanged:
            throw failure(QStringLiteral("Cannot write"), why);
        case filewrite::InPlace::Damaged:
            throw SettingsDamagedError(QStringLiteral("Cannot write %1, and it may be damaged: %2")
                                           .arg(QDir::toNativeSeparators(m_path), why)
                                           .toStdString());
        }
    }
    leaveFolderAsItWas.dismiss();
}
