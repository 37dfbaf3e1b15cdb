/*
 * Lets assistive technology read and edit a document view through Qt's accessibility interfaces.
 * Callers speak in character offsets while the Scintilla editor speaks in byte positions, so
 * offsets go through byteAt on the way in and byte positions through positionAt on the way out. No
 * text, caret or selection is kept here: each query asks the view afresh. The three calls for text
 * at, before and after an offset share one routine that cuts out a piece, and the editing calls
 * all end in one replacement.
 */
#include "editor/documentaccessible.h"

#include "editor/documentview.h"

#include <QTextBoundaryFinder>

namespace {

using Sci = QsciScintillaBase;

QAccessibleInterface *documentFactory(const QString &className, QObject *object)
{
    // The class name is what makes the static_cast valid, so it must match the view's class name
    // exactly. Null for other objects leaves them to Qt's other factories.
    if (className == QLatin1String("DocumentView") && object && object->isWidgetType())
        return new DocumentAccessible(static_cast<DocumentView *>(object));
    return nullptr;
}

QTextBoundaryFinder::BoundaryType finderType(QAccessible::TextBoundaryType boundary)
{
    switch (boundary) {
    case QAccessible::WordBoundary:
        return QTextBoundaryFinder::Word;
    case QAccessible::SentenceBoundary:
        return QTextBoundaryFinder::Sentence;
    // Character boundaries land here, so a surrogate pair or a letter with combining marks comes
    // back as one piece. The line, paragraph and no-boundary cases never arrive, since piece
    // answers them first.
    default:
        return QTextBoundaryFinder::Grapheme;
    }
}

} // namespace

void InstallDocumentAccessible()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(documentFactory);
        installed = true;
    }
}

DocumentAccessible::DocumentAccessible(DocumentView *view)
    : QAccessibleWidget(view, QAccessible::EditableText)
{ }

DocumentView *DocumentAccessible::view() const
{
    return static_cast<DocumentView *>(widget());
}

void *DocumentAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The result is a bare void pointer, so each interface must be cast to its own base first;
    // returning this directly could give the wrong address under multiple inheritance.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString DocumentAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return view()->wholeText();
    return QAccessibleWidget::text(type);
}

QAccessible::State DocumentAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

// Only index 0 exists. Any other index, or an empty selection, gives 0 and 0. The ends come in
// text order, whichever of them holds the caret.
void DocumentAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0)
        return;
    const long start = view()->call(Sci::SCI_GETSELECTIONSTART);
    const long end = view()->call(Sci::SCI_GETSELECTIONEND);
    if (start == end)
        return;
    *startOffset = int(view()->positionAt(start));
    *endOffset = int(view()->positionAt(end));
}

int DocumentAccessible::selectionCount() const
{
    return view()->call(Sci::SCI_GETSELECTIONSTART) == view()->call(Sci::SCI_GETSELECTIONEND) ? 0
                                                                                              : 1;
}

void DocumentAccessible::addSelection(int startOffset, int endOffset)
{
    // There is one selection at most, so adding one replaces what was selected.
    setSelection(0, startOffset, endOffset);
}

void DocumentAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        setCursorPosition(cursorPosition());
}

void DocumentAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    // The first position becomes the anchor and the second the caret, so the caret ends up at
    // endOffset.
    view()->call(Sci::SCI_SETSEL, view()->byteAt(startOffset), view()->byteAt(endOffset));
}

int DocumentAccessible::cursorPosition() const
{
    return int(view()->positionAt(view()->call(Sci::SCI_GETCURRENTPOS)));
}

void DocumentAccessible::setCursorPosition(int position)
{
    const long byte = view()->byteAt(position);
    view()->call(Sci::SCI_SETSEL, byte, byte);
}

QString DocumentAccessible::text(int startOffset, int endOffset) const
{
    return view()->textBetween(view()->byteAt(startOffset), view()->byteAt(endOffset));
}

