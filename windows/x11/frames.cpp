/*
 * Finds out how thick the frame around a window is and converts places and borders between device
 * pixels and Qt's. drawnBorder() takes the border the window manager tells and falls back on
 * comparing the window with its topmost ancestor. Both ways end in withoutInvisibleMargin(), which
 * relies on what visibleBorderSeen() has for that window. Borders stay in device pixels until
 * mapBorder() converts them, and nullopt means unknown, which is not the same as a border of zero.
 */
#include "frames.h"
#include "watch.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace x11 {

std::optional<QMargins> toldBorder(xcb_connection_t *c, xcb_window_t window)
{
    const std::vector<uint32_t> extents = values32(c, window, atom(Atom::NetFrameExtents), XCB_ATOM_CARDINAL);
    if (extents.size() != 4)
        return std::nullopt;
    // The property holds left, right, top, bottom.
    return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
}

QMargins withoutInvisibleMargin(const QMargins &border, xcb_window_t window)
{
    if (const std::optional<QPoint> visible = visibleBorderSeen(window)) {
        const int margin = border.left() - visible->x();
        // The margin is taken off only if left and top agree on it. A border of 37 left and 58
        // top, seen as 6 and 27, has a margin of 31 on both and loses 31 on every side; otherwise
        // the border stays as it is.
        if (margin > 0 && border.top() - visible->y() == margin)
            return border - QMargins(margin, margin, margin, margin);
    }
    return border;
}

std::optional<QMargins> treeBorder(xcb_connection_t *c, xcb_window_t window)
{
    const xcb_window_t frame = topAncestor(c, window);
    // A window that is its own top ancestor has no frame around it to measure.
    if (!frame || frame == window)
        return std::nullopt;
    // The three questions go out together: one round trip.
    const xcb_get_geometry_cookie_t outerAsked = xcb_get_geometry(c, frame);
    const xcb_get_geometry_cookie_t innerAsked = xcb_get_geometry(c, window);
    // The window's own geometry is relative to its parent, so its place on the screen has to be
    // asked for separately; the frame's parent is the root already.
    const xcb_translate_coordinates_cookie_t clientAsked =
        xcb_translate_coordinates(c, window, rootWindow(c), 0, 0);
    const auto outer = answer<xcb_get_geometry_reply_t>(c, xcb_get_geometry_reply, outerAsked);
    xcb_generic_error_t *error = nullptr;
    const Reply<xcb_get_geometry_reply_t> inner(xcb_get_geometry_reply(c, innerAsked, &error));
    std::free(error);
    error = nullptr;
    const Reply<xcb_translate_coordinates_reply_t> client(
        xcb_translate_coordinates_reply(c, clientAsked, &error));
    std::free(error);
    if (!outer || !inner || !client)
        return std::nullopt;
    const QRect outerArea(outer->x, outer->y, outer->width + 2 * outer->border_width,
                          outer->height + 2 * outer->border_width);
    const QRect clientArea(QPoint(client->dst_x, client->dst_y),
                           QSize(inner->width + 2 * inner->border_width, inner->height + 2 * inner->border_width));
    // QRect's right and bottom are one less than the true edge, which cancels out here. A frame at
    // 100,100 of 412x333 around a client at 106,127 of 400x300 gives 6, 27, 6, 6.
    const QMargins border(clientArea.left() - outerArea.left(), clientArea.top() - outerArea.top(),
                          outerArea.right() - clientArea.right(), outerArea.bottom() - clientArea.bottom());
    if (border.left() < 0 || border.top() < 0 || border.right() < 0 || border.bottom() < 0)
        return std::nullopt;
    return withoutInvisibleMargin(border, window);
}

std::optional<QMargins> drawnBorder(xcb_connection_t *c, xcb_window_t window)
{
    if (const std::optional<QMargins> told = toldBorder(c, window))
        return withoutInvisibleMargin(*told, window);
    return treeBorder(c, window);
}

std::optional<QPoint> askedPosition(xcb_connection_t *c, xcb_window_t window)
{
    constexpr uint32_t kUserPosition = 1u << 0;
    constexpr uint32_t kProgramPosition = 1u << 2;
    constexpr uint32_t kGravity = 1u << 9;
    constexpr uint32_t kNorthWestGravity = 1;
    constexpr size_t kGravityField = 17;
    const std::vector<uint32_t> hints = values32(c, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
    // Field 0 holds the flags, 1 and 2 the position, 17 the gravity; a shorter property is not
    // used.
    if (hints.size() <= kGravityField || !(hints[0] & (kUserPosition | kProgramPosition)))
        return std::nullopt;
    // Without the flag the gravity is north-west by convention. Under another one the position
    // would not mean the frame's top-left corner.
    if ((hints[0] & kGravity) && hints[kGravityField] != kNorthWestGravity)
        return std::nullopt;
    // The values arrive unsigned; the cast brings back negative places, such as 0xFFFFFFF6 as -10.
    return QPoint(int(int32_t(hints[1])), int(int32_t(hints[2])));
}

namespace {

qreal ratioOf(const QScreen *screen)
{
    return screen && screen->devicePixelRatio() > 0 ? screen->devicePixelRatio() : 1.0;
}

} // namespace

QPoint mapPoint(const QPoint &point, const QWidget *window, Pixels direction)
{
    // The screen that holds the point: in device pixels a screen reaches as
    // far beyond its origin as its scale makes it.
    const QScreen *best = window->screen();
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect area = screen->geometry();
        const QRect held = direction == Pixels::FromDevice
                               ? QRect(area.topLeft(), (QSizeF(area.size()) * ratioOf(screen)).toSize())
                               : area;
        // A point on no screen keeps the scale and origin of the window's own screen.
        if (held.contains(point)) {
            best = screen;
            break;
        }
    }
    if (!best)
        return point;
    const QPoint origin = best->geometry().topLeft();
    // On a screen at 1920,0 with ratio 2, device point 2920,200 becomes 2420,100.
    const QPointF beyond = direction == Pixels::FromDevice ? QPointF(point - origin) / ratioOf(best)
                                                           : QPointF(point - origin) * ratioOf(best);
    return origin + QPoint(qRound(beyond.x()), qRound(beyond.y()));
}

QMargins mapBorder(const QMargins &border, const QWidget *window, Pixels direction)
{
    const qreal ratio = window->devicePixelRatioF() > 0 ? window->devicePixelRatioF() : 1.0;
    const auto map = [ratio, direction](int value) {
        // Each side is rounded by itself, so a trip there and back can shift it: at ratio 1.25, 27
        // becomes 22 and then 28.
        return qRound(direction == Pixels::FromDevice ? value / ratio : value * ratio);
    };
    return QMargins(map(border.left()), map(border.top()), map(border.right()), map(border.bottom()));
}

} // namespace x11
