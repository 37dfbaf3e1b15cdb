#include "platform/statefolder.h"

#include <QDir>

QString StateFolder()
{
    // The base directory specification: a relative XDG_STATE_HOME is to be ignored.
    const QString set = qEnvironmentVariable("XDG_STATE_HOME");
    const QString base = !set.isEmpty() && QDir::isAbsolutePath(set)
                             ? set
                             : QDir::homePath() + QStringLiteral("/.local/state");
    return QDir(base).filePath(QStringLiteral("quelm"));
}
