/*
 * Writes markup into an editor by replacing its selection, and lowers the case of tag and
 * attribute names while a program-wide switch is on. PutMarkup settles the case first, then goes
 * to ReplaceSelection or, with a closing text, to WrapSelection, which ends in PlaceCaretBack. The
 * step back counts from the selection's start, so it must come after the replacement, when the
 * caret stands at the end of the new text.
 */
#include "tags/insertion.h"

#include "editor/editor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool g_lowerCaseMarkup = false;

} // namespace

void SetLowerCaseMarkup(bool on)
{
    g_lowerCaseMarkup = on;
}

bool IsLowerCaseMarkup()
{
    return g_lowerCaseMarkup;
}

QString MarkupInCase(const QString &markup)
{
    if (!g_lowerCaseMarkup)
        return markup;
    // Inside each tag, the element's name and the attributes' names; comments, declarations,
    // quoted and bare values and the text between tags as they are.
    QString text = markup;
    const auto nameCharacter = [](QChar c) {
        return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':' || c == u'.';
    };
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text.at(at) != u'<')
            continue;
        if (text.mid(at, 4) == QLatin1String("<!--")) {
            const qsizetype end = text.indexOf(QLatin1String("-->"), at + 4);
            if (end < 0)
                break;
            // The loop adds one more, so the scan goes on just past the three characters of the
            // comment's end.
            at = end + 2;
            continue;
        }
        qsizetype i = at + 1;
        if (i < text.size() && text.at(i) == u'/')
            ++i;
        // What has no letter here, a declaration or a lone less-than sign in text, is no tag and
        // keeps its case.
        if (i >= text.size() || !text.at(i).isLetter())
            continue;
        bool name = true; // at a name: the element's, then each attribute's
        for (; i < text.size() && text.at(i) != u'>'; ++i) {
            const QChar c = text.at(i);
            if (c == u'"' || c == u'\'') {
                const qsizetype close = text.indexOf(c, i + 1);
                i = close < 0 ? text.size() - 1 : close;
                name = false;
            } else if (c == u'=') {
                name = false;
                // A bare value runs to a blank or the tag's end.
                qsizetype v = i + 1;
                while (v < text.size() && text.at(v).isSpace())
                    ++v;
                if (v < text.size() && text.at(v) != u'"' && text.at(v) != u'\'') {
                    while (v < text.size() && !text.at(v).isSpace() && text.at(v) != u'>')
                        ++v;
                    // Back one, so the loop's own step lands on the blank or the tag's end and
                    // that character is still seen; for WIDTH=Full NOWRAP the blank sets name
                    // again and NOWRAP is lowered.
                    i = v - 1;
                }
            } else if (c.isSpace() || c == u'/') {
                name = true;
            } else if (name && nameCharacter(c)) {
                text[i] = c.toLower();
            }
        }
        at = i;
    }
    return text;
}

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
    // Copied out first, as the replacement below does away with the selection.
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
        // Posted events belong to Qt's queue, which deletes them, so they are made with new; with
        // no focused widget the text goes in and no key is queued.
        QApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier));
        QApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier));
    }
}

void PutMarkup(Editor &editor, const Markup &markup, FocusStep focus)
{
    const QString text = MarkupInCase(QString::fromLatin1(markup.text));
    if (!markup.close) {
        ReplaceSelection(editor, text);
        return;
    }
    const QString close = MarkupInCase(QString::fromLatin1(markup.close));
    // For a close of four characters the caret goes four back, between the picked text and close.
    WrapSelection(editor, text, close, int(close.size()), focus);
}
