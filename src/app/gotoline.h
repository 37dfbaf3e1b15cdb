#pragma once

class Document;
class DocumentWindows;

// Edit > Go to Line: asks for a line, or a line and a column ("12" or "12:5"), and puts the
// caret there, a line past the last at the last one and a column past a line's end at its end.
void GoToLine(DocumentWindows &windows, Document &document);
