#include "placing.h"
#include "frames.h"
#include "hints.h"
#include "manager.h"
#include "watch.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace x11 {

namespace {

// How far off a frame may be before the window is moved to its place.
constexpr int kFrameTolerance = 2;
// How far off a frame may be by a border the window manager is still
// drawing (Fluxbox draws it a few pixels wider for a moment as it frames a
// window), and how long the border must stay as it is to count as drawn.
constexpr int kSettleTolerance = 4;
constexpr int kSettleMs = 150;

} // namespace

std::optional<QMargins> drawnBorderOf(xcb_connection_t *c, const QWidget *window)
{
    const xcb_window_t id = nativeWindow(window);
    if (!id)
        return std::nullopt;
    const std::optional<QMargins> drawn = drawnBorder(c, id);
    return drawn ? std::optional(mapBorder(*drawn, window, Pixels::FromDevice)) : std::nullopt;
}

std::optional<QRect> serverFrame(xcb_connection_t *c, const QWidget *window)
{
    const xcb_window_t id = nativeWindow(window);
    if (!id)
        return std::nullopt;
    const std::optional<QPoint> position = rootPosition(c, id);
    if (!position)
        return std::nullopt;
    const QRect client(mapPoint(*position, window, Pixels::FromDevice), window->size());
    const std::optional<QMargins> border = drawnBorderOf(c, window);
    return border ? client.marginsAdded(*border) : client;
}

bool placeForMapping(xcb_connection_t *c, QWidget *window, const QPoint &frameTopLeft)
{
    if (!window->isWindow() || window->testAttribute(Qt::WA_Mapped) || !manager(c).placesOnlyAtMapping())
        return false;
    const xcb_window_t id = xcb_window_t(window->winId());
    // Qt makes a window with no transient parent transient for its client
    // leader, which is never shown: the window manager then keeps to the
    // window's place.
    if (QWindow *handle = window->windowHandle())
        handle->setTransientParent(nullptr);
    // The move goes to the X server itself: asked of the window manager, it
    // would put the window in its corner. While the window is left alone by
    // the window manager (override-redirect), Qt's own move goes straight
    // through too, and Qt knows where the window is. The place is the client
    // area's for Qt, which then adds no frame of its own when it shows the
    // window (as it would to a place given by move()).
    const uint32_t leftAlone = 1;
    const uint32_t managed = 0;
    xcb_change_window_attributes(c, id, XCB_CW_OVERRIDE_REDIRECT, &leftAlone);
    window->setGeometry(QRect(frameTopLeft, window->size()));
    const QPoint device = mapPoint(frameTopLeft, window, Pixels::ToDevice);
    const uint32_t place[] = {uint32_t(int32_t(device.x())), uint32_t(int32_t(device.y()))};
    xcb_configure_window(c, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_change_window_attributes(c, id, XCB_CW_OVERRIDE_REDIRECT, &managed);
    xcb_flush(c);
    return true;
}

// The one place where a window is kept where it was placed as the window
// manager frames it. A border other than the one the window was placed by
// is acted on only once it has settled (no news of it for kSettleMs), unless
// the window was placed by a guess: then the first framing moves it at
// once, before anything is drawn in it.
namespace {

struct KeptInPlace
{
    QPointer<QWidget> window;
    FramePlace where;
    bool guessed = true;
    QPointer<QTimer> settle;

    void check(xcb_connection_t *c, bool settled)
    {
        if (!window)
            return;
        // Until the border is known the frame is not yet in its place (a
        // window manager may reparent the window into a frame at 0,0 first).
        const std::optional<QMargins> drawn = drawnBorderOf(c, window);
        const std::optional<QRect> frame = serverFrame(c, window);
        if (!drawn || !frame)
            return;
        // The frame may still have the size the window had before its last
        // resize (a box takes its size as it is shown): its size is the
        // window's own grown by the border.
        const QPoint wanted = where(windowsystem::shownSize(window).grownBy(*drawn));
        const QPoint off = wanted - frame->topLeft();
        if (qAbs(off.x()) <= kFrameTolerance && qAbs(off.y()) <= kFrameTolerance) {
            if (settle)
                settle->stop();
            unveil(nativeWindow(window));
            return;
        }
        // A few pixels off by a border the window manager may still be
        // drawing: looked at again once it has settled.
        const bool slightly = qAbs(off.x()) <= kSettleTolerance && qAbs(off.y()) <= kSettleTolerance;
        if (!settled && !guessed && slightly && settle) {
            settle->start();
            return;
        }
        guessed = false;
        windowsystem::moveFrameTo(window, wanted, *drawn);
    }
};

} // namespace

void keepInPlace(xcb_connection_t *c, QWidget *window, const FramePlace &where, bool guessed)
{
    auto kept = std::make_shared<KeptInPlace>(KeptInPlace{window, where, guessed, {}});
    kept->settle = new QTimer(window);
    kept->settle->setSingleShot(true);
    kept->settle->setInterval(kSettleMs);
    QObject::connect(kept->settle, &QTimer::timeout, window, [c, kept] { kept->check(c, true); });
    watch().whenFramed(window, [c, kept] { kept->check(c, false); }, kFramedWatchMs);
    QTimer::singleShot(kFramedWatchMs + kSettleMs, kept->settle, &QObject::deleteLater);
}


} // namespace x11
