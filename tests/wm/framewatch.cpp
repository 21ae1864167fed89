// framewatch TITLE [SECONDS]: follows, from the X server's own notices, the
// outer frame of the first top-level window titled TITLE, and prints one
// line for every place and size at which it can be seen:
//
//   seen MS X Y WIDTH HEIGHT
//
// MS counts from the first such line. The frame is the window that holds the
// window among the root's children (the window itself without a window
// manager), its X border included. It can be seen while it and every window
// between it and the titled window are mapped, while it is larger than one
// pixel, and while a compositor runs, unless the window or its frame is fully
// transparent (_NET_WM_WINDOW_OPACITY 0). "gone" ends the report once the
// window is unmapped after it was seen, or destroyed; "ready" is printed once
// the watch is on, before anything it follows can happen. Ends after SECONDS
// (30 unless told) in any case.
//
// framewatch --compositor [SECONDS]: waits until a compositor runs (owns
// _NET_WM_CM_S<screen>); exits 1 if none does within SECONDS.

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

std::string title;
xcb_connection_t *c = nullptr;
xcb_window_t root = 0;
xcb_atom_t wmName = 0, netWmName = 0, utf8 = 0, opacityAtom = 0, compositorSelection = 0;

struct Geometry
{
    int x = 0, y = 0, width = 0, height = 0, border = 0;
    bool operator==(const Geometry &) const = default;
};

// What the notices have told of each window that matters.
std::map<xcb_window_t, Geometry> geometry;
std::map<xcb_window_t, bool> mapped;
std::map<xcb_window_t, bool> transparent;
std::set<xcb_window_t> selected;

xcb_window_t target = 0;
std::vector<xcb_window_t> chain; // the titled window up to its frame
bool wasSeen = false;
std::optional<Geometry> lastSeen;
std::chrono::steady_clock::time_point firstSeen;

xcb_atom_t intern(const char *name)
{
    auto *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

std::string property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    auto *reply = xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 1024), nullptr);
    std::string value;
    if (reply && reply->type == type && reply->format == 8)
        value.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                     size_t(xcb_get_property_value_length(reply)));
    std::free(reply);
    return value;
}

bool isTransparent(xcb_window_t window)
{
    auto *reply = xcb_get_property_reply(c, xcb_get_property(c, 0, window, opacityAtom, XCB_ATOM_CARDINAL, 0, 1),
                                         nullptr);
    const bool zero = reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4
                      && *static_cast<const uint32_t *>(xcb_get_property_value(reply)) == 0;
    std::free(reply);
    return zero;
}

// Watches a window's own notices and properties, and takes its state as it
// is now; later notices keep it up to date.
void follow(xcb_window_t window)
{
    if (!selected.insert(window).second)
        return;
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
    auto *attributes = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    if (attributes)
        mapped[window] = attributes->map_state != XCB_MAP_STATE_UNMAPPED;
    std::free(attributes);
    auto *shape = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    if (shape)
        geometry[window] = {shape->x, shape->y, shape->width, shape->height, shape->border_width};
    std::free(shape);
    transparent[window] = isTransparent(window);
}

bool titled(xcb_window_t window)
{
    return property(window, netWmName, utf8) == title || property(window, wmName, XCB_ATOM_STRING) == title;
}

// The windows from the titled one up to the root's child that holds it.
void findChain()
{
    chain.clear();
    xcb_window_t window = target;
    for (int depth = 0; window && depth < 16; ++depth) {
        chain.push_back(window);
        follow(window);
        auto *tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
        const xcb_window_t parent = tree ? tree->parent : 0;
        std::free(tree);
        if (!parent || parent == root)
            return;
        window = parent;
    }
}

bool compositing()
{
    auto *reply = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, compositorSelection), nullptr);
    const bool owned = reply && reply->owner != XCB_NONE;
    std::free(reply);
    return owned;
}

