#include "core/settings.h"

#include "core/conversion.h"
#include "core/inifile.h"
#include "core/regional.h"
#include "core/shell.h"
#include "core/shortdate.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr QChar kPathSeparator(u'/');
constexpr QChar kBlank(u' ');
constexpr QChar kPoint(u'.');

// readInteger: a 32-bit pattern has at most eight hexadecimal digits.
constexpr int kMaxHexDigits = 8;

// The text of the Change Rate dialog's masked field: a digit, a point and six
// digits, with a blank in each digit place left empty ("2.500000", "1.      ").
bool isRateDialogText(const QString &text)
{
    static const QRegularExpression dialogForm(QStringLiteral("^[0-9 ]\\.[0-9 ]{6}$"));
    return dialogForm.match(text).hasMatch();
}

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Optional leading spaces, an optional sign, then decimal digits within the
// int range, or 1 to 8 hexadecimal digits after $, x, X, 0x or 0X taken as a
// 32-bit pattern; nothing after.
//   "12" -> 12   "-0x10" -> -16   "$FFFFFFFF" -> -1   "12px", "$123456789" -> none
std::optional<int> integerValue(const QString &text)
{
    const qsizetype length = text.size();
    qsizetype i = 0;
    while (i < length && text[i] == kBlank)
        ++i;
    bool negative = false;
    if (i < length && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    qsizetype hexStart = -1;
    if (i < length && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X'))
        hexStart = i + 1;
    else if (i + 1 < length && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X'))
        hexStart = i + 2;

    if (hexStart >= 0) {
        const qsizetype digits = length - hexStart;
        if (digits < 1 || digits > kMaxHexDigits)
            return std::nullopt;
        std::uint32_t pattern = 0;
        for (qsizetype j = hexStart; j < length; ++j) {
            const int digit = hexDigitValue(text[j]);
            if (digit < 0)
                return std::nullopt;
            pattern = pattern << 4 | static_cast<std::uint32_t>(digit);
        }
        if (negative)
            pattern = 0u - pattern;
        return static_cast<int>(pattern); // two's complement: $FFFFFFFF is -1
    }

    if (i == length)
        return std::nullopt;
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<int>::min())
                                        : std::numeric_limits<int>::max();
    std::int64_t magnitude = 0;
    for (; i < length; ++i) {
        const char16_t u = text[i].unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (u - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

} // namespace

QString changeFileExt(const QString &path, const QString &ext)
{
    // Only '/' separates folders here; a colon is an ordinary file-name
    // character, so there is no drive part to skip.
    const qsizetype separator = path.lastIndexOf(kPathSeparator);
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot > separator)
        return path.first(dot) + ext;
    return path + ext;
}

QString settingsFilePath()
{
    return changeFileExt(getSpecialFolderPath(shell::CSIDL_APPDATA), QStringLiteral(".ini"));
}

std::optional<QString> Settings::storedValue(const QString &section, const QString &key) const
{
    const QString path = settingsFilePath();
    if (!m_read || m_read->path != path) {
        std::vector<ini::Edit> written;
        for (const Write &write : m_writes) {
            if (write.path == path)
                written.push_back(write.edit);
        }
        m_read = Read{path, ini::Parsed(ini::withValues(IniFile(path).text(), written))};
    }
    return m_read->text.value(section, key);
}

QString Settings::readString(const QString &section, const QString &key, const QString &def) const
{
    return storedValue(section, key).value_or(def);
}

double Settings::readFloat(const QString &section, const QString &key, double def) const
{
    const std::optional<QString> text = storedValue(section, key);
    if (!text || text->trimmed().isEmpty())
        return def;
    // AmountRangeError: a number beyond the double range is an error.
    try {
        return parseAmount(*text);
    } catch (const AmountSyntaxError &) {
    }
    // What the Change Rate dialog saved reads back whatever the locale's
    // separator: its field always writes a point.
    if (isRateDialogText(*text)) {
        try {
            return parseAmount(*text, kPoint);
        } catch (const AmountSyntaxError &) {
        }
    }
    return def;
}

int Settings::readInteger(const QString &section, const QString &key, int def) const
{
    const std::optional<QString> text = storedValue(section, key);
    if (!text)
        return def;
    return integerValue(*text).value_or(def);
}

QDate Settings::readDate(const QString &section, const QString &key, const QDate &def) const
{
    const std::optional<QString> text = storedValue(section, key);
    if (!text)
        return def;
    const QDate date = parseShortDate(*text);
    return date.isValid() ? date : def;
}

void Settings::writeString(const QString &section, const QString &key, const QString &value)
{
    ini::checkStorable(section, key, value);
    m_read.reset();
    m_writes.push_back({settingsFilePath(), {section, key, value}});
}

void Settings::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void Settings::writeDate(const QString &section, const QString &key, const QDate &value)
{
    // A date outside the years 1 to 9999 would never read back.
    if (!value.isValid() || value.year() < kFirstDateYear || value.year() > kLastDateYear)
        throw SettingsError("Not a date that the settings file can hold.");
    writeString(section, key, formatShortDate(value));
}

Settings openSettings()
{
    return Settings();
}

void releaseSettings(Settings &settings)
{
    settings.m_read.reset();
    const std::vector<Settings::Write> writes = std::exchange(settings.m_writes, {});
    // One transaction per file: a sequence writes to one path unless the
    // path changed under it.
    std::vector<QString> paths;
    for (const Settings::Write &write : writes) {
        if (std::find(paths.cbegin(), paths.cend(), write.path) == paths.cend())
            paths.push_back(write.path);
    }
    for (const QString &path : paths) {
        std::vector<ini::Edit> edits;
        for (const Settings::Write &write : writes) {
            if (write.path == path)
                edits.push_back(write.edit);
        }
        IniFile(path).setValues(edits);
    }
}

QString formatShortDate(const QDate &date)
{
    return formatShortDate(date, regionalSettings());
}

QDate parseShortDate(const QString &text)
{
    return parseShortDate(text, regionalSettings());
}
