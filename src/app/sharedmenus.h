#pragma once

#include "app/commands.h"

#include <QKeySequence>

#include <functional>

class QMenu;
class QWidget;

// The File and Help menus, which the frame shows while no document is open and every
// document window shows in its menu bar: one table for both, each row with its name and
// caption in each of the two (none where the item is not there) and its shortcut.
enum class MenuOwner { Frame, Document };

// Builds the File menu (without its recent-file entries) or the Help menu of owner; each item
// runs its command through run.
QMenu *BuildFileMenu(QWidget *owner, MenuOwner which, const std::function<void(Command)> &run);
QMenu *BuildHelpMenu(QWidget *owner, MenuOwner which, const std::function<void(Command)> &run);
