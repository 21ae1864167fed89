/*
 * Drives a real TFrmValutor window through startup, conversions, menus, links and shutdown, and
 * checks the result in its fields, status panels, recorded message boxes and settings file. The
 * settings file is read while the window is being made, so a test first writes the file, then
 * calls createWindow(), and only then shows the window and sends it input. Making the window also
 * shows a start box, which is why tests that count later boxes clear the recorder first. The
 * window, the temporary settings folder, the box recorder and the URL catcher are members shared
 * by the tests and renewed or emptied before each run.
 */
#include "testwindows.h"
#include "windows/controls.h"
#include "windows/formRates.h"
#include "windows/formValutor.h"
#include "windows/messagebox.h"

#include "core/links.h"
#include "core/regional.h"
#include "core/settings.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "files.h"
#include "today.h"
#include "urlcatcher.h"
#include "boxrecorder.h"

namespace {

// The start box's last line for a day in the test locale's short date.
QString rateLineOn(const QString &rate, QDate day)
{
    // QDate takes MM for months and mm for minutes, so this pattern differs in case from the
    // dd/mm/yyyy that init() puts in the regional settings. A rate of 2 on 3 April 2021 gives
    // "EURO 2  set on 03/04/2021", with two spaces before "set".
    return QStringLiteral("EURO %1  set on %2").arg(rate, day.toString(QStringLiteral("dd/MM/yyyy")));
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and around each row of a
// data-driven one, so no row sees the window, boxes or settings file of the row before.
class TestFormValutor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartWithoutSettingsFile();
    void startupReadsTheSettingsFile_data();
    void startupReadsTheSettingsFile();
    void startupFailureFallsBackToBuiltInValues();
    void enterConvertsBothWays();
    void letterThenEnterShowsInputMessage();
    void convertPictureUsesTheFocusedField();
    void clickInsideFieldConverts();
    void resetEmptiesFieldsOnly();
    void typingLimitAppliesToTypingOnly();
    void popupMenuEverywhereButTheFields();
    void picturesOpenTheirAddresses();
    void shutdownSavesThePlace();
    void refusedShutdownSaveStillCloses();
    void officialRulesAtOnceAndAfterARestart();
    void officialKeyReadsAsOffUnlessOne_data();
    void officialKeyReadsAsOffUnlessOne();
    void refusedOfficialWritePutsTheItemBack_data();
    void refusedOfficialWritePutsTheItemBack();
    void worksUnderTheDesktopsCommaLocale();
    void farPlaceKeepsTheWindowWhole();
    void maximisedOrFullScreenSavesTheNormalPlace_data();
    void maximisedOrFullScreenSavesTheNormalPlace();
    void focusComesBackAfterADialog();

private:
    TFrmValutor *createWindow();
    // Gives null when no child has that object name. The callers use the result unchecked, so the
    // names here must match the ones the window sets.
    AmountEdit *field(const char *name) { return m_window->findChild<AmountEdit *>(QLatin1String(name)); }
    void writeSettingsFile(const QByteArray &content);
    QStringList boxCaptions() const;
    // Looked up afresh on each call because a test may delete the window and make another; a
    // pointer kept from the first window would dangle.
    QAction *officialItem() const { return m_window->findChild<QAction *>(QStringLiteral("mnuToolsOfficial")); }
    // Types text into a field and presses Enter; gives the other field's text.
    QString typeAndConvert(const char *from, const QString &text);

    // Owned by this object: made in init(), deleted in cleanup(), and its folder goes with it.
    QTemporaryDir *m_config = nullptr;
    // Owned by this object. createWindow() overwrites the pointer without deleting the old window,
    // so a test that restarts the program deletes the window itself first.
    TFrmValutor *m_window = nullptr;
    BoxRecorder m_recorder;
    // A live view of the recorder's list, not a copy, so it follows new boxes and clear(). It must
    // stay declared after m_recorder, because members are initialised in the order of declaration.
    const QList<MessageRecord> &m_boxes = m_recorder.boxes();
    UrlCatcher m_urls;
};

void TestFormValutor::init()
{
    m_config = new QTemporaryDir;
    // Must be set before anything asks for the settings path: it sends the reads and writes of the
    // program into the empty temporary folder instead of the user's own configuration.
    qputenv("XDG_CONFIG_HOME", m_config->path().toUtf8());
    // Fixes the decimal point and the day-first date, so the expected texts below hold on a
    // desktop with any locale.
    setRegionalSettings({QChar(u'.'), QChar(u'/'), QStringLiteral("dd/mm/yyyy")});
    // One test object serves all the tests, so boxes and addresses recorded by the last one would
    // otherwise be counted in the next.
    m_recorder.clear();
    m_urls.opened.clear();
}

void TestFormValutor::cleanup()
{
    // Deleting null does nothing, so this also works for a test that ended before it made a
    // window.
    delete m_window;
    m_window = nullptr;
    // The global pointed at the window just deleted; clearing it leaves no dangling pointer for
    // the next test.
    FrmValutor = nullptr;
    delete m_config;
}

TFrmValutor *TestFormValutor::createWindow()
{
    // The constructor reads the settings file, applies the stored place and shows the start box,
    // all before show() is called. Whatever a test wants read must be on disk by now.
    m_window = new TFrmValutor;
    FrmValutor = m_window;
    return m_window;
}

void TestFormValutor::writeSettingsFile(const QByteArray &content)
{
    // Opening with WriteOnly empties an existing file, so the content given is the whole file. The
    // data reaches the disk when the local QFile is destroyed at the end of the function.
    QFile file(settingsFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QStringList TestFormValutor::boxCaptions() const
{
    // Keeps the order in which the boxes appeared, so comparing with a one-element list checks
    // both the caption and that there was no second box.
    QStringList captions;
    for (const MessageRecord &box : m_boxes)
        captions << box.caption;
    return captions;
}

void TestFormValutor::firstStartWithoutSettingsFile()
{
    // Taken before the window is made, so that a run which crosses midnight still passes: the
    // helper tries the days from this one on.
    const QDate startDay = QDate::currentDate();
    createWindow();
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].kind, MessageKind::Information);
    // The start box has a heading, a blank line and then the rate line, which is checked apart
    // because it holds the current day.
    QCOMPARE(m_boxes[0].lines.mid(0, 2), QStringList({"The last rate used with this program was:", ""}));
    QVERIFY2(isTextOfADaySince(startDay, m_boxes[0].lines.value(2),
                               [](QDate day) { return rateLineOn(QStringLiteral("1.708601"), day); }),
             qPrintable(m_boxes[0].lines.value(2)));
    QCOMPARE(m_window->statusText(0), QStringLiteral("Status: Ready..."));
    QCOMPARE(m_window->statusText(1), QStringLiteral("Rate: 1.708601"));
    QCOMPARE(m_window->pos(), QPoint(TFrmValutor::kDesignedLeft, TFrmValutor::kDesignedTop));
    QCOMPARE(m_window->converterState().onlineRatesLink, QString::fromLatin1(links::kDefaultOnlineRatesLink));
    // Starting only reads: without a settings file the built-in values are used and none is
    // written.
    QVERIFY(QDir(m_config->path()).isEmpty());

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QCOMPARE(QApplication::focusWidget(), field("txtIOLeft"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral(" Valutor Currency Converter"));
    QVERIFY(m_window->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(m_window->windowFlags() & Qt::WindowMaximizeButtonHint));
}

void TestFormValutor::startupReadsTheSettingsFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("rateLine");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QPoint>("place");

    // Read when the window is made: the test accepts a day from its start on.
    const QString today = QStringLiteral("(today)");
    const QString defaultLink = QString::fromLatin1(links::kDefaultOnlineRatesLink);
    const QPoint designed(TFrmValutor::kDesignedLeft, TFrmValutor::kDesignedTop);
    // The six stored decimals are trimmed for display, so 2.000000 appears as 2. This is the one
    // row with a stored date, so its line has no "(today)" to fill in.
    QTest::newRow("stored rate and date")
        << QByteArray("[Rate]\nLast=2.000000\nDate=03/04/2021\n") << "EURO 2  set on 03/04/2021" << defaultLink << designed;
    QTest::newRow("zero rate gives the built-in rate")
        << QByteArray("[Rate]\nLast=0\n") << "EURO 1.708601  set on " + today << defaultLink << designed;
    QTest::newRow("negative rate gives the built-in rate")
        << QByteArray("[Rate]\nLast=-5\n") << "EURO 1.708601  set on " + today << defaultLink << designed;
    QTest::newRow("rate that is not a number gives the built-in rate")
        << QByteArray("[Rate]\nLast=nan\n") << "EURO 1.708601  set on " + today << defaultLink << designed;
    QTest::newRow("blank rate from the mask gives the built-in rate")
        << QByteArray("[Rate]\nLast=\" .      \"\n") << "EURO 1.708601  set on " + today << defaultLink << designed;
    QTest::newRow("empty link gives the default link")
        << QByteArray("[Web]\nLink=\n") << "EURO 1.708601  set on " + today << defaultLink << designed;
    // Section and key are found whatever their case: the file has [web] and link where other rows
    // have [Web] and Link.
    QTest::newRow("stored link")
        << QByteArray("[web]\nlink=https://rates.example/today\n") << "EURO 1.708601  set on " + today
        << "https://rates.example/today" << designed;
    // Integers may be written in hexadecimal: 0x10 is read as 16, the y of the expected point.
    QTest::newRow("stored place, hexadecimal top")
        << QByteArray("[Window]\nTop=0x10\nLeft=300\n") << "EURO 1.708601  set on " + today << defaultLink << QPoint(300, 16);
    // The two coordinates fall back separately. Left=-5000 is a number and is kept, while Top=12px
    // is not one and gives the designed top.
    QTest::newRow("place off the screen is applied as it is")
        << QByteArray("[Window]\nLeft=-5000\nTop=12px\n") << "EURO 1.708601  set on " + today << defaultLink
        << QPoint(-5000, TFrmValutor::kDesignedTop);
    // X11 coordinates are 16-bit signed: beyond that a place wraps around
    // (40000 would land at -25536) or overflows Qt's frame arithmetic.
    QTest::newRow("place beyond what X11 holds is clamped")
        << QByteArray("[Window]\nLeft=2147483600\nTop=40000\n") << "EURO 1.708601  set on " + today << defaultLink
        << QPoint(32767, 32767);
    // -2147483648 is the lowest 32-bit int, so this row also covers the extreme of the integer
    // reader; both values end at -32768.
    QTest::newRow("place far left and above is clamped")
        << QByteArray("[Window]\nLeft=-2147483648\nTop=-40000\n") << "EURO 1.708601  set on " + today
        << defaultLink << QPoint(-32768, -32768);
    // Both limits belong to the allowed range, so 32767 and -32768 come through unchanged.
    QTest::newRow("place at the edge of what X11 holds is applied as it is")
        << QByteArray("[Window]\nLeft=32767\nTop=-32768\n") << "EURO 1.708601  set on " + today << defaultLink
        << QPoint(32767, -32768);
}

void TestFormValutor::startupReadsTheSettingsFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, rateLine);
    QFETCH(QString, link);
    QFETCH(QPoint, place);
    writeSettingsFile(content);
    const QDate startDay = QDate::currentDate();
    createWindow();
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY2(isTextOfADaySince(startDay, m_boxes[0].lines.value(2),
                               [&](QDate day) {
                                   // Works on a copy, because replace() changes the string in
                                   // place and the placeholder must still be there when the helper
                                   // tries another day. A row with a fixed date has no placeholder
                                   // and is compared as it stands.
                                   return QString(rateLine).replace(QStringLiteral("(today)"),
                                                                    day.toString(QStringLiteral("dd/MM/yyyy")));
                               }),
             qPrintable(m_boxes[0].lines.value(2)));
    QCOMPARE(m_window->converterState().onlineRatesLink, link);
    // The window has not been shown, so this proves that the place is set during construction.
    QCOMPARE(m_window->pos(), place);
}

