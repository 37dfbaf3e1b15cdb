/*
 * Fills a document with the HTML page skeleton in two replacements at the caret, then resets its
 * history and modified mark.
 */
#include "app/pageskeleton.h"

#include "app/documentwindows.h"
#include "document/document.h"
#include "editor/editor.h"
#include "tags/insertion.h"

#include <QString>

namespace {

const QString kSkeletonDoctype = QStringLiteral(
    "<!--DOCTYPE HTML Public \"-//W30//DTD W3 HTML 3.0//EN\" -->");
const char *const kSkeletonLines[] = {
    "<HTML>", "<HEAD>", "<TITLE></TITLE>", "</HEAD>", "<BODY>", "", "", "</BODY>", "</HTML>",
};

} // namespace

void NewPage(DocumentWindows &windows)
{
    InsertPageSkeleton(windows.NewDocument());
}

void InsertPageSkeleton(Document &document)
{
    Editor &editor = document.editor();
    ReplaceSelection(editor, kSkeletonDoctype);
    // Text still selected after the first replacement goes in front of the skeleton lines;
    // otherwise the second replacement would drop it.
    QString rest = editor.selectedText();
    for (const char *line : kSkeletonLines)
        rest += QLatin1Char('\n') + QString::fromLatin1(line);
    ReplaceSelection(editor, rest);
    // The skeleton is where a new document starts: unchanged, with nothing to undo.
    editor.clearHistory();
    document.setModified(false);
}
