#pragma once

#include "connection.h"

#include <QMargins>

class QWidget;

// The border a window manager puts around a window, as it tells it or as
// the window tree shows it, and the mapping between the X server's device
// pixels and Qt's.

namespace x11 {

// The border told in _NET_FRAME_EXTENTS, in device pixels.
std::optional<QMargins> toldBorder(xcb_connection_t *c, xcb_window_t window);

// The border as the window tree shows it: where a window manager frames a
// window without telling the border (weston 10's X11 window manager), the
// frame is the window that holds it among the root's children.
std::optional<QMargins> treeBorder(xcb_connection_t *c, xcb_window_t window);

// The visible border: as told, else as the tree shows it.
std::optional<QMargins> drawnBorder(xcb_connection_t *c, xcb_window_t window);

// A frame may carry an invisible margin all round (weston's shadow), which
// weston's window manager leaves in the frame window and, from weston 14 on,
// in the _NET_FRAME_EXTENTS it tells as well; where the window manager's
// placing of the window showed where its visible frame starts, the margin
// comes off.
QMargins withoutInvisibleMargin(const QMargins &border, xcb_window_t window);

// Where a window asked to be put (its WM_NORMAL_HINTS position, which the
// window manager takes as the outer frame's top-left), in device pixels.
std::optional<QPoint> askedPosition(xcb_connection_t *c, xcb_window_t window);

enum class Pixels { FromDevice, ToDevice };

// A point on the screen from device pixels to Qt's, or back. Qt keeps each
// screen's origin as it is and scales only what lies beyond it.
QPoint mapPoint(const QPoint &point, const QWidget *window, Pixels direction);

// A border in device pixels as Qt's pixels, or back.
QMargins mapBorder(const QMargins &border, const QWidget *window, Pixels direction);

} // namespace x11
