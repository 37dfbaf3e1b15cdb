#pragma once

class QWidget;

// What the Help menus show (the numbers are the items' places in them), and the pages the
// dialogs' Help buttons open.
enum class HelpTopic { Contents = 0, Index = 1, About = 3, Options = 100 };

// Help > Contents, Search for Help on... and About, for the frame's Help menu and every
// document window's, and the help page of a dialog. owner is the window asking.
void ShowHelp(QWidget *owner, HelpTopic topic);

// The about box: the program's name, the notice line and its icon.
void ShowAboutBox(QWidget *owner);
