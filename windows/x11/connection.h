#pragma once

#include <QPoint>
#include <QRect>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

// The plumbing every X11 unit shares: Qt's own connection to the X server,
// the atoms the program names (interned together, once), the requests that
// wait for the server's answer, and the messages sent to the root window.

namespace x11 {

// Every atom the program names, in the order of kAtomNames (connection.cpp).
enum class Atom {
    NetFrameExtents,
    NetRequestFrameExtents,
    NetWmWindowType,
    NetWmWindowTypeDialog,
    MotifWmHints,
    NetSupportingWmCheck,
    NetSupported,
    NetWmName,
    Utf8String,
    NetWmCmS0,
    NetWmState,
    NetWmStateSkipTaskbar,
    NetWmStateSkipPager,
    NetWmWindowOpacity,
    Count
};

// Qt's connection where the program runs on X11, else null.
xcb_connection_t *connection();

// An atom by name (XCB_ATOM_NONE where the server refused it). The first
// call interns them all.
xcb_atom_t atom(Atom which);

// Interns every atom of the list in one round trip, once.
void internAtoms(xcb_connection_t *c);

xcb_window_t rootWindow(xcb_connection_t *c);

// The native window of a top-level widget whose native window exists, else 0.
xcb_window_t nativeWindow(const QWidget *window);

// Whether the window is one of the program's top-level windows.
bool isOwnTopLevel(xcb_window_t id);

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template<typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// Counts a wait for the server's answer (VALUTOR_COUNT_ROUND_TRIPS=1 prints
// the count at each message box and as the program ends).
void countRoundTrip();

// A reply, with any error (a window that has gone) dropped rather than
// handed to Qt's event queue, where it would be reported.
template<typename T, typename Cookie, typename Get>
Reply<T> answer(xcb_connection_t *c, Get get, Cookie cookie)
{
    countRoundTrip();
    xcb_generic_error_t *error = nullptr;
    Reply<T> reply(get(c, cookie, &error));
    std::free(error);
    return reply;
}

// How many round trips the program has waited for so far.
int roundTrips();

// Where a window's client area starts on the screen, in device pixels (the
// X server's answer, whatever the window manager has said).
std::optional<QPoint> rootPosition(xcb_connection_t *c, xcb_window_t window);

// A window's place in its parent and its outer size (border included), in
// device pixels.
std::optional<QRect> geometryOf(xcb_connection_t *c, xcb_window_t window);

// A property's 32-bit values (cardinals, atoms, windows); empty when unset
// or when the window is gone.
std::vector<uint32_t> values32(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type);

// The window that holds a window among the root's children: the window
// manager's frame of a reparented window, the window itself otherwise; 0
// when the window is gone.
xcb_window_t topAncestor(xcb_connection_t *c, xcb_window_t window);

// A client message about window to the window manager.
void sendToRoot(xcb_connection_t *c, xcb_window_t window, xcb_atom_t type, const std::array<uint32_t, 5> &data);

} // namespace x11
