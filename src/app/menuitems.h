#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>

// Adds a named command to a menu. The action carries the item's name as its object name.
template <typename Receiver, typename Slot>
QAction *AddMenuItem(QMenu *menu, const char *name, const QString &caption,
                     const QKeySequence &shortcut, Receiver *receiver, Slot slot)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    QObject::connect(action, &QAction::triggered, receiver, slot);
    return action;
}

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
