#pragma once

#include <QString>
#include <QStringList>

class Document;
class DocumentWindows;
struct ReadResult;

// Opening, saving and reloading documents. Each command asks its questions and reports its
// failures through the user conversation; none of them loses the text of a document.

// The filter of the open and save dialogs.
extern const char *const kOpenSaveFilter;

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

// Reads the document's file again in place of its text, as one step that Undo takes back;
// encoding: in the encoding named, whatever the file's bytes suggest.
bool ReloadDocument(DocumentWindows &windows, Document &document, const QByteArray &encoding = {});
// Saves the document in the encoding named, and in it from now on.
bool SaveDocumentWithEncoding(DocumentWindows &windows, Document &document,
                              const QByteArray &encoding);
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

// Opens a listed recent file in a new window; the list keeps its order.
void OpenRecentFile(DocumentWindows &windows, const QString &path);

// The file commands' texts, in the user's language.
QString FileOpsText(const char *text);

// What the commands that read files share: where a file dialog starts (the folder of the
// active document's file, if it has one), the message for a file that cannot be read, and a
// new window on what was read, belonging to path (which may be another file than the one
// read: a template's copy).
QString FolderOfActiveFile(const DocumentWindows &windows);
QString CantOpenMessage(const QString &path, const QString &cause);
Document &OpenRead(DocumentWindows &windows, const QString &path, const ReadResult &read);
