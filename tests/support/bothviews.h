#pragma once

#include <memory>

class Editor;

// The tests of what the editor does run on each of its two text views: the one for most texts
// (Scintilla's) and the one for texts with lines too long to lay out whole.

// The rows "Scintilla" and "spans" of initTestCase_data, with the column "spans".
void AddViewRows();
// An editor over the view of the running row.
std::unique_ptr<Editor> EditorOfRow();
