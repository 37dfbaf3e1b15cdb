#pragma once

#include <QString>

class Editor;

// Find and replace over the editor contract. Searches go forward only, compare characters
// exactly (capitals and small letters differ) and never wrap around to the start. Positions
// are the editor's own characters, so a match is selected whole whatever it holds.

// Selects the first occurrence in the whole text; false (and nothing changed) when there is
// none. An empty search text occurs nowhere.
bool FindFirst(Editor &editor, const QString &what);

// Selects the next occurrence that starts after the start of the selection (a match right at
// the caret is skipped); false (and nothing changed) when there is none before the end.
bool FindNext(Editor &editor, const QString &what);

// What "Find Next" says when it reaches the end.
QString NotFoundMessage(const QString &what);

// Replaces the selection (or inserts at the caret) with the replacement, without the blanks
// at its ends.
void ReplaceFound(Editor &editor, const QString &replacement);
