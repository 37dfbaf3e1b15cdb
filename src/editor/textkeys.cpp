/*
 * Sorts key events for a text view by modifiers, key code and the text they carry. OwnerOf decides
 * who gets a key, and AnswerShortcutOverride turns that into accept or ignore; the other two
 * functions are separate tests for combinations that are not typing.
 */
#include "editor/textkeys.h"

#include <QKeyEvent>

#include <algorithm>
#include <iterator>

KeyOwner OwnerOf(const QKeyEvent *key)
{
    // The whole combination is compared, so Ctrl+Shift+A is not caught here and ends as Either.
    if (key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_A))
        return KeyOwner::Menus;
    static constexpr Qt::Key kEditing[] = {
        Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,
        Qt::Key_Down,   Qt::Key_Home,      Qt::Key_End,   Qt::Key_PageUp, Qt::Key_PageDown,
        Qt::Key_Insert, Qt::Key_Return,    Qt::Key_Enter, Qt::Key_Tab,    Qt::Key_Backtab,
    };
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool editing = (!key->text().isEmpty() && key->text().at(0).isPrint())
                         || std::find(std::begin(kEditing), std::end(kEditing), Qt::Key(key->key()))
                                != std::end(kEditing);
    // Shift is not tested, so Shift+Left and capitals stay the text's, while Ctrl+Left is left to
    // Either.
    if (editing && !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return KeyOwner::Text;
    return KeyOwner::Either;
}

bool IsMenuMnemonic(const QKeyEvent *key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier)
           && !key->text().isEmpty();
}

bool AnswerShortcutOverride(QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    switch (OwnerOf(static_cast<QKeyEvent *>(event))) {
    case KeyOwner::Menus:
        // Ignored, the key stays free to match a shortcut; true keeps the view's own handling from
        // accepting it after all.
        event->ignore();
        return true;
    case KeyOwner::Text:
        event->accept();
        return true;
    case KeyOwner::Either:
        break;
    }
    return false;
}

bool IsCtrlWithSign(const QKeyEvent *key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    if (!modifiers.testFlag(Qt::ControlModifier) || modifiers.testFlag(Qt::AltModifier)
        || modifiers.testFlag(Qt::MetaModifier))
        return false;
    const QString text = key->text();
    const bool letter = key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z;
    // Ctrl+Space is excepted although a space counts as printable.
    return !letter && !text.isEmpty() && text.at(0).isPrint() && key->key() != Qt::Key_Space;
}
