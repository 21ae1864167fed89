#include "windowhints.h"
#include "palette.h"

#include <QWidget>

// What every window system shares; the rest lives in windowsystem_*.cpp.

void makeFixedDialog(QWidget *window)
{
    // A close box only: no icon in the border, no context-help, minimise or
    // maximise box, no resizing.
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
    window->setFixedSize(window->size());
    applyDesignedLook(window);
}

void moveClientTo(QWidget *window, const QPoint &clientTopLeft)
{
    // Once the native window exists Qt takes a move as the client area's
    // place, offset by whatever frame it already knows of.
    window->move(clientTopLeft - (window->geometry().topLeft() - window->pos()));
}
