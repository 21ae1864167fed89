#include "windowhints.h"

#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// The window system as an X11 window manager that follows the desktop
// conventions (EWMH, ICCCM) presents it, through libxcb, the library Qt's X11
// platform runs on. Where Qt runs on another platform every function does
// nothing (or answers nothing), as windowsystem_none.cpp does.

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
constexpr uint32_t kDecorTitle = 1u << 3;
constexpr uint32_t kDecorMenu = 1u << 4;
constexpr uint32_t kDecorMinimize = 1u << 5;
constexpr uint32_t kDecorResizeHandle = 1u << 2;
constexpr uint32_t kDecorMaximize = 1u << 6;

// _NET_WM_STATE client messages.
constexpr uint32_t kNetWmStateAdd = 1;
// Source indication of a request from an application.
constexpr uint32_t kSourceApplication = 1;
// The flag of an event that a client (the window manager) sent.
constexpr uint8_t kSentEvent = 0x80;

// The visible border weston's X11 window manager draws around every window
// (its theme's border width and title bar height), in device pixels.
constexpr QMargins kWestonBorder(6, 27, 6, 6);

// How long after a window is about to be shown its framing is reported.
constexpr int kFramedWatchMs = 1500;
// How long a window whose border is not known yet is kept out of sight at
// most: a window manager that does not answer costs this much once.
constexpr int kBorderWaitMs = 500;

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template<typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// A reply, with any error (a window that has gone) dropped rather than
// handed to Qt's event queue, where it would be reported.
template<typename T, typename Cookie, typename Get>
Reply<T> answer(xcb_connection_t *c, Get get, Cookie cookie)
{
    xcb_generic_error_t *error = nullptr;
    Reply<T> reply(get(c, cookie, &error));
    std::free(error);
    return reply;
}

xcb_connection_t *connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

QHash<QByteArray, xcb_atom_t> &knownAtoms()
{
    static QHash<QByteArray, xcb_atom_t> known;
    return known;
}

// Interns atoms in one round trip, for atom() to answer from then on.
void internAtoms(xcb_connection_t *c, std::initializer_list<const char *> names)
{
    std::vector<std::pair<const char *, xcb_intern_atom_cookie_t>> asked;
    for (const char *name : names)
        asked.emplace_back(name, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name));
    for (const auto &[name, cookie] : asked) {
        const auto reply = answer<xcb_intern_atom_reply_t>(c, xcb_intern_atom_reply, cookie);
        if (reply && reply->atom != XCB_ATOM_NONE)
            knownAtoms().insert(QByteArray(name), reply->atom);
    }
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    QHash<QByteArray, xcb_atom_t> &known = knownAtoms();
    const QByteArray key(name);
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;
    const auto reply = answer<xcb_intern_atom_reply_t>(c, xcb_intern_atom_reply,
                                                       xcb_intern_atom(c, 0, uint16_t(key.size()), name));
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    if (value != XCB_ATOM_NONE)
        known.insert(key, value);
    return value;
}

// The native window of a widget whose native window exists, else 0.
xcb_window_t nativeWindow(const QWidget *window)
{
    return window && window->isWindow() ? xcb_window_t(window->internalWinId()) : 0;
}

xcb_window_t rootWindow(xcb_connection_t *c)
{
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    return screens.rem ? screens.data->root : 0;
}

// Where a window's client area starts on the screen, in device pixels (the
// X server's answer, whatever the window manager has said).
std::optional<QPoint> rootPosition(xcb_connection_t *c, xcb_window_t window)
{
    const auto position = answer<xcb_translate_coordinates_reply_t>(
        c, xcb_translate_coordinates_reply, xcb_translate_coordinates(c, window, rootWindow(c), 0, 0));
    if (!position)
        return std::nullopt;
    return QPoint(position->dst_x, position->dst_y);
}

// A window's place in its parent and its outer size (border included), in
// device pixels.
std::optional<QRect> geometryOf(xcb_connection_t *c, xcb_window_t window)
{
    const auto geometry = answer<xcb_get_geometry_reply_t>(c, xcb_get_geometry_reply, xcb_get_geometry(c, window));
    if (!geometry)
        return std::nullopt;
    return QRect(geometry->x, geometry->y, geometry->width + 2 * geometry->border_width,
                 geometry->height + 2 * geometry->border_width);
}

