// The Change Rate dialog: the running rate it shows, its save sequence with
// the boxes and what reaches the settings file, Cancel keeping the entry, and
// the rate help window working while the dialog is modal.

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTestEventList>
#include <QTimer>
#include <QWindow>

#include "core/conversion.h"
#include "core/regional.h"
#include "core/settings.h"
#include "testwindows.h"
#include "windows/controls.h"
#include "windows/formRates.h"
#include "windows/formRatesHelp.h"
#include "windows/formValutor.h"
#include "windows/maskedit.h"
#include "windows/messagebox.h"

#include "inputrecorder.h"
#include "boxrecorder.h"

namespace {

const QString kAbsent = QStringLiteral("(absent)");
const QString kEmptyRate = QStringLiteral(" .      ");

const QStringList kNoValueLines = {
    "No value entered! To change the current rate,", "please enter a decimal number and then click",
    "the save button.", "", "Click OK to return..."};
const QStringList kRestartLines = {
    "For the changes to take effect, the program", "needs to close and you will need to start ",
    "it again.", "", "The program will now close..."};
const QStringList kWriteFailedLines = {
    "An error occured trying to write to the drive! Please",
    "check that you have sufficient access rights or contact", "the administrator for further support.",
    "", "Click OK to return..."};

QString stored(const QString &section, const QString &key)
{
    return openSettings().readString(section, key, kAbsent);
}

QTestEventList typing(const QString &text, int backspaces = 0)
{
    QTestEventList events;
    events.addKeyClicks(text);
    for (int i = 0; i < backspaces; ++i)
        events.addKeyClick(Qt::Key_Backspace);
    return events;
}

} // namespace

class TestFormRates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showsTheRunningRate();
    void saveSequence_data();
    void saveSequence();
    void closingKeepsTheEntry_data();
    void closingKeepsTheEntry();

private:
    MaskEdit *field() const { return FrmRates->findChild<MaskEdit *>(QStringLiteral("txtRateInput")); }
    void click(const char *control);
    void showDialog();
    QList<MessageRecord> takeBoxes() { return m_boxes.take(); }

    QTemporaryDir m_config;
    BoxRecorder m_boxes;
};

void TestFormRates::initTestCase()
{
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    setRegionalSettings({QChar(u'.'), QChar(u'/'), QStringLiteral("dd/mm/yyyy")});

    // As the program creates them: the converter window first (its start-up
    // load shows the last-rate box), then the windows that belong to it.
    FrmValutor = new TFrmValutor;
    QCOMPARE(takeBoxes().size(), 1);
    FrmRates = new TFrmRates(FrmValutor);
    FrmValutor->attachDialog(FrmRates);
    frmRatesHelp = new TfrmRatesHelp(FrmValutor);
    FrmRates->setHelpWindow(frmRatesHelp);
    QVERIFY(field());
}

void TestFormRates::init()
{
    QDir().rmdir(settingsFilePath()); // the folder that refused a write
    QFile::remove(settingsFilePath());
    // As on a desktop, the converter window has the focus when a dialog
    // opens (the offscreen platform leaves it on a hidden dialog).
    FrmValutor->show();
    FrmValutor->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), FrmValutor);
    field()->setMaskedText(kEmptyRate);
}

void TestFormRates::cleanup()
{
    frmRatesHelp->hide();
    FrmRates->hide();
    const QList<MessageRecord> unexpected = takeBoxes();
    for (const MessageRecord &box : unexpected)
        qWarning() << "unexpected box:" << box.caption << box.lines;
    QVERIFY(unexpected.isEmpty());
}

