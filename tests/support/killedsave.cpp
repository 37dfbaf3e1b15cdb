// A program that saves a file and is killed at one step of the save, for the tests of what a
// save leaves behind when it is cut short.
//
//   killedsave STEP FILE BACKUPS   writes 3 MB of "n" over FILE (with BACKUPS as the folder of
//                                  copies kept while rewriting in place), and kills itself
//                                  with SIGKILL when the save reaches STEP
#include "platform/diskfile.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    const QByteArray stop = args[1].toUtf8();
    diskfile::UseBackupFolder(args[3]);
    diskfile::SetStepHook([stop](const char *step) {
        if (stop == step)
            std::raise(SIGKILL);
    });
    const QByteArray piece(1 << 20, 'n');
    const diskfile::WriteOutcome outcome = diskfile::WriteFile(
        args[2], [&piece](const diskfile::Sink &write) {
            return write(piece) && write(piece) && write(piece);
        });
    return outcome.ok ? 0 : 1;
}
