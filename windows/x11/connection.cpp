/*
 * Puts questions to the X server over the connection Qt already owns and turns each reply into a
 * value or an empty result. Work starts at connection(), where null means there is no X server to
 * talk to. The atoms, the flag that they were asked for and the round trip count live in function
 * statics that every X11 unit shares. Replies mostly pass through answer(), so a window that has
 * gone gives nullopt, 0 or an empty list instead of an error.
 */
#include "connection.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>
#include <cstring>

namespace x11 {

namespace {

// The names of Atom's values, in its order.
constexpr const char *kAtomNames[] = {
    "_NET_FRAME_EXTENTS",
    "_NET_REQUEST_FRAME_EXTENTS",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_DIALOG",
    "_MOTIF_WM_HINTS",
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_SUPPORTED",
    "_NET_WM_NAME",
    "UTF8_STRING",
    "_NET_WM_CM_S0",
    "_NET_WM_STATE",
    "_NET_WM_STATE_SKIP_TASKBAR",
    "_NET_WM_STATE_SKIP_PAGER",
    "_NET_WM_WINDOW_OPACITY",
};
static_assert(std::size(kAtomNames) == size_t(Atom::Count));

std::array<xcb_atom_t, size_t(Atom::Count)> &atoms()
{
    static std::array<xcb_atom_t, size_t(Atom::Count)> known{};
    return known;
}

int &roundTripCount()
{
    static int count = 0;
    return count;
}

bool &interned()
{
    static bool done = false;
    return done;
}

} // namespace

xcb_connection_t *connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(Atom which)
{
    // With no connection the flag stays unset: this call returns XCB_ATOM_NONE and a later one
    // tries again.
    if (!interned()) {
        if (xcb_connection_t *c = connection())
            internAtoms(c);
    }
    return atoms()[size_t(which)];
}

void internAtoms(xcb_connection_t *c)
{
    if (interned())
        return;
    // Set before the answers are in, so an atom the server refuses stays XCB_ATOM_NONE and is not
    // asked for again.
    interned() = true;
    // Every request first, then every answer: one round trip.
    std::array<xcb_intern_atom_cookie_t, size_t(Atom::Count)> asked;
    for (size_t i = 0; i < asked.size(); ++i)
        asked[i] = xcb_intern_atom(c, 0, uint16_t(std::strlen(kAtomNames[i])), kAtomNames[i]);
    // Counted once here; going through answer() would count each of the 14 replies as a wait of
    // its own.
    countRoundTrip();
    for (size_t i = 0; i < asked.size(); ++i) {
        xcb_generic_error_t *error = nullptr;
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, asked[i], &error));
        std::free(error);
        atoms()[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
}

void countRoundTrip()
{
    ++roundTripCount();
}

int roundTrips()
{
    return roundTripCount();
}

xcb_window_t rootWindow(xcb_connection_t *c)
{
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    return screens.rem ? screens.data->root : 0;
}

xcb_window_t nativeWindow(const QWidget *window)
{
    // internalWinId() reports 0 while there is no native window, where winId() would create one.
    return window && window->isWindow() ? xcb_window_t(window->internalWinId()) : 0;
}

bool isOwnTopLevel(xcb_window_t id)
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.cbegin(), windows.cend(), [id](const QWindow *window) {
        // The handle is tested first because winId() would create the native window of a QWindow
        // that has none.
        return window->handle() && xcb_window_t(window->winId()) == id;
    });
}

std::optional<QPoint> rootPosition(xcb_connection_t *c, xcb_window_t window)
{
    const auto position = answer<xcb_translate_coordinates_reply_t>(
        c, xcb_translate_coordinates_reply, xcb_translate_coordinates(c, window, rootWindow(c), 0, 0));
    if (!position)
        return std::nullopt;
    return QPoint(position->dst_x, position->dst_y);
}

std::optional<QRect> geometryOf(xcb_connection_t *c, xcb_window_t window)
{
    const auto geometry = answer<xcb_get_geometry_reply_t>(c, xcb_get_geometry_reply, xcb_get_geometry(c, window));
    if (!geometry)
        return std::nullopt;
    // X leaves the border out of width and height: 200 wide with a border of 1 is 202 outside.
    return QRect(geometry->x, geometry->y, geometry->width + 2 * geometry->border_width,
                 geometry->height + 2 * geometry->border_width);
}

std::vector<uint32_t> values32(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    constexpr uint32_t kMaxValues = 1024;
    if (property == XCB_ATOM_NONE)
        return {};
    const auto reply = answer<xcb_get_property_reply_t>(
        c, xcb_get_property_reply, xcb_get_property(c, 0, window, property, type, 0, kMaxValues));
    // An unset property comes back with type none and format 0, and one of another type without
    // its values.
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 16 bytes are 4 values.
    return std::vector<uint32_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

xcb_window_t topAncestor(xcb_connection_t *c, xcb_window_t window)
{
    // Each level up costs a round trip; a window nested deeper than this counts as not found.
    constexpr int kMaxDepth = 16;
    for (int depth = 0; depth < kMaxDepth; ++depth) {
        const auto tree = answer<xcb_query_tree_reply_t>(c, xcb_query_tree_reply, xcb_query_tree(c, window));
        if (!tree)
            return 0;
        // For a client in a frame, the first pass moves up to the frame and the second finds the
        // root as its parent and returns the frame.
        if (tree->parent == tree->root || tree->parent == 0)
            return window;
        window = tree->parent;
    }
    return 0;
}

void sendToRoot(xcb_connection_t *c, xcb_window_t window, xcb_atom_t type, const std::array<uint32_t, 5> &data)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    std::copy(data.begin(), data.end(), event.data.data32);
    // The two masks address the message to whoever manages the root's children. It is only queued
    // here, so the caller flushes.
    xcb_send_event(c, 0, rootWindow(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
}

} // namespace x11
