#include "appfixture.h"

#include "app/mdiform1.h"
#include "app/texteditfrm.h"
#include "platform/helpviewer.h"
#include "platform/programfiles.h"
#include "settings/settings.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QStandardPaths>
#include <QTest>

AppFixture::AppFixture()
{
    QStandardPaths::setTestModeEnabled(true);
    UseSettingsFile(dir.filePath(QStringLiteral("quelm.ini")));
    programfiles::useUserDirectory(dir.filePath(QStringLiteral("userdata")));
    frame = std::make_unique<MDIForm1>();
}

AppFixture::~AppFixture()
{
    delete HelpWindow::current();
    frame.reset();
    programfiles::useDirectory(QString());
    UseSettingsFile(QString());
    programfiles::useUserDirectory(QString());
}

TextEditfrm *AppFixture::active() const
{
    return frame->activeDocument();
}

void AppFixture::trigger(const char *item) const
{
    QAction *action = active()->findChild<QAction *>(QString::fromLatin1(item));
    QVERIFY2(action, item);
    action->trigger();
}

void AppFixture::verifyConversationFinished() const
{
    const QString problems = talk.unfinished();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

QWidget *EditorSurface(const TextEditfrm *document)
{
    QWidget *text = document->text1();
    auto *scrolling = qobject_cast<QAbstractScrollArea *>(text);
    return scrolling ? scrolling->viewport() : text;
}
