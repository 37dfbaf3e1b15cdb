#pragma once

#include <QString>

class QMenu;

// A menu written out as tests state it: each item as "name caption", a separator as "name -",
// a submenu as "name >caption {items}"; a shortcut follows in brackets ("[Ctrl+N]"), and a
// hidden or disabled item says so ("(hidden)", "(disabled)"). Items are joined by "; ".
QString DescribeMenu(const QMenu *menu);
