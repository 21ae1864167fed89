#include "core/filelock.h"

#include <QDeadlineTimer>
#include <QFile>

#include <algorithm>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

namespace {

// A copy that finds the lock held tries again this often until its wait is
// over: every write holds the lock for well under a second.
constexpr std::chrono::milliseconds kLockRetry(5);

// How often the path is opened again when another copy replaced or removed
// the file between the open and the lock, before giving up.
constexpr int kOpenAttempts = 8;

// A new settings file: readable and writable as the user's umask allows.
constexpr mode_t kNewFileMode = 0666;

constexpr int kOpenFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

FileLock::FileLock(const QString &path)
    : m_name(QFile::encodeName(path))
{
}

FileLock::~FileLock() = default; // closing the file lets go of the lock

// One open of the path: Acquired means open, not yet locked.
LockOutcome FileLock::openOnce(WhenMissing missing)
{
    m_fd.reset();
    m_created = false;
    m_missing = false;
    struct stat named {};
    // Only a regular file is opened: opening a device or a FIFO can have
    // effects of its own.
    if (::lstat(m_name.constData(), &named) == 0 && !S_ISREG(named.st_mode)) {
        m_why = QStringLiteral("not a regular file");
        return LockOutcome::CannotLock;
    }
    int fd = ::open(m_name.constData(), kOpenFlags);
    if (fd < 0 && errno == ENOENT && missing == WhenMissing::Create) {
        fd = ::open(m_name.constData(), kOpenFlags | O_CREAT | O_EXCL, kNewFileMode);
        if (fd >= 0)
            m_created = true;
        else if (errno == EEXIST)
            return LockOutcome::HeldByAnotherCopy; // made meanwhile: open it again
    }
    if (fd < 0) {
        m_missing = errno == ENOENT;
        m_why = errno == ELOOP ? QStringLiteral("not a regular file") : qt_error_string(errno);
        return LockOutcome::CannotLock;
    }
    m_fd.reset(fd);
    if (::fstat(fd, &m_info) != 0) {
        m_why = qt_error_string(errno);
        return LockOutcome::CannotLock;
    }
    if (!S_ISREG(m_info.st_mode)) {
        m_why = QStringLiteral("not a regular file");
        return LockOutcome::CannotLock;
    }
    return LockOutcome::Acquired;
}

LockOutcome FileLock::lock(WhenMissing missing, std::chrono::milliseconds wait)
{
    const QDeadlineTimer deadline(wait);
    // Another copy's rename makes the open file a stale one: it is opened
    // again, without waiting, as long as the wait lasts (and a few times
    // when there is no wait).
    for (int attempt = 0; attempt < kOpenAttempts || !deadline.hasExpired(); ++attempt) {
        const LockOutcome opened = openOnce(missing);
        if (opened == LockOutcome::HeldByAnotherCopy)
            continue;
        if (opened != LockOutcome::Acquired)
            return opened;
        bool stale = false;
        while (!stale && ::flock(m_fd.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR)
                continue;
            if (errno != EWOULDBLOCK) {
                m_why = qt_error_string(errno);
                return LockOutcome::CannotLock;
            }
            if (deadline.hasExpired()) {
                m_why = QStringLiteral("another copy of the program holds it");
                return LockOutcome::HeldByAnotherCopy;
            }
            std::this_thread::sleep_for(
                std::min(kLockRetry, std::chrono::milliseconds(deadline.remainingTime())));
            stale = !stillNamed();
        }
        // The copy that held it may have renamed a new file over it, or
        // removed it, meanwhile: then the path is opened again.
        if (!stale && stillNamed()) {
            if (::fstat(m_fd.get(), &m_info) != 0) { // its size now that it is locked
                m_why = qt_error_string(errno);
                return LockOutcome::CannotLock;
            }
            return LockOutcome::Acquired;
        }
    }
    m_fd.reset();
    m_created = false;
    m_why = QStringLiteral("the file keeps changing");
    return LockOutcome::HeldByAnotherCopy;
}

bool FileLock::stillNamed() const
{
    struct stat named {};
    return ::lstat(m_name.constData(), &named) == 0 && sameFile(m_info, named);
}

void FileLock::removeCreated()
{
    if (!m_created || !m_fd.isOpen())
        return;
    struct stat held {};
    struct stat named {};
    if (::fstat(m_fd.get(), &held) == 0 && held.st_size == 0 && ::lstat(m_name.constData(), &named) == 0
        && sameFile(held, named))
        ::unlink(m_name.constData());
    m_created = false;
}
