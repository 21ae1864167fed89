#pragma once

#include "connection.h"

#include <QByteArray>

// What the running window manager is and offers, read once and kept: the
// watch (watch.cpp) drops it when the window manager changes what it says
// on the root window or goes, and it is read again when next asked.

namespace x11 {

struct ManagerFacts
{
    // A window manager that follows the desktop conventions manages the
    // display and is alive.
    bool running = false;
    // The window it names on the root window as its own.
    xcb_window_t checkWindow = 0;
    // The name it gives itself.
    QByteArray name;
    // It is its own compositor (KWin, mutter, xfwm4 with its compositor
    // on): it draws a window as transparent as _NET_WM_WINDOW_OPACITY says.
    bool composites = false;
    // What it lists in _NET_SUPPORTED.
    std::vector<xcb_atom_t> supported;

    bool supports(Atom which) const;

    // weston's X11 window manager takes a window's place only from where the
    // window lies when it maps it (as the top-left of the frame it draws)
    // and answers every move asked of a window by putting it at a fixed
    // corner; a window transient for a shown one it puts wherever it likes.
    bool placesOnlyAtMapping() const { return running && name == "Weston WM"; }

    // Whether it answers _NET_REQUEST_FRAME_EXTENTS for a window it does not
    // manage yet, as the request is meant. Fluxbox lists it but answers only
    // for the windows it manages: a window that waited for its answer would
    // wait in vain.
    bool answersForUnmappedWindows() const { return running && name != "Fluxbox"; }

    // Whether it can be asked for a window's border at all.
    bool tellsBorderOnRequest() const { return running && supports(Atom::NetRequestFrameExtents); }
};

// The facts, read now if they are not kept (two round trips).
const ManagerFacts &manager(xcb_connection_t *c);

// Drops the kept facts: the root window's property changed, or the window
// manager's own window went.
void forgetManager();

} // namespace x11
