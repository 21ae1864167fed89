/*
 * Reads and changes values in INI text held in memory, keeping the bytes outside an edit as they
 * are. splitLines() cuts the text into Line records of byte offsets, locate() finds a section and
 * key among them, and the callers slice the same text at those offsets. Writing goes through
 * checkStorable(), which refuses what the line format cannot carry, and encodedValue(), whose
 * quotes the read takes off again. Offsets hold only for the text they were made from, so each
 * edit splits its text anew.
 */
#include "core/initext.h"

#include "core/errors.h"

namespace ini {

enum class LineKind { Blank, Comment, Section, Key, Other };

// One line of the file, as byte offsets into the whole text.
struct Line
{
    qsizetype begin = 0;
    qsizetype contentEnd = 0; // before the line end (CR LF, LF, or a final CR)
    qsizetype end = 0;        // after the line end
    LineKind kind = LineKind::Other;
    qsizetype valueBegin = 0; // key lines: after '=' and the blanks that follow it
    // A view into the text that was split, not a copy: that text's buffer must outlive the Line.
    QByteArrayView name;      // section and key lines: the trimmed name, as stored
};

} // namespace ini

namespace {

using ini::Line;
using ini::LineKind;

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr qsizetype kByteOrderMarkSize = 3;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QByteArrayView trimmedBytes(QByteArrayView bytes)
{
    qsizetype from = 0;
    qsizetype to = bytes.size();
    while (from < to && isBlank(bytes[from]))
        ++from;
    while (to > from && isBlank(bytes[to - 1]))
        --to;
    return bytes.sliced(from, to - from);
}

// Trims a caller's name the way stored names are trimmed, so " k " finds, and is written as, the
// key k.
QString trimmedName(const QString &name)
{
    qsizetype from = 0;
    qsizetype to = name.size();
    while (from < to && isBlank(name[from]))
        ++from;
    while (to > from && isBlank(name[to - 1]))
        --to;
    return name.sliced(from, to - from);
}

bool isAscii(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes) {
        // Where char is signed, a byte from 0x80 up is negative and would pass as ASCII without
        // the cast.
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// A stored name against a wanted one, without regard to case. Plain ASCII is
// compared in place; anything else is decoded first.
bool sameName(QByteArrayView stored, const QString &wanted)
{
    if (isAscii(stored) && isAscii(wanted)) {
        if (stored.size() != wanted.size())
            return false;
        for (qsizetype i = 0; i < stored.size(); ++i) {
            if (QChar::toLower(static_cast<char16_t>(stored[i])) != QChar::toLower(wanted[i].unicode()))
                return false;
        }
        return true;
    }
    // Sizes say nothing here: "é" is one character in wanted but two bytes in stored.
    return QString::compare(QString::fromUtf8(stored), wanted, Qt::CaseInsensitive) == 0;
}

// The first non-blank character decides the kind, so a ';' further on is ordinary text: "a=1 ; x"
// holds the value "1 ; x". A line that fits no form, such as a word without '=', stays Other;
// lookups pass over it and edits keep it.
Line classify(const QByteArray &text, qsizetype begin, qsizetype contentEnd, qsizetype end)
{
    Line line;
    line.begin = begin;
    line.contentEnd = contentEnd;
    line.end = end;

    qsizetype p = begin;
    while (p < contentEnd && isBlank(text[p]))
        ++p;
    if (p == contentEnd) {
        line.kind = LineKind::Blank;
        return line;
    }
    const QByteArrayView content(text.constData() + p, contentEnd - p);
    if (content[0] == ';' || content[0] == '#') {
        line.kind = LineKind::Comment;
    } else if (content[0] == '[') {
        qsizetype close = content.indexOf(']');
        // An unclosed header takes the rest of its line as the name: "[ab" names ab. Text after a
        // ']' is ignored.
        if (close < 0)
            close = content.size();
        line.kind = LineKind::Section;
        line.name = trimmedBytes(content.sliced(1, close - 1));
    } else if (const qsizetype equals = content.indexOf('='); equals >= 0) {
        line.kind = LineKind::Key;
        line.name = trimmedBytes(content.first(equals));
        // equals counts from p, so it is turned back into an offset in the whole text. For "  k =
        // v" at offset 0, p and equals are both 2; the search starts at 5 and stops at 6. With no
        // value it stops at contentEnd, so the value's length is never negative.
        qsizetype value = p + equals + 1;
        while (value < contentEnd && isBlank(text[value]))
            ++value;
        line.valueBegin = value;
    }
    return line;
}

std::vector<Line> splitLines(const QByteArray &text)
{
    std::vector<Line> lines;
    // Left in the first line, the mark would hide a '[' or ';' behind it. It stays in the text,
    // since edits copy everything before the place they change.
    qsizetype pos = text.startsWith(kByteOrderMark) ? kByteOrderMarkSize : 0;
    while (pos < text.size()) {
        const qsizetype lineFeed = text.indexOf('\n', pos);
        const qsizetype end = lineFeed < 0 ? text.size() : lineFeed + 1;
        qsizetype contentEnd = lineFeed < 0 ? text.size() : lineFeed;
        // The test against pos keeps an empty line from looking at a byte before its start. For
        // "a\r\nb" the first line gets contentEnd 1 and end 3, the second 4 and 4.
        if (contentEnd > pos && text[contentEnd - 1] == '\r')
            --contentEnd;
        lines.push_back(classify(text, pos, contentEnd, end));
        pos = end;
    }
    return lines;
}

// Where a key stands, as indexes into the lines; -1 for none.
struct Location
{
    qsizetype section = -1;
    qsizetype key = -1;
    qsizetype lastKey = -1; // the section's last key line
};

// Only the first section of that name is searched, and in it the first key of that name wins;
// later duplicates are neither read nor changed.
Location locate(const std::vector<Line> &lines, const QString &section, const QString &key)
{
    const QString sectionName = trimmedName(section);
    const QString keyName = trimmedName(key);
    Location location;
    const auto count = static_cast<qsizetype>(lines.size());
    qsizetype i = 0;
    while (i < count && !(lines[i].kind == LineKind::Section && sameName(lines[i].name, sectionName)))
        ++i;
    if (i == count)
        return location;
    location.section = i;
    for (++i; i < count && lines[i].kind != LineKind::Section; ++i) {
        if (lines[i].kind != LineKind::Key)
            continue;
        location.lastKey = i;
        if (location.key < 0 && sameName(lines[i].name, keyName))
            location.key = i;
    }
    return location;
}

bool isQuote(char c)
{
    return c == '"' || c == '\'';
}

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

// Quotes are added only where reading would otherwise lose something: blanks at either end are
// trimmed and one matching outer pair of quotes is taken off. So "x" with its quotes is stored as
// ""x"" and reads back whole. Quotes inside need no escaping, because only the outer pair is
// removed.
QByteArray encodedValue(const QString &value)
{
    const bool padded = !value.isEmpty() && (isBlank(value.front()) || isBlank(value.back()));
    const bool quoted = value.size() >= 2 && isQuote(value.front()) && value.front() == value.back();
    QByteArray bytes = value.toUtf8();
    if (padded || quoted)
        return '"' + bytes + '"';
    return bytes;
}

// The file's own line end: the first one found, LF when there is none.
QByteArray lineEndOf(const QByteArray &text)
{
    const qsizetype lineFeed = text.indexOf('\n');
    // Above 0 covers both no line feed (-1) and one at the very start, which has no byte before
    // it.
    if (lineFeed > 0 && text[lineFeed - 1] == '\r')
        return QByteArrayLiteral("\r\n");
    return QByteArrayLiteral("\n");
}

// What ends the file's last line before something is appended after it:
// nothing when it has a line end, the missing LF after a final CR, or a
// whole line end.
QByteArray closingLineEnd(const QByteArray &text, const Line &last, const QByteArray &lineEnd)
{
    if (last.end > last.contentEnd && text[last.end - 1] == '\n')
        return {};
    if (last.end > last.contentEnd) // a final CR
        return QByteArrayLiteral("\n");
    return lineEnd;
}

bool hasLineBreak(const QString &text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

bool survivesUtf8(const QString &text)
{
    return QString::fromUtf8(text.toUtf8()) == text;
}

} // namespace

namespace ini {

void checkStorable(const QString &section, const QString &key, const QString &value)
{
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value))
        throw SettingsError("A settings name or value holds a line break.");
    // classify() ends a section name at the first ']' and a key name at the first '=', so either
    // character would cut the name short when read back.
    if (section.contains(u']'))
        throw SettingsError("A settings section name holds ']'.");
    if (key.contains(u'='))
        throw SettingsError("A settings key name holds '='.");
    const QString keyName = trimmedName(key);
    if (keyName.startsWith(u';') || keyName.startsWith(u'#') || keyName.startsWith(u'['))
        throw SettingsError("A settings key name would read as a comment or a section.");
    // A lone surrogate, for one, is replaced on the way to UTF-8 and would come back as another
    // character.
    if (!survivesUtf8(section) || !survivesUtf8(key) || !survivesUtf8(value))
        throw SettingsError("A settings name or value is not valid text.");
}

// The lines hold views into m_text, so they are split from the member and not from the parameter,
// and m_text must be initialised first.
Parsed::Parsed(QByteArray text)
    : m_text(std::move(text)), m_lines(splitLines(m_text))
{
}

Parsed::~Parsed() = default;
// Moving a QByteArray hands over its buffer, so the name views in the moved lines still point at
// live bytes.
Parsed::Parsed(Parsed &&) noexcept = default;
Parsed &Parsed::operator=(Parsed &&) noexcept = default;

std::optional<QString> Parsed::value(const QString &section, const QString &key) const
{
    const Location location = locate(m_lines, section, key);
    if (location.key < 0)
        return std::nullopt;
    const Line &line = m_lines[static_cast<size_t>(location.key)];
    QByteArrayView value = trimmedBytes(
        QByteArrayView(m_text.constData() + line.valueBegin, line.contentEnd - line.valueBegin));
    // The size test leaves a value that is a single quote character as it is.
    if (value.size() >= 2 && isQuote(value.front()) && value.front() == value.back())
        value = value.sliced(1, value.size() - 2);
    return QString::fromUtf8(value);
}

std::optional<QString> findValue(const QByteArray &text, const QString &section, const QString &key)
{
    return Parsed(text).value(section, key);
}

QByteArray withValue(const QByteArray &text, const QString &section, const QString &key,
                     const QString &value)
{
    checkStorable(section, key, value);
    const std::vector<Line> lines = splitLines(text);
    const Location location = locate(lines, section, key);
    const QByteArray encoded = encodedValue(value);

    if (location.key >= 0) {
        const Line &line = lines[static_cast<size_t>(location.key)];
        // Starting again at contentEnd keeps the line's own end but drops blanks after the old
        // value: "a = 1 \r\n" set to 2 becomes "a = 2\r\n".
        return text.first(line.valueBegin) + encoded + text.sliced(line.contentEnd);
    }

    const QByteArray lineEnd = lineEndOf(text);
    const QByteArray keyLine = trimmedName(key).toUtf8() + '=' + encoded + lineEnd;

    if (location.section >= 0) {
        // A new key goes after the section's last key, or after its header when it has none, and
        // so before the blank lines that part it from the next section: b=2 added to
        // "[s]\na=1\n\n[t]\n" gives "[s]\na=1\nb=2\n\n[t]\n".
        const qsizetype anchorIndex = location.lastKey >= 0 ? location.lastKey : location.section;
        const Line &anchor = lines[static_cast<size_t>(anchorIndex)];
        return text.first(anchor.end) + closingLineEnd(text, anchor, lineEnd) + keyLine
               + text.sliced(anchor.end);
    }

    QByteArray out = text;
    if (!lines.empty()) {
        out += closingLineEnd(text, lines.back(), lineEnd);
        // One blank line sets the new section apart, unless the text ends with one: "a=1" becomes
        // "a=1\n\n[s]\nk=v\n".
        if (lines.back().kind != LineKind::Blank)
            out += lineEnd;
    }
    out += '[' + trimmedName(section).toUtf8() + ']' + lineEnd + keyLine;
    return out;
}

QByteArray withValues(QByteArray text, const std::vector<Edit> &edits)
{
    // Each edit works on the result of the one before, so a later edit of the same key wins, and a
    // key can join a section that an earlier edit added.
    for (const Edit &edit : edits)
        text = withValue(text, edit.section, edit.key, edit.value);
    return text;
}

} // namespace ini
