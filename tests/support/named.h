#pragma once

#include <QObject>
#include <QString>

// The child of parent with that object name, as tests find a window's controls; a warning
// names it when there is none.
template <class W> W *widget(QObject *parent, const char *name)
{
    W *found = parent->findChild<W *>(QString::fromLatin1(name));
    if (!found)
        qWarning("no %s", name);
    return found;
}