void TestFormValutor::startupFailureFallsBackToBuiltInValues()
{
    // 1e400 is beyond the largest double, about 1.8e308, and is treated as a failure, unlike the
    // "nan" row above, which quietly gives the built-in rate. Top=5 is valid on its own and is
    // there to show that the place is dropped as well.
    writeSettingsFile("[Rate]\nLast=1e400\n[Window]\nTop=5\n");
    const QDate startDay = QDate::currentDate();
    createWindow();
    // The Error box takes the place of the start box; only one of them appears.
    QCOMPARE(boxCaptions(), QStringList({"Error"}));
    QCOMPARE(m_boxes[0].lines,
             QStringList({"An error occured trying to write to the drive! Please",
                          "check that you have sufficient access rights or contact",
                          "the administrator for further support.", "", "The program will now close..."}));
    QCOMPARE(m_window->converterState().rate, kBuiltInRate);
    QVERIFY(isDaySince(startDay, m_window->converterState().rateDate));
    QCOMPARE(m_window->statusText(1), QStringLiteral("Rate: 1.708601"));
    // The stored Top=5 is not applied: after a failure the window keeps all its built-in values,
    // not a mixture of stored and built-in ones.
    QCOMPARE(m_window->pos(), QPoint(TFrmValutor::kDesignedLeft, TFrmValutor::kDesignedTop));
}

