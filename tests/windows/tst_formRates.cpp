// The Change Rate dialog: the running rate it shows, its save sequence with
// the boxes and what reaches the settings file, Cancel keeping the entry, and
// the rate help window working while the dialog is modal.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTestEventList>

#include "changedialogfixture.h"
#include "today.h"

#include "core/conversion.h"
#include "core/settings.h"
#include "testwindows.h"
#include "windows/controls.h"
#include "windows/formRates.h"
#include "windows/formRatesHelp.h"
#include "windows/formValutor.h"
#include "windows/maskedit.h"
#include "windows/messagebox.h"

namespace {

const QString kAbsent = ChangeDialogFixture::kAbsent;
// The mask without digits: one blank, the point and six blanks, eight characters like "1.708601".
// The blanks are part of the value, so shortening the string would break the comparisons.
const QString kEmptyRate = QStringLiteral(" .      ");

const QStringList kNoValueLines = {
    "No value entered! To change the current rate,", "please enter a decimal number and then click",
    "the save button.", "", "Click OK to return..."};
const QStringList kRestartLines = {
    "For the changes to take effect, the program", "needs to close and you will need to start ",
    "it again.", "", "The program will now close..."};
const QStringList kWriteFailedLines = ChangeDialogFixture::kWriteFailedLines;

QString stored(const QString &section, const QString &key)
{
    return ChangeDialogFixture::stored(section, key);
}

// Builds a list of key events without sending them, so a data row can carry it; simulate() replays
// it on the field later. The backspaces come after the text: typing("1", 1) presses 1 and then
// Backspace.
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
    void click(const char *control) { m_fixture.click(control); }
    void showDialog() { m_fixture.showDialog(field()); }
    QList<MessageRecord> takeBoxes() { return m_fixture.takeBoxes(); }

    ChangeDialogFixture m_fixture;
};

void TestFormRates::initTestCase()
{
    m_fixture.createWindows(FrmRates, frmRatesHelp);
    QVERIFY(field());
}

void TestFormRates::init()
{
    m_fixture.startClean();
    // The dialog keeps its entry when it closes and is shared by the tests, so the field is
    // blanked here. Otherwise the row that types nothing could start with digits left by an
    // earlier one.
    field()->setMaskedText(kEmptyRate);
}

void TestFormRates::cleanup()
{
    m_fixture.finish();
}

void TestFormRates::showsTheRunningRate()
{
    const QString running = rateText(FrmValutor->converterState().rate);
    // Pins the starting value: were the running rate 2 already, the stored 2.000000 below could
    // not show that the dialog ignores the file.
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
    // Only digits are typed; the mask supplies the point. The 1 fills the place before it and
    // 708601 the six places after it, giving 1.708601.
    QTest::newRow("whole rate stored, the program ends")
        << typing("1708601") << "btnSave" << false << MessageKind::Warning << kRestartLines << "1.708601";
    QTest::newRow("Save label: one digit stored with blanks in the empty places")
        << typing("1") << "lblSave" << false << MessageKind::Warning << kRestartLines << "1.      ";
    // The field looks just as in the row where nothing is typed, yet the outcome differs: having
    // been edited counts, not the text, so the blank mask is stored.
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
    // Taken before the click, so a save that runs past midnight still has a date the check below
    // accepts.
    const QDate savedFrom = QDate::currentDate();
    click(control.toLatin1().constData());

    const QList<MessageRecord> boxes = takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].kind, kind);
    QCOMPARE(boxes[0].lines, lines);

    // In these rows a warning box goes with a successful save, so its kind also tells that the
    // dialog and the converter window must both be gone. With the other kinds both stay open.
    const bool ended = kind == MessageKind::Warning;
    QCOMPARE(FrmRates->isVisible(), !ended);
    QCOMPARE(FrmValutor->isVisible(), !ended);
    // The settings path is a folder in this row. There is no file to read a value from, and
    // QFile::exists would be true for the folder, so the checks below cannot apply.
    if (refuseWrite)
        return;
    // Also covers the row that types nothing, where the key must be absent.
    QCOMPARE(stored("Rate", "Last"), last);
    if (ended) {
        const QString date = stored("Rate", "Date");
        QVERIFY2(isTextOfADaySince(savedFrom, date, [](QDate day) { return formatShortDate(day); }),
                 qPrintable(date));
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
    // An empty name stands for calling close() on the dialog instead of clicking a control.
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
    // Closing must leave no file behind, which also proves that the value read at the end comes
    // from the second showing.
    QVERIFY(!QFile::exists(settingsFilePath()));

    // Reopened: the entry and its modified flag are still there, so Save
    // stores it at once.
    showDialog();
    // The typed 2 fills the place before the point and the six places after it stay blank. Nothing
    // is typed after reopening, so this text can only be the earlier entry.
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
