#pragma once

#include <QMetaObject>
#include <QObject>

// Calls call once the events waiting now have been handled, unless a call is waiting already:
// pending says so (a member of context, which the call goes with if it is deleted first). Many
// changes in one burst are told once.
template <typename Call> void QueueOnce(QObject *context, bool &pending, Call call)
{
    if (pending)
        return;
    pending = true;
    QMetaObject::invokeMethod(
        context,
        [&pending, call] {
            pending = false;
            call();
        },
        Qt::QueuedConnection);
}
