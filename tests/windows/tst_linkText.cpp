// Link text that the settings file cannot hold is stopped at the Change Link
// field, a stored link is never cut by showing and saving it, and the stored
// on-line rates link opens only as a web page.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "changelinktexts.h"
#include "boxrecorder.h"
#include "files.h"

#include "core/regional.h"
#include "core/settings.h"
#include "testwindows.h"
#include "windows/formLink.h"
#include "windows/formValutor.h"
#include "windows/messagebox.h"

#include "urlcatcher.h"

#include <memory>

// The settings path and the windows are rebuilt for each data row: init() sets up an empty config
// directory, the test calls start() with its settings, and only then do field() and clickSave()
// have a frmLink to work on.
class TestLinkText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pastedLinkLosesControlCharacters_data();
    void pastedLinkLosesControlCharacters();
    void longStoredLinkIsNeverCut();
    void ratesLinkOpensOnlyAsAWebPage_data();
    void ratesLinkOpensOnlyAsAWebPage();

private:
    void start(const QByteArray &settings);
    QLineEdit *field() const { return frmLink->findChild<QLineEdit *>(QStringLiteral("txtLinkInput")); }
    void clickSave();

    std::unique_ptr<QTemporaryDir> m_config;
    BoxRecorder m_boxes;
};

void TestLinkText::initTestCase()
{
    setRegionalSettings({QChar(u'.'), QChar(u'/'), QStringLiteral("dd/mm/yyyy")});
}

void TestLinkText::init()
{
    // The assignment destroys the previous QTemporaryDir, which removes its directory, so no row
    // sees a settings file left by the row before.
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    // This has to be set before start() writes the settings file and builds the windows.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
}

void TestLinkText::cleanup()
{
    // The dialog was constructed with FrmValutor and attached to it, so it goes first. Nulling
    // both globals makes a repeated cleanup harmless, since deleting a null pointer does nothing.
    delete frmLink;
    frmLink = nullptr;
    delete FrmValutor;
    FrmValutor = nullptr;
    // The recorder outlives the single test, so leftover boxes are dropped here or they would be
    // counted in the next one.
    m_boxes.take();
}

// The program's start with this settings file, its start box answered.
void TestLinkText::start(const QByteArray &settings)
{
    // With empty settings no file is written, and the program starts without one.
    if (!settings.isEmpty()) {
        // The block's end closes and flushes the file before the windows below are built.
        QFile file(settingsFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(settings), settings.size());
    }
    FrmValutor = new TFrmValutor;
    frmLink = new TfrmLink(FrmValutor);
    FrmValutor->attachDialog(frmLink);
    // Taking the start box here leaves later counts with only the boxes the test itself causes.
    QCOMPARE(m_boxes.take().size(), 1);
}

void TestLinkText::clickSave()
{
    QWidget *save = frmLink->findChild<QWidget *>(QStringLiteral("btnSave"));
    QVERIFY(save);
    QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
}

void TestLinkText::pastedLinkLosesControlCharacters_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("stored");

    const QString link = QStringLiteral("https://rates.example.org/today");
    QTest::newRow("line feed at the end, as copied from a browser") << link + "\n" << link;
    QTest::newRow("CR LF at the end") << link + "\r\n" << link;
    QTest::newRow("NUL and BEL")
        << QStringLiteral("https://rates.example.org/") + QChar(0) + QStringLiteral("to") + QChar(7) + QStringLiteral("day")
        << link;
    // Only the escape character is dropped; "[31m" is printable and stays in front of the link.
    QTest::newRow("escape sequence keeps its printable rest")
        << QStringLiteral("\x1b[31mhttps://rates.example.org/today") << "[31m" + link;
    // U+2028 is a separator rather than a control character in Unicode, yet it has to go as well.
    QTest::newRow("tab and line separator") << QStringLiteral("https://rates.\texample.org/\u2028today") << link;
    QTest::newRow("plain link unchanged") << link << link;
}

void TestLinkText::pastedLinkLosesControlCharacters()
{
    QFETCH(QString, pasted);
    QFETCH(QString, stored);

    start({});
    frmLink->show();
    QVERIFY(field()->hasSelectedText()); // the running link, replaced by the paste
    // A real Ctrl+V takes the user's path into the field, which setText() on the field would
    // bypass.
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(field(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field()->text(), stored);

    clickSave();
    const QList<MessageRecord> boxes = m_boxes.take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].lines, kNextStartLines); // stored, not blamed on the drive
    QCOMPARE(openSettings().readString(QStringLiteral("Web"), QStringLiteral("Link"), QString()), stored);
}

// Longer than a line edit's usual limit of 32,767 characters.
void TestLinkText::longStoredLinkIsNeverCut()
{
    // 26 characters plus 100,000 make 100,026, about three times the usual limit.
    const QString link = QStringLiteral("https://rates.example.org/") + QString(100000, u'a');
    const QByteArray settings = "[Web]\nLink=" + link.toUtf8() + "\n";
    start(settings);
    frmLink->show();
    QCOMPARE(field()->text(), link);

    clickSave(); // unchanged: nothing is written
    QCOMPARE(m_boxes.take().value(0).lines, kNotChangedLines);
    // Comparing bytes also catches a rewrite that keeps the link but changes the file around it.
    QCOMPARE(bytesOf(settingsFilePath()), settings);

    // End drops any selection, so the typed letter is appended instead of replacing the whole
    // link.
    QTest::keyClick(field(), Qt::Key_End);
    QTest::keyClicks(field(), QStringLiteral("b"));
    clickSave();
    QCOMPARE(m_boxes.take().value(0).lines, kNextStartLines);
    QCOMPARE(openSettings().readString(QStringLiteral("Web"), QStringLiteral("Link"), QString()),
             link + QStringLiteral("b"));
}

void TestLinkText::ratesLinkOpensOnlyAsAWebPage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("opened"); // empty: nothing opens

    QTest::newRow("web page") << "https://rates.example.org/" << "https://rates.example.org/";
    QTest::newRow("mail link with an attachment") << "mailto:x@example.org?attach=/etc/passwd" << "";
    QTest::newRow("local file") << "file:///etc/passwd" << "";
}

void TestLinkText::ratesLinkOpensOnlyAsAWebPage()
{
    QFETCH(QString, stored);
    QFETCH(QString, opened);

    // The refused schemes are caught too, so a mail or file link that did open would be counted.
    UrlCatcher desktop{"http", "https", "mailto", "file"};
    start("[Web]\nLink=" + stored.toUtf8() + "\n");
    QWidget *button = FrmValutor->findChild<QWidget *>(QStringLiteral("btnOnlineRates"));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    QCOMPARE(desktop.opened.size(), opened.isEmpty() ? 0 : 1);
    // first() needs a non-empty list, and rows with an empty expectation have nothing in it.
    if (!opened.isEmpty())
        QCOMPARE(desktop.opened.first().toString(), opened);
}

QTEST_MAIN(TestLinkText)
#include "tst_linkText.moc"