void TestFormValutor::enterConvertsBothWays()
{
    createWindow()->show();
    // Focus and key handling depend on the window being active, so waiting for it to be merely
    // exposed would not be enough here.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_recorder.clear();

    // 100 x 1.708601 = 170.8601, shown with two decimals as 170.86.
    QTest::keyClicks(field("txtIOLeft"), "100");
    QTest::keyClick(field("txtIOLeft"), Qt::Key_Return);
    QCOMPARE(field("txtIORight")->text(), QStringLiteral("170.86"));
    QCOMPARE(m_window->statusText(0), QStringLiteral("Status: Converted!"));

    field("txtIORight")->setFocus();
    // The first conversion left 170.86 here, and typed keys would be added to that text.
    field("txtIORight")->setText(QString());
    QTest::keyClicks(field("txtIORight"), "170.86");
    // The direction appears in the status panel as soon as the user types, before any conversion
    // is asked for.
    QCOMPARE(m_window->statusText(0), QStringLiteral("Status: Converting EURO to CYP pounds..."));
    // Key_Enter is the keypad key and Key_Return the main one; both must convert. 170.86 /
    // 1.708601 is about 99.99994, which rounds to 100.00.
    QTest::keyClick(field("txtIORight"), Qt::Key_Enter);
    QCOMPARE(field("txtIOLeft")->text(), QStringLiteral("100.00"));
    QCOMPARE(m_window->statusText(0), QStringLiteral("Status: Converted!"));
    QVERIFY(m_boxes.isEmpty());
}

void TestFormValutor::letterThenEnterShowsInputMessage()
{
    createWindow()->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_recorder.clear();
    // A known text in the target field: if the refused conversion wrote anything there, the check
    // at the end would see it.
    field("txtIORight")->setText(QStringLiteral("5.00"));

    // The field does not filter letters. The input is judged only on conversion, so no box may
    // appear before Enter.
    QTest::keyClicks(field("txtIOLeft"), "a");
    QCOMPARE(m_window->statusText(0), QStringLiteral("Status: Converting CYP pounds to EURO..."));
    QCOMPARE(field("txtIOLeft")->text(), QStringLiteral("a")); // the key reaches the field
    QVERIFY(m_boxes.isEmpty());

    QTest::keyClick(field("txtIOLeft"), Qt::Key_Return);
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].caption, QStringLiteral("Information"));
    QCOMPARE(m_boxes[0].lines, QStringList({"Please make sure you enter only numerical values in",
                                             "the two decimal number format:   999.99", "",
                                             "(Do not use: Aa-Zz characters, spaces or symbols)", "",
                                             "Click OK to return..."}));
    QCOMPARE(field("txtIORight")->text(), QStringLiteral("5.00"));
    // The status still names the direction, because "Converted!" is set only after a conversion
    // that succeeded.
    QCOMPARE(m_window->statusText(0), QStringLiteral("Status: Converting CYP pounds to EURO..."));
}

