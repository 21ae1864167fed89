#pragma once

#include "core/initext.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>
#include <vector>

// One INI file on disk. Every call reads the file afresh; every write is
// one transaction that has reached the disk when it returns.
//
// Only a regular file of at most kMaxFileSize bytes is read: a FIFO, a
// device, a folder or a larger file reads as empty (so every read gives its
// default, and nothing blocks or floods memory) and is never written over.
// A file that the system cannot open or read (no permission, an I/O error)
// fails the read with SettingsError.
//
// Symbolic links are followed as the kernel follows them when it protects
// shared folders (fs.protected_symlinks; filesystem::resolveLinks()): a link
// in a sticky folder that anyone may write is followed only when it belongs
// to the user or to the folder's owner. Any other such link makes the file unreadable and every
// write to it refused. A write through a link replaces the file it points
// to and the link stays a link; a dangling link gets its target created, as
// a missing file would be.
class IniFile
{
public:
    static constexpr qint64 kMaxFileSize = 1024 * 1024;
    static constexpr std::chrono::milliseconds kLockWait{5000};

    explicit IniFile(const QString &path);

    // The file's whole text: empty for a missing, non-regular or oversized
    // file; reading creates nothing. Throws SettingsError when the file is
    // there but cannot be read.
    QByteArray text() const;

    // The value of key in section of text(), or nothing.
    std::optional<QString> value(const QString &section, const QString &key) const;

    // One transaction: the file is locked (FileLock; a second copy waits at
    // most lockWait for it, and then re-reads what the first wrote), read,
    // changed by every edit in order, written once and synced once. Creates
    // the file's folder when missing. A copy killed at any point leaves
    // every edit stored or none.
    //
    // Where the file's folder takes new files, the new text goes to a
    // temporary file that is renamed over the old one (owner and mode
    // kept); temporary files that a killed copy left are removed first.
    // Where it takes none, a writable file is written over in place.
    //
    // Throws SettingsError when anything fails, with the file as it was;
    // SettingsDamagedError when a write in place failed and the old text
    // could not be put back either.
    void setValues(const std::vector<ini::Edit> &edits);
    void setValue(const QString &section, const QString &key, const QString &value);

    const QString &path() const { return m_path; }
    void setLockWait(std::chrono::milliseconds wait) { m_lockWait = wait; }

private:
    QString m_path;
    std::chrono::milliseconds m_lockWait = kLockWait;
};
