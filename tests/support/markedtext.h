#pragma once

#include <QString>

class Editor;

// A document written as "before[selection]after" or "before|after" (the caret), as tests state
// what an editor holds.

// Loads the editor from the marked form; false when the marks do not fit.
bool SetMarked(Editor &editor, const QString &marked);
// The editor's text with its selection or caret marked.
QString Marked(const Editor &editor);
