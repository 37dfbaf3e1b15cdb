#pragma once

class QEvent;
class QKeyEvent;

// Which keys a document's text view takes for itself before the menus see them as shortcuts.
enum class KeyOwner {
    Menus, // the window's, never the text's (Ctrl+A is Save As)
    Text,  // typing, editing and moving without Ctrl or Alt: the text's, Delete included
    Either // the text's if no menu has it
};
KeyOwner OwnerOf(const QKeyEvent *key);
// Answers a ShortcutOverride event for a text view as OwnerOf says; false when the view's own
// handling is to decide (an event of another kind, or a key for either).
bool AnswerShortcutOverride(QEvent *event);

// Alt with a letter: for the menus; one that no menu answers types nothing. (AltGr arrives
// without the Alt modifier here, or as Ctrl+Alt, and still types.)
bool IsMenuMnemonic(const QKeyEvent *key);

// Ctrl with a digit or a sign (Ctrl+1, Ctrl+=, Ctrl+;): a shortcut or nothing, never the
// character typed. Ctrl with a letter is the text view's own or the menus'; Ctrl+Alt is AltGr,
// which types.
bool IsCtrlWithSign(const QKeyEvent *key);