void TestFormValutor::convertPictureUsesTheFocusedField()
{
    createWindow()->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_recorder.clear();
    auto *convert = m_window->findChild<PictureButton *>(QStringLiteral("btnConvert"));

    // Both fields empty, focus in the left one: one input message.
    QTest::mouseClick(convert, Qt::LeftButton);
    QCOMPARE(m_boxes.size(), 1);
    // Neither the click on the picture nor the message box may take the focus away, since the
    // focused field decides the direction of the conversion.
    QCOMPARE(QApplication::focusWidget(), field("txtIOLeft"));

    m_recorder.clear();
    field("txtIORight")->setFocus();
    // 1000000 EURO / 1.708601 = 585274.15 pounds. The focus is in the right field, so the result
    // must land in the left one.
    field("txtIORight")->setText(QStringLiteral("1000000"));
    QTest::mouseClick(convert, Qt::LeftButton);
    QCOMPARE(field("txtIOLeft")->text(), QStringLiteral("585274.15"));
    QCOMPARE(m_window->statusText(0), QStringLiteral("Status: Converted!"));
    QVERIFY(m_boxes.isEmpty());

    // The pop-up's Convert does the same.
    field("txtIOLeft")->setFocus();
    // 1 x 1.708601 is rounded up to 1.71.
    field("txtIOLeft")->setText(QStringLiteral("1"));
    m_window->findChild<QAction *>(QStringLiteral("popConvert"))->trigger();
    QCOMPARE(field("txtIORight")->text(), QStringLiteral("1.71"));
}

void TestFormValutor::clickInsideFieldConverts()
{
    createWindow()->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_recorder.clear();

    field("txtIOLeft")->setText(QStringLiteral("100"));
    QTest::mouseClick(field("txtIOLeft"), Qt::LeftButton);
    QCOMPARE(field("txtIORight")->text(), QStringLiteral("170.86"));
    // A conversion started by a click leaves the direction in the status panel, where Enter and
    // the Convert picture leave "Converted!".
    QCOMPARE(m_window->statusText(0), QStringLiteral("Status: Converting CYP pounds to EURO..."));
    // The click also selects the whole text, so the next key typed replaces the amount.
    QCOMPARE(field("txtIOLeft")->selectedText(), QStringLiteral("100"));

    // Clicking into the result converts it back.
    QTest::mouseClick(field("txtIORight"), Qt::LeftButton);
    QCOMPARE(field("txtIOLeft")->text(), QStringLiteral("100.00"));
    QCOMPARE(m_window->statusText(0), QStringLiteral("Status: Converting EURO to CYP pounds..."));

    // Clicking into an empty field shows the input message and changes nothing.
    m_window->findChild<QAction *>(QStringLiteral("popReset"))->trigger();
    QTest::mouseClick(field("txtIORight"), Qt::LeftButton);
    // The recorder was last cleared before the first click, so a count of one also shows that the
    // two successful clicks raised no box.
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(field("txtIOLeft")->text(), QString());
    QCOMPARE(m_window->statusText(0), QStringLiteral("Status: Converting EURO to CYP pounds..."));
}

void TestFormValutor::resetEmptiesFieldsOnly()
{
    // The window is not shown, and need not be: trigger() runs the action directly, without focus
    // or pointer.
    createWindow();
    field("txtIOLeft")->setText(QStringLiteral("1"));
    field("txtIORight")->setText(QStringLiteral("1.71"));
    m_window->findChild<QAction *>(QStringLiteral("popReset"))->trigger();
    QCOMPARE(field("txtIOLeft")->text(), QString());
    QCOMPARE(field("txtIORight")->text(), QString());
    QCOMPARE(m_window->statusText(0), QStringLiteral("Status: Ready..."));
}

void TestFormValutor::typingLimitAppliesToTypingOnly()
{
    createWindow()->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_recorder.clear();
    // Twenty digits are typed and the field keeps the first thirteen; the rest are dropped without
    // a message.
    QTest::keyClicks(field("txtIOLeft"), "12345678901234567890");
    QCOMPARE(field("txtIOLeft")->text(), QStringLiteral("1234567890123"));

    // A result longer than 13 characters is shown whole and can be edited.
    QTest::keyClick(field("txtIOLeft"), Qt::Key_Return);
    QCOMPARE(field("txtIORight")->text(), QStringLiteral("2109383931632.05"));
    field("txtIORight")->setFocus();
    // Puts the cursor at the end and, with false, drops any selection. With the text still
    // selected, Backspace would empty the field instead of removing one digit.
    field("txtIORight")->end(false);
    QTest::keyClick(field("txtIORight"), Qt::Key_Backspace);
    // From 16 characters down to 15, still over the limit of 13: editing a long result must not
    // cut it to the typing limit.
    QCOMPARE(field("txtIORight")->text(), QStringLiteral("2109383931632.0"));
}

