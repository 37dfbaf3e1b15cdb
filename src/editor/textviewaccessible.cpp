/*
 * Answers accessibility clients about a document view's text by translating between two ways of
 * counting: the offsets that come in and go out count characters, while the document behind the
 * view works in UTF-16 offsets. Nearly every call converts its arguments, asks or changes the
 * document, and converts the result back. Nothing of the text is kept here, so each answer
 * reflects the document as it is at that call. The factory has to be installed before Qt can
 * create these interfaces for the views.
 */
#include "editor/textviewaccessible.h"

#include "editor/accessibletext.h"

#include <QAbstractScrollArea>

#include <QTextBoundaryFinder>

namespace {

// Qt tries a factory with the object's class name and then those of its base classes, so a class
// derived from either view matches too. Returning null leaves the object to other factories.
QAccessibleInterface *documentFactory(const QString &className, QObject *object)
{
    if ((className == QLatin1String("ScintillaView") || className == QLatin1String("SpanView"))
        && object && object->isWidgetType()) {
        // The document side is not a QObject type known here, hence dynamic_cast; the static_cast
        // to QWidget relies on the isWidgetType() check above.
        if (auto *document = dynamic_cast<AccessibleText *>(object))
            return new TextViewAccessible(static_cast<QWidget *>(object), document);
    }
    return nullptr;
}

QTextBoundaryFinder::BoundaryType finderType(QAccessible::TextBoundaryType boundary)
{
    switch (boundary) {
    case QAccessible::WordBoundary:
        return QTextBoundaryFinder::Word;
    case QAccessible::SentenceBoundary:
        return QTextBoundaryFinder::Sentence;
    default:
        return QTextBoundaryFinder::Grapheme;
    }
}

} // namespace

void InstallTextViewAccessible()
{
    // Further calls do nothing, so callers need not track whether the factory is in place.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(documentFactory);
        installed = true;
    }
}

TextViewAccessible::TextViewAccessible(QWidget *view, AccessibleText *document)
    : QAccessibleWidget(view, QAccessible::EditableText)
    , m_document(document)
{ }

void *TextViewAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast before the conversion to void* matters: each base interface lies at its own address
    // within the object, and Qt casts the pointer straight back to the interface it asked for.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TextViewAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return m_document->textIn(0, m_document->textLength());
    return QAccessibleWidget::text(type);
}

QAccessible::State TextViewAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

void TextViewAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // With an index other than 0, or with only a caret, both results stay 0.
    const auto [start, end] = m_document->selectionOffsets();
    if (selectionIndex != 0 || start == end)
        return;
    *startOffset = int(m_document->charactersBefore(start));
    *endOffset = int(m_document->charactersBefore(end));
}

int TextViewAccessible::selectionCount() const
{
    const auto [start, end] = m_document->selectionOffsets();
    return start == end ? 0 : 1;
}

void TextViewAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TextViewAccessible::removeSelection(int selectionIndex)
{
    // Dropping the selection means collapsing it onto the caret, which stays where it is.
    if (selectionIndex == 0)
        setCursorPosition(cursorPosition());
}

void TextViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        m_document->selectOffsets(m_document->offsetOfCharacter(startOffset),
                                  m_document->offsetOfCharacter(endOffset));
}

int TextViewAccessible::cursorPosition() const
{
    return int(m_document->charactersBefore(m_document->caretOffset()));
}

void TextViewAccessible::setCursorPosition(int position)
{
    const qint64 offset = m_document->offsetOfCharacter(position);
    m_document->selectOffsets(offset, offset);
}

QString TextViewAccessible::text(int startOffset, int endOffset) const
{
    return m_document->textIn(m_document->offsetOfCharacter(startOffset),
                              m_document->offsetOfCharacter(endOffset));
}

