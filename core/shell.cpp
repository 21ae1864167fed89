#include "core/shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QRegularExpression>
#include <QUrl>

#include <pwd.h>
#include <unistd.h>

namespace {

constexpr char kApplicationFolder[] = "valutor";

QString homeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty())
        return home;
    if (const passwd *entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir)
        return QString::fromLocal8Bit(entry->pw_dir);
    return {};
}

QString withoutTrailingSeparators(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// A path from the environment as the file system names it, or empty text
// when it is not valid UTF-8 (the encoding of every file name the program
// uses): decoded with replacement characters it would name another folder.
QString pathFromEnvironment(const char *name)
{
    const QByteArray bytes = qgetenv(name);
    const QString path = QString::fromUtf8(bytes);
    return path.toUtf8() == bytes ? path : QString();
}

// The user's configuration folder by the XDG rules: $XDG_CONFIG_HOME when it
// is an absolute path in valid UTF-8, otherwise ~/.config.
QString configFolder()
{
    // Only "/..." is absolute here; Qt would also take ":/..." (its own
    // resources) as one.
    const QString configured = pathFromEnvironment("XDG_CONFIG_HOME");
    if (configured.startsWith(QLatin1Char('/')))
        return withoutTrailingSeparators(configured);
    const QString home = homeFolder();
    if (home.isEmpty())
        return {};
    return withoutTrailingSeparators(home) + QStringLiteral("/.config");
}

bool isOpenableScheme(const QString &scheme, shell::Targets allowed)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || (allowed == shell::Targets::WebAndMail && scheme == QLatin1String("mailto"));
}

} // namespace

QString getSpecialFolderPath(int folderId)
{
    if (folderId != shell::CSIDL_APPDATA)
        return {};
    const QString config = configFolder();
    if (config.isEmpty())
        return {};
    return (config == QLatin1String("/") ? QString() : config) + QLatin1Char('/')
        + QLatin1String(kApplicationFolder);
}

QUrl shellTargetUrl(const QString &target, shell::Targets allowed)
{
    const QString text = target.trimmed();
    if (text.isEmpty())
        return {};

    // "scheme:" as RFC 3986 spells it; "www.example.org:8080/x" is a host with
    // a port, not a scheme.
    static const QRegularExpression schemePattern(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):(?!\\d)"));
    const QRegularExpressionMatch match = schemePattern.match(text);
    QUrl url;
    if (match.hasMatch()) {
        if (!isOpenableScheme(match.captured(1).toLower(), allowed))
            return {};
        url = QUrl(text, QUrl::TolerantMode);
    } else {
        // No scheme: a web address such as "www.example.org/rates". Paths,
        // blanks and other text that names no host open nothing.
        if (text.startsWith(QLatin1Char('/')) || text.startsWith(QLatin1Char('\\'))
            || text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char('~')))
            return {};
        url = QUrl(QStringLiteral("http://") + text, QUrl::TolerantMode);
        const QString host = url.host();
        if (host.isEmpty() || (!host.contains(QLatin1Char('.')) && host != QLatin1String("localhost")))
            return {};
    }
    if (!url.isValid() || !isOpenableScheme(url.scheme(), allowed))
        return {};
    if (url.scheme() != QLatin1String("mailto") && url.host().isEmpty())
        return {};
    if (url.scheme() == QLatin1String("mailto") && url.path().trimmed().isEmpty())
        return {};
    return url;
}

void openInShell(const QObject *owner, const QString &target, int showMode, shell::Targets allowed)
{
    // The desktop's opener places the window itself; neither the owner nor
    // the show mode changes what is opened.
    Q_UNUSED(owner);
    Q_UNUSED(showMode);
    const QUrl url = shellTargetUrl(target, allowed);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}
