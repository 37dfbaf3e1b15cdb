#pragma once

#include <QString>
#include <QStringList>

// Starting another program (the viewer) on its own: no shell, each argument passed as it is,
// and the program does not wait for it.
namespace launcher {

struct Started {
    bool ok = false;
    QString error; // why it could not be started
};

Started startDetached(const QString &program, const QStringList &arguments);

} // namespace launcher
