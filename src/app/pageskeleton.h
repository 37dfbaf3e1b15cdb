#pragma once

class Document;
class DocumentWindows;

// A new document holding the HTML page skeleton, unchanged and with nothing to undo (File >
// New, the New button, the start-up document).
void NewPage(DocumentWindows &windows);
// A new document holding a page of today's HTML: its DOCTYPE, the language of the user's
// locale, UTF-8, a viewport for phones, the caret in its empty title; unchanged, with nothing
// to undo.
void NewModernPage(DocumentWindows &windows);
// Writes the HTML page skeleton at the document's caret as a fresh start: unchanged, with
// nothing to undo.
void InsertPageSkeleton(Document &document);