void TestFormValutor::popupMenuEverywhereButTheFields()
{
    createWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QWidget *label = m_window->findChild<QWidget *>(QStringLiteral("lblChangeRate"));
    const QPoint inside(5, 5);
    // The event carries the point twice, in the label's coordinates and in screen coordinates; the
    // menu is expected at the screen one.
    QContextMenuEvent onLabel(QContextMenuEvent::Mouse, inside, label->mapToGlobal(inside));
    QApplication::sendEvent(label, &onLabel);
    QTRY_VERIFY(m_window->popupMenu()->isVisible());
    QCOMPARE(m_window->popupMenu()->pos(), label->mapToGlobal(inside));
    QCOMPARE(m_window->popupMenu()->actions().size(), 3);
    // Must be hidden before the second half, where activePopupWidget() would otherwise find this
    // menu instead of the field's own.
    m_window->popupMenu()->hide();

    // The field's own edit menu runs its own event loop until it closes: the
    // timer fires inside it, waits for the menu to be up and closes it.
    QContextMenuEvent onField(QContextMenuEvent::Mouse, inside, field("txtIOLeft")->mapToGlobal(inside));
    // Stays null if the timer never finds a menu. A QTRY_VERIFY that fails inside the lambda
    // leaves only the lambda, so the test function checks this variable as well.
    QWidget *shown = nullptr;
    QTimer::singleShot(0, m_window, [&shown] {
        QTRY_VERIFY(QApplication::activePopupWidget());
        shown = QApplication::activePopupWidget();
        shown->close();
    });
    QApplication::sendEvent(field("txtIOLeft"), &onField);
    QTRY_VERIFY(shown);
    // The pointer is only compared, not followed, so it does not matter whether the closed menu
    // still exists.
    QVERIFY(shown != m_window->popupMenu());
    QVERIFY(!m_window->popupMenu()->isVisible());
}

void TestFormValutor::picturesOpenTheirAddresses()
{
    writeSettingsFile("[Web]\nLink=www.rates.example/chart\n");
    createWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    for (const char *name : {"cypIcon", "eurIcon", "btnOnlineRates"})
        QTest::mouseClick(m_window->findChild<QWidget *>(QLatin1String(name)), Qt::LeftButton);
    QTest::mouseClick(m_window->findChild<QWidget *>(QStringLiteral("lblRateOnline")), Qt::LeftButton);
    m_window->findChild<QAction *>(QStringLiteral("OnlineRates1"))->trigger();
    // Compares order and count too: one address for each of the two icons, then the stored link
    // three times, from the picture, the label and the menu item.
    QCOMPARE(m_urls.opened,
             QList<QUrl>({QUrl(QString::fromLatin1(links::kGovernmentOfCyprusPortal)),
                          QUrl(QString::fromLatin1(links::kEuropeanUnionPortal)),
                          QUrl("http://www.rates.example/chart"), QUrl("http://www.rates.example/chart"),
                          QUrl("http://www.rates.example/chart")}));
}

