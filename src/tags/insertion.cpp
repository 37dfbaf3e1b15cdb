#include "tags/insertion.h"

#include "editor/editor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

void ReplaceSelection(Editor &editor, const QString &text)
{
    editor.replaceSelection(text);
}

void PlaceCaretBack(Editor &editor, int n)
{
    // The caret is a plain int offset: the place is exact in a document of any size.
    const int target = editor.selectionStart() - n;
    if (target >= 0)
        editor.setCaret(target);
}

void InsertWithCaret(Editor &editor, const QString &text, int n)
{
    ReplaceSelection(editor, text);
    PlaceCaretBack(editor, n);
}

void WrapSelection(Editor &editor, const QString &open, const QString &close, int n,
                   FocusStep focus)
{
    const QString picked = editor.selectedText();
    if (focus == FocusStep::Give)
        editor.focus();
    ReplaceSelection(editor, open + picked + close);
    PlaceCaretBack(editor, n);
}

void AppendToSelection(Editor &editor, const QString &text)
{
    ReplaceSelection(editor, editor.selectedText() + text);
}

void InsertAndStepLeft(Editor &editor, const QString &text)
{
    ReplaceSelection(editor, text);
    if (QWidget *target = QApplication::focusWidget()) {
        QApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier));
        QApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier));
    }
}

void PutMarkup(Editor &editor, const Markup &markup, FocusStep focus)
{
    const QString text = QString::fromLatin1(markup.text);
    if (!markup.close) {
        ReplaceSelection(editor, text);
        return;
    }
    const QString close = QString::fromLatin1(markup.close);
    WrapSelection(editor, text, close, int(close.size()), focus);
}
