#pragma once

#include <QByteArray>
#include <QString>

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

// One key to set: what a sequence of writes collects.
struct Edit
{
    QString section;
    QString key;
    QString value;
};

// text with every edit applied in order, as withValue() would one by one.
QByteArray withValues(QByteArray text, const std::vector<Edit> &edits);

// Throws SettingsError when the write could not be stored as one key line.
void checkStorable(const QString &section, const QString &key, const QString &value);

} // namespace ini
