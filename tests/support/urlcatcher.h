#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <initializer_list>

// Stands in for the desktop's browser and mail program: while it exists,
// every address handed to QDesktopServices::openUrl with one of its schemes
// is recorded instead of opened.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    explicit UrlCatcher(std::initializer_list<const char *> schemes = {"http", "https", "mailto"})
    {
        for (const char *scheme : schemes) {
            m_schemes << QString::fromLatin1(scheme);
            QDesktopServices::setUrlHandler(m_schemes.last(), this, "openUrl");
        }
    }

    ~UrlCatcher() override
    {
        for (const QString &scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> opened;

public slots:
    void openUrl(const QUrl &url) { opened << url; }

private:
    QStringList m_schemes;
};
