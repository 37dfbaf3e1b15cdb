#pragma once

#include <QDialog>

#include <array>

struct SettingKey;

// A box of the menu items dialog: the tag menu it shows or hides and the setting it writes.
struct MenuItemBox {
    int index; // Check1's index
    const char *caption;
    const char *menu; // the document window's menu
    const SettingKey *setting;
};
extern const std::array<MenuItemBox, 13> kMenuItemBoxes;

// The menu items dialog: which tag menus the document windows show. A click shows or hides
// the menu in the active document window at once and stores the choice for windows opened
// later; other open windows keep their menus.
class MenuItemsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit MenuItemsDialog(QWidget *parent = nullptr);

private:
    void boxClicked(const MenuItemBox &box, bool checked);
};
