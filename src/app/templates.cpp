#include "app/templates.h"

#include "app/conversation.h"
#include "app/documentwindows.h"
#include "app/fileops.h"
#include "document/documentfile.h"
#include "platform/diskfile.h"
#include "platform/programfiles.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

const char *const kTemplateFilter = "Templet Files (*.tpl)|*.tpl";

void OpenTemplate(DocumentWindows &windows, Template which)
{
    SettingsBatch command;
    if (which == Template::Define) {
        // The dialog starts where the program's own templates are.
        const QString folder
            = QFileInfo(programfiles::locate(QStringLiteral("templat1.tpl"))).path();
        const QString path = UserConversation().fileName(
            windows.windowOf(nullptr), {FileDialogMode::Open, QString::fromLatin1(kTemplateFilter),
                                        FileOpsText("Define Templates"), folder});
        if (!path.isEmpty())
            OpenDocumentFile(windows, path);
        return;
    }
    const QString name = QStringLiteral("templat%1.tpl").arg(int(which) + 1);
    const QString shipped = programfiles::locate(name);
    // A template installed where the user may not write is edited as the user's own copy,
    // which is found first from then on.
    const QString path = diskfile::MayWrite(shipped) ? shipped : programfiles::userCopy(name);
    if (Document *open = FindOpenDocument(windows, path)) {
        windows.activateDocument(*open);
        return;
    }
    // A template that is not there yet opens empty, and saving makes it.
    ReadResult read;
    if (QFileInfo::exists(shipped)) {
        read = ReadDocumentFile(shipped);
        if (!read.ok) {
            Tell(windows.windowOf(nullptr), CantOpenMessage(shipped, read.error),
                 QMessageBox::Warning);
            return;
        }
    }
    if (path != shipped) {
        QDir().mkpath(QFileInfo(path).path());
        read.stamp = {}; // the copy is not made yet
    }
    OpenRead(windows, path, read);
}
