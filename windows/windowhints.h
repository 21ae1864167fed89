#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

#include <optional>

class QWidget;

// What the X11 window manager is told about the program's windows, and what
// it says back. Every function does nothing (or answers nothing) on other
// platforms.

// Tells an X11 window manager that a fixed-size window's border has a close
// box only: no window menu (where the border would show the icon), no
// minimise, maximise or resize. Qt's own hints always offer the window menu
// and resizing. Call once the native window exists and before it is mapped
// (from showEvent).
void setCloseBoxOnlyBorder(QWidget *window);

// The same for the converter window, whose border also has the window menu
// and a minimise box: no maximise, no resize, no full screen.
void setFixedMainWindowBorder(QWidget *window);

// The same for a resizable owned window: move, resize, maximise, close.
void setResizableBorder(QWidget *window);

// Tells taskbars and pagers to leave out a window that belongs to the
// converter window (_NET_WM_STATE_SKIP_TASKBAR, _NET_WM_STATE_SKIP_PAGER),
// so that the converter window owns the only button. Call before every
// mapping (from showEvent): window managers drop the state of a hidden window.
void skipTaskbarAndPager(QWidget *window);

// Fixes a top-level window's client area at the size its form was designed
// with (its size once setupUi has run) and gives it a dialog border with a
// close box only.
void makeFixedDialog(QWidget *window);

// Whether a window manager that follows the desktop conventions (EWMH)
// manages the display.
bool windowManagerRunning();

// The border the window manager puts around a window (_NET_FRAME_EXTENTS),
// once it has said so.
std::optional<QMargins> frameExtents(const QWidget *window);

// The same for a window about to be shown: when nothing is known yet, asks
// the window manager (_NET_REQUEST_FRAME_EXTENTS) where it supports that,
// and waits a moment for the answer. Creates the native window; call once
// the window's type and border hints are set.
std::optional<QMargins> askFrameExtents(QWidget *window);

// A mapped window's outer frame as the X server has it: its client area on
// the screen grown by the frame extents. Qt's own idea may lag behind the
// window manager (or be wrong where the window manager reports a wrong
// place).
std::optional<QRect> serverFrameGeometry(const QWidget *window);

// Puts a window whose native window exists but is not mapped so that its
// client area's top-left lands at clientTopLeft, whatever Qt knows of the
// frame.
void moveClientTo(QWidget *window, const QPoint &clientTopLeft);

// Keeps Qt's idea of where each top-level window is true to the X server.
// A window manager tells a window it has moved by a synthetic
// ConfigureNotify, which Qt takes as it stands; some (IceWM) report the
// client area a border's width off, so that menus and other popups, which
// Qt places from that idea, open off their anchor. Installed once, after the
// application object exists, it puts the X server's position into every
// such notice before Qt reads it.
void keepWindowPositionsTrue();

// The range of coordinates an X11 window can have (16-bit signed).
inline constexpr int kX11CoordinateMin = -32768;
inline constexpr int kX11CoordinateMax = 32767;
