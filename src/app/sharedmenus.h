#pragma once

#include "app/commands.h"

class Document;
class DocumentFrame;
class QMenu;
class QWidget;

// The File and Help menus, which the frame shows while no document is open and every
// document window shows in its menu bar: one table for both, each row with its name and
// caption in the frame's menu and its name in the document window's (none where the item is
// not there). The document window's items are captioned and reached by keys as the command
// table says; the frame's have no keys.
enum class MenuOwner { Frame, Document };

// Builds the File menu (without its recent-file entries) or the Help menu, a child of parent;
// each item runs its command for the target named when it is triggered.
QMenu *BuildFileMenu(DocumentFrame &frame, QWidget *parent, const CommandTargetOf &target,
                     MenuOwner which);
QMenu *BuildHelpMenu(DocumentFrame &frame, QWidget *parent, const CommandTargetOf &target,
                     MenuOwner which);
