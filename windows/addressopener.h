#pragma once

#include <QString>

class QObject;
class QUrl;

namespace shell {

// Show modes handed to openInShell(): web pages and the mail link.
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOW = 5;

// What a caller lets openInShell() open: web pages only (http, https), or
// also mail links (mailto), which only the About window's mail link needs.
enum class Targets { Web, WebAndMail };

} // namespace shell

// Hands a web address or a mail link to the desktop's own opener
// (QDesktopServices::openUrl, so handlers installed with
// QDesktopServices::setUrlHandler see it). Only http and https targets are
// opened, and mailto ones when allowed says so; a target without a scheme
// ("www.example.org/rates") is taken as a web address. Anything else opens
// nothing; nothing is reported. owner is the window whose control was
// clicked, or null.
void openInShell(const QObject *owner, const QString &target, int showMode,
                 shell::Targets allowed = shell::Targets::Web);

// The address that openInShell() would hand over for target, or an invalid
// QUrl when it would open nothing.
QUrl shellTargetUrl(const QString &target, shell::Targets allowed = shell::Targets::Web);
