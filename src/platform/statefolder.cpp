#include "platform/statefolder.h"

#include <QDir>

QString StateFolder()
{
    // A relative XDG_STATE_HOME means nothing: the default folder is used instead.
    const QString set = qEnvironmentVariable("XDG_STATE_HOME");
    const QString base = !set.isEmpty() && QDir::isAbsolutePath(set)
                             ? set
                             : QDir::homePath() + QStringLiteral("/.local/state");
    return QDir(base).filePath(QStringLiteral("quelm"));
}
