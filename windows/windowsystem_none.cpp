#include "windowhints.h"

#include <QWidget>

// No window system to talk to: Qt's own hints and its own idea of each
// window's frame hold.

void setCloseBoxOnlyBorder(QWidget *)
{
}

void setResizableBorder(QWidget *)
{
}

void setFixedMainWindowBorder(QWidget *)
{
}

void skipTaskbarAndPager(QWidget *)
{
}

bool windowManagerRunning()
{
    return false;
}

std::optional<QMargins> frameExtents(const QWidget *)
{
    return std::nullopt;
}

std::optional<QMargins> expectedFrameExtents(QWidget *)
{
    return std::nullopt;
}

bool holdUntilBorderKnown(QWidget *, const std::function<void()> &)
{
    return false;
}

void frameInPlace(QWidget *)
{
}

void whenFramed(QWidget *, const std::function<void()> &)
{
}

std::optional<QRect> serverFrameGeometry(const QWidget *)
{
    return std::nullopt;
}

bool placeForMapping(QWidget *, const QPoint &)
{
    return false;
}

bool placeAgainForMapping(QWidget *)
{
    return false;
}

void watchWindowSystem()
{
}
