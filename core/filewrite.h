#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

// The two ways a settings file's new text reaches the disk, each one step of
// a transaction that the caller holds the file's lock for (FileLock), and
// the clean-up of what a killed write left. Each step is checked; EINTR is
// retried; a write beyond the file size limit ("ulimit -f") fails with EFBIG
// as a full disk does, since the program ignores SIGXFSZ from its start.
namespace filewrite {

// Writes bytes to a new temporary file beside target, gives it the owner,
// group and mode of old (the locked file's state), syncs it and renames it
// over target, then syncs the folder. Returns false, with the reason in why
// and target untouched, when any step up to the rename fails; the rename is
// the commit, so a folder that cannot be synced after it fails nothing.
//
// The temporary file is named "." + target's name + ".partial-" and six
// letters or digits: a name that no person gives, so that
// removeLeftovers() never takes a file of the user's.
bool replaceFile(const QString &target, const struct stat &old, const QByteArray &bytes, QString &why);

// What writing over a file in place came to.
enum class InPlace {
    Written,   // the file holds the new text, synced
    Unchanged, // failed; the file holds the old text, synced
    Damaged,   // failed, and the old text could not be put back either
};

// Writes after over the open file fd, which holds before, and syncs it.
// Room for a longer text is reserved first without growing the file
// (fallocate with FALLOC_FL_KEEP_SIZE), so that a full disk fails the write
// before a byte changes and no byte but the new text's is ever written. A
// shorter text is padded with line feeds to the old size and cut after the
// sync, so that a copy killed at any step leaves the old text, the new text
// followed by blank lines, or the new text. When a step fails after the
// first byte changed, the old text is written back and synced before the
// failure is reported.
InPlace writeInPlace(int fd, const QByteArray &before, const QByteArray &after, QString &why);

// Removes the temporary files that replaceFile() for target left when its
// copy was killed before the rename: regular files with its temporary name,
// nothing else. Called under the file's lock, which every writer holds from
// making its temporary file to renaming it, so no running copy owns one.
void removeLeftovers(const QString &target);

// The pattern of target's temporary files' names, for mkstemp().
QByteArray temporaryNamePattern(const QString &target);

} // namespace filewrite
