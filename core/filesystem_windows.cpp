// The file system of Windows behind core/filesystem.h: HANDLEs opened to
// share reading, writing and deletion (so that another copy can put a new
// file in the locked one's place), LockFileEx(), OVERLAPPED offsets, the
// allocation size, FlushFileBuffers(), ReplaceFileW() or MoveFileExW() with
// write-through, reparse points, and the roaming application-data folder.
#include "core/filesystem.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <windows.h>

#include <shlobj.h>

namespace filesystem {

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The lock is one byte far past any settings file's end: LockFileEx()
// locks are mandatory, and a lock on the text itself would stop readers
// that take no lock. Every writer locks this same byte.
constexpr DWORD kLockOffsetHigh = 0x7fffffff;
constexpr DWORD kLockOffsetLow = 0xfffffffe;

HANDLE handleOf(const File &file)
{
    return reinterpret_cast<HANDLE>(file.handle());
}

std::wstring native(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

bool isMissing(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

OVERLAPPED at(qint64 offset)
{
    OVERLAPPED where {};
    where.Offset = static_cast<DWORD>(offset & 0xffffffff);
    where.OffsetHigh = static_cast<DWORD>(static_cast<quint64>(offset) >> 32);
    return where;
}

std::optional<FileStatus> described(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION info {};
    if (!::GetFileInformationByHandle(handle, &info))
        return std::nullopt;
    FileStatus status;
    status.id = {info.dwVolumeSerialNumber,
                 (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
    status.size = static_cast<qint64>((static_cast<quint64>(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
    status.regular = (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0
        && ::GetFileType(handle) == FILE_TYPE_DISK;
    return status;
}

Opened failed(Open outcome, const QString &why)
{
    Opened result;
    result.outcome = outcome;
    result.why = why;
    return result;
}

QString notRegular()
{
    return QStringLiteral("not a regular file");
}

HANDLE openHandle(const QString &path, DWORD access, DWORD disposition, DWORD flags = 0)
{
    return ::CreateFileW(native(path).c_str(), access, kShareAll, nullptr, disposition,
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT | flags, nullptr);
}

QString withoutTrailingSeparators(QString path)
{
    while (path.size() > 3 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// The path Windows finally names for an open handle, in Qt's separators and
// without the "\\?\" prefix.
QString finalPath(HANDLE handle)
{
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetFinalPathNameByHandleW(handle, buffer.data(), static_cast<DWORD>(buffer.size()),
                                                         FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0)
            return {};
        if (length < buffer.size()) {
            buffer.resize(length);
            break;
        }
        buffer.resize(length + 1);
    }
    QString path = QString::fromStdWString(buffer);
    if (path.startsWith(QLatin1String("\\\\?\\UNC\\")))
        path = QLatin1String("\\\\") + path.mid(8);
    else if (path.startsWith(QLatin1String("\\\\?\\")))
        path = path.mid(4);
    return QDir::fromNativeSeparators(path);
}

} // namespace

bool File::close()
{
    return ::CloseHandle(reinterpret_cast<HANDLE>(std::exchange(m_handle, kNone))) != 0;
}

void File::reset(Handle handle)
{
    if (m_handle != kNone)
        ::CloseHandle(reinterpret_cast<HANDLE>(m_handle));
    m_handle = handle;
}

Opened openToRead(const QString &path)
{
    // A folder opens too (as on POSIX systems), for the caller to find it
    // is not a file.
    const HANDLE opened = openHandle(path, GENERIC_READ, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    if (opened == INVALID_HANDLE_VALUE)
        return failed(isMissing(::GetLastError()) ? Open::Missing : Open::Failed, lastError());
    Opened result;
    result.outcome = Open::Opened;
    result.file.reset(reinterpret_cast<File::Handle>(opened));
    return result;
}

Opened openToLock(const QString &path, bool createIfMissing)
{
    const DWORD attributes = ::GetFileAttributesW(native(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES
        && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) != 0)
        return failed(Open::NotRegular, notRegular());
    Opened result;
    HANDLE opened = openHandle(path, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
    if (opened == INVALID_HANDLE_VALUE && isMissing(::GetLastError()) && createIfMissing) {
        opened = openHandle(path, GENERIC_READ | GENERIC_WRITE, CREATE_NEW);
        if (opened != INVALID_HANDLE_VALUE)
            result.created = true;
        else if (::GetLastError() == ERROR_FILE_EXISTS)
            return failed(Open::MadeMeanwhile, lastError());
    }
    if (opened == INVALID_HANDLE_VALUE)
        return failed(isMissing(::GetLastError()) ? Open::Missing : Open::Failed, lastError());
    result.file.reset(reinterpret_cast<File::Handle>(opened));
    const std::optional<FileStatus> info = described(opened);
    if (!info) {
        result.outcome = Open::Failed;
        result.why = lastError();
        return result;
    }
    result.status = *info;
    if (!result.status.regular) {
        result.outcome = Open::NotRegular;
        result.why = notRegular();
        return result;
    }
    result.outcome = Open::Opened;
    return result;
}

Lock tryLock(const File &file)
{
    OVERLAPPED where {};
    where.Offset = kLockOffsetLow;
    where.OffsetHigh = kLockOffsetHigh;
    if (::LockFileEx(handleOf(file), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &where))
        return Lock::Locked;
    return ::GetLastError() == ERROR_LOCK_VIOLATION ? Lock::HeldElsewhere : Lock::Failed;
}

std::optional<FileStatus> status(const File &file)
{
    return described(handleOf(file));
}

std::optional<FileStatus> statusAt(const QString &path)
{
    const File named(reinterpret_cast<File::Handle>(
        openHandle(path, FILE_READ_ATTRIBUTES, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS)));
    if (named.handle() == reinterpret_cast<File::Handle>(INVALID_HANDLE_VALUE))
        return std::nullopt;
    return described(handleOf(named));
}

qint64 readAt(const File &file, char *data, qint64 size, qint64 offset)
{
    OVERLAPPED where = at(offset);
    DWORD got = 0;
    const DWORD asked = static_cast<DWORD>(std::min<qint64>(size, 1 << 30));
    if (::ReadFile(handleOf(file), data, asked, &got, &where))
        return got;
    return ::GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
}

bool writeAt(const File &file, const QByteArray &bytes, qint64 offset)
{
    qsizetype total = 0;
    while (total < bytes.size()) {
        OVERLAPPED where = at(offset + total);
        DWORD put = 0;
        const DWORD asked = static_cast<DWORD>(std::min<qsizetype>(bytes.size() - total, 1 << 30));
        if (!::WriteFile(handleOf(file), bytes.constData() + total, asked, &put, &where))
            return false;
        if (put == 0) {
            ::SetLastError(ERROR_DISK_FULL);
            return false;
        }
        total += put;
    }
    return true;
}

bool reserve(const File &file, qint64 size)
{
    // A smaller allocation than the file's size would cut it.
    const std::optional<FileStatus> now = described(handleOf(file));
    if (!now || size <= now->size)
        return true;
    FILE_ALLOCATION_INFO room {};
    room.AllocationSize.QuadPart = size;
    if (::SetFileInformationByHandle(handleOf(file), FileAllocationInfo, &room, sizeof room))
        return true;
    const DWORD error = ::GetLastError();
    return error == ERROR_INVALID_PARAMETER || error == ERROR_INVALID_FUNCTION || error == ERROR_NOT_SUPPORTED;
}

bool truncate(const File &file, qint64 size)
{
    FILE_END_OF_FILE_INFO end {};
    end.EndOfFile.QuadPart = size;
    return ::SetFileInformationByHandle(handleOf(file), FileEndOfFileInfo, &end, sizeof end) != 0;
}

bool syncData(const File &file)
{
    return ::FlushFileBuffers(handleOf(file)) != 0;
}

bool sync(const File &file)
{
    return ::FlushFileBuffers(handleOf(file)) != 0;
}

File createUnique(const QString &pattern, QString &name)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    const qsizetype start = pattern.lastIndexOf(QLatin1String("XXXXXX"));
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = pattern;
        if (start >= 0) {
            for (qsizetype i = start; i < start + 6; ++i)
                name[i] = QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))]);
        }
        const HANDLE created = openHandle(name, GENERIC_READ | GENERIC_WRITE, CREATE_NEW);
        if (created != INVALID_HANDLE_VALUE)
            return File(reinterpret_cast<File::Handle>(created));
        if (::GetLastError() != ERROR_FILE_EXISTS || start < 0)
            break;
    }
    return File();
}

// The replace below keeps the old file's security and owner.
bool takeOwnerAndPermissions(const File &, const FileStatus &)
{
    return true;
}

bool replace(const QString &from, const QString &to)
{
    const std::wstring source = native(from);
    const std::wstring target = native(to);
    if (::ReplaceFileW(target.c_str(), source.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
        return true;
    // No file to replace yet (or a file system without ReplaceFileW): a move
    // that reaches the disk before it returns.
    const DWORD error = ::GetLastError();
    if (!isMissing(error) && error != ERROR_INVALID_FUNCTION && error != ERROR_NOT_SUPPORTED)
        return false;
    return ::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// The folder's entry of a replaced file reaches the disk with the move.
void syncFolder(const QString &)
{
}

bool remove(const QString &path)
{
    return ::DeleteFileW(native(path).c_str()) != 0;
}

// Windows' access lists decide this; the honest answer is a try: a file
// made there and gone when closed.
bool takesNewFiles(const QString &folder)
{
    QString name;
    File probe = createUnique(withoutTrailingSeparators(QDir::fromNativeSeparators(folder))
                                  + QStringLiteral("/.valutor-probe-XXXXXX"),
                              name);
    if (!probe.isOpen())
        return false;
    probe.reset();
    ::DeleteFileW(native(name).c_str());
    return true;
}

// The longest part of the path that exists is opened, which follows every
// reparse point (symbolic links and junctions) as the system does; Windows
// has no rule for links in shared folders. The rest is taken as written.
Resolved resolveLinks(const QString &path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    for (;;) {
        const HANDLE opened = ::CreateFileW(native(existing).c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (opened != INVALID_HANDLE_VALUE) {
            const File named(reinterpret_cast<File::Handle>(opened));
            const QString final = finalPath(opened);
            if (final.isEmpty())
                return {{}, lastError()};
            return {withoutTrailingSeparators(final) + rest, {}};
        }
        const DWORD error = ::GetLastError();
        if (error == ERROR_CANT_RESOLVE_FILENAME)
            return {{}, QStringLiteral("too many links")};
        const qsizetype cut = existing.lastIndexOf(QLatin1Char('/'));
        if (!isMissing(error) || cut <= 0 || cut == existing.size() - 1)
            return {QDir::cleanPath(QFileInfo(path).absoluteFilePath()), {}};
        rest = existing.mid(cut) + rest;
        existing.truncate(cut);
        if (existing.endsWith(QLatin1Char(':')))
            existing += QLatin1Char('/');
    }
}

// The user's roaming application-data folder: %APPDATA% when it names an
// absolute path, otherwise the shell's known folder.
QString configurationFolder()
{
    const QString configured = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured) && !configured.startsWith(QLatin1Char(':')))
        return withoutTrailingSeparators(configured);
    PWSTR known = nullptr;
    QString folder;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DONT_VERIFY, nullptr, &known)))
        folder = withoutTrailingSeparators(QDir::fromNativeSeparators(QString::fromWCharArray(known)));
    ::CoTaskMemFree(known);
    return folder;
}

QString lastError()
{
    const DWORD error = ::GetLastError();
    wchar_t *text = nullptr;
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                              | FORMAT_MESSAGE_IGNORE_INSERTS,
                                          nullptr, error, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    QString why = length ? QString::fromWCharArray(text, length).trimmed()
                         : QStringLiteral("error %1").arg(error);
    ::LocalFree(text);
    ::SetLastError(error);
    return why;
}

} // namespace filesystem
