#pragma once

#include <QString>

// The shell's own names, kept out of the global namespace (where a desktop's
// system headers may define the same names as macros).
namespace shell {

// Special-folder identifier of the per-user application-data folder.
inline constexpr int CSIDL_APPDATA = 26;

} // namespace shell

// The path of a special folder, without a trailing separator, or empty text
// when it cannot be found. CSIDL_APPDATA is the program's folder in the
// user's configuration folder (filesystem::configurationFolder():
// $XDG_CONFIG_HOME/valutor, by default ~/.config/valutor). The folder is
// never created. Opening addresses is the windows' (windows/addressopener).
QString getSpecialFolderPath(int folderId);
