/*
 * Tells an X11 window manager how the program's windows are to be framed and listed, and reads
 * back where the windows and their frames are. Requests go over Qt's own xcb connection; on
 * another platform there is none, and the functions that need it do nothing or return an empty
 * result. Properties are read as lists of 32-bit values, and device pixels are divided by the
 * window's ratio before a caller sees them. Functions that set hints or ask for extents create the
 * native window if needed, while plain queries of a window use only one that exists. An event
 * filter corrects positions before Qt reads them.
 */
#include "windowhints.h"
#include "palette.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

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

// How long a window manager gets to tell a window's frame extents before the
// window is mapped, and how often it is asked.
constexpr int kFrameExtentsWaitMs = 300;
constexpr unsigned long kFrameExtentsPollUs = 2000;

// xcb hands out replies allocated with malloc, so they must go back through free and not delete.
struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template<typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t *connection()
{
    // Needs the application object, since both the platform name and the native interface come
    // from it.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // Atoms keep their value as long as the X server runs, so one round trip per name is enough. A
    // failed lookup is not stored, and the next call asks again.
    static QHash<QByteArray, xcb_atom_t> known;
    const QByteArray key(name);
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(key.size()), name), nullptr));
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    if (value != XCB_ATOM_NONE)
        known.insert(key, value);
    return value;
}

// The native window of a widget whose native window exists, else 0.
xcb_window_t nativeWindow(const QWidget *window)
{
    // internalWinId() gives 0 where winId() would create the native window, which keeps the
    // callers free of side effects.
    return window && window->isWindow() ? xcb_window_t(window->internalWinId()) : 0;
}

xcb_window_t rootWindow(xcb_connection_t *c)
{
    // Takes the first screen's root; rem is 0 when the setup lists no screen.
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    return screens.rem ? screens.data->root : 0;
}

// Where a window's client area starts on the screen, in device pixels (the
// X server's answer, whatever the window manager has said).
std::optional<QPoint> rootPosition(xcb_connection_t *c, xcb_window_t window)
{
    Reply<xcb_translate_coordinates_reply_t> position(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, rootWindow(c), 0, 0), nullptr));
    if (!position)
        return std::nullopt;
    return QPoint(position->dst_x, position->dst_y);
}

// A property's 32-bit values (cardinals, atoms, windows); empty when unset.
std::vector<uint32_t> values32(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    // The request counts its length in 32-bit units, so at most 1024 values (4096 bytes) are read.
    constexpr uint32_t kMaxValues = 1024;
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, kMaxValues), nullptr));
    // An unset property comes back with format 0, and one of another type comes back without its
    // data, so both end as an empty list.
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 16 bytes make 4 values. They are copied, because the data belongs to
    // the reply and is freed with it.
    return std::vector<uint32_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

bool supportedByWindowManager(xcb_connection_t *c, const char *name)
{
    const xcb_atom_t wanted = atom(c, name);
    const std::vector<uint32_t> supported =
        values32(c, rootWindow(c), atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return wanted != XCB_ATOM_NONE && std::find(supported.begin(), supported.end(), wanted) != supported.end();
}

std::optional<QMargins> readFrameExtents(xcb_connection_t *c, xcb_window_t window)
{
    const std::vector<uint32_t> extents = values32(c, window, atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    // The property's order differs from that of QMargins, hence the indices 0, 2, 1, 3 below: {1,
    // 1, 24, 2} becomes left 1, top 24, right 1, bottom 2.
    if (extents.size() != 4)
        return std::nullopt;
    // left, right, top, bottom
    return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
}

void sendToRoot(xcb_connection_t *c, xcb_window_t window, xcb_atom_t type, const std::array<uint32_t, 5> &data)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    std::copy(data.begin(), data.end(), event.data.data32);
    // The message goes to the root window, though it is about the window named in the event. The
    // substructure masks are what make it reach the window manager, which listens there.
    xcb_send_event(c, 0, rootWindow(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
}

// Device pixels to Qt's pixels and back (QT_SCALE_FACTOR, high-DPI screens).
qreal ratioOf(const QWidget *window)
{
    // The result is used as a divisor, so it must not be 0.
    return window->devicePixelRatioF() > 0 ? window->devicePixelRatioF() : 1.0;
}

QMargins scaled(const QMargins &m, qreal ratio)
{
    // Each side is rounded by itself: 36 device pixels at a ratio of 1.5 give 24.
    return QMargins(qRound(m.left() / ratio), qRound(m.top() / ratio), qRound(m.right() / ratio),
                    qRound(m.bottom() / ratio));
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
    // winId() creates the native window when there is none yet, so the hints can be set before the
    // window is first shown. The property is replaced as a whole: a later call overrides an
    // earlier one and adds nothing to it.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), motifHints, motifHints, 32, 5,
                        hints);
    // Requests wait in xcb's buffer; without the flush the change could stay there until something
    // else sends it.
    xcb_flush(c);
}

} // namespace

void setCloseBoxOnlyBorder(QWidget *window)
{
    setMotifHints(window, kFuncMove | kFuncClose, kDecorBorder | kDecorTitle);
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
        // States already on the window are kept, and a second call adds no duplicates. The write
        // below replaces the whole list, which is why it was read first.
        for (const xcb_atom_t wanted : skip) {
            if (std::find(states.begin(), states.end(), wanted) == states.end())
                states.push_back(wanted);
        }
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, uint32_t(states.size()),
                            states.data());
    }
    xcb_flush(c);
}

