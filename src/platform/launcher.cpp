/*
 * Starts a program detached from this one, after checks that give the user a clearer reason than a
 * failed start would. A starter set with useStarter() takes over the whole call, checks included.
 */
#include "platform/launcher.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace launcher {

namespace {

Starter g_starter;

} // namespace

void useStarter(Starter starter)
{
    g_starter = std::move(starter);
}

Started startDetached(const QString &program, const QStringList &arguments)
{
    if (g_starter)
        return g_starter(program, arguments);
    Started started;
    const QFileInfo info(program);
    // A name with a slash is taken as a path and checked as a file; one without, such as "viewer",
    // is looked up in PATH.
    const bool named = program.contains(QLatin1Char('/'));
    if (named ? !info.exists() : QStandardPaths::findExecutable(program).isEmpty()) {
        started.error = QCoreApplication::translate("Launcher", "The program does not exist.");
        return started;
    }
    // Folders need their own test, since their execute permission means that they may be entered.
    if (named && (info.isDir() || !info.isExecutable())) {
        started.error = QCoreApplication::translate("Launcher",
                                                    "The file is not a program that can be run.");
        return started;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // The started program reads end-of-file at once instead of sharing this program's input.
    process.setStandardInputFile(QProcess::nullDevice());
    if (!process.startDetached()) {
        started.error = process.errorString();
        return started;
    }
    started.ok = true;
    return started;
}

} // namespace launcher