void TestFormValutor::shutdownSavesThePlace()
{
    createWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_window->move(40, 60);
    // Connected before the exit is triggered, since a spy records only what is emitted while it
    // exists.
    QSignalSpy closed(m_window, &TFrmValutor::closed);
    m_window->findChild<QAction *>(QStringLiteral("mnuFileExit"))->trigger();
    QCOMPARE(closed.size(), 1);
    QVERIFY(!m_window->isVisible());

    QFile file(settingsFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(file.readAll());
    // A single opening bracket means a single section: closing stores the place and does not write
    // the rate or the link, which were only defaults.
    QVERIFY2(content.count(QLatin1Char('[')) == 1 && content.startsWith(QStringLiteral("[Window]")), qPrintable(content));
    Settings settings = openSettings();
    // The frame, with the border and title bar, is what gets saved. Its top left corner is also
    // what move() and pos() work with, so the place can be restored unchanged.
    QCOMPARE(settings.readInteger("Window", "Left", 0), m_window->frameGeometry().left());
    QCOMPARE(settings.readInteger("Window", "Top", 0), m_window->frameGeometry().top());
    QCOMPARE(settings.readInteger("Window", "Width", 0), m_window->frameGeometry().width());
    QCOMPARE(settings.readInteger("Window", "Height", 0), m_window->frameGeometry().height());

    // The next start opens where the window was left.
    delete m_window;
    m_recorder.clear();
    createWindow();
    // The same point that was given to move() above: saving and reading back must not shift the
    // window by the width of its border.
    QCOMPARE(m_window->pos(), QPoint(40, 60));
}

void TestFormValutor::refusedShutdownSaveStillCloses()
{
    createWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Drops the start box, so that the Error box expected below is the only one in the list.
    m_recorder.clear();
    // A folder where the settings file should be: the write is refused.
    QVERIFY(QDir().mkpath(settingsFilePath()));
    QSignalSpy closed(m_window, &TFrmValutor::closed);
    m_window->close();
    // The failed save must not veto the close: closed is emitted, and once only, after the user
    // has been told.
    QCOMPARE(closed.size(), 1);
    QCOMPARE(boxCaptions(), QStringList({"Error"}));
    QCOMPARE(m_boxes[0].lines.last(), QStringLiteral("The program will now close..."));
}

QString TestFormValutor::typeAndConvert(const char *from, const QString &text)
{
    AmountEdit *source = field(from);
    source->setFocus();
    // Typed keys are added to what a field holds, so a result left by an earlier conversion has to
    // go first.
    source->clear();
    QTest::keyClicks(source, text);
    QTest::keyClick(source, Qt::Key_Return);
    // Compares the characters, not the pointers. If the conversion was refused, the text returned
    // is whatever the other field held before.
    return field(qstrcmp(from, "txtIOLeft") == 0 ? "txtIORight" : "txtIOLeft")->text();
}

void TestFormValutor::officialRulesAtOnceAndAfterARestart()
{
    createWindow()->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // A real copy, unlike m_boxes, because the next line empties the recorder and these lines are
    // compared again after the restart.
    const QList<MessageRecord> startBox = m_boxes;
    m_recorder.clear();

    // Checkable, right after On-line Rates, off at the first start.
    QAction *official = officialItem();
    QCOMPARE(official->text(), QStringLiteral("Official &EU Rules"));
    QVERIFY(official->isCheckable());
    QVERIFY(!official->isChecked());
    const QList<QAction *> tools = m_window->findChild<QMenu *>(QStringLiteral("ools1"))->actions();
    QCOMPARE(tools.indexOf(official), tools.indexOf(m_window->findChild<QAction *>(QStringLiteral("OnlineRates1"))) + 1);
    // The default rule multiplies: 12.44 x 1.708601 = 21.254996, which gives 21.25. The same
    // amount is used again below because the official rule rounds it the other way.
    QCOMPARE(typeAndConvert("txtIOLeft", QStringLiteral("12.44")), QStringLiteral("21.25"));

    // On: stored at once, in force at once, the official rate in panel 1,
    // and it fits its panel.
    official->trigger();
    QVERIFY(official->isChecked());
    // Read from a newly opened Settings while the window is still open, so the choice is on disk
    // before any shutdown.
    QCOMPARE(openSettings().readString("Rate", "Official", "(none)"), QStringLiteral("1"));
    QCOMPARE(m_window->statusText(1), QStringLiteral("Rate: 0.585274"));
    auto *ratePanel = m_window->findChild<QLabel *>(QStringLiteral("statusPanel1"));
    // The panel must be wide enough for its text in the font actually in use, or the rate would be
    // cut off.
    QVERIFY(ratePanel->contentsRect().width() >= ratePanel->fontMetrics().horizontalAdvance(ratePanel->text()));
    // The official rule divides by 0.585274: 12.44 / 0.585274 is about 21.255002, which gives
    // 21.26 where the default rule gave 21.25.
    QCOMPARE(typeAndConvert("txtIOLeft", QStringLiteral("12.44")), QStringLiteral("21.26"));
    QCOMPARE(m_window->statusText(0), QStringLiteral("Status: Converted!"));
    // The other way round, the official rule multiplies: 27.91 x 0.585274 = 16.334997, so 16.33.
    // Dividing by 1.708601 would give 16.34.
    QCOMPARE(typeAndConvert("txtIORight", QStringLiteral("27.91")), QStringLiteral("16.33"));
    QVERIFY(m_boxes.isEmpty());

    // A restart: still on; the start box and the stored rate are untouched.
    delete m_window;
    // The old window was deleted on the line above, and the pointer "official" went with it; from
    // here on the item is fetched through officialItem().
    createWindow()->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].lines, startBox.value(0).lines);
    m_recorder.clear();
    QVERIFY(officialItem()->isChecked());
    QCOMPARE(m_window->statusText(1), QStringLiteral("Rate: 0.585274"));
    // 1000000 x 0.585274 is exactly 585274.00. The default rule gives 585274.15, so an amount this
    // large shows clearly which rule is in force.
    QCOMPARE(typeAndConvert("txtIORight", QStringLiteral("1000000")), QStringLiteral("585274.00"));
    // The official rate is only used and displayed; it must not be stored as the last rate, or
    // turning the rules off could not bring the old one back.
    QCOMPARE(openSettings().readString("Rate", "Last", "(none)"), QStringLiteral("(none)"));

    // Off again: the stored rate and the default rule are back.
    officialItem()->trigger();
    QVERIFY(!officialItem()->isChecked());
    // Turning the rules off writes 0 and does not remove the key.
    QCOMPARE(openSettings().readString("Rate", "Official", "(none)"), QStringLiteral("0"));
    QCOMPARE(m_window->statusText(1), QStringLiteral("Rate: 1.708601"));
    QCOMPARE(typeAndConvert("txtIORight", QStringLiteral("1000000")), QStringLiteral("585274.15"));
    QVERIFY(m_boxes.isEmpty());
}

