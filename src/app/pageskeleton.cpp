/*
 * Fills new documents with one of two starting pages, the old-style skeleton or a present-day
 * page. Text goes in through ReplaceSelection, and only then are the undo history and the modified
 * flag reset, since the insertion itself is an edit.
 */
#include "app/pageskeleton.h"

#include "app/documentwindows.h"
#include "document/document.h"
#include "editor/editor.h"
#include "tags/insertion.h"

#include <QLocale>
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

void NewModernPage(DocumentWindows &windows)
{
    Document &document = windows.NewDocument();
    Editor &editor = document.editor();
    // A locale named "de_DE" gives "de"; the "C" locale names no language, so the page says "en".
    QString language = QLocale().name().section(QLatin1Char('_'), 0, 0);
    if (language.isEmpty() || language == QLatin1String("C"))
        language = QStringLiteral("en");
    const QString head = QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n"
                                        "<meta charset=\"utf-8\">\n"
                                        "<meta name=\"viewport\" content=\"width=device-width, "
                                        "initial-scale=1\">\n<title>")
                             .arg(language);
    ReplaceSelection(editor,
                     head + QStringLiteral("</title>\n</head>\n<body>\n\n</body>\n</html>\n"));
    // The first part ends with the opening title tag, so its length is the caret position between
    // the tags, counting on the text starting at position 0.
    editor.setCaret(int(head.size()));
    editor.clearHistory();
    document.setModified(false);
}

void InsertPageSkeleton(Document &document)
{
    Editor &editor = document.editor();
    ReplaceSelection(editor, kSkeletonDoctype);
    // The next ReplaceSelection overwrites whatever the first one left selected, so that text is
    // read back and put in front of the lines.
    QString rest = editor.selectedText();
    for (const char *line : kSkeletonLines)
        rest += QLatin1Char('\n') + QString::fromLatin1(line);
    ReplaceSelection(editor, rest);
    // The skeleton is where a new document starts: unchanged, with nothing to undo.
    editor.clearHistory();
    document.setModified(false);
}
