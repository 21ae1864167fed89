#include "addressopener.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>

namespace {

bool isOpenableScheme(const QString &scheme, shell::Targets allowed)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || (allowed == shell::Targets::WebAndMail && scheme == QLatin1String("mailto"));
}

} // namespace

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