void TestFormValutor::officialKeyReadsAsOffUnlessOne_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("on");

    // Empty content makes the test write no file at all, which differs from an empty file.
    QTest::newRow("no settings file") << QByteArray() << false;
    QTest::newRow("key missing") << QByteArray("[Rate]\nLast=2\n") << false;
    QTest::newRow("zero") << QByteArray("[Rate]\nOfficial=0\n") << false;
    QTest::newRow("empty") << QByteArray("[Rate]\nOfficial=\n") << false;
    QTest::newRow("two") << QByteArray("[Rate]\nOfficial=2\n") << false;
    QTest::newRow("a word") << QByteArray("[Rate]\nOfficial=true\n") << false;
    // The value is compared as text, not as a number: 1.0 and 0x1 both equal one, yet only the
    // plain character 1 turns the rules on.
    QTest::newRow("one with decimals") << QByteArray("[Rate]\nOfficial=1.0\n") << false;
    QTest::newRow("hexadecimal one") << QByteArray("[Rate]\nOfficial=0x1\n") << false;
    // The section counts, though its case does not, as the last row shows.
    QTest::newRow("in another section") << QByteArray("[Web]\nOfficial=1\n") << false;
    QTest::newRow("one") << QByteArray("[Rate]\nOfficial=1\n") << true;
    QTest::newRow("one, key in other case") << QByteArray("[rate]\nofficial=1\n") << true;
}

void TestFormValutor::officialKeyReadsAsOffUnlessOne()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, on);
    if (!content.isEmpty())
        writeSettingsFile(content);
    // Taken after the settings file is written and before the window is made, so any change found
    // later comes from the startup.
    const QStringList before = tree(m_config->path());
    createWindow();
    QCOMPARE(officialItem()->isChecked(), on);
    QCOMPARE(m_window->converterState().official, on);
    // When off, the rate differs between rows (the "key missing" row stores 2), so the expected
    // text is built from the rate in use.
    QCOMPARE(m_window->statusText(1), on ? QStringLiteral("Rate: 0.585274") : QStringLiteral("Rate: ") + rateText(m_window->converterState().rate));
    // Just the start box: an odd value counts as off without an error message.
    QCOMPARE(boxCaptions(), QStringList({"Information"}));
    // Reading changes nothing on disk.
    QCOMPARE(tree(m_config->path()), before);
    if (!content.isEmpty())
        QCOMPARE(bytesOf(settingsFilePath()), content);
}

void TestFormValutor::refusedOfficialWritePutsTheItemBack_data()
{
    // This is the state before the click, so the row that turns the item on starts from false.
    QTest::addColumn<bool>("on");
    QTest::newRow("turning it on") << false;
    QTest::newRow("turning it off") << true;
}

void TestFormValutor::refusedOfficialWritePutsTheItemBack()
{
    QFETCH(bool, on);
    if (on)
        writeSettingsFile("[Rate]\nOfficial=1\n");
    createWindow()->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // The panel and a converted amount are noted while all still works, to be compared with what
    // the window shows after the refused write.
    const QString ratePanel = m_window->statusText(1);
    const QString euro = typeAndConvert("txtIOLeft", QStringLiteral("12.44"));
    m_recorder.clear();
    // A folder where the settings file should be: the write is refused.
    QFile::remove(settingsFilePath());
    // An existing file of that name would make mkpath() fail, which is why it is removed first. In
    // the row without a settings file that removal simply finds nothing.
    QVERIFY(QDir().mkpath(settingsFilePath()));

    officialItem()->trigger();
    QCOMPARE(boxCaptions(), QStringList({"Error"}));
    // The program goes on after this failure, so the box has the text for returning to the window,
    // not the one announcing that the program closes.
    QCOMPARE(m_boxes[0].lines, driveErrorLines(AfterDriveError::ReturnToWindow));
    // The click has already flipped the checkable item, so the program has to set it back to match
    // the rule still in force.
    QCOMPARE(officialItem()->isChecked(), on);
    QCOMPARE(m_window->converterState().official, on);
    QCOMPARE(m_window->statusText(1), ratePanel);
    QCOMPARE(typeAndConvert("txtIOLeft", QStringLiteral("12.44")), euro);
    // Pins the noted amount itself: 21.26 under the official rule, 21.25 under the default one.
    // Without this, the comparison above would also pass if both amounts were wrong.
    QCOMPARE(euro, on ? QStringLiteral("21.26") : QStringLiteral("21.25"));
    QVERIFY(QFileInfo(settingsFilePath()).isDir());
}

// Every other test pins a point locale. This one takes the desktop's own
// regional settings, as the program does, and runs in the comma-locale run
// of this test (LANG=de_DE.UTF-8); elsewhere it is skipped.
void TestFormValutor::worksUnderTheDesktopsCommaLocale()
{
    // Replaces the point locale that init() has set. The next init() pins it again, so the change
    // does not reach other tests.
    loadRegionalSettings();
    if (regionalSettings().decimalSeparator != u',')
        QSKIP("runs where the desktop's decimal separator is the comma (the de_DE run)");

    // The Change Rate dialog always writes a point; the date is the
    // desktop's own short date.
    const QDate set(2025, 2, 1);
    // The rate has a point although the separator here is a comma: the file format stays the same
    // in any locale, while the display must turn 2.500000 into 2,5.
    writeSettingsFile("[Rate]\nLast=2.500000\nDate=" + formatShortDate(set).toUtf8() + "\n");
    createWindow()->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].lines.value(2), "EURO 2,5  set on " + formatShortDate(set));
    QCOMPARE(m_window->statusText(1), QStringLiteral("Rate: 2,5"));
    m_recorder.clear();

    // 100,5 x 2,5 = 251,25: the comma is read in the input and written in the result.
    QTest::keyClicks(field("txtIOLeft"), "100,5");
    QTest::keyClick(field("txtIOLeft"), Qt::Key_Return);
    QCOMPARE(field("txtIORight")->text(), QStringLiteral("251,25"));
    QVERIFY(m_boxes.isEmpty());

    field("txtIOLeft")->setText(QString());
    QTest::keyClicks(field("txtIOLeft"), "100.5"); // a point is no separator here
    QTest::keyClick(field("txtIOLeft"), Qt::Key_Return);
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].lines, TFrmValutor::inputMessage());
    // Unchanged from the conversion before, so the refused text was not read as 1005 or cut to
    // 100.
    QCOMPARE(field("txtIORight")->text(), QStringLiteral("251,25"));
}

