/*
 * Finds out whether a live window manager runs the display, what it is called, what it supports
 * and whether it composites, from properties on the root window and on the window they name. One
 * static optional, shared by the whole process, holds the result: manager() fills it when it is
 * empty and hands out a reference into it, forgetManager() empties it. A result with running false
 * is kept too, so a display without a window manager is not asked again until the facts are
 * dropped.
 */
#include "manager.h"

#include <algorithm>

namespace x11 {

namespace {

std::optional<ManagerFacts> &kept()
{
    static std::optional<ManagerFacts> facts;
    return facts;
}

// Requests go out in two batches, each sent before its first reply is awaited, so a batch costs
// one round trip. The second needs the window the first one names.
ManagerFacts readFacts(xcb_connection_t *c)
{
    ManagerFacts facts;
    const xcb_atom_t check = atom(Atom::NetSupportingWmCheck);
    if (check == XCB_ATOM_NONE)
        return facts;
    const xcb_window_t root = rootWindow(c);
    // Counted in 32-bit units: up to 1024 atoms, or 4096 bytes, are read, and supports() is false
    // for one listed beyond them.
    constexpr uint32_t kMaxValues = 1024;
    // What the root window holds and who composites, asked together.
    const xcb_get_property_cookie_t named = xcb_get_property(c, 0, root, check, XCB_ATOM_WINDOW, 0, 1);
    const xcb_get_property_cookie_t listed =
        xcb_get_property(c, 0, root, atom(Atom::NetSupported), XCB_ATOM_ATOM, 0, kMaxValues);
    const bool askOwner = atom(Atom::NetWmCmS0) != XCB_ATOM_NONE;
    const xcb_get_selection_owner_cookie_t owner = xcb_get_selection_owner(c, atom(Atom::NetWmCmS0));
    const auto namedReply = answer<xcb_get_property_reply_t>(c, xcb_get_property_reply, named);
    // Given a place for the error, xcb hands it over here instead of queuing it as an event. A
    // zero selection atom ends this way.
    xcb_generic_error_t *error = nullptr;
    const Reply<xcb_get_property_reply_t> listedReply(xcb_get_property_reply(c, listed, &error));
    std::free(error);
    error = nullptr;
    const Reply<xcb_get_selection_owner_reply_t> ownerReply(xcb_get_selection_owner_reply(c, owner, &error));
    std::free(error);

    xcb_window_t window = 0;
    if (namedReply && namedReply->format == 32 && namedReply->type == XCB_ATOM_WINDOW
        && xcb_get_property_value_length(namedReply.get()) >= 4)
        window = *static_cast<const uint32_t *>(xcb_get_property_value(namedReply.get()));
    if (!window)
        return facts;

    // A window manager that died leaves the root property behind, but its
    // window has gone with it: the window names itself while it lives.
    constexpr uint32_t kMaxNameLength = 256;
    const xcb_get_property_cookie_t itself = xcb_get_property(c, 0, window, check, XCB_ATOM_WINDOW, 0, 1);
    const xcb_get_property_cookie_t name = xcb_get_property(c, 0, window, atom(Atom::NetWmName),
                                                            atom(Atom::Utf8String), 0, kMaxNameLength / 4);
    // Its end is watched: the facts are dropped as it goes.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
    const auto itselfReply = answer<xcb_get_property_reply_t>(c, xcb_get_property_reply, itself);
    error = nullptr;
    const Reply<xcb_get_property_reply_t> nameReply(xcb_get_property_reply(c, name, &error));
    std::free(error);
    if (!itselfReply || itselfReply->format != 32 || xcb_get_property_value_length(itselfReply.get()) < 4
        || *static_cast<const uint32_t *>(xcb_get_property_value(itselfReply.get())) != window)
        return facts;

    facts.running = true;
    facts.checkWindow = window;
    if (nameReply && nameReply->format == 8 && nameReply->type == atom(Atom::Utf8String))
        facts.name = QByteArray(static_cast<const char *>(xcb_get_property_value(nameReply.get())),
                                xcb_get_property_value_length(nameReply.get()));
    if (listedReply && listedReply->format == 32 && listedReply->type == XCB_ATOM_ATOM) {
        const auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(listedReply.get()));
        facts.supported.assign(data, data + xcb_get_property_value_length(listedReply.get()) / 4);
    }
    // The compositing selection is owned through the connection the check
    // window belongs to: a client's windows share the bits above the
    // resource mask.
    if (askOwner && ownerReply && ownerReply->owner != XCB_NONE) {
        // With a mask of 0x001fffff, owner 0x00a00010 and window 0x00a00003 both give 0x00a00000:
        // one client, so it composites.
        const uint32_t clientBits = ~xcb_get_setup(c)->resource_id_mask;
        facts.composites = (ownerReply->owner & clientBits) == (window & clientBits);
    }
    return facts;
}

} // namespace

bool ManagerFacts::supports(Atom which) const
{
    const xcb_atom_t wanted = atom(which);
    return wanted != XCB_ATOM_NONE && std::find(supported.begin(), supported.end(), wanted) != supported.end();
}

const ManagerFacts &manager(xcb_connection_t *c)
{
    std::optional<ManagerFacts> &facts = kept();
    if (!facts)
        facts = readFacts(c);
    return *facts;
}

// References from manager() are invalid after this.
void forgetManager()
{
    kept().reset();
}

} // namespace x11
