// The file system of Linux and the other POSIX systems behind
// core/filesystem.h: descriptors, flock(), pread()/pwrite(), fallocate()
// where there is one, mkostemp(), rename(), the kernel's link walk and its
// protection of sticky shared folders (fs.protected_symlinks), and the XDG
// configuration folder.
#include "core/filesystem.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace filesystem {

namespace {

// A chain of symbolic links longer than this is taken as a loop.
constexpr int kMaxLinkDepth = 40;

// A new settings file: readable and writable as the user's umask allows.
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kPermissionBits = 07777;

constexpr int kLockFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
constexpr int kReadFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

int fd(const File &file)
{
    return static_cast<int>(file.handle());
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

template <typename Call>
auto retried(Call call)
{
    decltype(call()) result {};
    while ((result = call()) < 0 && errno == EINTR) {
    }
    return result;
}

FileStatus described(const struct stat &info)
{
    FileStatus status;
    status.id = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
    status.size = info.st_size;
    status.regular = S_ISREG(info.st_mode);
    status.owner = info.st_uid;
    status.group = info.st_gid;
    status.permissions = info.st_mode & kPermissionBits;
    return status;
}

Opened failed(Open outcome, const QString &why)
{
    Opened result;
    result.outcome = outcome;
    result.why = why;
    return result;
}

QString notRegular()
{
    return QStringLiteral("not a regular file");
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

QString homeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty())
        return home;
    if (const passwd *entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir)
        return QString::fromLocal8Bit(entry->pw_dir);
    return {};
}

QString withoutTrailingSeparators(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// A path from the environment as the file system names it, or empty text
// when it is not valid UTF-8 (the encoding of every file name the program
// uses): decoded with replacement characters it would name another folder.
QString pathFromEnvironment(const char *name)
{
    const QByteArray bytes = qgetenv(name);
    const QString path = QString::fromUtf8(bytes);
    return path.toUtf8() == bytes ? path : QString();
}

} // namespace

bool File::close()
{
    return ::close(static_cast<int>(std::exchange(m_handle, kNone))) == 0;
}

void File::reset(Handle handle)
{
    if (m_handle != kNone)
        ::close(static_cast<int>(m_handle));
    m_handle = handle;
}

Opened openToRead(const QString &path)
{
    const int opened = ::open(encoded(path).constData(), kReadFlags);
    if (opened < 0)
        return failed(errno == ENOENT || errno == ENOTDIR ? Open::Missing : Open::Failed, lastError());
    Opened result;
    result.outcome = Open::Opened;
    result.file.reset(opened);
    return result;
}

Opened openToLock(const QString &path, bool createIfMissing)
{
    const QByteArray name = encoded(path);
    struct stat named {};
    if (::lstat(name.constData(), &named) == 0 && !S_ISREG(named.st_mode))
        return failed(Open::NotRegular, notRegular());
    Opened result;
    int opened = ::open(name.constData(), kLockFlags);
    if (opened < 0 && errno == ENOENT && createIfMissing) {
        opened = ::open(name.constData(), kLockFlags | O_CREAT | O_EXCL, kNewFileMode);
        if (opened >= 0)
            result.created = true;
        else if (errno == EEXIST)
            return failed(Open::MadeMeanwhile, lastError());
    }
    if (opened < 0) {
        if (errno == ELOOP)
            return failed(Open::NotRegular, notRegular());
        return failed(errno == ENOENT || errno == ENOTDIR ? Open::Missing : Open::Failed, lastError());
    }
    result.file.reset(opened);
    struct stat info {};
    if (::fstat(opened, &info) != 0) {
        result.outcome = Open::Failed;
        result.why = lastError();
        return result;
    }
    result.status = described(info);
    if (!result.status.regular) {
        result.outcome = Open::NotRegular;
        result.why = notRegular();
        return result;
    }
    result.outcome = Open::Opened;
    return result;
}

Lock tryLock(const File &file)
{
    if (retried([&] { return ::flock(fd(file), LOCK_EX | LOCK_NB); }) == 0)
        return Lock::Locked;
    return errno == EWOULDBLOCK ? Lock::HeldElsewhere : Lock::Failed;
}

std::optional<FileStatus> status(const File &file)
{
    struct stat info {};
    if (::fstat(fd(file), &info) != 0)
        return std::nullopt;
    return described(info);
}

std::optional<FileStatus> statusAt(const QString &path)
{
    struct stat info {};
    if (::lstat(encoded(path).constData(), &info) != 0)
        return std::nullopt;
    return described(info);
}

qint64 readAt(const File &file, char *data, qint64 size, qint64 offset)
{
    return retried([&] { return ::pread(fd(file), data, static_cast<size_t>(size), offset); });
}

bool writeAt(const File &file, const QByteArray &bytes, qint64 offset)
{
    qsizetype total = 0;
    while (total < bytes.size()) {
        const ssize_t put = retried([&] {
            return ::pwrite(fd(file), bytes.constData() + total, static_cast<size_t>(bytes.size() - total),
                            offset + total);
        });
        if (put < 0)
            return false;
        if (put == 0) {
            errno = ENOSPC;
            return false;
        }
        total += put;
    }
    return true;
}

bool reserve(const File &file, qint64 size)
{
#ifdef FALLOC_FL_KEEP_SIZE
    if (retried([&] { return ::fallocate(fd(file), FALLOC_FL_KEEP_SIZE, 0, size); }) != 0)
        return errno == EOPNOTSUPP || errno == ENOSYS;
#else
    Q_UNUSED(file);
    Q_UNUSED(size);
#endif
    return true;
}

bool truncate(const File &file, qint64 size)
{
    return retried([&] { return ::ftruncate(fd(file), size); }) == 0;
}

bool syncData(const File &file)
{
    return ::fdatasync(fd(file)) == 0;
}

bool sync(const File &file)
{
    return ::fsync(fd(file)) == 0;
}

File createUnique(const QString &pattern, QString &name)
{
    QByteArray bytes = encoded(pattern);
    File created(::mkostemp(bytes.data(), O_CLOEXEC));
    const int reason = errno;
    name = QFile::decodeName(bytes);
    errno = reason;
    return created;
}

bool takeOwnerAndPermissions(const File &file, const FileStatus &old)
{
    struct stat now {};
    if (::fstat(fd(file), &now) != 0)
        return false;
    if ((now.st_uid != old.owner || now.st_gid != old.group) && ::fchown(fd(file), old.owner, old.group) != 0
        && (errno != EPERM || ::geteuid() == 0))
        return false;
    // After fchown(), which may clear the set-id bits.
    return ::fchmod(fd(file), old.permissions) == 0;
}

bool replace(const QString &from, const QString &to)
{
    return ::rename(encoded(from).constData(), encoded(to).constData()) == 0;
}

void syncFolder(const QString &folder)
{
    const File dir(::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.isOpen())
        ::fsync(fd(dir));
}

bool remove(const QString &path)
{
    return ::unlink(encoded(path).constData()) == 0;
}

bool takesNewFiles(const QString &folder)
{
    return ::faccessat(AT_FDCWD, encoded(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

Resolved resolveLinks(const QString &path)
{
    const QByteArray absolute = encoded(QFileInfo(path).absoluteFilePath());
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
            return {{}, length < 0 ? lastError() : QStringLiteral("too long a link")};
        target.truncate(length);
        if (target.startsWith('/'))
            done.clear();
        push(target);
    }
    return {done.isEmpty() ? QStringLiteral("/") : QFile::decodeName(done), {}};
}

// By the XDG rules: $XDG_CONFIG_HOME when it is an absolute path in valid
// UTF-8, otherwise ~/.config.
QString configurationFolder()
{
    // Only "/..." is absolute here; Qt would also take ":/..." (its own
    // resources) as one.
    const QString configured = pathFromEnvironment("XDG_CONFIG_HOME");
    if (configured.startsWith(QLatin1Char('/')))
        return withoutTrailingSeparators(configured);
    const QString home = homeFolder();
    if (home.isEmpty())
        return {};
    return withoutTrailingSeparators(home) + QStringLiteral("/.config");
}

QString lastError()
{
    return qt_error_string(errno);
}

} // namespace filesystem
