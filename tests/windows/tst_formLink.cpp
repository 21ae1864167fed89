// The Change Link dialog: what showing it does to the field and its modified
// flag, its save sequence with the boxes and what reaches the settings file,
// and the running link staying as it was.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "changedialogfixture.h"
#include "changelinktexts.h"

#include "core/settings.h"
#include "testwindows.h"
#include "windows/formLink.h"
#include "windows/formLinkHelp.h"
#include "windows/formValutor.h"
#include "windows/messagebox.h"

namespace {

const QString kAbsent = ChangeDialogFixture::kAbsent;
const QString kNewLink = QStringLiteral("https://rates.example.org/today");
const QStringList kWriteFailedLines = ChangeDialogFixture::kWriteFailedLines;

QString stored(const QString &section, const QString &key)
{
    return ChangeDialogFixture::stored(section, key);
}

} // namespace

// The windows are made once in initTestCase and shared by the tests, so text and flags left in the
// field by one test are still there for the next. init and cleanup hand the work around each test
// to the fixture.
class TestFormLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showingPutsTheRunningLink_data();
    void showingPutsTheRunningLink();
    void saveSequence_data();
    void saveSequence();
    void reopeningShowsTheRunningLinkAgain();
    void cancelStoresNothing();

private:
    QLineEdit *field() const { return frmLink->findChild<QLineEdit *>(QStringLiteral("txtLinkInput")); }
    // Reads the link held in memory by the converter window, not the one in the settings file. The
    // tests rely on that difference: after a save the file holds the new link while this still
    // gives the old one.
    QString runningLink() const { return FrmValutor->converterState().onlineRatesLink; }
    void click(const char *control) { m_fixture.click(control); }
    void showDialog() { m_fixture.showDialog(field()); }
    QList<MessageRecord> takeBoxes() { return m_fixture.takeBoxes(); }

    ChangeDialogFixture m_fixture;
};

void TestFormLink::initTestCase()
{
    // Has to come first: field() and runningLink() go through the global window pointers without
    // checking them.
    m_fixture.createWindows(frmLink, frmLinkHelp);
    QVERIFY(field());
    // With an empty running link, the row that starts from an empty field could not tell a filled
    // field from an untouched one.
    QVERIFY(!runningLink().isEmpty());
}

void TestFormLink::init()
{
    m_fixture.startClean();
}

void TestFormLink::cleanup()
{
    m_fixture.finish();
}

void TestFormLink::showingPutsTheRunningLink_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("modifiedBefore");
    QTest::addColumn<bool>("modifiedAfter");

    QTest::newRow("empty field takes the link, unchanged") << "" << false << false;
    QTest::newRow("edited field is replaced and counts as unchanged") << kNewLink << true << false;
    // "(running)" is replaced by the running link in the test. This row and the edited one both
    // start with the flag set; only the one whose text differs from the running link ends with it
    // cleared.
    QTest::newRow("field holding the link, edited back to it, keeps its flag") << "(running)" << true << true;
    QTest::newRow("field holding the link unchanged stays unchanged") << "(running)" << false << false;
}

void TestFormLink::showingPutsTheRunningLink()
{
    QFETCH(QString, before);
    QFETCH(bool, modifiedBefore);
    QFETCH(bool, modifiedAfter);

    field()->setText(before == QLatin1String("(running)") ? runningLink() : before);
    // Must follow setText, which clears the modified flag of a QLineEdit; in the other order each
    // row would start unmodified.
    field()->setModified(modifiedBefore);
    showDialog();
    QCOMPARE(field()->text(), runningLink());
    QCOMPARE(field()->isModified(), modifiedAfter);
}

void TestFormLink::saveSequence_data()
{
    QTest::addColumn<QString>("typed"); // empty: the field is left as shown
    QTest::addColumn<bool>("clearField");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("refuseWrite");
    QTest::addColumn<MessageKind>("kind");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("closes");

    QTest::newRow("unchanged: not-changed box, nothing stored")
        << "" << false << "btnSave" << false << MessageKind::Information << kNotChangedLines << kAbsent
        << false;
    QTest::newRow("new link stored, dialog closes")
        << kNewLink << false << "btnSave" << false << MessageKind::Information << kNextStartLines << kNewLink
        << true;
    QTest::newRow("Save label does the same")
        << kNewLink << false << "lblSave" << false << MessageKind::Information << kNextStartLines << kNewLink
        << true;
    // Nothing is typed here, but clearField deletes the selected link, so the field counts as
    // edited. The stored value is then an empty string, not the kAbsent of a key that was never
    // written.
    QTest::newRow("emptied field stores an empty link")
        << "" << true << "btnSave" << false << MessageKind::Information << kNextStartLines << "" << true;
    QTest::newRow("refused write: error, dialog stays open")
        << kNewLink << false << "btnSave" << true << MessageKind::Error << kWriteFailedLines << kAbsent
        << false;
}

void TestFormLink::saveSequence()
{
    QFETCH(QString, typed);
    QFETCH(bool, clearField);
    QFETCH(QString, control);
    QFETCH(bool, refuseWrite);
    QFETCH(MessageKind, kind);
    QFETCH(QStringList, lines);
    QFETCH(QString, link);
    QFETCH(bool, closes);

    const QString running = runningLink();
    // A folder is created at the path of the settings file, so the file cannot be opened for
    // writing. It is made before the dialog is shown and before Save is clicked.
    if (refuseWrite)
        QVERIFY(QDir().mkpath(settingsFilePath()));
    showDialog();
    // The text is selected on showing, so typing replaces it.
    QVERIFY(field()->hasSelectedText());
    if (clearField)
        QTest::keyClick(field(), Qt::Key_Delete);
    // An empty string sends no keys, so the unchanged row leaves the shown link alone and the
    // emptied row stays empty.
    QTest::keyClicks(field(), typed);
    click(control.toLatin1().constData());

    const QList<MessageRecord> boxes = takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].kind, kind);
    QCOMPARE(boxes[0].lines, lines);
    QCOMPARE(frmLink->isVisible(), !closes);
    QVERIFY(FrmValutor->isVisible());
    // Holds for saved and refused rows alike: saving changes the file, not the link the program is
    // using.
    QCOMPARE(runningLink(), running);
    if (!refuseWrite)
        QCOMPARE(stored("Web", "Link"), link);
}

void TestFormLink::reopeningShowsTheRunningLinkAgain()
{
    showDialog();
    QTest::keyClicks(field(), kNewLink);
    click("btnSave");
    // Taking the boxes also removes them from the record; the second count of one below depends on
    // that.
    QCOMPARE(takeBoxes().size(), 1);
    QCOMPARE(stored("Web", "Link"), kNewLink);

    // The saved link waits for the next start; the field shows the running
    // one, unchanged, so Save stores nothing again.
    showDialog();
    QCOMPARE(field()->text(), runningLink());
    click("btnSave");
    const QList<MessageRecord> boxes = takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].lines, kNotChangedLines);
}

void TestFormLink::cancelStoresNothing()
{
    // Each pass shows the dialog again, which puts the running link back, so the second control
    // also starts from an unedited field and has a typed link to discard.
    for (const char *control : {"btnCancel", "lblCancel"}) {
        showDialog();
        QTest::keyClicks(field(), kNewLink);
        click(control);
        QVERIFY2(!frmLink->isVisible(), control);
    }
    QVERIFY(takeBoxes().isEmpty());
    // Stronger than looking for the key: cancelling must not create even an empty settings file.
    QVERIFY(!QFile::exists(settingsFilePath()));
}

QTEST_MAIN(TestFormLink)
#include "tst_formLink.moc"
