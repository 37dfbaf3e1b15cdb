#pragma once

class Document;
class DocumentWindows;

// A new document holding the HTML page skeleton, unchanged and with nothing to undo (File >
// New, the New button, the start-up document).
void NewPage(DocumentWindows &windows);
// Writes the HTML page skeleton at the document's caret as a fresh start: unchanged, with
// nothing to undo.
void InsertPageSkeleton(Document &document);
