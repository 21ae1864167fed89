#pragma once

#include "connection.h"

#include "windows/windowsystem.h"

#include <QMargins>

// Putting a window where it is placed and keeping it there as the window
// manager frames it.

namespace x11 {

// The border around a window in Qt's pixels, as the window manager drew it.
std::optional<QMargins> drawnBorderOf(xcb_connection_t *c, const QWidget *window);

// A window's outer frame as the X server has it: its client area on the
// screen grown by the border, in Qt's pixels.
std::optional<QRect> serverFrame(xcb_connection_t *c, const QWidget *window);

// Under weston's window manager, which takes a window's place only as it
// maps it and places a window transient for a shown one itself: puts the
// window, not yet mapped, so that its outer frame's top-left lands at
// frameTopLeft, transient for no shown window. False, and nothing done,
// under any other window manager.
bool placeForMapping(xcb_connection_t *c, QWidget *window, const QPoint &frameTopLeft);

// Keeps a window just placed where `where` puts its frame as the window
// manager frames it; guessed: the window was placed by a border nobody told.
void keepInPlace(xcb_connection_t *c, QWidget *window, const FramePlace &where, bool guessed);

} // namespace x11
