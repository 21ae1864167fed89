#include "hints.h"

#include <algorithm>

namespace x11 {

namespace {

// The Motif window-manager hints.
constexpr uint32_t kHintsFunctions = 1u << 0;
constexpr uint32_t kHintsDecorations = 1u << 1;
constexpr uint32_t kFuncResize = 1u << 1;
constexpr uint32_t kFuncMove = 1u << 2;
constexpr uint32_t kFuncMinimize = 1u << 3;
constexpr uint32_t kFuncMaximize = 1u << 4;
constexpr uint32_t kFuncClose = 1u << 5;
constexpr uint32_t kDecorBorder = 1u << 1;
constexpr uint32_t kDecorResizeHandle = 1u << 2;
constexpr uint32_t kDecorTitle = 1u << 3;
constexpr uint32_t kDecorMenu = 1u << 4;
constexpr uint32_t kDecorMinimize = 1u << 5;
constexpr uint32_t kDecorMaximize = 1u << 6;

// _NET_WM_STATE client messages.
constexpr uint32_t kNetWmStateAdd = 1;
// Source indication of a request from an application.
constexpr uint32_t kSourceApplication = 1;

} // namespace

void setBorderHints(xcb_connection_t *c, xcb_window_t window, BorderHints hints)
{
    const xcb_atom_t motifHints = atom(Atom::MotifWmHints);
    if (motifHints == XCB_ATOM_NONE)
        return;
    uint32_t functions = kFuncMove | kFuncClose;
    uint32_t decorations = kDecorBorder | kDecorTitle;
    if (hints == BorderHints::FixedMainWindow) {
        functions |= kFuncMinimize;
        decorations |= kDecorMenu | kDecorMinimize;
    } else if (hints == BorderHints::Resizable) {
        functions |= kFuncResize | kFuncMaximize;
        decorations |= kDecorResizeHandle | kDecorMaximize;
    }
    // flags, functions, decorations, input mode, status
    const uint32_t values[5] = {kHintsFunctions | kHintsDecorations, functions, decorations, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, motifHints, motifHints, 32, 5, values);
}

void skipTaskbarAndPager(xcb_connection_t *c, xcb_window_t window, bool mapped)
{
    const xcb_atom_t state = atom(Atom::NetWmState);
    const xcb_atom_t skip[] = {atom(Atom::NetWmStateSkipTaskbar), atom(Atom::NetWmStateSkipPager)};
    if (mapped) {
        // A mapped window asks the window manager.
        sendToRoot(c, window, state, {kNetWmStateAdd, skip[0], skip[1], kSourceApplication, 0});
        return;
    }
    // An unmapped window sets the property, which Qt merges its own states
    // into as it maps the window.
    std::vector<uint32_t> states = values32(c, window, state, XCB_ATOM_ATOM);
    for (const xcb_atom_t wanted : skip) {
        if (std::find(states.begin(), states.end(), wanted) == states.end())
            states.push_back(wanted);
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32, uint32_t(states.size()),
                        states.data());
}

} // namespace x11
