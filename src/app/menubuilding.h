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

// Shows a recent file in its menu entry (an empty path leaves the entry as it is); the path is
// the entry's data, and an ampersand in it is a letter, not a mnemonic.
inline void ShowRecentFile(QAction *action, const QString &path)
{
    if (!action || path.isEmpty())
        return;
    action->setText(QString(path).replace(QLatin1Char('&'), QLatin1String("&&")));
    action->setData(path);
    action->setVisible(true);
}
