#pragma once

#include "tags/tagmenu.h"

#include <span>

// The thirteen tag menus of a document window, in menu-bar order.
std::span<const TagMenu *const> DocumentTagMenus();

// Finds a menu among DocumentTagMenus() by its object name ("mnuHeading"); null if none.
const TagMenu *FindTagMenu(const char *name);
