/*
 * Appends the program's folder name to the user's configuration folder.
 */
#include "core/shell.h"

#include "core/filesystem.h"

namespace {

constexpr char kApplicationFolder[] = "valutor";

} // namespace

QString getSpecialFolderPath(int folderId)
{
    if (folderId != shell::CSIDL_APPDATA)
        return {};
    const QString config = filesystem::configurationFolder();
    if (config.isEmpty())
        return {};
    // The root "/" counts as an empty prefix, giving "/valutor", not "//valutor".
    return (config == QLatin1String("/") ? QString() : config) + QLatin1Char('/')
        + QLatin1String(kApplicationFolder);
}
