/*
 * Routes each help topic either to the help window or to the about box, with a wait cursor held in
 * a case's own braces so that it ends with that case.
 */
#include "app/helpcommands.h"

#include "app/conversation.h"
#include "platform/helpviewer.h"
#include "platform/waitcursor.h"

#include <QCoreApplication>

void ShowHelp(QWidget *owner, HelpTopic topic)
{
    switch (topic) {
    case HelpTopic::Contents: {
        WaitCursor wait;
        HelpWindow::showContents(owner);
        break;
    }
    case HelpTopic::Index: {
        WaitCursor wait;
        HelpWindow::showIndex(owner);
        break;
    }
    case HelpTopic::About:
        ShowAboutBox(owner);
        break;
    case HelpTopic::Options: {
        WaitCursor wait;
        // The contents page is opened first because that call returns the window, which is then
        // sent to the anchor.
        HelpWindow::showContents(owner)->showTarget(QStringLiteral("options.html#options"));
        break;
    }
    }
}

void ShowAboutBox(QWidget *owner)
{
    // The version and the line break stay outside the translated text, so a translation only has
    // to keep %1.
    UserConversation().about(
        owner, {QString::fromLatin1(kProgramCaption),
                QCoreApplication::translate("About", "quelm %1 \u00A9 2026 The quelm authors")
                        .arg(QStringLiteral(QUELM_VERSION))
                    + QStringLiteral("\r\n"),
                QStringLiteral(":/icons/quelm.svg")});
}
