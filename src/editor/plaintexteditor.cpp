#include "editor/plaintexteditor.h"

#include "editor/linebreaks.h"

#include <QAbstractUndoItem>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// QTextCursor reports block breaks as U+2029; the rest of the program sees "\n". A U+2028 in
// the text is a character of the file and stays one.
QString plainFromCursor(QString text)
{
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

// QTextDocument merges typing that follows an insertion into the insertion's undo step. A step
// that ends with this no-op item cannot be merged into, so each command stays its own step.
class UndoBarrier final : public QAbstractUndoItem
{
public:
    void undo() override { }
    void redo() override { }
};

void insertAsOneStep(QTextCursor &cursor, const QString &text)
{
    cursor.beginEditBlock();
    cursor.insertText(NormaliseLineBreaks(text));
    cursor.document()->appendUndoItem(new UndoBarrier);
    cursor.endEditBlock();
}

} // namespace

void ReplaceSelectionAsOneStep(QPlainTextEdit *edit, const QString &text)
{
    QTextCursor cursor = edit->textCursor();
    insertAsOneStep(cursor, text);
    edit->setTextCursor(cursor);
}

PlainTextEditor::PlainTextEditor(QPlainTextEdit *edit)
    : m_edit(edit)
{
    connect(edit->document(), &QTextDocument::modificationChanged, this, &Editor::modifiedChanged);
    connect(edit, &QPlainTextEdit::undoAvailable, this, &Editor::undoAvailable);
    connect(edit, &QPlainTextEdit::redoAvailable, this, &Editor::redoAvailable);
}

PlainTextEditor::~PlainTextEditor()
{
    delete m_edit.data();
}

QWidget *PlainTextEditor::widget() const
{
    return m_edit;
}

QString PlainTextEditor::selectedText() const
{
    return m_edit ? plainFromCursor(m_edit->textCursor().selectedText()) : QString();
}

int PlainTextEditor::selectionStart() const
{
    return m_edit ? m_edit->textCursor().selectionStart() : 0;
}

int PlainTextEditor::selectionLength() const
{
    if (!m_edit)
        return 0;
    const QTextCursor cursor = m_edit->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

bool PlainTextEditor::select(int start, int length)
{
    if (!m_edit || start < 0 || length < 0)
        return false;
    const qint64 end = qint64(start) + length;
    if (end > this->length())
        return false;
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    m_edit->setTextCursor(cursor);
    return true;
}

void PlainTextEditor::replaceSelection(const QString &text)
{
    if (m_edit)
        ReplaceSelectionAsOneStep(m_edit, text);
}

int PlainTextEditor::length() const
{
    // characterCount() counts the paragraph separator that ends the last block.
    return m_edit ? m_edit->document()->characterCount() - 1 : 0;
}

QString PlainTextEditor::text() const
{
    // toPlainText() would turn non-breaking spaces into plain blanks.
    return m_edit ? plainFromCursor(m_edit->document()->toRawText()) : QString();
}

void PlainTextEditor::setText(const QString &text)
{
    if (!m_edit)
        return;
    QTextCursor cursor(m_edit->document());
    cursor.select(QTextCursor::Document);
    insertAsOneStep(cursor, text);
    cursor.setPosition(0);
    m_edit->setTextCursor(cursor);
}

void PlainTextEditor::loadText(const QString &text)
{
    if (!m_edit)
        return;
    // Without undo recording: a loaded text is where the history starts, and recording would
    // hold a second copy of it.
    QTextDocument *document = m_edit->document();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    document->setUndoRedoEnabled(true);
    document->setModified(false);
    m_edit->moveCursor(QTextCursor::Start);
}

bool PlainTextEditor::isModified() const
{
    return m_edit && m_edit->document()->isModified();
}

void PlainTextEditor::setModified(bool modified)
{
    if (m_edit)
        m_edit->document()->setModified(modified);
}

bool PlainTextEditor::canUndo() const
{
    return m_edit && m_edit->document()->isUndoAvailable();
}

bool PlainTextEditor::canRedo() const
{
    return m_edit && m_edit->document()->isRedoAvailable();
}

void PlainTextEditor::undo()
{
    if (m_edit)
        m_edit->undo();
}

void PlainTextEditor::redo()
{
    if (m_edit)
        m_edit->redo();
}

void PlainTextEditor::clearHistory()
{
    if (m_edit)
        m_edit->document()->clearUndoRedoStacks();
}

bool PlainTextEditor::overwriteMode() const
{
    return m_edit && m_edit->overwriteMode();
}

void PlainTextEditor::setOverwriteMode(bool overwrite)
{
    if (m_edit)
        m_edit->setOverwriteMode(overwrite);
}

int PlainTextEditor::find(const QString &what, int from, const FindOptions &options) const
{
    if (!m_edit || what.isEmpty() || from < 0 || from > length())
        return -1;
    if (options.matchCase && !options.wholeWords && !options.backward)
        return findExactly(what, from);
    QTextDocument::FindFlags flags;
    if (options.matchCase)
        flags |= QTextDocument::FindCaseSensitively;
    if (options.wholeWords)
        flags |= QTextDocument::FindWholeWords;
    if (options.backward)
        flags |= QTextDocument::FindBackward;
    const QTextCursor found = m_edit->document()->find(what, from, flags);
    return found.isNull() ? -1 : found.selectionStart();
}

// Block by block from the one that holds from, character for character: QTextDocument's own
// search also takes a no-break space for a blank.
int PlainTextEditor::findExactly(const QString &what, int from) const
{
    QTextBlock block = m_edit->document()->findBlock(from);
    qsizetype offset = from - block.position();
    for (; block.isValid(); block = block.next()) {
        const QString text = block.text();
        const qsizetype at = QStringView(text).indexOf(what, offset);
        if (at >= 0)
            return block.position() + int(at);
        offset = 0;
    }
    return -1;
}

void PlainTextEditor::print(QPrinter *printer, bool selectionOnly) const
{
    if (!m_edit)
        return;
    QTextDocument pages;
    pages.setDefaultFont(font());
    pages.setPlainText(selectionOnly ? selectedText() : text());
    pages.print(printer);
}

void PlainTextEditor::focus()
{
    if (!m_edit)
        return;
    if (QWidget *window = m_edit->window(); !window->isActiveWindow())
        window->activateWindow();
    m_edit->setFocus(Qt::OtherFocusReason);
}

QFont PlainTextEditor::font() const
{
    return m_edit ? m_edit->font() : QFont();
}

void PlainTextEditor::setFont(const QFont &font)
{
    if (m_edit)
        m_edit->setFont(font);
}
