#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

// What the settings file asks of the operating system, in its own words:
// open a file to read it or to lock it, lock it, read and write it at an
// offset, reserve room, cut and sync it, make a temporary file beside it and
// put it in the file's place, remove a file, tell whether a folder takes new
// files, follow the links of a path as the system protects shared folders,
// and find the user's configuration folder.
//
// The rules (one transaction, one lock, the two ways of writing, putting the
// old text back) are the callers' (core/inifile, core/filelock,
// core/filewrite), written once for every system. One file implements this
// header for one system: filesystem_posix.cpp for Linux and the other POSIX
// systems. Nothing else in the core includes a system header.
//
// Every call is made once, as asked: an interrupted call is repeated inside,
// a failure is not. A call that fails leaves its reason in lastError().
namespace filesystem {

// An open file that closes itself: one owner, moved, never copied. Closing
// is left to the owner's end; a caller that must know whether the close
// succeeded (a written file) calls close() itself.
class File
{
public:
    using Handle = std::intptr_t; // the system's descriptor or handle
    static constexpr Handle kNone = -1;

    File() = default;
    explicit File(Handle handle) : m_handle(handle) {}
    ~File() { reset(); }
    File(File &&other) noexcept : m_handle(std::exchange(other.m_handle, kNone)) {}
    File &operator=(File &&other) noexcept
    {
        if (this != &other)
            reset(std::exchange(other.m_handle, kNone));
        return *this;
    }
    File(const File &) = delete;
    File &operator=(const File &) = delete;

    Handle handle() const { return m_handle; }
    bool isOpen() const { return m_handle != kNone; }

    // Closes the file now and tells whether the system took it without an
    // error (a delayed write error shows here on some file systems). The
    // file is closed either way.
    bool close();
    void reset(Handle handle = kNone);

private:
    Handle m_handle = kNone;
};

// Which file a name or an open file is: two names of one file give the
// same identity.
struct FileId
{
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    friend bool operator==(const FileId &, const FileId &) = default;
};

// A file as the system describes it.
struct FileStatus
{
    FileId id;
    qint64 size = 0;
    bool regular = false; // a plain file: no folder, link, device, FIFO or socket
    // What a file put in this one's place takes over: its owner, group and
    // permission bits, where the system has them.
    std::uint32_t owner = 0;
    std::uint32_t group = 0;
    std::uint32_t permissions = 0;
};

enum class Open {
    Opened,
    Missing,        // nothing by that name (or a file for one of its folders)
    MadeMeanwhile,  // created meanwhile by another process: open it again
    NotRegular,     // a link, a folder, a device, a FIFO or a socket
    Failed,         // no permission, an I/O error, ...: see why
};

struct Opened
{
    Open outcome = Open::Failed;
    File file;
    FileStatus status;    // openToLock(): the file when opened
    bool created = false; // openToLock(): made by this call, empty
    QString why;          // unless Opened
};

// Opens path to read it, never blocking (a FIFO or a device cannot stall
// the read) and never following a link at its place. What it is, is left to
// the caller to check on the open file.
Opened openToRead(const QString &path);

// Opens path to read, write and lock it, never blocking and never following
// a link at its place. Only a regular file is opened (opening a device or a
// FIFO can have effects of its own). When createIfMissing, a missing file is
// created empty, readable and writable as the user's umask allows.
Opened openToLock(const QString &path, bool createIfMissing);

// One try for the exclusive lock of an open file. The system lets go of it
// when the file is closed or its holder ends, however it ends.
enum class Lock { Locked, HeldElsewhere, Failed };
Lock tryLock(const File &file);

// The state of an open file, or of the name path itself (a link there is
// described, not followed); nothing when the system cannot tell, or there
// is nothing by that name.
std::optional<FileStatus> status(const File &file);
std::optional<FileStatus> statusAt(const QString &path);

// Reads at most size bytes at offset into data: the number read, 0 at the
// end, -1 on failure.
qint64 readAt(const File &file, char *data, qint64 size, qint64 offset);
// Writes all of bytes at offset; a write that takes nothing counts as a
// full disk.
bool writeAt(const File &file, const QByteArray &bytes, qint64 offset);
// Reserves room for size bytes without growing the file, so that a full
// disk fails here and not midway through a write; true where the file
// system cannot reserve room (the write then finds out).
bool reserve(const File &file, qint64 size);
bool truncate(const File &file, qint64 size);
// Brings the file's data (syncData), or its data and its state (sync), to
// the disk before returning.
bool syncData(const File &file);
bool sync(const File &file);

// Creates a new, empty file for writing whose name is pattern with its last
// six 'X's replaced by letters or digits that make it unique; name receives
// that name.
File createUnique(const QString &pattern, QString &name);
// Gives file the owner, group and permissions of old. A user who may not
// give a file away keeps it (as that user's own save would); an
// administrator's save keeps the user's file the user's.
bool takeOwnerAndPermissions(const File &file, const FileStatus &old);
// Puts the file from in the place of to, in one step that either happens
// or does not: a process that ends at any moment leaves to old or new.
bool replace(const QString &from, const QString &to);
// Best effort: brings folder's entries (a replace) to the disk.
void syncFolder(const QString &folder);
bool remove(const QString &path);

// Whether this process may make new files in folder (and rename them there).
bool takesNewFiles(const QString &folder);

// The file that path finally names, every symbolic link on the way resolved
// the way the system walks a path, so that two paths to one file name it
// alike. From the first part that does not exist the rest is taken as
// written: a dangling link names its missing target. Links are followed as
// the system follows them when it protects shared folders: in a folder that
// anyone may write and only its owner clean (a sticky one), a link is
// followed only when it belongs to this user or to the folder's owner.
// Such a link, a loop or an unreadable link gives no path, and the reason.
struct Resolved
{
    QString path; // empty when the links may not be followed
    QString why;
};
Resolved resolveLinks(const QString &path);

// The user's folder of configuration files, without a trailing separator,
// or empty text when there is none. Never created here.
QString configurationFolder();

// The reason the last failed call gave, in the system's words.
QString lastError();

} // namespace filesystem
