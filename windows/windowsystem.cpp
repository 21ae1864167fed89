#include "windowsystem.h"

#include <QWidget>

// What every window system shares; the rest lives in windowsystem_*.cpp.

void makeFixedDialog(QWidget *window)
{
    // A close box only: no icon in the border, no context-help, minimise or
    // maximise box, no resizing.
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
    window->setFixedSize(window->size());
}

void keepOnTop(QWidget *window)
{
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

namespace windowsystem {

QSize shownSize(const QWidget *window)
{
    // Some window managers report the native window's size from before Qt
    // resized it (100x30, or 640x480) in a notice that arrives after the
    // resize, and Qt takes it in.
    const QSize fixed = window->minimumSize();
    if (!fixed.isEmpty() && fixed == window->maximumSize())
        return fixed;
    return window->size();
}

QMargins qtBorder(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

void moveFrameTo(QWidget *window, const QPoint &frameTopLeft, const QMargins &border)
{
    // Before its native window exists Qt places a window by its outer
    // frame; afterwards by its client area, offset by whatever frame it
    // already knows of.
    if (!window->testAttribute(Qt::WA_WState_Created)) {
        window->move(frameTopLeft);
        return;
    }
    const QPoint clientTopLeft = frameTopLeft + QPoint(border.left(), border.top());
    window->move(clientTopLeft - (window->geometry().topLeft() - window->pos()));
}

} // namespace windowsystem
