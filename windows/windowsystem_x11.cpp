#include "windowsystem.h"
#include "x11/frames.h"
#include "x11/hints.h"
#include "x11/manager.h"
#include "x11/placing.h"
#include "x11/watch.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <memory>

// The window system as an X11 window manager that follows the desktop
// conventions (EWMH, ICCCM) presents it, through libxcb, the library Qt's X11
// platform runs on. Where Qt runs on another platform every call does what
// windowsystem_none.cpp does.

using namespace x11;

namespace {

// Set when the program asked Qt for the X11 platform on a Wayland desktop.
bool platformForced = false;

void requestFrameExtents(xcb_connection_t *c, xcb_window_t id)
{
    if (!manager(c).tellsBorderOnRequest())
        return;
    // The answer is the property, set on the window; the watch learns it
    // when it comes. Nothing waits for it: some window managers list the
    // request and never answer.
    sendToRoot(c, id, atom(Atom::NetRequestFrameExtents), {0, 0, 0, 0, 0});
    xcb_flush(c);
}

void reportRoundTrips(const QWidget *window)
{
    static const bool counting = qEnvironmentVariableIsSet("VALUTOR_COUNT_ROUND_TRIPS");
    if (counting)
        std::fprintf(stderr, "valutor: %d round trips to the X server once %s was placed\n", roundTrips(),
                     window->metaObject()->className());
}

} // namespace

void setWindowBorder(QWidget *window, WindowBorder border)
{
    xcb_connection_t *c = connection();
    if (!c || !window->isWindow())
        return;
    const xcb_window_t id = xcb_window_t(window->winId());
    setBorderHints(c, id,
                   border == WindowBorder::CloseBoxOnly      ? BorderHints::CloseBoxOnly
                   : border == WindowBorder::FixedMainWindow ? BorderHints::FixedMainWindow
                                                             : BorderHints::Resizable);
    xcb_flush(c);
    // The border a window gets is kept for the next of its kind: a window
    // made resizable after it was given a dialog's border (the history
    // window, whose bottom edge some window managers draw as a handle) is
    // no dialog, or the next box would be placed by its border.
    if (border == WindowBorder::CloseBoxOnly)
        watch().dialogs.insert(id);
    else
        watch().dialogs.remove(id);
}

void keepOutOfTaskbar(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window->isWindow())
        return;
    skipTaskbarAndPager(c, xcb_window_t(window->winId()), window->isVisible() && window->testAttribute(Qt::WA_Mapped));
    xcb_flush(c);
}

QMargins expectedBorder(QWidget *window, const QWidget *likeWindow)
{
    xcb_connection_t *c = connection();
    if (c && window->isWindow() && manager(c).running) {
        const xcb_window_t id = xcb_window_t(window->winId());
        // What the window manager said for this window; weston's draws the
        // same border, of its theme's fixed sizes, around every window (what
        // the window tree shows of the last one may still include its
        // invisible margin); else what it last put around one of its kind.
        std::optional<QMargins> extents = toldBorder(c, id);
        if (!extents && manager(c).placesOnlyAtMapping())
            extents = kWestonBorder;
        if (!extents) {
            takeProbeAnswer(c);
            extents = watch().borderOfKind(id);
            requestFrameExtents(c, id);
        }
        if (extents)
            return mapBorder(*extents, window, Pixels::FromDevice);
        if (likeWindow) {
            if (const std::optional<QMargins> drawn = drawnBorderOf(c, likeWindow))
                return *drawn;
        }
    }
    // Otherwise it is taken to be like the converter window's.
    return likeWindow ? windowsystem::qtBorder(likeWindow) : QMargins();
}

