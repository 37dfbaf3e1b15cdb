#include "editor/documenteditor.h"

#include "editor/documentaccessible.h"
#include "editor/documentview.h"
#include "editor/scintillaeditor.h"

std::unique_ptr<Editor> CreateDocumentEditor(QWidget *parent)
{
    // Screen readers get the view's text through an interface of ours, in UTF-16 offsets.
    InstallDocumentAccessible();
    return std::make_unique<ScintillaEditor>(new DocumentView(parent));
}