// A property's 32-bit values (cardinals, atoms, windows); empty when unset or
// when the window is gone.
std::vector<uint32_t> values32(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    constexpr uint32_t kMaxValues = 1024;
    const auto reply = answer<xcb_get_property_reply_t>(
        c, xcb_get_property_reply, xcb_get_property(c, 0, window, property, type, 0, kMaxValues));
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return std::vector<uint32_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

bool managerRunning(xcb_connection_t *c)
{
    // A window manager names a window of its own on the root window, and
    // that window names itself. A window manager that died leaves the root
    // property behind, but its window has gone with it.
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<uint32_t> named = values32(c, rootWindow(c), check, XCB_ATOM_WINDOW);
    if (named.empty() || named.front() == 0)
        return false;
    const std::vector<uint32_t> itself = values32(c, named.front(), check, XCB_ATOM_WINDOW);
    return !itself.empty() && itself.front() == named.front();
}

// The name the running window manager gives itself (_NET_WM_NAME on the
// window it names on the root window); empty when none runs.
QByteArray managerName(xcb_connection_t *c)
{
    if (!managerRunning(c))
        return {};
    const std::vector<uint32_t> named =
        values32(c, rootWindow(c), atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    constexpr uint32_t kMaxLength = 256;
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    const auto reply = answer<xcb_get_property_reply_t>(
        c, xcb_get_property_reply,
        xcb_get_property(c, 0, named.front(), atom(c, "_NET_WM_NAME"), utf8, 0, kMaxLength / 4));
    if (!reply || reply->format != 8 || reply->type != utf8)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// weston's X11 window manager takes a window's place only from where the
// window lies when it maps it (as the top-left of the frame it draws) and
// answers every move asked of a window by putting it at a fixed corner; a
// window transient for a shown one it puts wherever it likes.
bool managerPlacesOnlyAtMapping(xcb_connection_t *c)
{
    return managerName(c) == "Weston WM";
}

// Whether the window manager answers _NET_REQUEST_FRAME_EXTENTS for a window
// it does not manage yet, as the request is meant. Fluxbox lists it but
// answers only for the windows it manages: a window that waited for its
// answer would wait in vain.
bool answersForUnmappedWindows(xcb_connection_t *c)
{
    return managerName(c) != "Fluxbox";
}

// Whether the window manager is its own compositor (KWin, mutter, xfwm4 with
// its compositor on): it owns the compositing selection through the
// connection its check window belongs to, and so it draws every window as
// transparent as the window's _NET_WM_WINDOW_OPACITY says.
bool managerComposites(xcb_connection_t *c)
{
    const std::vector<uint32_t> named =
        values32(c, rootWindow(c), atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    const xcb_atom_t selection = atom(c, "_NET_WM_CM_S0");
    if (named.empty() || selection == XCB_ATOM_NONE)
        return false;
    const auto owner = answer<xcb_get_selection_owner_reply_t>(c, xcb_get_selection_owner_reply,
                                                               xcb_get_selection_owner(c, selection));
    if (!owner || owner->owner == XCB_NONE)
        return false;
    // A client's windows share the bits above the resource mask.
    const uint32_t clientBits = ~xcb_get_setup(c)->resource_id_mask;
    return (owner->owner & clientBits) == (named.front() & clientBits);
}

bool supportedByWindowManager(xcb_connection_t *c, const char *name)
{
    const xcb_atom_t wanted = atom(c, name);
    const std::vector<uint32_t> supported =
        values32(c, rootWindow(c), atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return wanted != XCB_ATOM_NONE && std::find(supported.begin(), supported.end(), wanted) != supported.end()
           && managerRunning(c);
}

// left, top, right, bottom in device pixels.
std::optional<QMargins> readFrameExtents(xcb_connection_t *c, xcb_window_t window)
{
    const std::vector<uint32_t> extents = values32(c, window, atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (extents.size() != 4)
        return std::nullopt;
    // The property holds left, right, top, bottom.
    return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
}

// The window that holds a window among the root's children: the window
// manager's frame of a reparented window, the window itself otherwise; 0
// when the window is gone.
xcb_window_t topAncestor(xcb_connection_t *c, xcb_window_t window)
{
    constexpr int kMaxDepth = 16;
    for (int depth = 0; depth < kMaxDepth; ++depth) {
        const auto tree = answer<xcb_query_tree_reply_t>(c, xcb_query_tree_reply, xcb_query_tree(c, window));
        if (!tree)
            return 0;
        if (tree->parent == tree->root || tree->parent == 0)
            return window;
        window = tree->parent;
    }
    return 0;
}

// Where a window asked to be put (its WM_NORMAL_HINTS position, which the
// window manager takes as the outer frame's top-left), in device pixels.
std::optional<QPoint> askedPosition(xcb_connection_t *c, xcb_window_t window)
{
    constexpr uint32_t kUserPosition = 1u << 0;
    constexpr uint32_t kProgramPosition = 1u << 2;
    constexpr uint32_t kGravity = 1u << 9;
    constexpr uint32_t kNorthWestGravity = 1;
    constexpr size_t kGravityField = 17;
    const std::vector<uint32_t> hints = values32(c, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
    if (hints.size() <= kGravityField || !(hints[0] & (kUserPosition | kProgramPosition)))
        return std::nullopt;
    if ((hints[0] & kGravity) && hints[kGravityField] != kNorthWestGravity)
        return std::nullopt;
    return QPoint(int(int32_t(hints[1])), int(int32_t(hints[2])));
}

std::optional<QPoint> watchedVisibleBorder(xcb_window_t window);

// A frame may carry an invisible margin all round (weston's shadow), which
// weston's window manager leaves in the frame window and, from weston 14 on,
// in the _NET_FRAME_EXTENTS it tells as well; where the window manager's
// placing of the window showed where its visible frame starts, the margin
// comes off.
QMargins withoutInvisibleMargin(const QMargins &border, xcb_window_t window)
{
    if (const std::optional<QPoint> visible = watchedVisibleBorder(window)) {
        const int margin = border.left() - visible->x();
        if (margin > 0 && border.top() - visible->y() == margin)
            return border - QMargins(margin, margin, margin, margin);
    }
    return border;
}

// The border as the window tree shows it: where a window manager frames a
// window without telling the border (weston 10's X11 window manager), the
// frame is the window that holds it among the root's children.
std::optional<QMargins> treeFrameExtents(xcb_connection_t *c, xcb_window_t window)
{
    const xcb_window_t frame = topAncestor(c, window);
    if (!frame || frame == window)
        return std::nullopt;
    const std::optional<QRect> outer = geometryOf(c, frame);
    const std::optional<QRect> inner = geometryOf(c, window);
    const std::optional<QPoint> client = rootPosition(c, window);
    if (!outer || !inner || !client)
        return std::nullopt;
    const QRect clientArea(*client, inner->size());
    const QMargins border(clientArea.left() - outer->left(), clientArea.top() - outer->top(),
                          outer->right() - clientArea.right(), outer->bottom() - clientArea.bottom());
    if (border.left() < 0 || border.top() < 0 || border.right() < 0 || border.bottom() < 0)
        return std::nullopt;
    return withoutInvisibleMargin(border, window);
}

std::optional<QMargins> nativeFrameExtents(xcb_connection_t *c, xcb_window_t window)
{
    if (std::optional<QMargins> told = readFrameExtents(c, window))
        return withoutInvisibleMargin(*told, window);
    return treeFrameExtents(c, window);
}

void sendToRoot(xcb_connection_t *c, xcb_window_t window, xcb_atom_t type, const std::array<uint32_t, 5> &data)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    std::copy(data.begin(), data.end(), event.data.data32);
    xcb_send_event(c, 0, rootWindow(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
}

// Device pixels to Qt's pixels (QT_SCALE_FACTOR, high-DPI screens).
qreal ratioOf(const QWidget *window)
{
    return window->devicePixelRatioF() > 0 ? window->devicePixelRatioF() : 1.0;
}

QMargins scaled(const QMargins &m, qreal ratio)
{
    return QMargins(qRound(m.left() / ratio), qRound(m.top() / ratio), qRound(m.right() / ratio),
                    qRound(m.bottom() / ratio));
}

// A point on the screen in device pixels to Qt's pixels. Qt keeps each
// screen's origin as it is and scales only what lies beyond it, so the
// origin comes off before the scale divides.
QPoint fromDevicePixels(const QPoint &point, const QWidget *window)
{
    const QScreen *best = window->screen();
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect area = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        if (QRect(area.topLeft(), (QSizeF(area.size()) * ratio).toSize()).contains(point)) {
            best = screen;
            break;
        }
    }
    if (!best)
        return point;
    const QPoint origin = best->geometry().topLeft();
    const qreal ratio = best->devicePixelRatio() > 0 ? best->devicePixelRatio() : 1.0;
    const QPointF beyond = QPointF(point - origin) / ratio;
    return origin + QPoint(qRound(beyond.x()), qRound(beyond.y()));
}

// A point on the screen in Qt's pixels to device pixels: the inverse of
// fromDevicePixels().
QPoint toDevicePixels(const QPoint &point, const QWidget *window)
{
    const QScreen *screen = window->screen();
    for (const QScreen *each : QGuiApplication::screens()) {
        if (each->geometry().contains(point)) {
            screen = each;
            break;
        }
    }
    if (!screen)
        return point;
    const QPoint origin = screen->geometry().topLeft();
    const qreal ratio = screen->devicePixelRatio() > 0 ? screen->devicePixelRatio() : 1.0;
    const QPointF beyond = QPointF(point - origin) * ratio;
    return origin + QPoint(qRound(beyond.x()), qRound(beyond.y()));
}

bool isOwnTopLevel(xcb_window_t id)
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.cbegin(), windows.cend(), [id](const QWindow *window) {
        return window->handle() && xcb_window_t(window->winId()) == id;
    });
}

// What the window system has told so far, and who waits for it.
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

    void learnBorder(xcb_window_t window, const QMargins &border)
    {
        (dialogs.contains(window) ? lastDialogBorder : lastOtherBorder) = border;
    }

    void report(xcb_window_t window)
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
};

Watch &watch()
{
    static Watch state;
    return state;
}

std::optional<QPoint> watchedVisibleBorder(xcb_window_t window)
{
    const auto found = watch().visibleBorders.constFind(window);
    return found == watch().visibleBorders.constEnd() ? std::nullopt : std::optional(*found);
}

// The never-mapped window of askDialogBorder() goes once answered, or after a
// while.
void dropProbe(xcb_connection_t *c)
{
    if (!watch().probe)
        return;
    xcb_destroy_window(c, watch().probe);
    xcb_flush(c);
    watch().probe = 0;
}

// What the window manager told for the never-shown window of
// askDialogBorder(), read at once: its notice waits in the queue until the
// event loop runs, and the first box is shown before it does.
void takeProbeAnswer(xcb_connection_t *c)
{
    Watch &state = watch();
    if (!state.probe || state.lastDialogBorder)
        return;
    if (const std::optional<QMargins> extents = readFrameExtents(c, state.probe)) {
        state.lastDialogBorder = extents;
        dropProbe(c);
    }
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

} // namespace

namespace {

void setMotifHints(QWidget *window, uint32_t functions, uint32_t decorations)
{
    xcb_connection_t *c = connection();
    if (!c || !window->isWindow())
        return;
    const xcb_atom_t motifHints = atom(c, "_MOTIF_WM_HINTS");
    if (motifHints == XCB_ATOM_NONE)
        return;
    // flags, functions, decorations, input mode, status
    const uint32_t hints[5] = {kHintsFunctions | kHintsDecorations, functions, decorations, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), motifHints, motifHints, 32, 5,
                        hints);
    xcb_flush(c);
}

} // namespace

void setCloseBoxOnlyBorder(QWidget *window)
{
    setMotifHints(window, kFuncMove | kFuncClose, kDecorBorder | kDecorTitle);
    if (const xcb_window_t id = nativeWindow(window))
        watch().dialogs.insert(id);
}

void setResizableBorder(QWidget *window)
{
    setMotifHints(window, kFuncMove | kFuncResize | kFuncMaximize | kFuncClose,
                  kDecorBorder | kDecorResizeHandle | kDecorTitle | kDecorMaximize);
}

void setFixedMainWindowBorder(QWidget *window)
{
    setMotifHints(window, kFuncMove | kFuncMinimize | kFuncClose,
                  kDecorBorder | kDecorTitle | kDecorMenu | kDecorMinimize);
}

void skipTaskbarAndPager(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window->isWindow())
        return;
    const xcb_window_t id = xcb_window_t(window->winId());
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    const xcb_atom_t skip[] = {atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    if (window->isVisible() && window->testAttribute(Qt::WA_Mapped)) {
        // A mapped window asks the window manager.
        sendToRoot(c, id, state, {kNetWmStateAdd, skip[0], skip[1], kSourceApplication, 0});
    } else {
        // An unmapped window sets the property, which Qt merges its own
        // states into as it maps the window.
        std::vector<uint32_t> states = values32(c, id, state, XCB_ATOM_ATOM);
        for (const xcb_atom_t wanted : skip) {
            if (std::find(states.begin(), states.end(), wanted) == states.end())
                states.push_back(wanted);
        }
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, uint32_t(states.size()),
                            states.data());
    }
    xcb_flush(c);
}

bool windowManagerRunning()
{
    xcb_connection_t *c = connection();
    return c && managerRunning(c);
}

std::optional<QMargins> frameExtents(const QWidget *window)
{
    xcb_connection_t *c = connection();
    const xcb_window_t id = nativeWindow(window);
    if (!c || !id)
        return std::nullopt;
    const std::optional<QMargins> extents = nativeFrameExtents(c, id);
    return extents ? std::optional(scaled(*extents, ratioOf(window))) : std::nullopt;
}

namespace {

void requestFrameExtents(xcb_connection_t *c, xcb_window_t id)
{
    if (!supportedByWindowManager(c, "_NET_REQUEST_FRAME_EXTENTS"))
        return;
    // The answer is the property, set on the window; the watch learns it
    // when it comes. Nothing waits for it: some window managers list the
    // request and never answer.
    sendToRoot(c, id, atom(c, "_NET_REQUEST_FRAME_EXTENTS"), {0, 0, 0, 0, 0});
    xcb_flush(c);
}

} // namespace

void frameInPlace(QWidget *window)
{
    if (const xcb_window_t id = nativeWindow(window))
        unveil(id);
}

bool holdUntilBorderKnown(QWidget *window, const std::function<void()> &ready)
{
    xcb_connection_t *c = connection();
    if (!c || !window->isWindow() || !managerRunning(c))
        return false;
    const xcb_window_t id = xcb_window_t(window->winId());
    takeProbeAnswer(c);
    const Watch &known = watch();
    if ((known.dialogs.contains(id) ? known.lastDialogBorder : known.lastOtherBorder) || readFrameExtents(c, id))
        return false;
    // A window manager that composites keeps a transparent window out of
    // sight: nothing is waited for (mutter takes a while to answer).
    if (!managerComposites(c) && supportedByWindowManager(c, "_NET_REQUEST_FRAME_EXTENTS")
        && answersForUnmappedWindows(c)) {
        // The answer is a property on the window, which the watch reports
        // like a framing.
        auto waiting = std::make_shared<bool>(true);
        const auto answered = [waiting, ready] {
            if (!*waiting)
                return;
            *waiting = false;
            ready();
        };
        whenFramed(window, [window = QPointer<QWidget>(window), answered] {
            if (window && frameExtents(window))
                answered();
        });
        QTimer::singleShot(kBorderWaitMs, window, answered);
        requestFrameExtents(c, id);
        return true;
    }
    // Only the framing tells the border (or the compositor hides the window
    // until then): it is seen nowhere until it stands in its place. Without
    // a compositor transparency is ignored.
    window->setWindowOpacity(0.0);
    xcb_flush(c);
    watch().veiled.insert(id, window);
    QTimer::singleShot(kBorderWaitMs, window, [id] { unveil(id); });
    return false;
}

std::optional<QMargins> expectedFrameExtents(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window->isWindow())
        return std::nullopt;
    const xcb_window_t id = xcb_window_t(window->winId());
    std::optional<QMargins> extents = readFrameExtents(c, id);
    // weston's window manager draws the same border, of its theme's fixed
    // sizes, around every window; what the window tree shows of the last
    // one may still include its invisible margin.
    if (!extents && managerPlacesOnlyAtMapping(c))
        extents = kWestonBorder;
    if (!extents) {
        takeProbeAnswer(c);
        const Watch &known = watch();
        extents = known.dialogs.contains(id) ? known.lastDialogBorder : known.lastOtherBorder;
        requestFrameExtents(c, id);
    }
    return extents ? std::optional(scaled(*extents, ratioOf(window))) : std::nullopt;
}

void whenFramed(QWidget *window, const std::function<void()> &framed)
{
    const xcb_window_t id = nativeWindow(window);
    if (!connection() || !id)
        return;
    std::vector<Watch::Framed> &waiting = watch().framed[id];
    std::erase_if(waiting, [](const Watch::Framed &entry) { return !entry.window || entry.until.hasExpired(); });
    waiting.push_back({window, framed, QDeadlineTimer(kFramedWatchMs)});
}

std::optional<QRect> serverFrameGeometry(const QWidget *window)
{
    xcb_connection_t *c = connection();
    const xcb_window_t id = nativeWindow(window);
    if (!c || !id)
        return std::nullopt;
    const std::optional<QPoint> position = rootPosition(c, id);
    if (!position)
        return std::nullopt;
    const QRect client(fromDevicePixels(*position, window), window->size());
    const std::optional<QMargins> extents = frameExtents(window);
    return extents ? client.marginsAdded(*extents) : client;
}

bool placeForMapping(QWidget *window, const QPoint &frameTopLeft)
{
    xcb_connection_t *c = connection();
    if (!c || !window->isWindow() || window->testAttribute(Qt::WA_Mapped) || !managerPlacesOnlyAtMapping(c))
        return false;
    const xcb_window_t id = xcb_window_t(window->winId());
    // Qt makes a window with no transient parent transient for its client
    // leader, which is never shown: the window manager then keeps to the
    // window's place.
    if (QWindow *handle = window->windowHandle())
        handle->setTransientParent(nullptr);
    // The move goes to the X server itself: asked of the window manager, it
    // would put the window in its corner. While the window is left alone by
    // the window manager (override-redirect), Qt's own move goes straight
    // through too, and Qt knows where the window is. The place is the client
    // area's for Qt, which then adds no frame of its own when it shows the
    // window (as it would to a place given by move()).
    const uint32_t leftAlone = 1;
    const uint32_t managed = 0;
    xcb_change_window_attributes(c, id, XCB_CW_OVERRIDE_REDIRECT, &leftAlone);
    window->setGeometry(QRect(frameTopLeft, window->size()));
    const QPoint device = toDevicePixels(frameTopLeft, window);
    const uint32_t place[] = {uint32_t(int32_t(device.x())), uint32_t(int32_t(device.y()))};
    xcb_configure_window(c, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_change_window_attributes(c, id, XCB_CW_OVERRIDE_REDIRECT, &managed);
    xcb_flush(c);
    return true;
}

bool placeAgainForMapping(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window->isWindow() || !managerPlacesOnlyAtMapping(c))
        return false;
    const QMargins border = scaled(kWestonBorder, ratioOf(window));
    return placeForMapping(window, window->geometry().topLeft() - QPoint(border.left(), border.top()));
}

namespace {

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
//    to whoever waits for it (whenFramed()).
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
        case XCB_DESTROY_NOTIFY: {
            auto *destroyed = reinterpret_cast<xcb_destroy_notify_event_t *>(event);
            Watch &state = watch();
            state.frames.remove(destroyed->window);
            state.dialogs.remove(destroyed->window);
            state.framed.remove(destroyed->window);
            state.visibleBorders.remove(destroyed->window);
            state.veiled.remove(destroyed->window);
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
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
        if (property->atom != atom(m_connection, "_NET_FRAME_EXTENTS"))
            return;
        Watch &state = watch();
        if (state.probe && property->window == state.probe) {
            if (const std::optional<QMargins> extents = readFrameExtents(m_connection, state.probe)) {
                if (!state.lastDialogBorder)
                    state.lastDialogBorder = extents;
            }
            dropProbe(m_connection);
            return;
        }
        if (!isOwnTopLevel(property->window))
            return;
        if (const std::optional<QMargins> extents = readFrameExtents(m_connection, property->window))
            watch().learnBorder(property->window, withoutInvisibleMargin(*extents, property->window));
        watch().report(property->window);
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
        if ((readFrameExtents(m_connection, window) && !managerPlacesOnlyAtMapping(m_connection))
            || !state.frames.key(window))
            return;
        const std::optional<QPoint> asked = askedPosition(m_connection, window);
        const std::optional<QPoint> landed = rootPosition(m_connection, window);
        if (!asked || !landed)
            return;
        const QPoint border = *landed - *asked;
        if (border.x() < 0 || border.y() < 0 || border.x() > kMaxBorder || border.y() > kMaxBorder)
            return;
        state.visibleBorders.insert(window, border);
        if (const std::optional<QMargins> extents = treeFrameExtents(m_connection, window))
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
        if (!readFrameExtents(m_connection, reparent->window)) {
            if (const std::optional<QMargins> extents = treeFrameExtents(m_connection, reparent->window))
                state.learnBorder(reparent->window, *extents);
        }
        state.report(reparent->window);
    }

    xcb_connection_t *m_connection;
};

// Asks the window manager, as the program starts, for the border it puts
// around a dialog with a close box only, on a window of that kind that is
// never shown: the answer (where it gives one) is in long before the first
// box is shown, which then needs to wait for nothing. Nothing is waited for
// here: a window manager that does not answer (or is not there) leaves the
// window unanswered, and it goes after a while. One that answers only for
// the windows it manages (Fluxbox) gets the window mapped iconic, out of the
// taskbar and without the keyboard: it frames it, tells the border and shows
// nothing of it.
void askDialogBorder(xcb_connection_t *c)
{
    internAtoms(c, {"_NET_FRAME_EXTENTS", "_NET_REQUEST_FRAME_EXTENTS", "_NET_WM_WINDOW_TYPE",
                    "_NET_WM_WINDOW_TYPE_DIALOG", "_MOTIF_WM_HINTS", "_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED",
                    "_NET_WM_NAME", "UTF8_STRING", "_NET_WM_CM_S0", "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR",
                    "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_WINDOW_OPACITY"});
    const xcb_window_t probe = xcb_generate_id(c);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, rootWindow(c), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    const xcb_atom_t dialog = atom(c, "_NET_WM_WINDOW_TYPE_DIALOG");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, probe, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1,
                        &dialog);
    // The hints of setCloseBoxOnlyBorder().
    const xcb_atom_t motifHints = atom(c, "_MOTIF_WM_HINTS");
    const uint32_t hints[5] = {kHintsFunctions | kHintsDecorations, kFuncMove | kFuncClose,
                               kDecorBorder | kDecorTitle, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, probe, motifHints, motifHints, 32, 5, hints);
    if (managerRunning(c) && !answersForUnmappedWindows(c)) {
        // WM_HINTS: input and initial state given; no input, iconic.
        constexpr uint32_t kInputHint = 1u << 0;
        constexpr uint32_t kStateHint = 1u << 1;
        constexpr uint32_t kIconicState = 3;
        const uint32_t wmHints[9] = {kInputHint | kStateHint, 0, kIconicState, 0, 0, 0, 0, 0, 0};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, probe, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, wmHints);
        const xcb_atom_t skip[] = {atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), atom(c, "_NET_WM_STATE_SKIP_PAGER")};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, probe, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, skip);
        xcb_map_window(c, probe);
    }
    sendToRoot(c, probe, atom(c, "_NET_REQUEST_FRAME_EXTENTS"), {0, 0, 0, 0, 0});
    xcb_flush(c);
    watch().probe = probe;
    QTimer::singleShot(kFramedWatchMs, qApp, [c] { dropProbe(c); });
}

} // namespace

void watchWindowSystem()
{
    xcb_connection_t *c = connection();
    if (!c || !rootWindow(c))
        return;
    static WindowSystemWatch filter(c);
    static bool installed = false;
    if (!installed) {
        qApp->installNativeEventFilter(&filter);
        installed = true;
        askDialogBorder(c);
    }
}
