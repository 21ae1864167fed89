// SIGTERM, SIGHUP and SIGINT through a socket pair: the handler only writes
// a byte, and a QSocketNotifier hands it to the event loop.
#include "entry/closingsignals.h"

#include <QObject>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <sys/socket.h>
#include <unistd.h>

namespace {

int closingSignalSockets[2] = {-1, -1};

extern "C" void onClosingSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    // A full socket already holds a wake-up: losing this byte loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(closingSignalSockets[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

void watchClosingRequests(QObject *owner, std::function<void()> onClose)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, closingSignalSockets) != 0) {
        std::perror("valutor: signals end the program without saving");
        return;
    }
    auto *notifier = new QSocketNotifier(closingSignalSockets[0], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [onClose = std::move(onClose)] {
        char bytes[16];
        while (::read(closingSignalSockets[0], bytes, sizeof bytes) > 0) {
        }
        onClose();
    });

    struct sigaction action {};
    action.sa_handler = onClosingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        // A hang-up or Ctrl+C that whoever started the program ignores
        // ("nohup", a background job) stays ignored.
        struct sigaction inherited {};
        if (signal != SIGTERM && ::sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
}

void keepRunningPastFileSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
