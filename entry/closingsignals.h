#pragma once

#include <functional>

class QObject;

// What the program's entry asks of the system's signals, in its own words.
// One file implements it for one system: closingsignals_posix.cpp for Linux
// and the other POSIX systems.

// The system's requests that the program end (a service stop, a session's
// logout, a closed terminal, Ctrl+C: SIGTERM, SIGHUP, SIGINT) call onClose
// from the event loop of owner's thread, never from inside a signal
// handler. A hang-up or Ctrl+C that whoever started the program ignores
// ("nohup", a background job) stays ignored. Where the requests cannot be
// watched, standard error says so and they end the program as the system
// does by default.
void watchClosingRequests(QObject *owner, std::function<void()> onClose);

// A write beyond the file size limit ("ulimit -f") then fails with an error,
// reported like a full disk, instead of ending the program.
void keepRunningPastFileSizeLimit();
