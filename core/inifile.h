#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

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

// The value of key in section, or nothing when either is missing.
std::optional<QString> findValue(const QByteArray &text, const QString &section, const QString &key);

// text with key in section set to value. Throws SettingsError (see above).
QByteArray withValue(const QByteArray &text, const QString &section, const QString &key,
                     const QString &value);

// Throws SettingsError when the write could not be stored as one key line.
void checkStorable(const QString &section, const QString &key, const QString &value);

} // namespace ini

// One INI file on disk. Every call reads the file afresh; every write
// reaches the disk at once.
//
// Only a regular file of at most kMaxFileSize bytes is read: a FIFO, a
// device, a folder or a larger file reads as empty (so every read gives its
// default, and nothing blocks or floods memory) and is never written over.
// A symbolic link is followed: a write replaces the file it points to and the
// link stays a link; a dangling link gets its target created, as a missing
// file would be.
class IniFile
{
public:
    static constexpr qint64 kMaxFileSize = 1024 * 1024;

    explicit IniFile(const QString &path);

    // A missing, unreadable, non-regular or oversized file reads as empty;
    // reading creates nothing.
    std::optional<QString> value(const QString &section, const QString &key) const;

    // Rewrites the file atomically: under a lock file beside it
    // ("<path>.lock", so a second copy of the program waits and then re-reads
    // what the first wrote), every byte is written to a temporary file and
    // synced before it is renamed over the file, whose permissions are kept.
    // Creates the file's folder when missing. Throws SettingsError, leaving
    // the file byte for byte as it was and no temporary file behind, when
    // anything fails; a write beyond the file size limit (ulimit -f) fails
    // this way too instead of ending the program.
    void setValue(const QString &section, const QString &key, const QString &value);

    const QString &path() const { return m_path; }

private:
    QString m_path;
};
