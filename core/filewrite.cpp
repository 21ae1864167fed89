/*
 * Puts new text into a settings file, either through a temporary file that takes the target's
 * place or by overwriting the open file. replaceFile() names its temporary file by
 * temporaryNamePattern(), while removeLeftovers() builds the same prefix itself to find strays, so
 * the two must change together.
 */
#include "core/filewrite.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

namespace filewrite {

namespace {

constexpr char kTemporaryTag[] = ".partial-";
// filesystem::createUnique() puts six letters or digits in place of these.
constexpr char kUniquePart[] = "XXXXXX";

// Puts before back over a file that holds part of a new text.
bool putBack(const filesystem::File &file, const QByteArray &before, QString &why)
{
    // Kept because why is overwritten below, and the message needs both the write's failure and
    // this one's.
    const QString first = why;
    // The cut follows the write since the file may now be longer: with 100 old bytes and 120 of
    // the new written, bytes 100 to 119 must go.
    if (filesystem::writeAt(file, before, 0) && filesystem::truncate(file, before.size()) && filesystem::sync(file))
        return true;
    why = QStringLiteral("%1; the old text could not be put back: %2").arg(first, filesystem::lastError());
    return false;
}

} // namespace

QString temporaryNamePattern(const QString &target)
{
    const QFileInfo info(target);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + QLatin1String(kTemporaryTag)
                               + QLatin1String(kUniquePart));
}

bool replaceFile(const QString &target, const filesystem::FileStatus &old, const QByteArray &bytes, QString &why)
{
    QString name;
    filesystem::File out = filesystem::createUnique(temporaryNamePattern(target), name);
    if (!out.isOpen()) {
        why = filesystem::lastError();
        return false;
    }
    // Runs before out is destroyed, so a failed step may remove the file while it is still open.
    auto removeTemporary = qScopeGuard([&name] { filesystem::remove(name); });
    // The sync comes before the replace, so that the target's name never leads to text not yet on
    // disk.
    if (!filesystem::writeAt(out, bytes, 0) || !filesystem::takeOwnerAndPermissions(out, old)
        || !filesystem::sync(out) || !out.close()) {
        why = filesystem::lastError();
        return false;
    }
    if (!filesystem::replace(name, target)) {
        why = filesystem::lastError();
        return false;
    }
    removeTemporary.dismiss();
    filesystem::syncFolder(QFileInfo(target).absolutePath());
    return true;
}

InPlace writeInPlace(const filesystem::File &file, const QByteArray &before, const QByteArray &after, QString &why)
{
    if (after.size() > before.size() && !filesystem::reserve(file, after.size())) {
        why = filesystem::lastError();
        return InPlace::Unchanged; // nothing written yet
    }
    QByteArray padded = after;
    if (padded.size() < before.size())
        padded.append(QByteArray(before.size() - padded.size(), '\n'));

    // With 10 old bytes and 7 new, 7 bytes and 3 line feeds are written and synced, then the file
    // is cut to 7. Text that is no shorter skips the cut.
    const bool written = filesystem::writeAt(file, padded, 0)
                         && (padded.size() == after.size()
                             || (filesystem::syncData(file) && filesystem::truncate(file, after.size())))
                         && filesystem::sync(file);
    if (written)
        return InPlace::Written;
    why = filesystem::lastError();
    return putBack(file, before, why) ? InPlace::Unchanged : InPlace::Damaged;
}

void removeLeftovers(const QString &target)
{
    const QFileInfo targetInfo(target);
    const QString prefix = QLatin1Char('.') + targetInfo.fileName() + QLatin1String(kTemporaryTag);
    // The wildcard's "?" takes any character, so this narrows the match: "ab3xy9" passes as an
    // ending, "ab-xy9" does not.
    const QRegularExpression ownName(QStringLiteral("^%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(prefix)));
    const QDir folder = targetInfo.dir();
    const QStringList candidates = folder.entryList({prefix + QStringLiteral("??????")},
                                                    QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &candidate : candidates) {
        if (!ownName.match(candidate).hasMatch())
            continue;
        const QString name = folder.filePath(candidate);
        const std::optional<filesystem::FileStatus> info = filesystem::statusAt(name);
        if (info && info->regular)
            filesystem::remove(name);
    }
}

} // namespace filewrite
