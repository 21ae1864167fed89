#include "placement.h"
#include "windowhints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

// How far off a frame may be before the window is moved to its place.
constexpr int kFrameTolerance = 2;

// The size a window is shown at. A window of fixed size (every dialog and
// box of the program) has it whatever the window manager last reported: some
// report the native window's size from before Qt resized it (100x30, or
// 640x480) in a notice that arrives after the resize, and Qt takes it in.
QSize shownSize(const QWidget *window)
{
    const QSize fixed = window->minimumSize();
    if (!fixed.isEmpty() && fixed == window->maximumSize())
        return fixed;
    return window->size();
}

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
    // The window system knows best where a mapped window is; Qt's idea can
    // lag behind it.
    if (window->isVisible()) {
        if (const std::optional<QRect> frame = serverFrameGeometry(window))
            return *frame;
    }
    return window->frameGeometry();
}

QMargins DialogPlacement::borderOf(QWidget *window, const QWidget *likeWindow)
{
    // The border the window manager has told for this window, or last put
    // around one like it; otherwise it is taken to be like the converter
    // window's.
    if (windowManagerRunning()) {
        if (const std::optional<QMargins> extents = expectedFrameExtents(window))
            return *extents;
        if (likeWindow) {
            if (const std::optional<QMargins> extents = frameExtents(likeWindow))
                return *extents;
        }
    }
    if (!likeWindow)
        return {};
    const QRect frame = likeWindow->frameGeometry();
    const QRect client = likeWindow->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

void DialogPlacement::placeFrameAt(QWidget *window, const FramePlace &where, const QMargins &border)
{
    // Before its native window exists Qt places a window by its outer
    // frame; afterwards by its client area.
    const QPoint frameTopLeft = where(shownSize(window).grownBy(border));
    // A window manager that takes the place only as it maps the window
    // takes no move later either.
    if (placeForMapping(window, frameTopLeft))
        return;
    if (!window->testAttribute(Qt::WA_WState_Created))
        window->move(frameTopLeft);
    else
        moveClientTo(window, frameTopLeft + QPoint(border.left(), border.top()));
    // A window manager that did not tell its border before mapping (or drew
    // another one than it told) gets the window moved as soon as it frames
    // it, before anything is drawn in it.
    whenFramed(window, [window = QPointer<QWidget>(window), where] {
        if (!window)
            return;
        // Until the border is known the frame is not yet in its place (a
        // window manager may reparent the window into a frame at 0,0 first).
        const std::optional<QMargins> drawn = frameExtents(window);
        if (!drawn)
            return;
        const std::optional<QRect> frame = serverFrameGeometry(window);
        if (!frame)
            return;
        // The frame may still have the size the window had before its last
        // resize (a box takes its size as it is shown): its size is the
        // window's own grown by the border.
        const QPoint wanted = where(shownSize(window).grownBy(*drawn));
        const QPoint off = wanted - frame->topLeft();
        if (qAbs(off.x()) <= kFrameTolerance && qAbs(off.y()) <= kFrameTolerance) {
            frameInPlace(window);
            return;
        }
        moveClientTo(window, wanted + QPoint(drawn->left(), drawn->top()));
    });
}

void DialogPlacement::place(QWidget *window)
{
    place(window, &DialogPlacement::centredOn);
}

void DialogPlacement::place(QWidget *window, const FirstPlace &firstPlace)
{
    // Before every mapping: Qt rewrites the border hints when it creates
    // the native window, and window managers drop the state of a hidden one.
    setCloseBoxOnlyBorder(window);
    skipTaskbarAndPager(window);
    if (m_placed) {
        // Where the user left it: a window manager that takes the place only
        // as it maps the window is told it again.
        placeAgainForMapping(window);
        return;
    }
    m_placed = true;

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
