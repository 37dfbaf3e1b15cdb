#include "bothviews.h"

#include "editor/documenteditor.h"
#include "editor/spaneditor.h"
#include "editor/spanview.h"
#include "editor/textviewaccessible.h"

#include <QTest>

void AddViewRows()
{
    QTest::addColumn<bool>("spans");
    QTest::newRow("Scintilla") << false;
    QTest::newRow("spans") << true;
}

std::unique_ptr<Editor> EditorOfRow()
{
    QFETCH_GLOBAL(bool, spans);
    if (!spans)
        return CreateDocumentEditor();
    InstallTextViewAccessible();
    return std::make_unique<SpanEditor>(new SpanView);
}
