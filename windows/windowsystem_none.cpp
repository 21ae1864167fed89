#include "windowsystem.h"

#include <QWidget>

// No window system to talk to: Qt's own hints and its own idea of each
// window's frame hold.

void setWindowBorder(QWidget *, WindowBorder)
{
}

void keepOutOfTaskbar(QWidget *)
{
}

QMargins expectedBorder(QWidget *, const QWidget *likeWindow)
{
    return likeWindow ? windowsystem::qtBorder(likeWindow) : QMargins();
}

void placeWindow(QWidget *window, const FramePlace &where, const QMargins &border)
{
    windowsystem::moveFrameTo(window, where(windowsystem::shownSize(window).grownBy(border)), border);
}

void placeAsLeft(QWidget *)
{
}

bool readyToPlace(QWidget *, const std::function<void()> &)
{
    return false;
}

void keyboardBackTo(QWidget *)
{
}

std::optional<QRect> outerFrameOf(const QWidget *)
{
    return std::nullopt;
}

int storableCoordinate(int coordinate)
{
    // Qt's frame arithmetic overflows far outside the 16-bit range.
    return qBound(-32768, coordinate, 32767);
}

void choosePlatform(int, char *[])
{
}

void watchWindowSystem()
{
}
