#include "frames.h"
#include "hints.h"
#include "manager.h"
#include "watch.h"

#include <QGuiApplication>
#include <QTimer>

// Asks the window manager, as the program starts, for the border it puts
// around a dialog with a close box only, on a window of that kind that is
// never shown: the answer (where it gives one) is in long before the first
// box is shown, which then needs to wait for nothing. Nothing is waited for
// here: a window manager that does not answer (or is not there) leaves the
// window unanswered, and it goes after a while. One that answers only for
// the windows it manages (Fluxbox) gets the window mapped iconic, out of the
// taskbar and without the keyboard: it frames it, tells the border and shows
// nothing of it.

namespace x11 {

void askDialogBorder(xcb_connection_t *c)
{
    const xcb_window_t probe = xcb_generate_id(c);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, rootWindow(c), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    const xcb_atom_t dialog = atom(Atom::NetWmWindowTypeDialog);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, probe, atom(Atom::NetWmWindowType), XCB_ATOM_ATOM, 32, 1,
                        &dialog);
    setBorderHints(c, probe, BorderHints::CloseBoxOnly);
    const ManagerFacts &facts = manager(c);
    if (facts.running && !facts.answersForUnmappedWindows()) {
        // WM_HINTS: input and initial state given; no input, iconic.
        constexpr uint32_t kInputHint = 1u << 0;
        constexpr uint32_t kStateHint = 1u << 1;
        constexpr uint32_t kIconicState = 3;
        const uint32_t wmHints[9] = {kInputHint | kStateHint, 0, kIconicState, 0, 0, 0, 0, 0, 0};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, probe, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, wmHints);
        const xcb_atom_t skip[] = {atom(Atom::NetWmStateSkipTaskbar), atom(Atom::NetWmStateSkipPager)};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, probe, atom(Atom::NetWmState), XCB_ATOM_ATOM, 32, 2, skip);
        xcb_map_window(c, probe);
    }
    sendToRoot(c, probe, atom(Atom::NetRequestFrameExtents), {0, 0, 0, 0, 0});
    xcb_flush(c);
    watch().probe = probe;
    QTimer::singleShot(kFramedWatchMs, qApp, [c] { dropProbe(c); });
}

void dropProbe(xcb_connection_t *c)
{
    if (!watch().probe)
        return;
    xcb_destroy_window(c, watch().probe);
    xcb_flush(c);
    watch().probe = 0;
}

void takeProbeAnswer(xcb_connection_t *c)
{
    Watch &state = watch();
    if (!state.probe || state.lastDialogBorder)
        return;
    if (const std::optional<QMargins> extents = toldBorder(c, state.probe)) {
        state.lastDialogBorder = extents;
        dropProbe(c);
    }
}

} // namespace x11
