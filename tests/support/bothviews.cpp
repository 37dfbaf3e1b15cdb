/*
 * Lets one test class run over both views: the global row's bool picks the Views value for each
 * new editor.
 */
#include "bothviews.h"

#include "editor/editor.h"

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
    return std::make_unique<Editor>(nullptr,
                                    spans ? Editor::Views::LongLinesOnly : Editor::Views::Chosen);
}
