#pragma once

class QKeyEvent;

// Which keys a document's text view takes for itself before the menus see them as shortcuts.
enum class KeyOwner {
    Menus, // the window's, never the text's (Ctrl+A is Save As)
    Text,  // typing, editing and moving without Ctrl or Alt: the text's, Delete included
    Either // the text's if no menu has it
};
KeyOwner OwnerOf(const QKeyEvent *key);

// Alt with a letter: for the menus; one that no menu answers types nothing. (AltGr arrives
// without the Alt modifier here, or as Ctrl+Alt, and still types.)
bool IsMenuMnemonic(const QKeyEvent *key);
