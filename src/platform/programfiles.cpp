#include "platform/programfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString g_directory;

} // namespace

namespace programfiles {

QString locate(const QString &name)
{
    if (!g_directory.isEmpty())
        return QDir(g_directory).filePath(name);
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                     QStringLiteral("quelm/") + name);
    return installed.isEmpty() ? beside : installed;
}

void useDirectory(const QString &directory)
{
    g_directory = directory;
}

} // namespace programfiles