void TestFormRates::click(const char *control)
{
    QWidget *widget = FrmRates->findChild<QWidget *>(QLatin1String(control));
    QVERIFY2(widget, control);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void TestFormRates::showDialog()
{
    FrmRates->show();
    FrmRates->activateWindow();
    // The dialog belongs to the converter window, so waiting for "active"
    // would end at once while the converter window still has the focus.
    QTRY_COMPARE(QApplication::activeWindow(), FrmRates);
    QVERIFY(field()->hasFocus());
}

void TestFormRates::showsTheRunningRate()
{
    const QString running = rateText(FrmValutor->converterState().rate);
    QCOMPARE(running, QStringLiteral("1.708601"));

    // A rate stored in the file during the run is not the running one.
    Settings settings = openSettings();
    settings.writeString("Rate", "Last", "2.000000");
    releaseSettings(settings);

    showDialog();
    auto *value = FrmRates->findChild<QLabel *>(QStringLiteral("lblCurrentRateValue"));
    QCOMPARE(value->text(), running);
}

void TestFormRates::saveSequence_data()
{
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("refuseWrite");
    QTest::addColumn<MessageKind>("kind");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("last");

    QTest::newRow("nothing typed: no value entered, nothing stored")
        << QTestEventList() << "btnSave" << false << MessageKind::Information << kNoValueLines << kAbsent;
    QTest::newRow("whole rate stored, the program ends")
        << typing("1708601") << "btnSave" << false << MessageKind::Warning << kRestartLines << "1.708601";
    QTest::newRow("Save label: one digit stored with blanks in the empty places")
        << typing("1") << "lblSave" << false << MessageKind::Warning << kRestartLines << "1.      ";
    QTest::newRow("digit typed and deleted: a blank entry stored")
        << typing("1", 1) << "btnSave" << false << MessageKind::Warning << kRestartLines << kEmptyRate;
    QTest::newRow("refused write: error, dialog stays open")
        << typing("1708601") << "btnSave" << true << MessageKind::Error << kWriteFailedLines << kAbsent;
}

void TestFormRates::saveSequence()
{
    QFETCH(QTestEventList, events);
    QFETCH(QString, control);
    QFETCH(bool, refuseWrite);
    QFETCH(MessageKind, kind);
    QFETCH(QStringList, lines);
    QFETCH(QString, last);

    if (refuseWrite)
        QVERIFY(QDir().mkpath(settingsFilePath()));
    showDialog();
    events.simulate(field());
    click(control.toLatin1().constData());

    const QList<MessageRecord> boxes = takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].kind, kind);
    QCOMPARE(boxes[0].lines, lines);

    const bool ended = kind == MessageKind::Warning;
    QCOMPARE(FrmRates->isVisible(), !ended);
    QCOMPARE(FrmValutor->isVisible(), !ended);
    if (refuseWrite)
        return;
    QCOMPARE(stored("Rate", "Last"), last);
    if (ended) {
        QCOMPARE(stored("Rate", "Date"), formatShortDate(QDate::currentDate()));
        // The converter window's shutdown save ran as it closed.
        for (const char *key : {"Top", "Left", "Width", "Height"})
            QVERIFY2(stored("Window", key) != kAbsent, key);
    } else {
        QVERIFY(!QFile::exists(settingsFilePath()));
    }
}

void TestFormRates::closingKeepsTheEntry_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("cancel picture") << "btnCancel";
    QTest::newRow("cancel label") << "lblCancel";
    QTest::newRow("close box") << "";
}

void TestFormRates::closingKeepsTheEntry()
{
    QFETCH(QString, control);

    showDialog();
    QTest::keyClicks(field(), "2");
    if (control.isEmpty())
        FrmRates->close();
    else
        click(control.toLatin1().constData());
    QVERIFY(!FrmRates->isVisible());
    QVERIFY(takeBoxes().isEmpty());
    QVERIFY(!QFile::exists(settingsFilePath()));

    // Reopened: the entry and its modified flag are still there, so Save
    // stores it at once.
    showDialog();
    QCOMPARE(field()->maskedText(), QStringLiteral("2.      "));
    QVERIFY(field()->isModified());
    click("btnSave");
    const QList<MessageRecord> boxes = takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].lines, kRestartLines);
    QCOMPARE(stored("Rate", "Last"), QStringLiteral("2.      "));
}

QTEST_MAIN(TestFormRates)
#include "tst_formRates.moc"
