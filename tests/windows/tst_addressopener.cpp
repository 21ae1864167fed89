// Opening addresses: only web pages (and mail links where a caller allows
// them) reach the desktop's opener, seen here through
// QDesktopServices::setUrlHandler, so no browser ever starts.
#include "windows/addressopener.h"

#include <QUrl>
#include <QTest>

#include "urlcatcher.h"

class TestAddressOpener : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_recorder.opened.clear(); }

    void opensOnlyWebAndMail_data();
    void opensOnlyWebAndMail();
    void webTargetsRefuseMail_data();
    void webTargetsRefuseMail();

private:
    // Refused targets must not reach the desktop under any scheme.
    UrlCatcher m_recorder{"http", "https", "mailto", "file", "javascript", "ftp"};
};

void TestAddressOpener::opensOnlyWebAndMail_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("opened"); // empty: nothing opens

    QTest::newRow("https address") << "https://www.gov.cy/" << "https://www.gov.cy/";
    QTest::newRow("http address") << "http://example.org/rates?x=1" << "http://example.org/rates?x=1";
    QTest::newRow("scheme in capitals") << "HTTPS://example.org/" << "https://example.org/";
    QTest::newRow("no scheme is a web address") << "www.example.org/rates" << "http://www.example.org/rates";
    QTest::newRow("host with a port") << "www.example.org:8080/rates" << "http://www.example.org:8080/rates";
    QTest::newRow("blanks around") << "  https://example.org/  " << "https://example.org/";
    QTest::newRow("mail link") << "mailto:someone@example.org?subject=Hi" << "mailto:someone@example.org?subject=Hi";
    QTest::newRow("local file") << "file:///etc/passwd" << "";
    QTest::newRow("program path") << "/usr/bin/xterm" << "";
    QTest::newRow("relative path") << "./run.sh" << "";
    QTest::newRow("script") << "javascript:alert(1)" << "";
    QTest::newRow("other scheme") << "ftp://example.org/" << "";
    QTest::newRow("plain words") << "not an address" << "";
    QTest::newRow("single word") << "rates" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("web scheme without host") << "https://" << "";
    QTest::newRow("mail link without address") << "mailto:" << "";
    QTest::newRow("shell metacharacters stay in the address") << "https://example.org/;rm -rf ~" << "https://example.org/;rm%20-rf%20~";
}

void TestAddressOpener::opensOnlyWebAndMail()
{
    QFETCH(QString, target);
    QFETCH(QString, opened);
    openInShell(nullptr, target, shell::SW_SHOW, shell::Targets::WebAndMail);
    if (opened.isEmpty()) {
        QVERIFY2(m_recorder.opened.isEmpty(), qPrintable(m_recorder.opened.value(0).toString()));
    } else {
        QCOMPARE(m_recorder.opened.size(), 1);
        QCOMPARE(m_recorder.opened.first().toString(QUrl::FullyEncoded), opened);
    }
}

// The on-line rates link comes from the settings file, which anyone may have
// edited: it opens as a web page or not at all.
void TestAddressOpener::webTargetsRefuseMail_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("opened"); // empty: nothing opens

    QTest::newRow("web address") << "https://rates.example.org/" << "https://rates.example.org/";
    QTest::newRow("no scheme is still a web address") << "www.example.org/rates" << "http://www.example.org/rates";
    QTest::newRow("mail link") << "mailto:someone@example.org" << "";
    QTest::newRow("mail link with an attachment") << "mailto:x@example.org?attach=/etc/passwd" << "";
    QTest::newRow("mail scheme in capitals") << "MAILTO:x@example.org" << "";
}

void TestAddressOpener::webTargetsRefuseMail()
{
    QFETCH(QString, target);
    QFETCH(QString, opened);
    openInShell(nullptr, target, shell::SW_SHOW, shell::Targets::Web);
    openInShell(nullptr, target, shell::SW_SHOW); // web only unless a caller says otherwise
    if (opened.isEmpty()) {
        QVERIFY2(m_recorder.opened.isEmpty(), qPrintable(m_recorder.opened.value(0).toString()));
    } else {
        QCOMPARE(m_recorder.opened.size(), 2);
        QCOMPARE(m_recorder.opened.first().toString(QUrl::FullyEncoded), opened);
    }
}

QTEST_GUILESS_MAIN(TestAddressOpener)
#include "tst_addressopener.moc"
