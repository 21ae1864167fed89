#include "core/filewrite.h"

#include "core/filedescriptor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace filewrite {

namespace {

constexpr char kTemporaryTag[] = ".partial-";
// mkstemp() puts six letters or digits in place of these.
constexpr char kUniquePart[] = "XXXXXX";
constexpr mode_t kPermissionBits = 07777;

QString errorText()
{
    return qt_error_string(errno);
}

// Writes all of bytes at offset, retrying short writes; false with errno set
// when a write fails (a write of nothing counts as a full disk).
bool writeAllAt(int fd, const QByteArray &bytes, off_t offset)
{
    qsizetype total = 0;
    while (total < bytes.size()) {
        const ssize_t put = ::pwrite(fd, bytes.constData() + total, static_cast<size_t>(bytes.size() - total),
                                     offset + total);
        if (put < 0 && errno == EINTR)
            continue;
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

template <typename Call>
int retried(Call call)
{
    int result = 0;
    while ((result = call()) != 0 && errno == EINTR) {
    }
    return result;
}

// Makes the new file's owner and mode those of the file it replaces: root
// rewriting a user's file leaves it the user's. A user who may not give a
// file away keeps the new file as a save by that user would anyway.
bool takeOwnerAndMode(int fd, const struct stat &old)
{
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return false;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0
        && (errno != EPERM || ::geteuid() == 0))
        return false;
    // After fchown(), which may clear the set-id bits.
    return ::fchmod(fd, old.st_mode & kPermissionBits) == 0;
}

// Best effort: the rename has been made; a folder that cannot be synced
// leaves it to the file system's own schedule.
void syncFolder(const QString &folder)
{
    const FileDescriptor dir(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.isOpen())
        ::fsync(dir.get());
}

// Puts before back over a file that holds part of a new text.
bool putBack(int fd, const QByteArray &before, QString &why)
{
    const QString first = why;
    if (writeAllAt(fd, before, 0) && retried([&] { return ::ftruncate(fd, before.size()); }) == 0
        && ::fsync(fd) == 0)
        return true;
    why = QStringLiteral("%1; the old text could not be put back: %2").arg(first, errorText());
    return false;
}

} // namespace

QByteArray temporaryNamePattern(const QString &target)
{
    const QFileInfo info(target);
    return QFile::encodeName(info.dir().filePath(QLatin1Char('.') + info.fileName()
                                                 + QLatin1String(kTemporaryTag) + QLatin1String(kUniquePart)));
}

bool replaceFile(const QString &target, const struct stat &old, const QByteArray &bytes, QString &why)
{
    QByteArray name = temporaryNamePattern(target);
    FileDescriptor out(::mkostemp(name.data(), O_CLOEXEC));
    if (!out.isOpen()) {
        why = errorText();
        return false;
    }
    auto removeTemporary = qScopeGuard([&name] { ::unlink(name.constData()); });
    if (!writeAllAt(out.get(), bytes, 0) || !takeOwnerAndMode(out.get(), old) || ::fsync(out.get()) != 0
        || !out.close()) {
        why = errorText();
        return false;
    }
    if (::rename(name.constData(), QFile::encodeName(target).constData()) != 0) {
        why = errorText();
        return false;
    }
    removeTemporary.dismiss();
    syncFolder(QFileInfo(target).absolutePath());
    return true;
}

InPlace writeInPlace(int fd, const QByteArray &before, const QByteArray &after, QString &why)
{
    if (after.size() > before.size()
        && retried([&] { return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, after.size()); }) != 0
        && errno != EOPNOTSUPP && errno != ENOSYS) {
        why = errorText();
        return InPlace::Unchanged; // nothing written yet
    }
    QByteArray padded = after;
    if (padded.size() < before.size())
        padded.append(QByteArray(before.size() - padded.size(), '\n'));

    const bool written = writeAllAt(fd, padded, 0)
                         && (padded.size() == after.size()
                             || (::fdatasync(fd) == 0
                                 && retried([&] { return ::ftruncate(fd, after.size()); }) == 0))
                         && ::fsync(fd) == 0;
    if (written)
        return InPlace::Written;
    why = errorText();
    return putBack(fd, before, why) ? InPlace::Unchanged : InPlace::Damaged;
}

void removeLeftovers(const QString &target)
{
    const QFileInfo targetInfo(target);
    const QString prefix = QLatin1Char('.') + targetInfo.fileName() + QLatin1String(kTemporaryTag);
    const QRegularExpression ownName(QStringLiteral("^%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(prefix)));
    const QDir folder = targetInfo.dir();
    const QStringList candidates = folder.entryList({prefix + QStringLiteral("??????")},
                                                    QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &candidate : candidates) {
        if (!ownName.match(candidate).hasMatch())
            continue;
        const QByteArray name = QFile::encodeName(folder.filePath(candidate));
        struct stat info {};
        if (::lstat(name.constData(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(name.constData());
    }
}

} // namespace filewrite
