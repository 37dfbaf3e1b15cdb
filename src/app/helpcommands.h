#pragma once

class QWidget;

// Help > Contents (0), Search for Help on... (1) and About (3), for the frame's Help menu and
// every document window's; other indexes do nothing. owner is the window of the menu.
void ShowHelp(QWidget *owner, int index);

// The about box: the program's name, the notice line and its icon.
void ShowAboutBox(QWidget *owner);
