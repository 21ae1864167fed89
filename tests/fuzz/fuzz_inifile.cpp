// libFuzzer target: the input is the settings file's bytes. Every typed read
// must cope with it; a write must change only the key written (every other
// line byte for byte as it was), read back as the value written, and be
// stable when repeated.

#include "core/conversion.h"
#include "core/regional.h"
#include "core/settings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>

namespace {

struct Name
{
    const char16_t *section;
    const char16_t *key;
};

// The program's own names, some in other spellings, and names no file has.
constexpr Name kNames[] = {
    {u"Rate", u"Last"},   {u"rate", u"DATE"}, {u" Web ", u"Link"}, {u"Window", u"Top"},
    {u"WINDOW", u"left"}, {u"Window", u"Width"}, {u"New", u"Key"},  {u"", u""},
};

// Plain values, and values that need quotes or hold INI punctuation.
constexpr const char16_t *kValues[] = {
    u"1.708601", u"1.      ", u"\"quoted\"", u"'x'",   u"",       u" padded\t",
    u"a=b",      u"[Rate]",   u"; not a comment",     u"\u20AC", u"\"",      u"12/03/2024",
};

// No stored value holds a line feed, so this never reads as one.
const QString kAbsent = QStringLiteral("\n(absent)");

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_inifile: %s\n", what);
        std::abort();
    }
}

QString nameText(const char16_t *text)
{
    return QString::fromUtf16(text);
}

bool sameKey(const Name &a, const Name &b)
{
    return nameText(a.section).trimmed().compare(nameText(b.section).trimmed(), Qt::CaseInsensitive) == 0
        && nameText(a.key).trimmed().compare(nameText(b.key).trimmed(), Qt::CaseInsensitive) == 0;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    check(file.open(QIODevice::ReadOnly), "the settings file cannot be read back");
    return file.readAll();
}

// Everything before the first and after the last differing byte is common;
// what the write removed must lie within one line.
void checkOnlyOneLineChanged(const QByteArray &before, const QByteArray &after)
{
    const qsizetype common = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < common && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < common - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const QByteArray removed = before.mid(prefix, before.size() - prefix - suffix);
    const QByteArray added = after.mid(prefix, after.size() - prefix - suffix);
    check(!removed.contains('\n'), "a write changed more than one line");
    // At most: the missing end of the last line, a blank line, a section, a key.
    check(added.count('\n') <= 4, "a write added more than a section and a key");
}

std::unique_ptr<QTemporaryDir> g_folder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // A memory file system, where available, keeps the atomic writes cheap.
    const QString shm = QStringLiteral("/dev/shm");
    g_folder = QDir(shm).exists() ? std::make_unique<QTemporaryDir>(shm + QStringLiteral("/valutor-fuzz-XXXXXX"))
                                  : std::make_unique<QTemporaryDir>();
    check(g_folder->isValid(), "no temporary folder");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(g_folder->path()));
    std::atexit([] { g_folder.reset(); });
    setRegionalSettings(RegionalSettings{u'.', u'/', QStringLiteral("dd/mm/yyyy")});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray before(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString path = settingsFilePath();
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the input");
        check(file.write(before) == before.size(), "cannot write the input");
    }

    Settings settings = openSettings();
    constexpr std::size_t nameCount = std::size(kNames);
    QString textBefore[nameCount];
    for (std::size_t i = 0; i < nameCount; ++i) {
        const QString section = nameText(kNames[i].section);
        const QString key = nameText(kNames[i].key);
        textBefore[i] = settings.readString(section, key, kAbsent);
        try {
            settings.readFloat(section, key, 0);
        } catch (const AmountRangeError &) {
            // a number beyond the double range: the one failure a read may give
        }
        settings.readInteger(section, key, 0);
        settings.readDate(section, key, QDate());
    }

    // The input picks the write, so it stays nothing but a file's bytes.
    const Name &target = kNames[size % nameCount];
    const QString section = nameText(target.section);
    const QString key = nameText(target.key);
    const QString value = nameText(kValues[size / nameCount % std::size(kValues)]);
    settings.writeString(section, key, value);
    check(settings.readString(section, key, kAbsent) == value, "the value written does not read back before it is stored");
    releaseSettings(settings);

    const QByteArray after = fileBytes(path);
    checkOnlyOneLineChanged(before, after);
    check(settings.readString(section, key, kAbsent) == value, "the value written does not read back");
    for (std::size_t i = 0; i < nameCount; ++i) {
        if (sameKey(kNames[i], target))
            continue;
        check(settings.readString(nameText(kNames[i].section), nameText(kNames[i].key), kAbsent) == textBefore[i],
              "a write changed another key");
    }

    settings.writeString(section, key, value);
    releaseSettings(settings);
    check(fileBytes(path) == after, "writing the same value again changed the file");
    return 0;
}
