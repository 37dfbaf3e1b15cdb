#pragma once

#include <QString>
#include <QStringList>

class MDIForm1;
class QMimeData;
class SettingsEdit;
class TextEditfrm;

// Moving documents between files and document windows, and the recent-file list. Each command
// asks its questions and reports its failures through the user conversation; none of them
// loses the text of a window.

// The filters of the open and save dialogs, of Insert File and of Define Templates.
extern const char *const kOpenSaveFilter;
extern const char *const kInsertFileFilter;
extern const char *const kTemplateFilter;

// Asks for a file and opens it in a new window; the path goes to the recent-file list.
void OpenDocument(MDIForm1 &frame);

// What OpenDocument does once it has the path.
void OpenNamedDocument(MDIForm1 &frame, const QString &path);
// The files named on the command line, in their order, each as OpenNamedDocument opens it;
// relative names are taken from folder.
void OpenStartupFiles(MDIForm1 &frame, const QStringList &files, const QString &folder);
// Opens a file in a new window without asking; a file that cannot be read gets a message and
// no window. A file that is open already is not opened again: its window becomes active.
// Returns the window or null.
TextEditfrm *OpenDocumentFile(MDIForm1 &frame, const QString &path);
// The open document window whose file is the file at path, or null.
TextEditfrm *FindOpenDocument(MDIForm1 &frame, const QString &path);

// Reads the document's file again in place of its text, as one step that Undo takes back.
bool ReloadDocument(TextEditfrm &document);
// When another program changed the document's file since the document last read or wrote
// it, asks (once for each change) whether to reload it; a kept text counts as changed.
void CheckDiskChange(TextEditfrm &document);

// Saves the document to its own file, or asks for a name when it has none. False when it
// was not saved (cancelled or failed).
bool SaveDocument(TextEditfrm &document);
// Asks for a name and saves the document there; once saved, the name joins the recent-file
// list.
bool SaveDocumentAs(TextEditfrm &document);
// Writes the document to path; on success the document belongs to that file. When another
// program changed the document's own file in the meantime, asks first whether to overwrite it
// or to reload it.
bool WriteDocumentFile(TextEditfrm &document, const QString &path);

// Asks for a file and puts its text in place of the active document's selection.
void InsertFile(MDIForm1 &frame);

// Opens template 1 to 4 (index 0 to 3) from the program's files, or asks for a template file
// (index 5). The document belongs to the template file itself: saving it changes the template;
// a shipped template the user may not change becomes the user's own copy, found first from
// then on. A template that is not there yet opens empty, so that saving creates it. The
// recent-file list is left alone.
void OpenTemplate(MDIForm1 &frame, int index);

// Puts path at the top of the recent-file list unless it is listed already, and updates the
// menus.
void AddRecentFile(MDIForm1 &frame, const QString &path);
// Moves every entry down one place and writes path as the first.
void PushRecentFile(SettingsEdit &settings, const QString &path);
// Shows the listed files in the recent-file entries of the frame and every document window.
void RefreshRecentMenus(MDIForm1 &frame);
// Opens entry n (1 to 4) of the list in a new window; the list keeps its order.
void OpenRecentFile(MDIForm1 &frame, int n);
// Entry n of the list, or an empty text when it is not used.
QString RecentFile(int n);
