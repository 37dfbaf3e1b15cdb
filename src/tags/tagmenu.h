#pragma once

#include "tags/command.h"
#include "tags/insertion.h"

#include <span>

// What a tag-menu row does when it is chosen.
enum class TagOp {
    Separator,         // caption "-": no action
    Submenu,           // opens the row's submenu
    Replace,           // ReplaceSelection(text)
    InsertWithCaret,   // InsertWithCaret(text, caretBack)
    Wrap,              // WrapSelection(text, close, caretBack, focus)
    Append,            // AppendToSelection(text)
    InsertAndStepLeft, // InsertAndStepLeft(text)
    Run,               // runs command (opens a wizard, ...)
};

struct SettingKey;
struct TagMenu;

// One entry of a tag menu. Its action is named after its item array and index
// ("mnuHeadHeadings_0"), or after the item alone when index is kSingleItem.
struct TagRow {
    static constexpr int kSingleItem = -1;

    int index;
    const char *caption;
    TagOp op;
    const char *text = "";
    const char *close = "";
    int caretBack = 0;
    FocusStep focus = FocusStep::Skip; // Give: the editor gets the focus before it is written
    const TagMenu *submenu = nullptr;
    Command command = Command::New; // for Run
};

// An item array: the rows that share one name.
struct TagItems {
    const char *name;
    std::span<const TagRow> rows;
};

// A tag menu or submenu: its object name, its caption and its item arrays in menu order.
// A top-level menu also names the setting that shows or hides it.
struct TagMenu {
    const char *name;
    const char *caption;
    std::span<const TagItems> items;
    const SettingKey *visibility = nullptr;
};
