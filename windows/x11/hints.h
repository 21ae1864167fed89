#pragma once

#include "connection.h"

#include <QMargins>

// What the program tells the window manager about a window: its border's
// buttons (the Motif hints) and its place in the taskbar; and the fixed
// facts of the window managers the program knows.

namespace x11 {

enum class BorderHints { CloseBoxOnly, FixedMainWindow, Resizable };

void setBorderHints(xcb_connection_t *c, xcb_window_t window, BorderHints hints);

// Leaves a window out of taskbars and pagers; mapped says whether it is up.
void skipTaskbarAndPager(xcb_connection_t *c, xcb_window_t window, bool mapped);

// The visible border weston's X11 window manager draws around every window
// (its theme's border width and title bar height), in device pixels.
inline constexpr QMargins kWestonBorder(6, 27, 6, 6);

// How long after a window is about to be shown its framing is reported.
inline constexpr int kFramedWatchMs = 1500;
// How long a window whose border is not known yet is kept out of sight at
// most: a window manager that does not answer costs this much once.
inline constexpr int kBorderWaitMs = 500;

} // namespace x11
