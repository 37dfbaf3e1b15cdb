#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

class Editor;

// The editing commands of the Edit menu and the tool bar, over the editor contract and the
// system clipboard (plain text). None of them changes anything when there is nothing to act
// on: Cut and Copy with nothing selected leave the clipboard as it was.

void CutSelection(Editor &editor);
void CopySelection(Editor &editor);
void PasteClipboard(Editor &editor);
// Removes the selection; with nothing selected nothing is removed.
void DeleteSelection(Editor &editor);
void SelectAllText(Editor &editor);

// A moment in one of the named formats the options store under "Time/Date": "Long Date",
// "Medium Date" (11-Feb-96), "Short Date", "Long Time", "Medium Time" (05:30 PM), "Short Time"
// (17:30), or the empty name (and any other) for the short date followed by the long time.
QString RenderMoment(const QString &formatName, const QDateTime &moment,
                     const QLocale &locale = QLocale::system());

// Writes the moment in the stored date format, two blanks, and in the stored time format.
void InsertTimeDate(Editor &editor, const QDateTime &moment = QDateTime::currentDateTime(),
                    const QLocale &locale = QLocale::system());

// Writes "<!--" + name + two blanks + company + " -->" from the authorship settings.
void InsertAuthorship(Editor &editor);

// Edit > Toggle Comment: puts "<!-- " and " -->" around the selection within a line, the
// selected lines (from the first one's first non-blank to the last one's end) or the caret's
// line, or takes them away where what they cover is a comment already; one step of the
// history either way. On a line of blanks alone it writes an empty comment, the caret inside.
void ToggleComment(Editor &editor);
