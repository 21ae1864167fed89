#include "core/inifile.h"

#include "core/errors.h"
#include "core/filelock.h"
#include "core/filesystem.h"
#include "core/filewrite.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <vector>

namespace {

enum class FileState { Missing, Read, Refused, Failed };

struct FileContent
{
    FileState state = FileState::Missing;
    QByteArray bytes;
    QString why; // Refused, Failed: the reason
};

FileContent failedRead()
{
    return {FileState::Failed, {}, filesystem::lastError()};
}

// Reads at most kMaxFileSize + 1 bytes from an open file: one byte more than
// allowed shows a file that grew since it was looked at. The buffer starts
// at the size the system gives, plus the byte that shows growth.
FileContent readOpenFile(const filesystem::File &file)
{
    const std::optional<filesystem::FileStatus> info = filesystem::status(file);
    if (!info)
        return failedRead();
    const qsizetype limit = IniFile::kMaxFileSize + 1;
    QByteArray bytes(std::clamp<qsizetype>(info->size + 1, 1, limit), Qt::Uninitialized);
    qsizetype total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (bytes.size() == limit)
                break;
            bytes.resize(std::min(bytes.size() * 2, limit));
        }
        const qint64 got = filesystem::readAt(file, bytes.data() + total, bytes.size() - total, total);
        if (got < 0)
            return failedRead();
        if (got == 0)
            break;
        total += got;
    }
    if (total > IniFile::kMaxFileSize)
        return {FileState::Refused, {}, QStringLiteral("larger than 1 MiB")};
    bytes.truncate(total);
    return {FileState::Read, bytes, {}};
}

// The whole file, read without ever blocking: it is opened non-blocking and
// checked on the open file, so a FIFO, a device or a file swapped in between
// cannot stall or flood the read. path has its links resolved; a link that
// appears there since is not followed. A file that is not there is Missing;
// one that the system cannot open or read is Failed.
FileContent readWhole(const QString &path)
{
    const filesystem::Opened opened = filesystem::openToRead(path);
    if (opened.outcome == filesystem::Open::Missing) // no file, a file for a folder
        return {};
    if (opened.outcome != filesystem::Open::Opened)
        return {FileState::Failed, {}, opened.why};
    const std::optional<filesystem::FileStatus> info = filesystem::status(opened.file);
    if (!info)
        return failedRead();
    if (!info->regular)
        return {FileState::Refused, {}, QStringLiteral("not a regular file")};
    if (info->size > IniFile::kMaxFileSize)
        return {FileState::Refused, {}, QStringLiteral("larger than 1 MiB")};
    return readOpenFile(opened.file);
}

} // namespace

IniFile::IniFile(const QString &path)
    : m_path(path)
{
}

QByteArray IniFile::text() const
{
    auto failure = [this](const QString &why) {
        return SettingsError(
            QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(m_path), why).toStdString());
    };
    const filesystem::Resolved file = filesystem::resolveLinks(m_path);
    if (file.path.isEmpty())
        throw failure(file.why);
    const FileContent content = readWhole(file.path);
    if (content.state == FileState::Failed)
        throw failure(content.why);
    return content.bytes;
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    return ini::findValue(text(), section, key);
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    setValues({{section, key, value}});
}

void IniFile::setValues(const std::vector<ini::Edit> &edits)
{
    for (const ini::Edit &edit : edits)
        ini::checkStorable(edit.section, edit.key, edit.value);
    if (edits.empty())
        return;

    auto failure = [this](const QString &what, const QString &why) {
        return SettingsError(QStringLiteral("%1 %2: %3").arg(what, QDir::toNativeSeparators(m_path), why)
                                 .toStdString());
    };

    // Resolved again once the folders exist, so that two paths to one file
    // name one file.
    filesystem::Resolved file = filesystem::resolveLinks(m_path);
    if (!file.path.isEmpty() && !QDir().mkpath(QFileInfo(file.path).absolutePath()))
        throw failure(QStringLiteral("Cannot create the folder of"), QFileInfo(file.path).absolutePath());
    if (!file.path.isEmpty())
        file = filesystem::resolveLinks(m_path);
    if (file.path.isEmpty())
        throw failure(QStringLiteral("Cannot follow the links of"), file.why);
    const QString &target = file.path;

    // From the read to the last write, so that a second copy of the program
    // re-reads what this one wrote instead of undoing it.
    const bool inPlace = !filesystem::takesNewFiles(QFileInfo(target).absolutePath());
    FileLock lock(target);
    const LockOutcome outcome =
        lock.lock(inPlace ? FileLock::WhenMissing::Fail : FileLock::WhenMissing::Create, m_lockWait);
    if (outcome == LockOutcome::HeldByAnotherCopy)
        throw failure(QStringLiteral("Another copy holds the lock of"), lock.why());
    if (outcome != LockOutcome::Acquired)
        throw failure(QStringLiteral("Cannot write"),
                      inPlace && lock.missing() ? QStringLiteral("its folder takes no new files") : lock.why());
    auto leaveFolderAsItWas = qScopeGuard([&lock] { lock.removeCreated(); });

    if (!inPlace)
        filewrite::removeLeftovers(target);

    const FileContent current = readOpenFile(lock.file());
    // Rewriting a file that could not be read whole would lose its content.
    if (current.state != FileState::Read)
        throw failure(QStringLiteral("Cannot read"), current.why);
    const QByteArray updated = ini::withValues(current.bytes, edits);
    if (updated.size() > kMaxFileSize)
        throw failure(QStringLiteral("Cannot write"), QStringLiteral("the file would grow beyond 1 MiB"));
    if (updated == current.bytes && !lock.created()) {
        leaveFolderAsItWas.dismiss();
        return; // every value is stored already
    }

    QString why;
    if (!inPlace) {
        if (!filewrite::replaceFile(target, lock.status(), updated, why))
            throw failure(QStringLiteral("Cannot write"), why);
    } else {
        switch (filewrite::writeInPlace(lock.file(), current.bytes, updated, why)) {
        case filewrite::InPlace::Written:
            break;
        case filewrite::InPlace::Unchanged:
            throw failure(QStringLiteral("Cannot write"), why);
        case filewrite::InPlace::Damaged:
            throw SettingsDamagedError(QStringLiteral("Cannot write %1, and it may be damaged: %2")
                                           .arg(QDir::toNativeSeparators(m_path), why)
                                           .toStdString());
        }
    }
    leaveFolderAsItWas.dismiss();
}
