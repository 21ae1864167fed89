#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>
#include <vector>

// The INI text of the settings file, handled as raw bytes so that a write
// changes one key and leaves every other byte as it was.
//
// Reading:
// - Lines end with LF; a CR just before the LF (or at the very end of the
//   file) belongs to the line end. A UTF-8 byte order mark is skipped.
// - "[name]" starts a section (blanks around allowed; the name ends at the
//   first ']'). A line starting with ';' or '#' is a comment. Any other line
//   with '=' is "key=value"; lines before the first section belong to none.
// - Names are trimmed of blanks and tabs and match without regard to case.
//   The first matching section and the first matching key in it win.
// - A value is decoded as UTF-8 and trimmed of blanks and tabs; then one
//   pair of matching surrounding quotes (" or ') is removed:
//     "Last = 1.5 "   -> "1.5"        "Last=\"  x \""  -> "  x "
//     "Last='a'"      -> "a"          "Last=\"a'"      -> "\"a'"
//
// Writing:
// - An existing key gets its new value in place (its own spelling and the
//   blanks after '=' kept); a new key goes after the last key line of its
//   section; a new section goes at the end of the file, after a blank line.
//   New lines take the file's line end (the first one found; LF in a new
//   file).
// - A value with blanks or tabs at either end, or one that begins and ends
//   with the same quote character, is written in double quotes so that it
//   reads back as itself:  "1.      " -> Last="1.      ".
// - Names and values that would change the file's layout are refused with
//   SettingsError: line breaks anywhere, ']' in a section name, '=' in a key
//   name, or a key name that would read as a comment or a section.
namespace ini {

struct Line;

// A file's text, split into lines once for any number of lookups.
class Parsed
{
public:
    explicit Parsed(QByteArray text = {});
    ~Parsed();
    Parsed(Parsed &&) noexcept;
    Parsed &operator=(Parsed &&) noexcept;

    // The value of key in section, or nothing when either is missing.
    std::optional<QString> value(const QString &section, const QString &key) const;

private:
    QByteArray m_text;
    std::vector<Line> m_lines;
};

// The value of key in section, or nothing when either is missing.
std::optional<QString> findValue(const QByteArray &text, const QString &section, const QString &key);

// text with key in section set to value. Throws SettingsError (see above).
QByteArray withValue(const QByteArray &text, const QString &section, const QString &key,
                     const QString &value);

// Throws SettingsError when the write could not be stored as one key line.
void checkStorable(const QString &section, const QString &key, const QString &value);

} // namespace ini

// What a try for a lock came to. "Held" and "cannot be created" are
// different faults: the first goes away when the other copy finishes, the
// second never does by itself.
enum class LockOutcome { Acquired, HeldByAnotherCopy, CannotCreate };

// An exclusive lock on a lock file, held through flock(), so the kernel lets
// it go when its holder ends, however it ends: a lock file left behind is
// just an empty file that the next copy locks at once.
//
// The lock file is opened non-blocking and without following links, checked
// to be a regular file, and never read. Whatever else lies at its path (a
// FIFO, a device, a symbolic link, an empty folder, a file this user may not
// open) is removed and a lock file made in its place; what cannot be removed
// (a folder with files in it) makes the lock fail as CannotCreate. The lock
// file is removed again when the lock is let go.
class LockFile
{
public:
    explicit LockFile(const QString &path);
    ~LockFile();
    LockFile(const LockFile &) = delete;
    LockFile &operator=(const LockFile &) = delete;

    // One try, without waiting.
    LockOutcome tryLock();
    // Tries until the lock is had or wait has passed, keeping the event
    // loop running (without user input) in between.
    LockOutcome lock(std::chrono::milliseconds wait);
    // Why the last try failed.
    const QString &why() const { return m_why; }

private:
    bool takeOver();

    QByteArray m_name;
    QString m_why;
    int m_fd = -1;
};

// One INI file on disk. Every call reads the file afresh; every write
// reaches the disk at once.
//
// Only a regular file of at most kMaxFileSize bytes is read: a FIFO, a
// device, a folder or a larger file reads as empty (so every read gives its
// default, and nothing blocks or floods memory) and is never written over.
// A file that the system cannot open or read (no permission, an I/O error)
// fails the read with SettingsError. A symbolic link is followed: a write
// replaces the file it points to and the link stays a link; a dangling link
// gets its target created, as a missing file would be.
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

    // Rewrites the file, under a lock that a second copy of the program
    // waits for (at most lockWait), so that it then re-reads what the first
    // wrote. Creates the file's folder when missing. Throws SettingsError,
    // leaving the file byte for byte as it was, when anything fails; a write
    // beyond the file size limit (ulimit -f) fails this way too instead of
    // ending the program.
    //
    // Where the file's folder takes new files, the write is atomic: under
    // the lock file "<file>.lock" beside the file that the path finally
    // names (so that two paths to one file share one lock), every byte is
    // written to a temporary file and synced before it is renamed over the
    // file, whose permissions are kept. Temporary files that a killed copy
    // left behind are removed first. Where the folder takes no new files, a
    // writable file is locked itself and written over in place, synced, and
    // each step checked.
    void setValue(const QString &section, const QString &key, const QString &value);

    const QString &path() const { return m_path; }
    void setLockWait(std::chrono::milliseconds wait) { m_lockWait = wait; }

private:
    void setValueInPlace(const QString &target, const QString &section, const QString &key, const QString &value);

    QString m_path;
    std::chrono::milliseconds m_lockWait = kLockWait;
};
