#include "search/findtext.h"

#include "editor/editor.h"
#include "platform/blanks.h"
#include "tags/insertion.h"

namespace {

bool selectFrom(Editor &editor, const QString &what, int from)
{
    if (what.isEmpty() || from > editor.length())
        return false;
    Editor::FindOptions exact;
    exact.matchCase = true;
    const int at = editor.find(what, from, exact);
    if (at < 0)
        return false;
    editor.select(at, int(what.size()));
    return true;
}

} // namespace

bool FindFirst(Editor &editor, const QString &what)
{
    return selectFrom(editor, what, 0);
}

bool FindNext(Editor &editor, const QString &what)
{
    return selectFrom(editor, what, editor.selectionStart() + 1);
}

QString NotFoundMessage(const QString &what)
{
    return what + QStringLiteral(" Not Found, Possible Cause End of Document");
}

void ReplaceFound(Editor &editor, const QString &replacement)
{
    ReplaceSelection(editor, TrimBlanks(replacement));
}
