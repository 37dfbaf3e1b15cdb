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

#include <functional>

Started startDetached(const QString &program, const QStringList &arguments);

// Puts another starter in the place of the real one (tests record what would be started);
// empty goes back.
using Starter = std::function<Started(const QString &program, const QStringList &arguments)>;
void useStarter(Starter starter);

} // namespace launcher
