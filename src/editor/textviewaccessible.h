#pragma once

#include <QAccessibleWidget>

class AccessibleText;

// What screen readers and other programs driving quelm from outside see of a document's text:
// the text, the caret and the selection, read and set, and editing, all in UTF-16 offsets and
// at a cost in proportion to what is asked, never to the document. (QScintilla's own
// interface counts code points from the start of the document on every change.) The view
// answers through its AccessibleText.
class TextViewAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    TextViewAccessible(QWidget *view, AccessibleText *document);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;

    // Text
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // Editable text
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    QWidget *viewport() const;
    // The piece of text of a boundary around offset, looked for within offset's line.
    QString piece(int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const;

    AccessibleText *m_document;
};

// Makes the interface above the one Qt gives for every document view.
void InstallTextViewAccessible();
