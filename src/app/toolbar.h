#pragma once

#include "tags/command.h"

class DocumentFrame;
class QAction;
class QIcon;
class QToolBar;

// The main frame's tool bar Toolbar1 as a table: twenty positions, each button with its key,
// tool tip, picture, guard and command; the positions without a key are separators.

// What a button does while no document is open.
enum class ToolGuard {
    None,  // acts all the same
    Quiet, // does nothing
    Warn,  // says "You Must Open or Create a New Document First!" and does nothing else
};

struct ToolButton {
    const char *key; // null for a separator
    const char *tip;
    int picture; // 1 to 16
    ToolGuard guard;
    Command command; // on the active document
};

// Picture 1 to 16 of the tool bar (ImageList1).
QIcon ToolbarPicture(int index);

// Fills the tool bar with the table's buttons; each action carries its key as object name.
void BuildToolbar(QToolBar *toolBar, DocumentFrame &frame);

// A button's guard, then its command.
void RunToolButton(DocumentFrame &frame, const ToolButton &button);
