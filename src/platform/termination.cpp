/*
 * Turns SIGTERM and SIGHUP into an ordinary call from the event loop. The handler writes a byte to
 * one end of a socket pair, and a notifier on the other end wakes the loop, which empties the
 * socket and calls the request function.
 */
#include "platform/termination.h"

#include <QObject>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace termination {

namespace {

// The signal handler may only write a byte; the notifier on the other end does the rest.
int g_pipe[2] = {-1, -1};

void onSignal(int)
{
    // The signal may interrupt code that is about to read errno, so the write must not change it.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[0], &byte, 1);
    errno = saved;
}

bool openPipe()
{
    if (g_pipe[0] >= 0)
        return true;
    // Non-blocking at both ends: the handler cannot hang on a full socket, and the reading loop
    // ends once the socket is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return false;
    }
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
    return true;
}

QSocketNotifier *g_notifier = nullptr;

} // namespace

void watch(QObject *context, std::function<void()> onRequest)
{
    if (!openPipe())
        return;
    delete g_notifier;
    g_notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, context);
    // The notifier is a child of context and dies with it; clearing the pointer keeps a later
    // watch() from deleting it twice.
    QObject::connect(g_notifier, &QObject::destroyed, [notifier = g_notifier] {
        if (g_notifier == notifier)
            g_notifier = nullptr;
    });
    QObject::connect(g_notifier, &QSocketNotifier::activated, context,
                     [onRequest = std::move(onRequest)] {
                         char bytes[16];
                         // Emptied before the call, so several signals waiting together make one
                         // request, while one that arrives during onRequest wakes the loop again.
                         while (::read(g_pipe[1], bytes, sizeof bytes) > 0) { }
                         onRequest();
                     });
}

} // namespace termination
