#pragma once

#include "core/filesystem.h"

#include <QString>

#include <chrono>

// What a try for the lock came to. "Held" goes away when the other copy
// finishes; "cannot lock" never does by itself (no such file in a folder
// that takes no new files, not a regular file, no right to write it).
enum class LockOutcome { Acquired, HeldByAnotherCopy, CannotLock };

// The one lock that every writer of a settings file takes, whichever way it
// then writes (a new file renamed over the old one, or the old one written
// over in place): the system's exclusive lock on the settings file itself,
// opened for writing (filesystem::tryLock(): flock() on POSIX systems). The
// system lets go of it when its holder ends, however it ends, so a crash
// leaves nothing to clean up.
//
// A writer that renames a new file over the old one leaves a copy that was
// waiting with the old file's lock; so once the lock is had, the path must
// still name the locked file, or the path is opened and locked again.
//
// The file is opened non-blocking and without following a link at its
// place (the caller has resolved the links), and must be a regular file.
// Waiting for a copy that holds the lock is a bounded series of short
// sleeps: no events run meanwhile, so nothing (a signal's handler, a timer)
// can start another write, or the program's end, inside this one.
class FileLock
{
public:
    enum class WhenMissing { Fail, Create };

    explicit FileLock(const QString &path);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Opens and locks the file, waiting at most wait for another copy. A
    // missing file fails, or is created empty (mode 0666 less the umask).
    LockOutcome lock(WhenMissing missing, std::chrono::milliseconds wait);

    // After lock(): the locked file, its state when locked, and whether
    // lock() created it.
    const filesystem::File &file() const { return m_file; }
    const filesystem::FileStatus &status() const { return m_status; }
    bool created() const { return m_created; }

    // Why the last lock() failed; missing() when the file was not there.
    const QString &why() const { return m_why; }
    bool missing() const { return m_missing; }

    // For a write that failed: removes the empty file that lock() created,
    // so that the folder is left as it was. Called while locked.
    void removeCreated();

private:
    LockOutcome openOnce(WhenMissing missing);
    // Whether the path still names the open file.
    bool stillNamed() const;

    QString m_path;
    filesystem::File m_file;
    filesystem::FileStatus m_status;
    bool m_created = false;
    bool m_missing = false;
    QString m_why;
};
