#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "windowsystem.h"

#include <functional>

class QWidget;

// Places a dialog or information window when it is shown: centred on the
// window it belongs to (its parent's window, the converter window for every
// window of the program; the screen without one) the first time (outer frames: left + (owner width -
// width) / 2, top likewise), kept inside the screen's available area where
// it fits and never left of or above it; afterwards where the user left it.
// Call from the window's showEvent.
class DialogPlacement
{
public:
    using FramePlace = ::FramePlace;

    void place(QWidget *window);
    // The same with another first place: firstPlace(owner's outer frame,
    // frame size, available area of the owner's screen).
    using FirstPlace = std::function<QPoint(const QRect &ownerFrame, const QSize &frameSize, const QRect &available)>;
    void place(QWidget *window, const FirstPlace &firstPlace);

    // The available area of the screen a window opens on: its owner's.
    static QRect availableFor(const QWidget *window);

    // The top-left of a window's outer frame of the given size, centred on
    // the owner's outer frame and kept inside the available area.
    static QPoint centredOn(const QRect &ownerFrame, const QSize &frameSize, const QRect &available);

    // The top-left of a window's outer frame of the given size beside the
    // owner's, inside the available area: on its right, else its left, else
    // below, else above, top or left edges in line with the owner's, the
    // first of them that leaves the owner clear, or else the one that covers
    // the least of it.
    static QPoint besideOwner(const QRect &ownerFrame, const QSize &frameSize, const QRect &available);

    // A window's outer frame on the screen: as the window system has it
    // where it tells it, else as Qt knows it.
    static QRect outerFrame(const QWidget *window);

    // The border a window about to be shown will get: as the window manager
    // tells it, else like likeWindow's.
    static QMargins borderOf(QWidget *window, const QWidget *likeWindow);

    // Moves a window not yet mapped so that its outer frame, with the given
    // border, lands where where() puts a frame of its size, and keeps it
    // there as the window system frames it (placeWindow()).
    static void placeFrameAt(QWidget *window, const FramePlace &where, const QMargins &border);

private:
    bool m_placed = false;
};

// Places a dialog that Qt or another class shows (a QFileDialog, a
// QPrintDialog, a QProgressDialog) as DialogPlacement places the program's
// own, every time it is shown: the first time centred on the window it
// belongs to (its parent's window), afterwards where it was left. Call once,
// before the dialog is shown; the watch goes with the dialog.
//   QFileDialog dialog(this, tr("Save Statement"));
//   placeWhenShown(&dialog);
//   dialog.exec();
void placeWhenShown(QWidget *dialog);