void report()
{
    if (!target || chain.empty())
        return;
    bool seen = true;
    for (const xcb_window_t window : chain)
        seen = seen && mapped[window];
    const xcb_window_t frame = chain.back();
    const Geometry shown = geometry[frame];
    seen = seen && shown.width > 1 && shown.height > 1;
    if (seen && (transparent[target] || transparent[frame]) && compositing())
        seen = false;
    if (!seen) {
        lastSeen.reset();
        return;
    }
    if (lastSeen == shown)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (!wasSeen)
        firstSeen = now;
    wasSeen = true;
    lastSeen = shown;
    const long ms = long(std::chrono::duration_cast<std::chrono::milliseconds>(now - firstSeen).count());
    std::printf("seen %ld %d %d %d %d\n", ms, shown.x, shown.y, shown.width + 2 * shown.border,
                shown.height + 2 * shown.border);
    std::fflush(stdout);
}

// Takes one notice in; true once the report is over.
bool take(xcb_generic_event_t *event)
{
    switch (event->response_type & 0x7f) {
    case XCB_CREATE_NOTIFY: {
        auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
        if (created->parent == root) {
            follow(created->window);
            if (!target && titled(created->window)) {
                target = created->window;
                findChain();
            }
        }
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        auto *configure = reinterpret_cast<xcb_configure_notify_event_t *>(event);
        if (configure->event == configure->window || configure->event == root)
            geometry[configure->window] = {configure->x, configure->y, configure->width, configure->height,
                                           configure->border_width};
        break;
    }
    case XCB_MAP_NOTIFY:
        mapped[reinterpret_cast<xcb_map_notify_event_t *>(event)->window] = true;
        break;
    case XCB_UNMAP_NOTIFY: {
        const xcb_window_t window = reinterpret_cast<xcb_unmap_notify_event_t *>(event)->window;
        mapped[window] = false;
        if (window == target && wasSeen) {
            report();
            return true;
        }
        break;
    }
    case XCB_DESTROY_NOTIFY:
        if (target && reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window == target)
            return true;
        break;
    case XCB_REPARENT_NOTIFY:
        if (target && reinterpret_cast<xcb_reparent_notify_event_t *>(event)->window == target)
            findChain();
        break;
    case XCB_PROPERTY_NOTIFY: {
        auto *changed = reinterpret_cast<xcb_property_notify_event_t *>(event);
        if (changed->atom == opacityAtom)
            transparent[changed->window] = isTransparent(changed->window);
        if (!target && (changed->atom == wmName || changed->atom == netWmName) && titled(changed->window)) {
            target = changed->window;
            findChain();
        }
        break;
    }
    default:
        break;
    }
    report();
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: framewatch TITLE [SECONDS] | framewatch --compositor [SECONDS]\n");
        return 2;
    }
    title = argv[1];
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 30;
    int screenNumber = 0;
    c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "framewatch: no X display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    root = screens.data->root;
    wmName = XCB_ATOM_WM_NAME;
    netWmName = intern("_NET_WM_NAME");
    utf8 = intern("UTF8_STRING");
    opacityAtom = intern("_NET_WM_WINDOW_OPACITY");
    compositorSelection = intern(("_NET_WM_CM_S" + std::to_string(screenNumber)).c_str());
    if (title == "--compositor") {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!compositing()) {
            if (std::chrono::steady_clock::now() >= until)
                return 1;
            poll(nullptr, 0, 50);
        }
        return 0;
    }
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    // Once the server has taken the request in, nothing is missed.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    std::printf("ready\n");
    std::fflush(stdout);

    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (std::chrono::steady_clock::now() < end) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            const bool over = take(event);
            std::free(event);
            if (over) {
                std::printf("gone\n");
                return 0;
            }
        }
        if (xcb_connection_has_error(c))
            return 1;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        poll(&fd, 1, int(std::max<long>(0, std::min<long>(left.count(), 1000))));
    }
    return 0;
}
