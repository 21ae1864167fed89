#include "core/filelock.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <thread>

namespace {

// A copy that finds the lock held tries again this often until its wait is
// over: every write holds the lock for well under a second.
constexpr std::chrono::milliseconds kLockRetry(5);

// How often the path is opened again when another copy replaced or removed
// the file between the open and the lock, before giving up.
constexpr int kOpenAttempts = 8;

} // namespace

FileLock::FileLock(const QString &path)
    : m_path(path)
{
}

FileLock::~FileLock() = default; // closing the file lets go of the lock

// One open of the path: Acquired means open, not yet locked.
LockOutcome FileLock::openOnce(WhenMissing missing)
{
    m_file.reset();
    m_created = false;
    m_missing = false;
    filesystem::Opened opened = filesystem::openToLock(m_path, missing == WhenMissing::Create);
    m_file = std::move(opened.file);
    m_created = opened.created;
    switch (opened.outcome) {
    case filesystem::Open::Opened:
        m_status = opened.status;
        return LockOutcome::Acquired;
    case filesystem::Open::MadeMeanwhile:
        return LockOutcome::HeldByAnotherCopy; // made meanwhile: open it again
    case filesystem::Open::Missing:
        m_missing = true;
        break;
    case filesystem::Open::NotRegular:
    case filesystem::Open::Failed:
        break;
    }
    m_why = opened.why;
    return LockOutcome::CannotLock;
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
        for (;;) {
            const filesystem::Lock tried = filesystem::tryLock(m_file);
            if (tried == filesystem::Lock::Locked)
                break;
            if (tried == filesystem::Lock::Failed) {
                m_why = filesystem::lastError();
                return LockOutcome::CannotLock;
            }
            if (deadline.hasExpired()) {
                m_why = QStringLiteral("another copy of the program holds it");
                return LockOutcome::HeldByAnotherCopy;
            }
            std::this_thread::sleep_for(
                std::min(kLockRetry, std::chrono::milliseconds(deadline.remainingTime())));
            if ((stale = !stillNamed()))
                break;
        }
        // The copy that held it may have renamed a new file over it, or
        // removed it, meanwhile: then the path is opened again.
        if (!stale && stillNamed()) {
            const std::optional<filesystem::FileStatus> now = filesystem::status(m_file);
            if (!now) { // its size now that it is locked
                m_why = filesystem::lastError();
                return LockOutcome::CannotLock;
            }
            m_status = *now;
            return LockOutcome::Acquired;
        }
    }
    m_file.reset();
    m_created = false;
    m_why = QStringLiteral("the file keeps changing");
    return LockOutcome::HeldByAnotherCopy;
}

bool FileLock::stillNamed() const
{
    const std::optional<filesystem::FileStatus> named = filesystem::statusAt(m_path);
    return named && named->id == m_status.id;
}

void FileLock::removeCreated()
{
    if (!m_created || !m_file.isOpen())
        return;
    const std::optional<filesystem::FileStatus> held = filesystem::status(m_file);
    if (held && held->size == 0) {
        const std::optional<filesystem::FileStatus> named = filesystem::statusAt(m_path);
        if (named && named->id == held->id)
            filesystem::remove(m_path);
    }
    m_created = false;
}
