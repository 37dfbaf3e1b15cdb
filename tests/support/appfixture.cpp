/*
 * Points the settings and the user's program files into a temporary folder, then builds a main
 * frame that tests drive through its menus. DocumentItem has the menus fill themselves before it
 * searches them, and trigger runs the item it finds. The destructor undoes the set-up, frame
 * first.
 */
#include "appfixture.h"

#include "app/documentmenus.h"

#include "everywindow.h"

#include "app/documentwindow.h"
#include "app/mainframe.h"
#include "platform/helpviewer.h"
#include "platform/programfiles.h"
#include "settings/settings.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>

AppFixture::AppFixture()
{
    // These come before the frame is built, so settings it reads while starting come from the
    // temporary folder.
    QStandardPaths::setTestModeEnabled(true);
    UseSettingsFile(dir.filePath(QStringLiteral("quelm.ini")));
    programfiles::useUserDirectory(dir.filePath(QStringLiteral("userdata")));
    ProvideEveryWindow(windows);
    // A command whose window nobody provides is a fault of the program.
    for (Command command : windows.missing())
        qFatal("no window is provided for the command \"%s\"", CommandInfo(command).caption);
    frame = std::make_unique<MainFrame>(windows);
}

AppFixture::~AppFixture()
{
    delete HelpWindow::current();
    // Reset here because members outlive this body: the frame must go while the temporary paths
    // still hold.
    frame.reset();
    programfiles::useDirectory(QString());
    UseSettingsFile(QString());
    programfiles::useUserDirectory(QString());
}

DocumentWindow *AppFixture::active() const
{
    return frame->activeWindow();
}

DocumentWindow *AppFixture::newWindow() const
{
    return frame->windowShowing(&frame->NewDocument());
}

void BuildAllMenus(QWidget *owner)
{
    // As if each menu had been opened once: menus made on first show get their items.
    const QList<QMenu *> menus = owner->findChildren<QMenu *>();
    // The list was taken beforehand, so a submenu created by one of these signals is not itself
    // filled.
    for (QMenu *menu : menus)
        Q_EMIT menu->aboutToShow();
}

QAction *DocumentItem(const MainFrame &frame, const char *name)
{
    BuildAllMenus(frame.documentMenus());
    return frame.documentMenus()->findChild<QAction *>(QString::fromLatin1(name));
}

void AppFixture::trigger(const char *item) const
{
    QAction *action = DocumentItem(*frame, item);
    // A failure returns from this function only; the calling test carries on.
    QVERIFY2(action, item);
    action->trigger();
}

void AppFixture::verifyConversationFinished() const
{
    const QString problems = talk.unfinished();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

QWidget *EditorSurface(const DocumentWindow *document)
{
    QWidget *text = document->text1();
    auto *scrolling = qobject_cast<QAbstractScrollArea *>(text);
    return scrolling ? scrolling->viewport() : text;
}
