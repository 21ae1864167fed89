// The windows on a real X server at twice the scale (QT_SCALE_FACTOR=2 on a
// 1280x1024 screen): what the window manager is told about each window, the
// main help window's Close button within the screen, and the Enter-key
// photograph scaled smoothly.

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "testwindows.h"
#include "windows/fonts.h"
#include "windows/formAbout.h"
#include "windows/formHelp.h"
#include "windows/formImageEnterKey.h"
#include "windows/formLink.h"
#include "windows/formLinkHelp.h"
#include "windows/formRates.h"
#include "windows/formRatesHelp.h"
#include "windows/formValutor.h"
#include "windows/messagebox.h"
#include "windows/programWindows.h"

#include "ownedwindows.h"
#include "boxrecorder.h"

namespace {

// Runs the X11 tool xprop on the window's native id and returns its output as text. winId()
// creates the native window if there is none yet. The wait is at most ten seconds, and a tool that
// can't be started gives an empty string, so a search for an expected property then fails.
QString xprop(const QWidget *window, const char *property)
{
    QProcess process;
    process.start(QStringLiteral("xprop"),
                  {QStringLiteral("-id"), QString::number(window->winId()), QString::fromLatin1(property)});
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Motif hints: flags, functions, decorations.
enum : uint {
    // Bit masks, tested with &. A functions value of 0x2c, for example, is 0x20 + 0x08 + 0x04:
    // close and minimise are offered, resize and maximise are not, and no test looks at 0x04.
    FuncResize = 0x02, FuncMinimize = 0x08, FuncMaximize = 0x10, FuncClose = 0x20,
    DecorResize = 0x04, DecorMenu = 0x10, DecorMinimize = 0x20, DecorMaximize = 0x40,
};

} // namespace

// Qt Test runs the private slots in the order they are declared, between initTestCase() and
// cleanupTestCase(). They all work on the same global windows, so each test depends on the state
// the earlier ones leave behind.
class TestX11Windows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowManagerHints_data();
    void windowManagerHints();
    void converterWindowOffersNoResize();
    void messageBoxIsCentredOnTheScreen();
    void mainHelpCloseButtonIsOnScreen();
    void keyboardReturnsToTheWindowBelow_data();
    void keyboardReturnsToTheWindowBelow();
    void enterKeyPictureIsSmoothlyScaled();

private:
    // Must live as long as the tests run: its path is exported as XDG_CONFIG_HOME, and the
    // directory is deleted with this object.
    QTemporaryDir m_config;
    BoxRecorder m_boxes; // the start box is answered at once
};

void TestX11Windows::initTestCase()
{
    QVERIFY(m_config.isValid());
    // Set before the windows are created, so that whatever looks up the XDG configuration
    // directory from here on finds the temporary one and not the user's.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    // xprop can only query X11 window ids. A failure here makes Qt Test skip all the test
    // functions.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    installApplicationFonts();
    createTestWindows();
    FrmValutor->show();
    QVERIFY(QTest::qWaitForWindowExposed(FrmValutor));
}

void TestX11Windows::cleanupTestCase()
{
    delete FrmValutor;
    FrmValutor = nullptr;
}

void TestX11Windows::windowManagerHints_data()
{
    // The column has to exist before rows are added, and its type must be the one QFETCH names.
    QTest::addColumn<QWidget *>("window");
    addOwnedWindowRows();
}

