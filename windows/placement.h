#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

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
    void place(QWidget *window);

    // The top-left of a window's outer frame of the given size, centred on
    // the owner's outer frame and kept inside the available area.
    static QPoint centredOn(const QRect &ownerFrame, const QSize &frameSize, const QRect &available);

private:
    bool m_placed = false;
};
