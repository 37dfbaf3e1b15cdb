#pragma once

#include "tags/tagmenu.h"

#include <QString>

#include <functional>

class Editor;
class QMenu;
class QWidget;

// Where a built menu sends its rows: the editor to write into (null when there is none, and
// then nothing happens) and the receiver of rows that run a command.
struct TagMenuTarget {
    std::function<Editor *()> editor;
    std::function<void(Command command)> command;
};

// The object name of a row's action: "mnuHeadHeadings_0", or the item's own name for a single item.
QString TagActionName(const TagItems &items, const TagRow &row);

// When a menu's actions are made.
enum class MenuBuild {
    Now,
    // Just before the menu first shows: a document window with thirteen menus of some three
    // hundred actions opens in a fraction of the time and memory.
    OnFirstShow,
};

// Builds a QMenu named after menu.name with one action per row, submenus included.
QMenu *BuildTagMenu(const TagMenu &menu, const TagMenuTarget &target, QWidget *parent,
                    MenuBuild when = MenuBuild::Now);

// Runs one row on editor; separators and submenus do nothing, commands go to target.command.
void RunTagRow(const TagRow &row, Editor *editor, const TagMenuTarget &target);
