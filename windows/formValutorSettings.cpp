// The converter window and the settings file: the start-up load, the
// shutdown save, the Official EU Rules item's write, and the outer frame that
// the shutdown save stores, kept as the window moves and changes state (a
// change of state also reads the regional settings again on a locale change).

#include "formValutor.h"
#include "ui_formValutor.h"

#include "messagebox.h"
#include "placement.h"
#include "windowsystem.h"

#include "core/conversion.h"
#include "core/regional.h"
#include "core/settings.h"
#include "core/storedstate.h"

#include <QAction>
#include <QTimer>

namespace {

// A stored place as the window system can hold it.
int storablePlace(int coordinate)
{
    return storableCoordinate(coordinate);
}

} // namespace

// Start-up load: the converter state and the window's place from the
// settings file, and the box that names the rate in force.
void TFrmValutor::FormCreate()
{
    // What cannot be read takes the built-in values, so that the window
    // still converts.
    m_state = builtInConverterState();
    guardSettingsAccess(AfterDriveError::ProgramCloses, [this] {
            Settings settings = openSettings();
            // A stored rate that is not a positive number gives the built-in
            // one; the file keeps what it holds.
            m_state = readConverterState(settings);

            //: The box at every start. Lines 1 and 3: up to 300 pixels each (some 45 characters); keep
            //: the empty line 2. %1 is the rate in EURO per Cyprus pound (1.708601, in the locale's
            //: numbers), %2 the day it was set (the locale's short date).
            showMessage(MessageKind::Information,
                        messageLines(tr("The last rate used with this program was:\n"
                                        "\n"
                                        "EURO %1  set on %2")
                                         .arg(rateText(m_state.rate), formatShortDate(m_state.rateDate))));

            // The border does not let the window be resized: only the stored
            // place is read, and the designed client size stays.
            const QPoint place = readWindowPlace(settings, pos());
            move(storablePlace(place.x()), storablePlace(place.y()));

            releaseSettings(settings);
    });
}

// Shutdown save: the window's place and outer size.
void TFrmValutor::FormClose()
{
    guardSettingsAccess(AfterDriveError::ProgramCloses, [this] {
            Settings settings = openSettings();
            writeWindowFrame(settings, normalFrame());
            releaseSettings(settings);
    });
}

QRect TFrmValutor::normalFrame() const
{
    // Maximised or full screen by the window manager (which the border does
    // not offer), the window is stored where it was before. A window manager
    // that only grows the window (as it moves it) has not maximised it.
    const bool normal = !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    if (!normal && m_normalFrame.isValid())
        return m_normalFrame;
    return DialogPlacement::outerFrame(this);
}

void TFrmValutor::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect frame = DialogPlacement::outerFrame(this);
    if (frame != m_normalFrame) {
        m_previousNormalFrame = m_normalFrame;
        m_normalFrame = frame;
    }
}

void TFrmValutor::changeEvent(QEvent *event)
{
    // Qt sends LocaleChange when this window's or the application's Qt
    // locale is set; the desktop announces nothing here. The regional
    // settings are read again from the C library's locale, which the process
    // environment fixed at start: they come out as they were read at start
    // (settings pinned with setRegionalSettings() are replaced by them).
    if (event->type() == QEvent::LocaleChange)
        loadRegionalSettings();
    // A window manager may move the window before it says that it is
    // maximised or full screen: that move was no place of the user's.
    if (event->type() == QEvent::WindowStateChange
        && windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)
        && DialogPlacement::outerFrame(this).topLeft() == m_normalFrame.topLeft() && m_previousNormalFrame.isValid())
        m_normalFrame = m_previousNormalFrame;
    // The window has a fixed size and its border offers no full screen; a
    // window manager that makes it full screen all the same (from its own
    // menu or keys) is asked to undo it.
    if (event->type() == QEvent::WindowStateChange && windowState() & Qt::WindowFullScreen)
        QTimer::singleShot(0, this, [this] {
            if (windowState() & Qt::WindowFullScreen)
                setWindowState(windowState() & ~Qt::WindowFullScreen);
        });
    QMainWindow::changeEvent(event);
}

// Official EU Rules: stored at once and in force at once. When the write
// fails, the drive box is shown and the item and the rule stay as they were.
void TFrmValutor::mnuToolsOfficialClick(bool checked)
{
    const bool stored = guardSettingsAccess(
        AfterDriveError::ReturnToWindow,
        [checked] {
            Settings settings = openSettings();
            writeOfficialRule(settings, checked);
            releaseSettings(settings);
        },
        this);
    if (!stored) {
        ui->mnuToolsOfficial->setChecked(m_state.official);
        return;
    }
    m_state.official = checked;
    showRateInForce();
}