QString TextViewAccessible::piece(int offset, QAccessible::TextBoundaryType boundary, int *start,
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
    // Found in UTF-16 offsets within the line, told in characters.
    const qint64 unit = m_document->offsetOfCharacter(offset);
    // Only the line around the offset is fetched and searched, so words and sentences end at its
    // edges and the cost follows the line's length.
    const auto [lineStart, lineEnd] = m_document->lineOffsets(unit);
    const QString lineText = m_document->textIn(lineStart, lineEnd);
    // The binding is captured through a named copy because a structured binding cannot be captured
    // directly before C++20.
    auto characters = [this, lineStart = lineStart](qsizetype within) {
        return int(m_document->charactersBefore(lineStart + within));
    };
    if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary) {
        *start = characters(0);
        *end = characters(lineText.size());
        return lineText;
    }
    QTextBoundaryFinder finder(finderType(boundary), lineText);
    finder.setPosition(unit - lineStart);
    // For "one two" starting at character 10, offset 15 is position 5, inside "two": the boundary
    // before is 4 and the next 7, so the piece is "two", from 14 to 17.
    const qsizetype at = finder.isAtBoundary() ? finder.position() : finder.toPreviousBoundary();
    // toPreviousBoundary() gives -1 when there is no boundary, as on an empty line, and leaves the
    // finder without a position, so it is set again before the search forward.
    finder.setPosition(std::max<qsizetype>(at, 0));
    const qsizetype next = finder.toNextBoundary();
    const qsizetype from = std::max<qsizetype>(at, 0);
    // With no boundary ahead the piece runs to the line's end; asked at that end, it is empty.
    const qsizetype to = next < 0 ? lineText.size() : next;
    *start = characters(from);
    *end = characters(to);
    return lineText.mid(from, to - from);
}

QString TextViewAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    return piece(offset, boundaryType, startOffset, endOffset);
}

QString TextViewAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int *startOffset, int *endOffset) const
{
    int start = 0;
    int end = 0;
    piece(offset, boundaryType, &start, &end);
    // Covers both the first piece, which starts at 0, and an offset out of range, for which
    // piece() sets -1.
    if (start <= 0) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    return piece(start - 1, boundaryType, startOffset, endOffset);
}

QString TextViewAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    int start = 0;
    int end = 0;
    piece(offset, boundaryType, &start, &end);
    // A negative end means the offset was out of range; an end at the character count means
    // nothing follows.
    if (end < 0 || end >= characterCount()) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    return piece(end, boundaryType, startOffset, endOffset);
}

int TextViewAccessible::characterCount() const
{
    return int(m_document->charactersBefore(m_document->textLength()));
}

QRect TextViewAccessible::characterRect(int offset) const
{
    const QRect box = m_document->characterBox(m_document->offsetOfCharacter(offset));
    // The box is in viewport coordinates; only its corner needs mapping to the screen, as the size
    // stays the same.
    return QRect(viewport()->mapToGlobal(box.topLeft()), box.size());
}

int TextViewAccessible::offsetAtPoint(const QPoint &point) const
{
    const qint64 offset = m_document->offsetAtPoint(viewport()->mapFromGlobal(point));
    // A negative offset means no text at the point and is passed on as -1, not converted.
    return offset < 0 ? -1 : int(m_document->charactersBefore(offset));
}

void TextViewAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    m_document->showOffsets(m_document->offsetOfCharacter(startIndex),
                            m_document->offsetOfCharacter(endIndex));
}

QString TextViewAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    return QString();
}

void TextViewAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void TextViewAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void TextViewAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // Both ends are converted before the document changes, so they refer to the text as the caller
    // saw it. Inserting comes here with equal ends, deleting with an empty text.
    m_document->replaceOffsets(m_document->offsetOfCharacter(startOffset),
                               m_document->offsetOfCharacter(endOffset), text);
}

QWidget *TextViewAccessible::viewport() const
{
    // In a scroll area the text is drawn in the viewport, which frames and margins can shift from
    // the widget's own corner; any other widget serves as its own viewport.
    auto *view = qobject_cast<QAbstractScrollArea *>(widget());
    return view ? view->viewport() : widget();
}