void TestFormValutor::farPlaceKeepsTheWindowWhole()
{
    // A place near the end of int once collapsed the frame to 5x5, which
    // the next save then stored.
    writeSettingsFile("[Window]\nLeft=2147483600\nTop=2147483600\n");
    createWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Measured while the window is open, as the reference for the size that closing has to store.
    const QSize designed = m_window->frameGeometry().size();
    QCOMPARE(m_window->size(), QSize(TFrmValutor::kClientWidth, m_window->minimumHeight()));
    m_window->close();
    Settings settings = openSettings();
    // The clamped place is saved in place of the huge number from the file, so the next start
    // reads a value already in range.
    QCOMPARE(settings.readInteger("Window", "Left", 0), 32767);
    QCOMPARE(settings.readInteger("Window", "Top", 0), 32767);
    QCOMPARE(settings.readInteger("Window", "Width", 0), designed.width());
    QCOMPARE(settings.readInteger("Window", "Height", 0), designed.height());
}

void TestFormValutor::maximisedOrFullScreenSavesTheNormalPlace_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("maximised") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
}

void TestFormValutor::maximisedOrFullScreenSavesTheNormalPlace()
{
    QFETCH(Qt::WindowState, state);
    createWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_window->move(40, 60);
    // The reference must be taken before the state changes; afterwards frameGeometry() describes
    // the enlarged window.
    const QRect normal = m_window->frameGeometry();
    QCOMPARE(normal.topLeft(), QPoint(40, 60));

    // What a window manager does on its own (the border offers neither).
    m_window->windowHandle()->setWindowStates(state);
    // The window system applies the state in its own time. Closing before both the state and the
    // geometry have changed would save an ordinary window and prove nothing.
    QTRY_COMPARE(m_window->windowState(), state);
    QTRY_VERIFY(m_window->frameGeometry() != normal);
    m_window->close();

    Settings settings = openSettings();
    // All four numbers must be the normal ones, or the next start would open at the place or size
    // of the enlarged window.
    QCOMPARE(QRect(settings.readInteger("Window", "Left", 0), settings.readInteger("Window", "Top", 0),
                   settings.readInteger("Window", "Width", 0), settings.readInteger("Window", "Height", 0)),
             normal);
}

void TestFormValutor::focusComesBackAfterADialog()
{
    createWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_window->createOwnedWindows();
    // The lambdas below capture nothing for the dialog and reach it through this global.
    FrmRates = m_window->ownedWindows().rates;
    QWidget elsewhere;
    elsewhere.setGeometry(700, 500, 100, 100);

    // While the dialog closes by its close box, the window manager hands
    // the focus to another window (as KWin does after a click on the
    // converter window during the dialog).
    connect(FrmRates, &QDialog::finished, &elsewhere, [&elsewhere] {
        elsewhere.show();
        elsewhere.activateWindow();
    });
    // Queued before the dialog opens, so that it runs inside the dialog's own event loop; the call
    // that opens the dialog does not return until it is closed.
    QTimer::singleShot(0, FrmRates, [] {
        QTRY_VERIFY(FrmRates->isVisible());
        FrmRates->close();
    });
    m_window->findChild<QAction *>(QStringLiteral("mnuToolsRates"))->trigger();

    // Activation goes through the window manager and takes time, so the test has to wait for it
    // here.
    QTRY_VERIFY(m_window->isActiveWindow());
    // QCOMPARE needs both sides to have the same type, hence the cast from AmountEdit to QWidget.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(field("txtIOLeft")));
    // And the shortcuts work: Ctrl+R opens Change Rate again.
    bool reopened = false;
    // Again queued first, because the key click below returns only after the dialog has been
    // closed.
    QTimer::singleShot(0, FrmRates, [&reopened] {
        QTRY_VERIFY(FrmRates->isVisible());
        reopened = true;
        FrmRates->reject();
    });
    QTest::keyClick(m_window, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(reopened);
    // cleanup() resets only FrmValutor, so this test clears the second global itself before its
    // window is deleted.
    FrmRates = nullptr;
}

// Supplies main() with an application object and runs the slots. The .moc include after it is
// needed because the Q_OBJECT class is defined in a .cpp file, so its generated code has to be
// compiled here.
QTEST_MAIN(TestFormValutor)
#include "tst_formValutor.moc"
