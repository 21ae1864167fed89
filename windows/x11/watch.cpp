#include "watch.h"
#include "frames.h"
#include "manager.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>

namespace x11 {

namespace {

// The flag of an event that a client (the window manager) sent.
constexpr uint8_t kSentEvent = 0x80;

// Watches what the X server and the window manager say about the program's
// top-level windows, before Qt reads it:
//  - a window manager tells a window it has moved by a synthetic
//    ConfigureNotify, which Qt takes as it stands; some (IceWM) report the
//    client area a border's width off, so that menus and other popups, which
//    Qt places from that idea, open off their anchor: the X server's position
//    is put into every such notice;
//  - some (weston's X11 window manager) send no such notice at all and move
//    only their frame: the frame is watched, and its moves are handed to Qt
//    as the notice the window manager should have sent;
//  - the border a window manager sets (_NET_FRAME_EXTENTS), or the frame it
//    puts a window in, is kept for the next window of the kind and reported
//    to whoever waits for it (whenFramed());
//  - what the window manager says on the root window, and its end, drop
//    what is known of it (manager.cpp).
class WindowSystemWatch final : public QAbstractNativeEventFilter
{
public:
    explicit WindowSystemWatch(xcb_connection_t *c) : m_connection(c) {}

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t" || !message)
            return false;
        auto *event = static_cast<xcb_generic_event_t *>(message);
        switch (event->response_type) {
        case XCB_CONFIGURE_NOTIFY | kSentEvent:
            keepPositionTrue(reinterpret_cast<xcb_configure_notify_event_t *>(event));
            break;
        case XCB_CONFIGURE_NOTIFY:
            reportFrameMove(reinterpret_cast<xcb_configure_notify_event_t *>(event));
            break;
        case XCB_PROPERTY_NOTIFY:
            learnExtents(reinterpret_cast<xcb_property_notify_event_t *>(event));
            break;
        case XCB_REPARENT_NOTIFY:
            watchFrame(reinterpret_cast<xcb_reparent_notify_event_t *>(event));
            break;
        case XCB_MAP_NOTIFY: {
            auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            if (map->event == map->window && isOwnTopLevel(map->window)) {
                learnVisibleBorder(map->window);
                watch().report(map->window);
            }
            break;
        }
        case XCB_DESTROY_NOTIFY:
            forget(reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void forget(xcb_window_t window)
    {
        Watch &state = watch();
        state.frames.remove(window);
        state.dialogs.remove(window);
        state.framed.remove(window);
        state.visibleBorders.remove(window);
        state.veiled.remove(window);
        if (window == manager(m_connection).checkWindow)
            forgetManager();
    }

    void keepPositionTrue(xcb_configure_notify_event_t *configure)
    {
        if (configure->event != configure->window || !isOwnTopLevel(configure->window))
            return;
        if (const std::optional<QPoint> position = rootPosition(m_connection, configure->window)) {
            configure->x = int16_t(position->x());
            configure->y = int16_t(position->y());
        }
        // A window kept out of sight is seen once its frame stands in its
        // place: each move the window manager makes is looked at.
        if (watch().veiled.contains(configure->window))
            watch().report(configure->window);
    }

    void reportFrameMove(xcb_configure_notify_event_t *configure)
    {
        const xcb_window_t client = watch().frames.value(configure->window);
        if (!client || configure->event != configure->window)
            return;
        // A window manager that maps the frame first and moves it after
        // shows only now where the frame goes.
        if (!watch().visibleBorders.contains(client))
            learnVisibleBorder(client);
        const std::optional<QPoint> position = rootPosition(m_connection, client);
        const std::optional<QRect> geometry = geometryOf(m_connection, client);
        if (!position || !geometry)
            return;
        // The frame's notice becomes the client's, as a window manager sends
        // it: the client area's place on the screen and its size.
        configure->response_type = XCB_CONFIGURE_NOTIFY | kSentEvent;
        configure->event = client;
        configure->window = client;
        configure->above_sibling = XCB_NONE;
        configure->x = int16_t(position->x());
        configure->y = int16_t(position->y());
        configure->width = uint16_t(geometry->width());
        configure->height = uint16_t(geometry->height());
        configure->border_width = 0;
        configure->override_redirect = 0;
    }

    void learnExtents(const xcb_property_notify_event_t *property)
    {
        if (property->window == rootWindow(m_connection)) {
            if (property->atom == atom(Atom::NetSupportingWmCheck) || property->atom == atom(Atom::NetSupported))
                forgetManager();
            return;
        }
        if (property->atom != atom(Atom::NetFrameExtents))
            return;
        Watch &state = watch();
        if (state.probe && property->window == state.probe) {
            if (const std::optional<QMargins> extents = toldBorder(m_connection, state.probe)) {
                if (!state.lastDialogBorder)
                    state.lastDialogBorder = extents;
            }
            dropProbe(m_connection);
            return;
        }
        if (!isOwnTopLevel(property->window))
            return;
        if (const std::optional<QMargins> extents = toldBorder(m_connection, property->window))
            state.learnBorder(property->window, withoutInvisibleMargin(*extents, property->window));
        state.report(property->window);
    }

    // A window manager that tells no border puts a window's outer frame at
    // the place the window asked for: where the client area lands shows how
    // far in the visible frame's left and top edges lie. weston's, which
    // from weston 14 on tells a border with its invisible margin in it, is
    // watched the same way.
    void learnVisibleBorder(xcb_window_t window)
    {
        constexpr int kMaxBorder = 128;
        Watch &state = watch();
        if (!state.frames.key(window)
            || (!manager(m_connection).placesOnlyAtMapping() && toldBorder(m_connection, window)))
            return;
        const std::optional<QPoint> asked = askedPosition(m_connection, window);
        const std::optional<QPoint> landed = rootPosition(m_connection, window);
        if (!asked || !landed)
            return;
        const QPoint border = *landed - *asked;
        if (border.x() < 0 || border.y() < 0 || border.x() > kMaxBorder || border.y() > kMaxBorder)
            return;
        state.visibleBorders.insert(window, border);
        if (const std::optional<QMargins> extents = treeBorder(m_connection, window))
            state.learnBorder(window, *extents);
    }

    void watchFrame(const xcb_reparent_notify_event_t *reparent)
    {
        if (reparent->event != reparent->window || !isOwnTopLevel(reparent->window))
            return;
        Watch &state = watch();
        const xcb_window_t frame = topAncestor(m_connection, reparent->window);
        if (frame && frame != reparent->window && !state.frames.contains(frame)) {
            const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(m_connection, frame, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(m_connection);
            state.frames.insert(frame, reparent->window);
        }
        if (!toldBorder(m_connection, reparent->window)) {
            if (const std::optional<QMargins> extents = treeBorder(m_connection, reparent->window))
                state.learnBorder(reparent->window, *extents);
        }
        state.report(reparent->window);
    }

    xcb_connection_t *m_connection;
};

} // namespace

void Watch::report(xcb_window_t window)
{
    const auto found = framed.find(window);
    if (found == framed.end())
        return;
    std::vector<Framed> waiting = std::move(*found);
    framed.erase(found);
    std::vector<Framed> kept;
    for (Framed &entry : waiting) {
        if (!entry.window || entry.until.hasExpired())
            continue;
        kept.push_back(entry);
        entry.call();
    }
    if (!kept.empty()) {
        std::vector<Framed> &now = framed[window];
        now.insert(now.begin(), kept.begin(), kept.end());
    }
}

void Watch::whenFramed(QWidget *window, const std::function<void()> &call, int forMs)
{
    const xcb_window_t id = nativeWindow(window);
    if (!id)
        return;
    std::vector<Framed> &waiting = framed[id];
    std::erase_if(waiting, [](const Framed &entry) { return !entry.window || entry.until.hasExpired(); });
    waiting.push_back({window, call, QDeadlineTimer(forMs)});
}

Watch &watch()
{
    static Watch state;
    return state;
}

std::optional<QPoint> visibleBorderSeen(xcb_window_t window)
{
    const auto found = watch().visibleBorders.constFind(window);
    return found == watch().visibleBorders.constEnd() ? std::nullopt : std::optional(*found);
}

void unveil(xcb_window_t window)
{
    const QPointer<QWidget> widget = watch().veiled.take(window);
    if (!widget)
        return;
    widget->setWindowOpacity(1.0);
    // Qt sends it with whatever it sends next, which may be a while.
    if (xcb_connection_t *c = connection())
        xcb_flush(c);
}

void startWatch(xcb_connection_t *c)
{
    static WindowSystemWatch filter(c);
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    qApp->installNativeEventFilter(&filter);
    internAtoms(c);
    askDialogBorder(c);
}

} // namespace x11