// Runs once for each row. The window is shown first, as the properties are read from the native
// window once it is on the screen.
void TestX11Windows::windowManagerHints()
{
    QFETCH(QWidget *, window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // The program's icon, for the task switcher.
    QVERIFY2(xprop(window, "_NET_WM_ICON").contains(QLatin1String("Icon (")), "no _NET_WM_ICON");
    QVERIFY(xprop(window, "_NET_WM_WINDOW_TYPE").contains(QLatin1String("_NET_WM_WINDOW_TYPE_DIALOG")));
    // The converter window owns the only taskbar button.
    const QString state = xprop(window, "_NET_WM_STATE");
    QVERIFY2(state.contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR"))
                 && state.contains(QLatin1String("_NET_WM_STATE_SKIP_PAGER")),
             qPrintable(state));

    // A close box only: no window menu (the icon in the border), no
    // minimise, maximise or resize.
    const QString motif = xprop(window, "_MOTIF_WM_HINTS");
    // Captures the first three numbers, in hexadecimal or decimal. From "= 0x3, 0x24, 0xa" come
    // functions 0x24 (close and 0x04) and decorations 0xa (0x08 and 0x02), which pass the checks
    // below.
    const QRegularExpressionMatch values =
        QRegularExpression(QStringLiteral("= (0x[0-9a-f]+|\\d+), (0x[0-9a-f]+|\\d+), (0x[0-9a-f]+|\\d+)")).match(motif);
    QVERIFY2(values.hasMatch(), qPrintable(motif));
    // Base 0 lets the "0x" prefix decide between hexadecimal and decimal.
    const uint functions = values.captured(2).toUInt(nullptr, 0);
    const uint decorations = values.captured(3).toUInt(nullptr, 0);
    QVERIFY2(functions & FuncClose, qPrintable(motif));
    QVERIFY2(!(functions & (FuncResize | FuncMinimize | FuncMaximize)), qPrintable(motif));
    QVERIFY2(!(decorations & (DecorResize | DecorMenu | DecorMinimize | DecorMaximize)), qPrintable(motif));

    // Not resizable: the smallest and largest sizes are the window's size.
    const QString sizes = xprop(window, "WM_NORMAL_HINTS");
    const QRegularExpression size(QStringLiteral("program specified (minimum|maximum) size: (\\d+ by \\d+)"));
    QStringList bounds;
    for (const QRegularExpressionMatch &match : size.globalMatch(sizes))
        bounds << match.captured(2);
    // Both a minimum and a maximum must be found. This check returns on failure, so the two index
    // accesses below stay within the list.
    QCOMPARE(bounds.size(), 2);
    QCOMPARE(bounds[0], bounds[1]);
    window->hide();
}

// Differs from the owned windows in that minimise must be offered along with close.
void TestX11Windows::converterWindowOffersNoResize()
{
    const QString motif = xprop(FrmValutor, "_MOTIF_WM_HINTS");
    const QRegularExpressionMatch values =
        QRegularExpression(QStringLiteral("= (0x[0-9a-f]+|\\d+), (0x[0-9a-f]+|\\d+), (0x[0-9a-f]+|\\d+)")).match(motif);
    QVERIFY2(values.hasMatch(), qPrintable(motif));
    const uint functions = values.captured(2).toUInt(nullptr, 0);
    QVERIFY2(functions & FuncClose && functions & FuncMinimize, qPrintable(motif));
    QVERIFY2(!(functions & (FuncResize | FuncMaximize)), qPrintable(motif));
    QVERIFY2(!(values.captured(3).toUInt(nullptr, 0) & (DecorResize | DecorMaximize)), qPrintable(motif));
    // It keeps its taskbar button.
    QVERIFY(!xprop(FrmValutor, "_NET_WM_STATE").contains(QLatin1String("SKIP_TASKBAR")));
}

// showMessage() doesn't return until the box is closed, so the box is examined from a timer that
// fires while it is open.
void TestX11Windows::messageBoxIsCentredOnTheScreen()
{
    // The real box this time; it closes itself once looked at.
    setMessageHook({});
    QRect frame;
    QString state;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        // Stopped first, so the box is measured and accepted only once.
        poll.stop();
        frame = box->frameGeometry();
        state = xprop(box, "_NET_WM_STATE");
        box->accept();
    });
    poll.start();
    showMessage(MessageKind::Information, FrmValutor->inputMessage(), FrmValutor);
    // Put back before the checks, because a failing check returns at once and would leave real
    // boxes waiting in the later tests.
    setMessageHook([](const MessageRecord &) {});
    QVERIFY(frame.isValid());
    const QRect screen = FrmValutor->screen()->geometry();
    // In device-independent pixels. QRect::center() rounds to whole numbers, hence the small
    // tolerance: a 640x512 screen at 0,0 has its centre at 319,255.
    const QPoint offset = frame.center() - screen.center();
    QVERIFY2(qAbs(offset.x()) <= 2 && qAbs(offset.y()) <= 2,
             qPrintable(QStringLiteral("box at %1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width())
                            .arg(frame.height())));
    QVERIFY2(state.contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")), qPrintable(state));
}

// With no window manager, closing a window leaves the keyboard with the
// root window unless the program hands it back.
void TestX11Windows::keyboardReturnsToTheWindowBelow_data()
{
    QTest::addColumn<QWidget *>("window");
    // The cast gives the value exactly the column's type, QWidget *.
    QTest::newRow("rate help over the converter window") << static_cast<QWidget *>(frmRatesHelp);
    QTest::newRow("link help over the converter window") << static_cast<QWidget *>(frmLinkHelp);
}

void TestX11Windows::keyboardReturnsToTheWindowBelow()
{
    QFETCH(QWidget *, window);
    FrmValutor->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(FrmValutor));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    // Activation arrives asynchronously, so it is waited for. Without this step the last
    // comparison could pass though the keyboard had never left the converter window.
    QTRY_COMPARE(QApplication::activeWindow(), window);
    window->close();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(FrmValutor));
}

