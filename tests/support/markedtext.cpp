/*
 * Converts between a marked string and an editor's text with its selection or caret, so that a
 * test can state what it loads and what it expects in one notation.
 */
#include "markedtext.h"

#include "editor/editor.h"

bool SetMarked(Editor &editor, const QString &marked)
{
    const qsizetype open = marked.indexOf(QLatin1Char('['));
    if (open >= 0) {
        const qsizetype close = marked.indexOf(QLatin1Char(']'), open);
        const qsizetype length = close - open - 1;
        editor.setText(marked.left(open) + marked.mid(open + 1, length) + marked.mid(close + 1));
        return editor.select(int(open), int(length));
    }
    const qsizetype caret = marked.indexOf(QLatin1Char('|'));
    editor.setText(marked.left(caret) + marked.mid(caret + 1));
    return editor.setCaret(int(caret));
}

QString Marked(const Editor &editor)
{
    QString text = editor.text();
    const int start = editor.selectionStart();
    const int length = editor.selectionLength();
    if (length == 0)
        return text.insert(start, QLatin1Char('|'));
    // The closing mark goes in first, because '[' would shift everything after it: for start 2 and
    // length 3, ']' goes in at 5, then '[' at 2.
    text.insert(start + length, QLatin1Char(']'));
    return text.insert(start, QLatin1Char('['));
}
