#include "placement.h"
#include "windowhints.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QPoint DialogPlacement::centredOn(const QRect &ownerFrame, const QSize &frameSize, const QRect &available)
{
    // Integer division truncates toward zero, so a window wider than its
    // owner lies as far out on the left as the formula says.
    int left = ownerFrame.left() + (ownerFrame.width() - frameSize.width()) / 2;
    int top = ownerFrame.top() + (ownerFrame.height() - frameSize.height()) / 2;
    if (available.isValid()) {
        // Inside the available area where the window fits; its left and top
        // edges stay on it in any case.
        left = qMin(left, available.left() + available.width() - frameSize.width());
        top = qMin(top, available.top() + available.height() - frameSize.height());
        left = qMax(left, available.left());
        top = qMax(top, available.top());
    }
    return {left, top};
}

void DialogPlacement::place(QWidget *window)
{
    // Before every mapping: Qt rewrites the border hints when it creates
    // the native window.
    setCloseBoxOnlyBorder(window);
    if (m_placed)
        return;
    m_placed = true;

    // The window it belongs to: the converter window for every dialog and
    // information window of the program.
    const QWidget *mainWindow = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QScreen *screen = mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect();
    const QRect anchor = mainWindow ? mainWindow->frameGeometry() : desktop;

    // A window not yet shown has no frame of its own yet: it gets the same
    // border as the converter window.
    QSize frameSize = window->frameGeometry().size();
    if (frameSize == window->size() && mainWindow)
        frameSize += mainWindow->frameGeometry().size() - mainWindow->size();
    window->move(centredOn(anchor, frameSize, desktop));
}