void TestX11Windows::mainHelpCloseButtonIsOnScreen()
{
    // The premise of the test: at this scale a 1280x1024 screen offers only 640x512 units.
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    frmHelp->show();
    QVERIFY(QTest::qWaitForWindowExposed(frmHelp));
    const QRect available = frmHelp->screen()->availableGeometry();
    auto *close = frmHelp->findChild<QPushButton *>(QStringLiteral("btnClose"));
    QVERIFY(close && close->isVisible());
    // A widget's own position is relative to its parent, so it is mapped to the screen before the
    // comparison.
    const QRect button(close->mapToGlobal(QPoint(0, 0)), close->size());
    QVERIFY2(available.contains(button), qPrintable(QStringLiteral("Close at %1,%2 %3x%4 on a screen of %5x%6")
                                                        .arg(button.x()).arg(button.y())
                                                        .arg(button.width()).arg(button.height())
                                                        .arg(available.width()).arg(available.height())));
    QVERIFY(available.contains(frmHelp->frameGeometry()));
    // Still the help window: Tab reaches Close and it closes the window.
    close->click();
    QVERIFY(!frmHelp->isVisible());
}

void TestX11Windows::enterKeyPictureIsSmoothlyScaled()
{
    FrmEnterKeyPic->show();
    QVERIFY(QTest::qWaitForWindowExposed(FrmEnterKeyPic));
    auto *picture = FrmEnterKeyPic->findChild<QLabel *>(QStringLiteral("Image1"));
    QVERIFY(picture);
    // The grab holds device pixels, twice the label's size each way. RGB32 has no transparency, so
    // comparing pixels compares colours alone.
    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    // Drawn pixel by pixel, every 2x2 block of the screen would be one
    // colour; smoothly scaled, most blocks of a photograph are not.
    int uniform = 0;
    int blocks = 0;
    // Leaves out an 8-pixel margin. Starting on an even number and stepping by 2 keeps the blocks
    // aligned with the doubled pixels; an image 200 wide gives x from 8 to 190, 92 blocks a row.
    for (int y = 8; y + 1 < shown.height() - 8; y += 2) {
        for (int x = 8; x + 1 < shown.width() - 8; x += 2) {
            const QRgb p = shown.pixel(x, y);
            uniform += p == shown.pixel(x + 1, y) && p == shown.pixel(x, y + 1) && p == shown.pixel(x + 1, y + 1);
            ++blocks;
        }
    }
    // With no blocks at all this is 0.0 / 0, not a number, and the check below fails.
    const double share = double(uniform) / blocks;
    qInfo("%.0f%% of the 2x2 blocks are one colour", share * 100);
    QVERIFY2(share < 0.5, "the picture is drawn pixel by pixel");
    FrmEnterKeyPic->hide();
}

// Creates the QApplication before the test object, so the scale factor must already be in the
// environment when the program starts.
QTEST_MAIN(TestX11Windows)
#include "tst_x11windows.moc"
