/*
 * Passes the text through the clipboard on its way, so the target gets what the clipboard gives
 * back.
 */
#include "wizards/insertviaclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

void InsertViaClipboard(const QString &text, const TextTarget &target, QWidget *caller)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
    if (target)
        target(clipboard->text());
    if (caller)
        caller->close();
}
