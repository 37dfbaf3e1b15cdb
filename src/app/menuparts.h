#pragma once

#include <QAction>
#include <QMenu>

// The pieces of the document windows' and the frame's menus that are not commands: named
// menus, separators and items that are always greyed. A command's item comes from
// AddCommandItem.

// An item that is there but always greyed.
inline QAction *AddDisabledItem(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setEnabled(false);
    return action;
}

inline QAction *AddSeparator(QMenu *menu, const char *name)
{
    QAction *action = menu->addSeparator();
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

inline QMenu *AddNamedMenu(QWidget *owner, const char *name, const QString &caption)
{
    auto *menu = new QMenu(caption, owner);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}
