// Where dialogs and information windows open the first time: centred on the
// converter window's outer frame (left + (owner width - width) / 2, top
// likewise), inside the screen's available area where they fit, and never
// left of or above it.

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "testwindows.h"
#include "windows/fonts.h"
#include "windows/placement.h"
#include "windows/formAbout.h"
#include "windows/formHelp.h"
#include "windows/formRates.h"
#include "windows/formValutor.h"
#include "windows/messagebox.h"
#include "boxrecorder.h"

// Checks the placement rule twice: first as plain arithmetic on rectangles, with no window
// involved, then on real windows opened over a converter window. For the second part each row
// writes a place into a settings file in a temporary folder, points the configuration variable at
// it and only then creates the converter window, which reads it. The expected position is worked
// out again here from the real frames and the screen, so the windows are not measured against the
// function under test.
class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void centredOn_data();
    void centredOn();
    void windowsOpenCentredOnTheConverterWindow_data();
    void windowsOpenCentredOnTheConverterWindow();
};

void TestPlacement::centredOn_data()
{
    QTest::addColumn<QRect>("owner");     // the converter window's outer frame
    QTest::addColumn<QSize>("frame");     // the window's outer size
    QTest::addColumn<QRect>("available"); // the screen less its panels
    QTest::addColumn<QPoint>("expected");

    const QRect screen(0, 0, 1280, 1024);
    const QRect belowPanel(0, 32, 1280, 992);
    // 386 - 276 = 110: 55 either side (a centre-point formula gives 54).
    QTest::newRow("even widths") << QRect(177, 233, 386, 240) << QSize(284, 190) << screen << QPoint(228, 258);
    // 386 - 281 = 105, halved to 52, gives 177 + 52 = 229; downwards 51 halves to 25, giving 258.
    QTest::newRow("odd difference rounds toward the owner's left")
        << QRect(177, 233, 386, 241) << QSize(281, 190) << screen << QPoint(229, 258);
    // (386 - 495) / 2 is -54, since integer division drops the fraction toward zero; 400 - 54 =
    // 346.
    QTest::newRow("wider than the owner lies out on the left")
        << QRect(400, 300, 386, 240) << QSize(495, 290) << screen << QPoint(346, 275);
    QTest::newRow("clamped to the left and top edges")
        << QRect(-300, -200, 386, 240) << QSize(284, 190) << screen << QPoint(0, 0);
    QTest::newRow("clamped below a panel at the top")
        << QRect(100, 0, 386, 240) << QSize(284, 190) << belowPanel << QPoint(151, 32);
    // Centring gives (1151, 925). The last positions that fit are 1280 - 284 = 996 and 1024 - 190
    // = 834.
    QTest::newRow("kept inside on the right and bottom")
        << QRect(1100, 900, 386, 240) << QSize(284, 190) << screen << QPoint(996, 834);
    // (386 - 395) / 2 truncates toward zero: -4.
    QTest::newRow("too tall: the top edge stays on the screen")
        << QRect(177, 233, 386, 240) << QSize(395, 1100) << belowPanel << QPoint(173, 32);
    // Centring gives 177 - 507 = -330. No position fits 1400 on 1280, so the left limit has the
    // last word and gives 0.
    QTest::newRow("too wide: the left edge stays on the screen")
        << QRect(177, 233, 386, 240) << QSize(1400, 190) << screen << QPoint(0, 258);
    QTest::newRow("second screen right of the first")
        << QRect(1400, 100, 386, 240) << QSize(284, 190) << QRect(1280, 0, 1920, 1080) << QPoint(1451, 125);
}

void TestPlacement::centredOn()
{
    QFETCH(QRect, owner);
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    QCOMPARE(DialogPlacement::centredOn(owner, frame, available), expected);
}

void TestPlacement::windowsOpenCentredOnTheConverterWindow_data()
{
    QTest::addColumn<QPoint>("place"); // the converter window's stored place
    QTest::newRow("as designed") << QPoint(177, 233);
    QTest::newRow("near the top-left corner") << QPoint(0, 0);
    QTest::newRow("off the screen on the left and top") << QPoint(-500, -400);
    QTest::newRow("near the bottom-right corner") << QPoint(5000, 5000);
}

void TestPlacement::windowsOpenCentredOnTheConverterWindow()
{
    QFETCH(QPoint, place);
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    {
        // The inner block closes the file, so its text is on the disk before the converter window
        // loads it.
        QFile settings(config.filePath(QStringLiteral("valutor.ini")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(QStringLiteral("[Window]\nLeft=%1\nTop=%2\n").arg(place.x()).arg(place.y()).toLatin1());
    }
    installApplicationFonts();
    // Never read, but it must live until the end of the test: it records the box the converter
    // window shows at start, which would otherwise open for real and wait for a click.
    const BoxRecorder startBox;
    FrmValutor = new TFrmValutor;
    FrmValutor->show();
    QVERIFY(QTest::qWaitForWindowExposed(FrmValutor));
    QCOMPARE(FrmValutor->frameGeometry().topLeft(), place); // the stored place is kept as it is

    // Taken from the screen the converter window is on, once it is shown, as the limits below
    // depend on it.
    const QRect available = FrmValutor->screen()->availableGeometry();
    const QList<QWidget *> windows = {new TFrmRates(FrmValutor), new TFrmAbout(FrmValutor),
                                      new TfrmHelp(FrmValutor)};
    for (QWidget *window : windows) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect owner = FrmValutor->frameGeometry();
        const QRect frame = window->frameGeometry();
        QPoint expected(owner.left() + (owner.width() - frame.width()) / 2,
                        owner.top() + (owner.height() - frame.height()) / 2);
        // right() of a QRect is left + width - 1, hence the + 1. The lower limit is applied last,
        // so a window larger than the screen keeps its left and top edges visible.
        expected.setX(qMax(qMin(expected.x(), available.right() + 1 - frame.width()), available.left()));
        expected.setY(qMax(qMin(expected.y(), available.bottom() + 1 - frame.height()), available.top()));
        QCOMPARE(frame.topLeft(), expected);
        window->hide();
    }
    // Each row builds a new converter window, so the global is cleared and does not point at a
    // deleted one in between.
    delete FrmValutor;
    FrmValutor = nullptr;
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
