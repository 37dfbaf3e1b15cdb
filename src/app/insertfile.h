#pragma once

class Document;
class DocumentWindows;

// The filter of the Insert File dialog.
extern const char *const kInsertFileFilter;

// Asks for a file and puts its text in place of the document's selection.
void InsertFile(DocumentWindows &windows, Document &document);
