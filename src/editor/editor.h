#pragma once

#include <QFont>
#include <QString>

// The contract every document command works through: the editor of the active document.
// Positions are character offsets from 0; a line break is one character ("\n").
class Editor
{
public:
    virtual ~Editor() = default;

    // The selected text with line breaks as "\n"; empty when nothing is selected.
    virtual QString selectedText() const = 0;
    virtual int selectionStart() const = 0;
    virtual int selectionLength() const = 0;
    // Selects length characters from start (length 0 puts the caret at start).
    // Returns false and changes nothing when the range lies outside the text.
    virtual bool select(int start, int length) = 0;
    bool setCaret(int position) { return select(position, 0); }

    // Replaces the selection (or inserts at the caret) as one undo step and leaves the caret
    // just after the new text with nothing selected. CR LF and CR in text become "\n".
    virtual void replaceSelection(const QString &text) = 0;

    // Number of characters in the document; cheap, unlike text().
    virtual int length() const = 0;
    virtual QString text() const = 0;
    // Replaces everything as one undo step; the caret goes to the start.
    virtual void setText(const QString &text) = 0;

    virtual void focus() = 0;
    virtual QFont font() const = 0;
    virtual void setFont(const QFont &font) = 0;
};
