// Windows' requests that the program end: the console's Ctrl+C, Ctrl+Break
// and its closing, and the session's end (a logoff or a shutdown), which
// reaches a console through the same handler and a window program through
// Qt's session manager. The handler runs on a thread of its own: it only
// queues the call to the event loop, and for the closing kinds waits a
// little for it, since Windows ends the process when the handler returns.
#include "entry/closingsignals.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSessionManager>

#include <cstdio>

#include <windows.h>

namespace {

QPointer<QObject> closingOwner;
std::function<void()> closing;
HANDLE closedEvent = nullptr;

// Within the five seconds Windows gives a closing console.
constexpr DWORD kCloseWaitMs = 4000;

void closeNow()
{
    if (closing)
        closing();
    if (closedEvent)
        ::SetEvent(closedEvent);
}

BOOL WINAPI onConsoleControl(DWORD kind)
{
    QObject *owner = closingOwner.data();
    if (!owner)
        return FALSE;
    QMetaObject::invokeMethod(owner, &closeNow, Qt::QueuedConnection);
    if (kind == CTRL_CLOSE_EVENT || kind == CTRL_LOGOFF_EVENT || kind == CTRL_SHUTDOWN_EVENT)
        ::WaitForSingleObject(closedEvent, kCloseWaitMs);
    return TRUE;
}

} // namespace

void watchClosingRequests(QObject *owner, std::function<void()> onClose)
{
    closingOwner = owner;
    closing = std::move(onClose);
    closedEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // A Ctrl+C that whoever started the program ignores stays ignored: the
    // process then inherits the console's "ignore Ctrl+C" flag, which the
    // handler below does not change.
    if (!::SetConsoleCtrlHandler(onConsoleControl, TRUE))
        std::fputs("valutor: the console's closing ends the program without saving\n", stderr);
#if QT_CONFIG(sessionmanager)
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QObject::connect(gui, &QGuiApplication::commitDataRequest, owner, [](QSessionManager &) { closeNow(); },
                         Qt::DirectConnection);
    }
#endif
}

// Windows has no file size signal: a write past a quota fails as a full
// disk does.
void keepRunningPastFileSizeLimit()
{
}