void placeWindow(QWidget *window, const FramePlace &where, const QMargins &border)
{
    xcb_connection_t *c = connection();
    const QPoint frameTopLeft = where(windowsystem::shownSize(window).grownBy(border));
    // A window manager that takes the place only as it maps the window
    // takes no move later either.
    if (c && placeForMapping(c, window, frameTopLeft)) {
        reportRoundTrips(window);
        return;
    }
    windowsystem::moveFrameTo(window, frameTopLeft, border);
    // A window manager that did not tell its border before mapping (or drew
    // another one than it told) gets the window moved once it frames it.
    const xcb_window_t id = nativeWindow(window);
    if (!c || !id)
        return;
    const bool told = watch().borderOfKind(id).has_value() || manager(c).placesOnlyAtMapping();
    keepInPlace(c, window, where, !told);
    reportRoundTrips(window);
}

void placeAsLeft(QWidget *window)
{
    // Qt makes a native window anew for each showing, which weston's window
    // manager would place itself: it is told the place where the window was
    // last shown.
    xcb_connection_t *c = connection();
    if (!c || !window->isWindow() || !manager(c).placesOnlyAtMapping())
        return;
    const QMargins border = mapBorder(kWestonBorder, window, Pixels::FromDevice);
    placeForMapping(c, window, window->geometry().topLeft() - QPoint(border.left(), border.top()));
}

bool readyToPlace(QWidget *window, const std::function<void()> &ready)
{
    xcb_connection_t *c = connection();
    if (!c || !window->isWindow() || !manager(c).running)
        return false;
    const xcb_window_t id = xcb_window_t(window->winId());
    takeProbeAnswer(c);
    if (watch().borderOfKind(id) || toldBorder(c, id))
        return false;
    // A window manager that composites keeps a transparent window out of
    // sight: nothing is waited for (mutter takes a while to answer).
    const ManagerFacts &facts = manager(c);
    if (!facts.composites && facts.tellsBorderOnRequest() && facts.answersForUnmappedWindows()) {
        // The answer is a property on the window, which the watch reports
        // like a framing.
        auto waiting = std::make_shared<bool>(true);
        const auto answered = [waiting, ready] {
            if (!*waiting)
                return;
            *waiting = false;
            ready();
        };
        watch().whenFramed(window, [c, window = QPointer<QWidget>(window), answered] {
            if (window && drawnBorderOf(c, window))
                answered();
        }, kFramedWatchMs);
        QTimer::singleShot(kBorderWaitMs, window, answered);
        requestFrameExtents(c, id);
        return true;
    }
    // Only the framing tells the border (or the compositor hides the window
    // until then): it is seen nowhere until it stands in its place. Without
    // a compositor transparency is ignored.
    window->setWindowOpacity(0.0);
    xcb_flush(c);
    watch().veiled.insert(id, window);
    QTimer::singleShot(kBorderWaitMs, window, [id] { unveil(id); });
    return false;
}

void keyboardBackTo(QWidget *window)
{
    // A window manager hands the keyboard on itself; with none the X server
    // gives it to the root window as the focused window goes.
    xcb_connection_t *c = connection();
    if (c && !manager(c).running && window->isVisible())
        window->activateWindow();
}

std::optional<QRect> outerFrameOf(const QWidget *window)
{
    xcb_connection_t *c = connection();
    return c ? serverFrame(c, window) : std::nullopt;
}

int storableCoordinate(int coordinate)
{
    // X11 holds coordinates as 16-bit signed numbers; Qt's frame arithmetic
    // would overflow far outside.
    return qBound(-32768, coordinate, 32767);
}

void choosePlatform(int argc, char *argv[])
{
    // On Wayland a window can neither place itself nor stay on top; through
    // XWayland both work. A platform the user named is left alone.
    bool named = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i)
        named = named || std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0;
    if (named || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    qputenv("QT_QPA_PLATFORM", "xcb");
    platformForced = true;
}

void watchWindowSystem()
{
    // The platform is loaded; what the program opens (the browser) runs
    // natively again.
    if (platformForced)
        qunsetenv("QT_QPA_PLATFORM");
    xcb_connection_t *c = connection();
    if (!c || !rootWindow(c))
        return;
    startWatch(c);
}
