#pragma once

#include <QString>

class Document;
class DocumentWindows;

// Sending a document elsewhere: to the printer and to the viewer program.

// Asks for a printer and prints the selection (when there is one and the dialog keeps it
// chosen) or the whole text.
void PrintDocument(DocumentWindows &windows, Document &document);
// Shows the pages the whole text would print on.
void PrintPreview(DocumentWindows &windows, Document &document);

// Saves the document (asking for a name, and then starting nothing, when it has none) and
// starts the viewer program from the settings on its file. Each failure gets a message.
void RunViewer(DocumentWindows &windows, Document &document);
