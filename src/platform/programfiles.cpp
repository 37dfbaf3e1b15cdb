/*
 * Works out where a shipped file is to be read from and where the user's own copy of it belongs.
 * Two directories, empty by default, can be set to redirect the lookups.
 */
#include "platform/programfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString g_directory;
QString g_userDirectory;

} // namespace

namespace programfiles {

QString userCopy(const QString &name)
{
    const QString folder = !g_userDirectory.isEmpty() ? g_userDirectory
                                                      : QStandardPaths::writableLocation(
                                                            QStandardPaths::GenericDataLocation)
                                                            + QStringLiteral("/quelm");
    return QDir(folder).filePath(name);
}

QString locate(const QString &name)
{
    const QString own = userCopy(name);
    // Checked before g_directory, so a user's copy wins even while useDirectory() is in effect.
    if (QFileInfo::exists(own))
        return own;
    // Returned without checking that the file exists; the caller finds out on opening it.
    if (!g_directory.isEmpty())
        return QDir(g_directory).filePath(name);
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                     QStringLiteral("quelm/") + name);
    // The fallback is a path where nothing was found, so a result from here is no proof that the
    // file exists.
    return installed.isEmpty() ? beside : installed;
}

void useDirectory(const QString &directory)
{
    g_directory = directory;
}

void useUserDirectory(const QString &directory)
{
    g_userDirectory = directory;
}

} // namespace programfiles