// The size the window has at the call becomes its fixed size, so lay it out before.
// setWindowFlags() replaces earlier flags and hides a window already shown, so show the window
// afterwards.
void makeFixedDialog(QWidget *window)
{
    // A close box only: no icon in the border, no context-help, minimise or
    // maximise box, no resizing.
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
    window->setFixedSize(window->size());
    applyDesignedLook(window);
}

bool windowManagerRunning()
{
    xcb_connection_t *c = connection();
    if (!c)
        return false;
    // A window manager that follows the EWMH convention names a window of its own in this root
    // property; no value, or 0, counts as none running.
    const std::vector<uint32_t> check =
        values32(c, rootWindow(c), atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    return !check.empty() && check.front() != 0;
}

std::optional<QMargins> frameExtents(const QWidget *window)
{
    xcb_connection_t *c = connection();
    const xcb_window_t id = nativeWindow(window);
    if (!c || !id)
        return std::nullopt;
    const std::optional<QMargins> extents = readFrameExtents(c, id);
    return extents ? std::optional(scaled(*extents, ratioOf(window))) : std::nullopt;
}

// Blocks the calling thread while it waits, without handling events, and returns nothing if no
// answer comes in time.
std::optional<QMargins> askFrameExtents(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window->isWindow())
        return std::nullopt;
    const xcb_window_t id = xcb_window_t(window->winId());
    std::optional<QMargins> extents = readFrameExtents(c, id);
    // Without this check, a window manager that does not know the request would cost the full wait
    // for nothing.
    if (!extents && supportedByWindowManager(c, "_NET_REQUEST_FRAME_EXTENTS")) {
        sendToRoot(c, id, atom(c, "_NET_REQUEST_FRAME_EXTENTS"), {0, 0, 0, 0, 0});
        xcb_flush(c);
        // The answer is a property on the window: read it until it comes.
        QElapsedTimer waited;
        waited.start();
        // With 2 ms between reads, the 300 ms allow at most about 150 of them.
        while (!extents && waited.elapsed() < kFrameExtentsWaitMs) {
            QThread::usleep(kFrameExtentsPollUs);
            extents = readFrameExtents(c, id);
        }
    }
    return extents ? std::optional(scaled(*extents, ratioOf(window))) : std::nullopt;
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
    const qreal ratio = ratioOf(window);
    // The position is the server's, the size is Qt's and already in its pixels. Device position
    // (150, 90) at ratio 1.5 gives (100, 60).
    QRect client(qRound(position->x() / ratio), qRound(position->y() / ratio), window->width(), window->height());
    const std::optional<QMargins> extents = readFrameExtents(c, id);
    // For a 400 x 300 client at (100, 60), margins of 2 left, 24 top, 2 right and 2 bottom give a
    // frame at (98, 36) of 404 x 326. Without extents the client area alone is returned.
    return extents ? client.marginsAdded(scaled(*extents, ratio)) : client;
}

namespace {

// Rewrites the position in a window manager's synthetic ConfigureNotify for
// one of the program's own top-level windows with the place the X server
// gives (the same question Qt asks for a real ConfigureNotify).
class ServerPositionFilter final : public QAbstractNativeEventFilter
{
public:
    explicit ServerPositionFilter(xcb_connection_t *c) : m_connection(c) {}

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t" || !message)
            return false;
        auto *event = static_cast<xcb_generic_event_t *>(message);
        constexpr uint8_t kSentEvent = 0x80;
        // The high bit marks an event sent by another client: 22 | 0x80 = 150. Events from the
        // server itself lack it and pass unchanged.
        if (event->response_type != (XCB_CONFIGURE_NOTIFY | kSentEvent))
            return false;
        auto *configure = reinterpret_cast<xcb_configure_notify_event_t *>(event);
        // The two ids differ when the event reports a child to its parent; only a window's report
        // about itself is corrected.
        if (configure->event != configure->window || !isOwnTopLevel(configure->window))
            return false;
        // If the server gives no answer, the coordinates stay as they were sent.
        if (const std::optional<QPoint> position = rootPosition(m_connection, configure->window)) {
            configure->x = int16_t(position->x());
            configure->y = int16_t(position->y());
        }
        // False lets Qt go on to handle the event with its new position; true would swallow it,
        // and Qt would miss the move or resize.
        return false;
    }

private:
    static bool isOwnTopLevel(xcb_window_t id)
    {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        return std::any_of(windows.cbegin(), windows.cend(), [id](const QWindow *window) {
            // handle() is tested first because winId() would create a native window for one that
            // has none.
            return window->handle() && xcb_window_t(window->winId()) == id;
        });
    }

    // Belongs to Qt; the filter only asks through it and must not close it.
    xcb_connection_t *m_connection;
};

} // namespace

void keepWindowPositionsTrue()
{
    xcb_connection_t *c = connection();
    if (!c || !rootWindow(c))
        return;
    // Static, because Qt keeps only a pointer to the filter, which must outlive this call.
    static ServerPositionFilter filter(c);
    static bool installed = false;
    // Further calls leave the one installed filter in place. A call that found no connection
    // returned above, so a later one can still install it.
    if (!installed) {
        qApp->installNativeEventFilter(&filter);
        installed = true;
    }
}

// The frame's known offset is taken off so that Qt's adding it cancels out. With geometry at (102,
// 124) and pos at (100, 100) the offset is (2, 24), and a target of (300, 200) becomes a move to
// (298, 176).
void moveClientTo(QWidget *window, const QPoint &clientTopLeft)
{
    // Once the native window exists Qt takes a move as the client area's
    // place, offset by whatever frame it already knows of.
    window->move(clientTopLeft - (window->geometry().topLeft() - window->pos()));
}
