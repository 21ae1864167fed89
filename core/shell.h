#pragma once

#include <QString>

class QObject;

// Special-folder identifier of the per-user application-data folder.
inline constexpr int CSIDL_APPDATA = 26;

// Show modes handed to openInShell(): web pages and the mail link.
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOW = 5;

// The path of a special folder, without a trailing separator, or empty text
// when it cannot be found. CSIDL_APPDATA is $XDG_CONFIG_HOME/valutor (by
// default ~/.config/valutor). The folder is never created.
QString getSpecialFolderPath(int folderId);

// Hands a web address or a mail link to the desktop's own opener
// (QDesktopServices::openUrl, so handlers installed with
// QDesktopServices::setUrlHandler see it). Only http, https and mailto
// targets are opened; a target without a scheme ("www.example.org/rates") is
// taken as a web address. Anything else opens nothing; nothing is reported.
// owner is the window whose control was clicked, or null.
void openInShell(const QObject *owner, const QString &target, int showMode);

// The address that openInShell() would hand over for target, or an invalid
// QUrl when it would open nothing.
class QUrl;
QUrl shellTargetUrl(const QString &target);
