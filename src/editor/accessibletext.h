#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <utility>

// What a view of a document's text gives screen readers, all in UTF-16 offsets: the text, the
// caret and the selection, its lines and where its characters are on the screen, and the
// offsets' characters (code points), in which screen readers count. A view that has it is read
// and driven through TextViewAccessible, which turns every offset into characters.
class AccessibleText
{
public:
    virtual ~AccessibleText() = default;

    virtual qint64 textLength() const = 0;
    virtual QString textIn(qint64 start, qint64 end) const = 0;
    virtual qint64 caretOffset() const = 0;
    // The selection's start and end; equal when nothing is selected.
    virtual std::pair<qint64, qint64> selectionOffsets() const = 0;
    virtual void selectOffsets(qint64 anchor, qint64 caret) = 0;
    // Replaces a range as one undo step and leaves the caret after the new text.
    virtual void replaceOffsets(qint64 start, qint64 end, const QString &text) = 0;
    // The start and the end (before its line break) of the line holding offset.
    virtual std::pair<qint64, qint64> lineOffsets(qint64 offset) const = 0;
    // Where the character at offset is shown, in the coordinates of the view's viewport, and
    // the offset of the character at a point of the viewport (-1: none).
    virtual QRect characterBox(qint64 offset) const = 0;
    virtual qint64 offsetAtPoint(QPoint point) const = 0;
    // Scrolls until the range is shown.
    virtual void showOffsets(qint64 start, qint64 end) = 0;

    // The characters before offset (a character beyond 16 bits counts once), and the offset of
    // the character numbered character (the end after the last).
    virtual qint64 charactersBefore(qint64 offset) const = 0;
    virtual qint64 offsetOfCharacter(qint64 character) const = 0;
};
