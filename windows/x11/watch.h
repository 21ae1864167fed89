#pragma once

#include "connection.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QMargins>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>

// What the X server and the window manager have told so far about the
// program's windows, and who waits for it; the watch that learns it
// (watch.cpp) and the never-shown window that asks for a dialog's border as
// the program starts (probe.cpp).

namespace x11 {

struct Watch
{
    struct Framed
    {
        QPointer<QWidget> window;
        std::function<void()> call;
        QDeadlineTimer until;
    };
    QHash<xcb_window_t, std::vector<Framed>> framed;
    // The windows with a dialog border, and the border last put around one
    // of them and around any other window (device pixels).
    QSet<xcb_window_t> dialogs;
    std::optional<QMargins> lastDialogBorder;
    std::optional<QMargins> lastOtherBorder;
    // Frames the window manager put around the program's windows, watched
    // for moves it does not report (frame to client).
    QHash<xcb_window_t, xcb_window_t> frames;
    // How far right of and below the place it asked for a window's client
    // area landed, where the window manager tells no border: the left and
    // top of the visible frame (device pixels).
    QHash<xcb_window_t, QPoint> visibleBorders;
    // The windows made transparent until they are framed and placed.
    QHash<xcb_window_t, QPointer<QWidget>> veiled;
    // A window never mapped, of a dialog's kind, whose border the window
    // manager is asked for as the program starts.
    xcb_window_t probe = 0;

    // The border last put around a window of this one's kind.
    std::optional<QMargins> borderOfKind(xcb_window_t window) const
    {
        return dialogs.contains(window) ? lastDialogBorder : lastOtherBorder;
    }
    void learnBorder(xcb_window_t window, const QMargins &border)
    {
        (dialogs.contains(window) ? lastDialogBorder : lastOtherBorder) = border;
    }
    // Calls whoever waits for news of the window.
    void report(xcb_window_t window);
    // Calls framed each time the window is framed or its border changes,
    // until `until` runs out.
    void whenFramed(QWidget *window, const std::function<void()> &framed, int forMs);
};

Watch &watch();

// The left and top of a window's visible frame as its placing showed it.
std::optional<QPoint> visibleBorderSeen(xcb_window_t window);

// Shows a window kept transparent until its frame stood in its place.
void unveil(xcb_window_t window);

// Starts the watch, once; asks for a dialog's border (probe.cpp).
void startWatch(xcb_connection_t *c);

// Asks the window manager, as the program starts, for the border of a
// dialog with a close box only (probe.cpp).
void askDialogBorder(xcb_connection_t *c);

// What the window manager told for the never-shown window, read at once:
// its notice waits in the queue until the event loop runs, and the first
// box is shown before it does.
void takeProbeAnswer(xcb_connection_t *c);

// The never-shown window goes once answered, or after a while.
void dropProbe(xcb_connection_t *c);

} // namespace x11
