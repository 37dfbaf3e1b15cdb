#pragma once

#include <functional>

class QObject;

// The requests to end that a desktop session sends (SIGTERM at shutdown, SIGHUP when the
// terminal or the session goes away), turned into a call on the event loop's thread, where the
// program can close as if its user had closed it.
namespace termination {

// From now on each such signal calls onRequest through context's event loop (not inside the
// signal handler). A later call replaces the earlier one; the watch ends with context.
void watch(QObject *context, std::function<void()> onRequest);

} // namespace termination
