#pragma once

class QWidget;

// Centres a window on its screen unless it is minimised or maximised.
void CenterForm(QWidget *window);

// The bold face some small dialogs are drawn in (find, menu items, toolbars).
void UseBoldFont(QWidget *window);
