#pragma once

#include "core/filesystem.h"

#include <QByteArray>
#include <QString>

// The two ways a settings file's new text reaches the disk, each one step of
// a transaction that the caller holds the file's lock for (FileLock), and
// the clean-up of what a killed write left, each written once from the calls
// of core/filesystem.h. Each step is checked; a write beyond the file size
// limit ("ulimit -f") fails as a full disk does, since the program's entry
// keeps such a write from ending the program.
namespace filewrite {

// Writes bytes to a new temporary file beside target, gives it the owner,
// group and permissions of old (the locked file's state), syncs it and puts
// it in target's place, then syncs the folder. Returns false, with the
// reason in why and target untouched, when any step up to the replace fails;
// the replace is the commit, so a folder that cannot be synced after it
// fails nothing.
//
// The temporary file is named "." + target's name + ".partial-" and six
// letters or digits: a name that no person gives, so that
// removeLeftovers() never takes a file of the user's.
bool replaceFile(const QString &target, const filesystem::FileStatus &old, const QByteArray &bytes, QString &why);

// What writing over a file in place came to.
enum class InPlace {
    Written,   // the file holds the new text, synced
    Unchanged, // failed; the file holds the old text, synced
    Damaged,   // failed, and the old text could not be put back either
};

// Writes after over the open file, which holds before, and syncs it. Room
// for a longer text is reserved first without growing the file
// (filesystem::reserve()), so that a full disk fails the write
// before a byte changes and no byte but the new text's is ever written. A
// shorter text is padded with line feeds to the old size and cut after the
// sync, so that a copy killed at any step leaves the old text, the new text
// followed by blank lines, or the new text. When a step fails after the
// first byte changed, the old text is written back and synced before the
// failure is reported.
InPlace writeInPlace(const filesystem::File &file, const QByteArray &before, const QByteArray &after, QString &why);

// Removes the temporary files that replaceFile() for target left when its
// copy was killed before the rename: regular files with its temporary name,
// nothing else. Called under the file's lock, which every writer holds from
// making its temporary file to renaming it, so no running copy owns one.
void removeLeftovers(const QString &target);

// The pattern of target's temporary files' names, for
// filesystem::createUnique().
QString temporaryNamePattern(const QString &target);

} // namespace filewrite
