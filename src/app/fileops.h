#pragma once

#include <QString>
#include <QStringList>

class Document;
class DocumentWindows;
class SettingsEdit;

// Moving documents between files and document windows, and the recent-file list. Each command
// asks its questions and reports its failures through the user conversation; none of them
// loses the text of a document.

// The filters of the open and save dialogs, of Insert File and of Define Templates.
extern const char *const kOpenSaveFilter;
extern const char *const kInsertFileFilter;
extern const char *const kTemplateFilter;

// A new document holding the HTML page skeleton, unchanged and with nothing to undo (File >
// New, the New button, the start-up document).
void NewPage(DocumentWindows &windows);
// Writes the HTML page skeleton at the document's caret as a fresh start: unchanged, with
// nothing to undo.
void InsertPageSkeleton(Document &document);

// Asks for a file and opens it in a new window; the path goes to the recent-file list.
void OpenDocument(DocumentWindows &windows);
// What OpenDocument does once it has the path.
void OpenNamedDocument(DocumentWindows &windows, const QString &path);
// The files named on the command line, in their order, each as OpenNamedDocument opens it;
// relative names are taken from folder.
void OpenStartupFiles(DocumentWindows &windows, const QStringList &files, const QString &folder);

// At start: what saves of programs that were killed left. A file that was being rewritten in
// place is offered its content from before that save back; temporary files beside the recent
// files are removed.
void RepairInterruptedSaves(DocumentWindows &windows);
// Opens a file in a new window without asking; a file that cannot be read gets a message and
// no window. A file that is open already is not opened again: its window becomes active.
// Returns the document or null.
Document *OpenDocumentFile(DocumentWindows &windows, const QString &path);
// The open document whose file is the file at path, or null.
Document *FindOpenDocument(const DocumentWindows &windows, const QString &path);

// Reads the document's file again in place of its text, as one step that Undo takes back.
bool ReloadDocument(DocumentWindows &windows, Document &document);
// When another program changed the document's file since the document last read or wrote
// it, asks (once for each change) whether to reload it; a kept text counts as changed.
void CheckDiskChange(DocumentWindows &windows, Document &document);

// Whether a save must ask for a name: a document without a file, or one read from rich-text
// source, whose file a plain-text save would take its formatting from.
bool MustSaveAs(const Document &document);
// Saves the document to its own file, or asks for a name when MustSaveAs. False when it was
// not saved (cancelled or failed).
bool SaveDocument(DocumentWindows &windows, Document &document);
// Asks for a name and saves the document there; once saved, the name joins the recent-file
// list.
bool SaveDocumentAs(DocumentWindows &windows, Document &document);
// Writes the document to path; on success the document belongs to that file. When another
// program changed the document's own file in the meantime, asks first whether to overwrite it
// or to reload it.
bool WriteDocumentFile(DocumentWindows &windows, Document &document, const QString &path);

// Asks for a file and puts its text in place of the active document's selection.
void InsertFile(DocumentWindows &windows);

// The templates of the Window > Templates menu.
enum class Template { One, Two, Three, Four, Define };
// Opens template 1 to 4 from the program's files, or asks for a template file (Define). The
// document belongs to the template file itself: saving it changes the template; a shipped
// template the user may not change becomes the user's own copy, found first from then on. A
// template that is not there yet opens empty, so that saving creates it. The recent-file list
// is left alone.
void OpenTemplate(DocumentWindows &windows, Template which);

// Puts path at the top of the recent-file list unless it is listed already, and updates the
// menus.
void AddRecentFile(DocumentWindows &windows, const QString &path);
// Moves every entry down one place and writes path as the first.
void PushRecentFile(SettingsEdit &settings, const QString &path);
// Shows the listed files in the recent-file entries of every File menu.
void RefreshRecentMenus(DocumentWindows &windows);
// Opens a listed file in a new window; the list keeps its order.
void OpenRecentFile(DocumentWindows &windows, const QString &path);
// Entry n (1 to 4) of the list, or an empty text when it is not used.
QString RecentFile(int n);
