#pragma once

#include <QString>

class Editor;

// Whether a command gives the editor the keyboard focus before it writes.
enum class FocusStep { Skip, Give };

// The insertion operations every tag command, tool-bar button and palette uses. Each is one
// undo step in the editor and costs in proportion to the selection, never to the document.

// Replaces the selection with text (or inserts it at the caret); the caret ends after it.
void ReplaceSelection(Editor &editor, const QString &text);

// Puts the caret n characters before the start of the selection, which right after an insertion
// is the end of the inserted text. A place before the start of the document is not set.
void PlaceCaretBack(Editor &editor, int n);

void InsertWithCaret(Editor &editor, const QString &text, int n);

// open + selection + close in place of the selection, caret n characters before the end.
void WrapSelection(Editor &editor, const QString &open, const QString &close, int n,
                   FocusStep focus = FocusStep::Skip);

// Keeps the selected text and puts text right after it; the caret ends after text.
void AppendToSelection(Editor &editor, const QString &text);

// ReplaceSelection, then one Left key press queued to the focused widget, handled after the
// command returns by that widget's own key handling.
void InsertAndStepLeft(Editor &editor, const QString &text);

// Whether the markup the menus, the tool bar, the palettes and the wizards put in has its
// element and attribute names in lower case (values and text stay as they are); off, they are
// written exactly as their tables have them.
void SetLowerCaseMarkup(bool on);
bool IsLowerCaseMarkup();
// markup with its names in lower case while that is on; as it is otherwise.
QString MarkupInCase(const QString &markup);

// Markup put at the selection: text in its place, or, with a closing text, text and close around
// it with the caret before close (the step back is close's length, never a number of its own).
// The tag rows, the tool bar's markup buttons and the palettes' entries all put markup so.
struct Markup {
    const char *text;
    const char *close = nullptr;
};
void PutMarkup(Editor &editor, const Markup &markup, FocusStep focus = FocusStep::Skip);
