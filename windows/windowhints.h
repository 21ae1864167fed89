#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>

class QWidget;

// What the program's windows need from the window system: the border the
// window manager draws around a window, a window's place by its outer
// frame, taskbar skipping and the fixed dialog border. Every answer is in
// Qt's coordinates (device-independent pixels).
//
// Two implementations sit behind this header, chosen when the program is
// configured (VALUTOR_X11): windowsystem_x11.cpp talks to an X11 window
// manager through libxcb; windowsystem_none.cpp does nothing and answers
// nothing, so that Qt's own idea of each window holds. Nothing outside
// these files names a window system.

// Tells the window manager that a fixed-size window's border has a close box
// only: no window menu (where the border would show the icon), no minimise,
// maximise or resize. Qt's own hints always offer the window menu and
// resizing. Call once the native window exists and before it is mapped
// (from showEvent).
void setCloseBoxOnlyBorder(QWidget *window);

// The same for the converter window, whose border also has the window menu
// and a minimise box: no maximise, no resize, no full screen.
void setFixedMainWindowBorder(QWidget *window);

// The same for a resizable owned window: move, resize, maximise, close.
void setResizableBorder(QWidget *window);

// Tells taskbars and pagers to leave out a window that belongs to the
// converter window, so that the converter window owns the only button. Call
// before every mapping (from showEvent): window managers drop the state of a
// hidden window.
void skipTaskbarAndPager(QWidget *window);

// Fixes a top-level window's client area at the size its form was designed
// with (its size once setupUi has run) and gives it a dialog border with a
// close box only.
void makeFixedDialog(QWidget *window);

// Whether a window manager that follows the desktop conventions manages the
// display (and is still alive).
bool windowManagerRunning();

// The border the window manager has put around a window, once it is known:
// as the window manager says, or as the window's frame on the screen shows.
std::optional<QMargins> frameExtents(const QWidget *window);

// The border a window about to be shown will get, without waiting for the
// window manager: what it said for this window, else the border it last put
// around (or told for) a window of the same kind. Asks the window manager for this
// window's border where it offers that; the answer is kept for the next
// showing and reported through whenFramed(). Creates the native window; call
// once the window's type and border hints are set.
std::optional<QMargins> expectedFrameExtents(QWidget *window);

// Readies a window about to be shown whose border is not known yet (no
// window of its kind has been framed, and the window manager has not told
// it as the program started), so that it is never seen anywhere but where
// it is placed:
//  - where the window manager is its own compositor, or tells the border
//    only as it frames a window, the window is made fully transparent until
//    frameInPlace() (or for a short while at most); its framings, each move
//    the window manager makes included, are reported through whenFramed()
//    until then. False is returned: show it at once. (Without a compositor
//    transparency is ignored.)
//  - where the window manager tells the border on request, it is asked and
//    true is returned: ready is called once it has told, or after that short
//    while if it does not; show the window then, placed by that border.
// False too where nothing is to be waited for. ready is never called before
// this returns, nor after the window is gone. Creates the native window;
// call once the window's type and border hints are set.
bool holdUntilBorderKnown(QWidget *window, const std::function<void()> &ready);

// Tells that a window's frame stands where the window was placed, as the
// window system shows it: a window kept transparent until then is seen.
void frameInPlace(QWidget *window);

// Calls framed each time the window manager frames the window or changes its
// border, for a short while from now (the window is about to be mapped). The
// call is dropped with the window. Does nothing where nothing reports it.
void whenFramed(QWidget *window, const std::function<void()> &framed);

// A mapped window's outer frame as the window system has it: its client area
// on the screen grown by the border. Qt's own idea may lag behind the window
// manager (or be wrong where the window manager reports a wrong place).
std::optional<QRect> serverFrameGeometry(const QWidget *window);

// Puts a window whose native window exists but is not mapped so that its
// client area's top-left lands at clientTopLeft, whatever Qt knows of the
// frame.
void moveClientTo(QWidget *window, const QPoint &clientTopLeft);

// Under a window manager that takes a window's place only from where its
// native window lies as it maps it, ignoring every move asked of it, and
// that places any window transient for a shown one itself (weston's X11
// window manager, which puts the visible frame's top-left at that place):
// puts the window, not yet mapped, so that its outer frame's top-left lands
// at frameTopLeft, and makes it transient for no shown window. Creates the
// native window. Returns false, and does nothing, under any other window
// manager.
bool placeForMapping(QWidget *window, const QPoint &frameTopLeft);

// The same for a window shown before, at every later showing: Qt makes its
// native window anew for each showing, which such a window manager would
// place itself. Puts the outer frame where it was when the window was last
// shown (where the user left it). Returns false, and does nothing, under any
// other window manager.
bool placeAgainForMapping(QWidget *window);

// Starts watching the window system for what Qt misses: the border of each
// window as the window manager sets it, window managers that report a wrong
// place or none at all; and asks the window manager for the border of a
// dialog, for the first box. Call once, after the application object
// exists, before any window is shown.
void watchWindowSystem();

// The range of coordinates a window can have on the screen (16-bit signed,
// as X11 holds them; Qt's frame arithmetic would overflow far outside).
inline constexpr int kWindowCoordinateMin = -32768;
inline constexpr int kWindowCoordinateMax = 32767;
