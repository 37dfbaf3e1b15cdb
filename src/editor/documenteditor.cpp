#include "editor/documenteditor.h"

#include "editor/documentedit.h"
#include "editor/plaintexteditor.h"

std::unique_ptr<Editor> CreateDocumentEditor(QWidget *parent)
{
    return std::make_unique<PlainTextEditor>(new DocumentEdit(parent));
}
