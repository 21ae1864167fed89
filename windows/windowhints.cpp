#include "windowhints.h"

#include <QGuiApplication>
#include <QLibrary>
#include <QWidget>

#include <cstdint>
#include <cstdlib>

// libxcb is already loaded by Qt's X11 platform; its few functions used here
// are looked up at run time, so that the program needs no X11 headers.
namespace {

struct XcbConnection;
struct InternAtomCookie
{
    unsigned int sequence;
};
struct InternAtomReply
{
    uint8_t responseType;
    uint8_t pad0;
    uint16_t sequence;
    uint32_t length;
    uint32_t atom;
};
struct VoidCookie
{
    unsigned int sequence;
};

using InternAtom = InternAtomCookie (*)(XcbConnection *, uint8_t, uint16_t, const char *);
using InternAtomReplyFn = InternAtomReply *(*)(XcbConnection *, InternAtomCookie, void **);
using ChangeProperty = VoidCookie (*)(XcbConnection *, uint8_t, uint32_t, uint32_t, uint32_t, uint8_t, uint32_t,
                                      const void *);
using Flush = int (*)(XcbConnection *);

// The Motif window-manager hints.
constexpr uint32_t kHintsFunctions = 1u << 0;
constexpr uint32_t kHintsDecorations = 1u << 1;
constexpr uint32_t kFuncMove = 1u << 2;
constexpr uint32_t kFuncClose = 1u << 5;
constexpr uint32_t kDecorBorder = 1u << 1;
constexpr uint32_t kDecorTitle = 1u << 3;
constexpr uint8_t kPropModeReplace = 0;

} // namespace

void setCloseBoxOnlyBorder(QWidget *window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->isWindow())
        return;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    auto *connection = x11 ? reinterpret_cast<XcbConnection *>(x11->connection()) : nullptr;
    if (!connection)
        return;

    static QLibrary xcb(QStringLiteral("xcb"), 1);
    static const auto internAtom = reinterpret_cast<InternAtom>(xcb.resolve("xcb_intern_atom"));
    static const auto internAtomReply = reinterpret_cast<InternAtomReplyFn>(xcb.resolve("xcb_intern_atom_reply"));
    static const auto changeProperty = reinterpret_cast<ChangeProperty>(xcb.resolve("xcb_change_property"));
    static const auto flush = reinterpret_cast<Flush>(xcb.resolve("xcb_flush"));
    if (!internAtom || !internAtomReply || !changeProperty || !flush)
        return;

    static const uint32_t motifHints = [connection] {
        static const char name[] = "_MOTIF_WM_HINTS";
        InternAtomReply *reply =
            internAtomReply(connection, internAtom(connection, 0, sizeof name - 1, name), nullptr);
        const uint32_t atom = reply ? reply->atom : 0;
        std::free(reply);
        return atom;
    }();
    if (!motifHints)
        return;

    // flags, functions, decorations, input mode, status
    const uint32_t hints[5] = {kHintsFunctions | kHintsDecorations, kFuncMove | kFuncClose,
                               kDecorBorder | kDecorTitle, 0, 0};
    changeProperty(connection, kPropModeReplace, uint32_t(window->winId()), motifHints, motifHints, 32, 5, hints);
    flush(connection);
}