// Finds the piece of text around offset and its range; a bad offset gives -1, -1 and an empty
// string. The offset just past the last character is accepted, as the caret can stand there. In
// "ab cd\nef", offset 4 gives "cd" (3 to 5) by word and "ab cd\n" (0 to 6) by line.
QString DocumentAccessible::piece(int offset, QAccessible::TextBoundaryType boundary, int *start,
                                  int *end) const
{
    *start = *end = -1;
    const int count = characterCount();
    if (offset < 0 || offset > count)
        return QString();
    if (boundary == QAccessible::NoBoundary) {
        *start = 0;
        *end = count;
        return text(0, count);
    }
    const long byte = view()->byteAt(offset);
    const long line = view()->call(Sci::SCI_LINEFROMPOSITION, byte);
    const long lineStart = view()->call(Sci::SCI_POSITIONFROMLINE, line);
    // The line runs up to the start of the next, so its line break belongs to it and neighbouring
    // lines meet without a gap. The last line has no next and ends with the text.
    const long lineEnd = line + 1 < view()->call(Sci::SCI_GETLINECOUNT)
                             ? view()->call(Sci::SCI_POSITIONFROMLINE, line + 1)
                             : view()->byteLength();
    const int first = int(view()->positionAt(lineStart));
    const QString lineText = view()->textBetween(lineStart, lineEnd);
    if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary) {
        *start = first;
        *end = first + int(lineText.size());
        return lineText;
    }
    // The finder sees this line alone, so its positions count from the line's start and a sentence
    // is cut at the line's end.
    QTextBoundaryFinder finder(finderType(boundary), lineText);
    finder.setPosition(offset - first);
    // An offset already on a boundary starts its own piece; stepping back from there would return
    // the piece before it.
    const qsizetype at = finder.isAtBoundary() ? finder.position() : finder.toPreviousBoundary();
    finder.setPosition(std::max<qsizetype>(at, 0));
    const qsizetype next = finder.toNextBoundary();
    const qsizetype from = std::max<qsizetype>(at, 0);
    // At the end of the last line no boundary follows, which leaves an empty piece there.
    const qsizetype to = next < 0 ? lineText.size() : next;
    *start = first + int(from);
    *end = first + int(to);
    return lineText.mid(from, to - from);
}

QString DocumentAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    return piece(offset, boundaryType, startOffset, endOffset);
}

QString DocumentAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int *startOffset, int *endOffset) const
{
    int start = 0;
    int end = 0;
    piece(offset, boundaryType, &start, &end);
    // Covers both a bad offset (-1) and a piece that already begins the text. Otherwise start - 1
    // is the last character of the piece before, so looking that up finds the whole of it.
    if (start <= 0) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    return piece(start - 1, boundaryType, startOffset, endOffset);
}

QString DocumentAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    int start = 0;
    int end = 0;
    piece(offset, boundaryType, &start, &end);
    // The end of a piece is exclusive, so it is also where the next begins, unless the text ends
    // there.
    if (end < 0 || end >= characterCount()) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    return piece(end, boundaryType, startOffset, endOffset);
}

int DocumentAccessible::characterCount() const
{
    return int(view()->textLength());
}

QRect DocumentAccessible::characterRect(int offset) const
{
    const long byte = view()->byteAt(offset);
    const int x = int(view()->call(Sci::SCI_POINTXFROMPOSITION, 0, byte));
    const int y = int(view()->call(Sci::SCI_POINTYFROMPOSITION, 0, byte));
    const long after = view()->call(Sci::SCI_POSITIONAFTER, byte);
    const int right = int(view()->call(Sci::SCI_POINTXFROMPOSITION, 0, after));
    const int height = int(
        view()->call(Sci::SCI_TEXTHEIGHT, view()->call(Sci::SCI_LINEFROMPOSITION, byte)));
    const QPoint topLeft = view()->viewport()->mapToGlobal(QPoint(x, y));
    // After a line break the next position is on the line below, usually further left, which would
    // make the width negative: from x 120 to x 4 it would be -116, and becomes 1.
    return QRect(topLeft, QSize(std::max(right - x, 1), height));
}

int DocumentAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = view()->viewport()->mapFromGlobal(point);
    const long byte = view()->call(Sci::SCI_POSITIONFROMPOINTCLOSE, local.x(), local.y());
    // Scintilla answers -1 when the point is not close to text, and that is passed on as no
    // character.
    return byte < 0 ? -1 : int(view()->positionAt(byte));
}

void DocumentAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // Scintilla takes the secondary position first and the primary second; the start is primary,
    // so it stays in view when the range is too long to fit.
    view()->call(Sci::SCI_SCROLLRANGE, view()->byteAt(endIndex), view()->byteAt(startIndex));
}

QString DocumentAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    return QString();
}

void DocumentAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void DocumentAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void DocumentAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // Both offsets become bytes before the edit, while they still describe the old text. The
    // position that comes back is already in bytes and goes straight to the caret, leaving nothing
    // selected.
    const long after = view()->replaceRange(view()->byteAt(startOffset), view()->byteAt(endOffset),
                                            text);
    view()->call(Sci::SCI_SETSEL, after, after);
}
