#include "placement.h"
#include "windowsystem.h"

#include <QEvent>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

// Gives the keyboard back, as the window closes, to the window it was shown
// over (the converter window, a Change dialog).
class KeyboardBack : public QObject
{
public:
    // Made as the window is first shown, before it maps.
    explicit KeyboardBack(QWidget *window) : QObject(window)
    {
        window->installEventFilter(this);
        below(window);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != parent())
            return false;
        if (event->type() == QEvent::Show)
            below(static_cast<QWidget *>(watched));
        else if (event->type() == QEvent::Hide && m_below && m_below->isVisible())
            keyboardBackTo(m_below);
        return false;
    }

private:
    // Before the window maps, the active window is the one below it.
    void below(QWidget *window)
    {
        QWidget *active = QApplication::activeWindow();
        m_below = active != window ? active : nullptr;
    }

    QPointer<QWidget> m_below;
};

// The placement of a dialog shown by others, as its own showEvent would do
// it: the show event reaches the filter before the dialog maps.
class PlacedWhenShown : public QObject
{
public:
    explicit PlacedWhenShown(QWidget *dialog) : QObject(dialog) { dialog->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            m_placement.place(static_cast<QWidget *>(watched));
        return false;
    }

private:
    DialogPlacement m_placement;
};

} // namespace

void placeWhenShown(QWidget *dialog)
{
    new PlacedWhenShown(dialog);
}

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

QPoint DialogPlacement::besideOwner(const QRect &ownerFrame, const QSize &frameSize, const QRect &available)
{
    if (!available.isValid())
        return centredOn(ownerFrame, frameSize, available);
    const auto inside = [&](int left, int top) {
        left = qMax(qMin(left, available.right() + 1 - frameSize.width()), available.left());
        top = qMax(qMin(top, available.bottom() + 1 - frameSize.height()), available.top());
        return QPoint(left, top);
    };
    // Right, left, below, above: the first that leaves the owner clear,
    // else the one over the least of it.
    const QPoint places[] = {
        inside(ownerFrame.right() + 1, ownerFrame.top()),
        inside(ownerFrame.left() - frameSize.width(), ownerFrame.top()),
        inside(ownerFrame.left(), ownerFrame.bottom() + 1),
        inside(ownerFrame.left(), ownerFrame.top() - frameSize.height()),
    };
    QPoint best = places[0];
    qint64 leastCovered = -1;
    for (const QPoint &place : places) {
        const QRect covered = QRect(place, frameSize).intersected(ownerFrame);
        const qint64 area = covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height();
        if (area == 0)
            return place;
        if (leastCovered < 0 || area < leastCovered) {
            leastCovered = area;
            best = place;
        }
    }
    return best;
}

QRect DialogPlacement::availableFor(const QWidget *window)
{
    const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect DialogPlacement::outerFrame(const QWidget *window)
{
    // The window system knows best where a shown window is; Qt's idea can
    // lag behind it.
    if (window->isVisible()) {
        if (const std::optional<QRect> frame = outerFrameOf(window))
            return *frame;
    }
    return window->frameGeometry();
}

QMargins DialogPlacement::borderOf(QWidget *window, const QWidget *likeWindow)
{
    return expectedBorder(window, likeWindow);
}

void DialogPlacement::placeFrameAt(QWidget *window, const FramePlace &where, const QMargins &border)
{
    placeWindow(window, where, border);
}

void DialogPlacement::place(QWidget *window)
{
    place(window, &DialogPlacement::centredOn);
}

void DialogPlacement::place(QWidget *window, const FirstPlace &firstPlace)
{
    // Before every mapping: Qt rewrites the border hints when it creates
    // the native window, and window managers drop the state of a hidden one.
    setWindowBorder(window, WindowBorder::CloseBoxOnly);
    keepOutOfTaskbar(window);
    if (m_placed) {
        placeAsLeft(window);
        return;
    }
    m_placed = true;
    new KeyboardBack(window);

    // The window it belongs to: the converter window for every dialog and
    // information window of the program.
    const QWidget *mainWindow = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QScreen *screen = mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect();
    const QRect anchor = mainWindow ? outerFrame(mainWindow) : desktop;

    placeFrameAt(
        window,
        [anchor, desktop, firstPlace](const QSize &frameSize) { return firstPlace(anchor, frameSize, desktop); },
        borderOf(window, mainWindow));
}
