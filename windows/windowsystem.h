#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>

class QWidget;

// What the program's windows need from the window system, in their own
// words: the buttons of their border, staying out of the taskbar and on
// top, the border they will get, being placed so that they appear where
// they stay, and their outer frame on the screen. Every answer is in Qt's
// coordinates (device-independent pixels).
//
// One implementation sits behind this header, a windowsystem_<name>.cpp
// chosen when the program is configured (windows/CMakeLists.txt), with any
// units of its own in a folder of that name; windowsystem_none.cpp tells
// nothing and asks nothing, so that Qt's own idea of each window holds.
// What they share, Qt only, is in windowsystem.cpp.

// The top-left of a window's outer frame, given the frame's size.
using FramePlace = std::function<QPoint(const QSize &frameSize)>;

// The buttons of a window's border, each with no resizing but the last: a
// close box only (every dialog and box); the converter window's window menu,
// minimise and close boxes; a window resized at will (move, resize,
// maximise, close).
enum class WindowBorder { CloseBoxOnly, FixedMainWindow, Resizable };

// Gives a window's border these buttons, as far as the window manager lets
// the program say. Call once the native window exists and before every
// mapping (from showEvent): Qt rewrites the hints as it makes the native
// window.
void setWindowBorder(QWidget *window, WindowBorder border);

// Fixes a top-level window's client area at the size its form was designed
// with (its size once setupUi has run) and gives it a dialog border with a
// close box only.
void makeFixedDialog(QWidget *window);

// Leaves a window that belongs to the converter window out of taskbars and
// pagers, so that the converter window owns the only button. Call before
// every mapping (from showEvent).
void keepOutOfTaskbar(QWidget *window);

// Keeps a window above every other window (the converter window and its
// boxes). Call before the window is shown.
void keepOnTop(QWidget *window);

// The border a window about to be shown will get, without waiting: as the
// window system tells it for this window or one of its kind, else like
// likeWindow's (none without one). Creates the native window; call once the
// window's kind and border are set.
QMargins expectedBorder(QWidget *window, const QWidget *likeWindow);

// Places a window about to be shown (from its showEvent) so that its outer
// frame, with the given border, lands where `where` puts a frame of its
// size, and keeps it there as the window system frames it: the window
// appears where it stays.
void placeWindow(QWidget *window, const FramePlace &where, const QMargins &border);

// The same for a window shown before, at every later showing: where the
// user left it.
void placeAsLeft(QWidget *window);

// Readies a window about to be shown whose border is not known yet, so that
// it is seen nowhere but where it is placed. True where the window is to be
// shown only once ready has been called (once the border is known, or after
// a short while); false where it can be shown at once. ready is never called
// before this returns, nor after the window is gone.
bool readyToPlace(QWidget *window, const std::function<void()> &ready);

// Gives the keyboard back to a window as one shown over it closes, where
// the window system would leave it with no window at all.
void keyboardBackTo(QWidget *window);

// A shown window's outer frame as the window system has it, where it tells
// it: Qt's own idea may lag behind the window manager.
std::optional<QRect> outerFrameOf(const QWidget *window);

// A coordinate of a window's place as the window system can hold it (a
// stored place far outside is brought in).
int storableCoordinate(int coordinate);

// Before the application object exists: asks Qt for the platform the
// program works best on, where that is not the one Qt would pick and the
// user named none.
void choosePlatform(int argc, char *argv[]);

// Starts watching the window system for what Qt misses. Call once, after
// the application object exists, before any window is shown.
void watchWindowSystem();

// What the implementations share.
namespace windowsystem {

// The size a window is shown at. A window of fixed size (every dialog and
// box of the program) has it whatever the window manager last reported.
QSize shownSize(const QWidget *window);

// The border Qt knows around a window.
QMargins qtBorder(const QWidget *window);

// Moves a window not yet mapped so that its outer frame, with the given
// border, has its top-left at frameTopLeft.
void moveFrameTo(QWidget *window, const QPoint &frameTopLeft, const QMargins &border);

} // namespace windowsystem
