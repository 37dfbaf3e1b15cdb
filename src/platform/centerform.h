#pragma once

class QWidget;

// Centres a window on its screen unless it is minimised or maximised.
void CenterForm(QWidget *window);

// The bold face some small dialogs are drawn in (find, menu items, toolbars).
void UseBoldFont(QWidget *window);

// How wide a window must be for a window manager's title bar to show its whole caption beside
// the bar's icon and buttons (a window narrower than that shows it cut short).
int TitleBarWidth(const QWidget *window);
