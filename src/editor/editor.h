#pragma once

#include "editor/textformat.h"

#include <QByteArray>
#include <QFont>
#include <QObject>
#include <QString>

#include <utility>
#include <vector>

class QPrinter;
class QWidget;

// The contract every document command works through: the editor of the active document, over
// a text widget that only the adapter knows. Positions are character offsets from 0 (UTF-16
// units); a line break is one character ("\n").
class Editor : public QObject
{
    Q_OBJECT
public:
    ~Editor() override = default;

    // The widget that shows the text, for layouts, focus and key presses.
    virtual QWidget *widget() const = 0;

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

    // Replaces stretches of the text, in UTF-8 bytes, given in order and not overlapping, each
    // with its text (UTF-8, line breaks as "\n"), as one undo step. Each stretch starts and
    // ends between characters. The selection keeps what it held (see selectionAfter).
    struct Replacement {
        qint64 start = 0;
        qint64 length = 0;
        QByteArray text;
    };
    virtual void replaceRanges(const std::vector<Replacement> &replacements) = 0;
    // Where a selection (anchor and caret, in bytes) goes once replacements are made: its ends
    // move with the text around them; one inside a stretch or at its end goes to the end of the
    // stretch's new text, but the start of a selection stays before text put in right at it.
    static std::pair<qint64, qint64> selectionAfter(const std::vector<Replacement> &replacements,
                                                    qint64 anchor, qint64 caret);

    // Number of characters in the document; cheap, unlike text().
    virtual int length() const = 0;
    virtual QString text() const = 0;
    // The text from start, length characters long, clipped to the text; a piece ends between
    // characters (a position inside a surrogate pair counts as the pair's start).
    virtual QString textAt(int start, int length) const = 0;
    // The text in UTF-8 (line breaks "\n"), for copies that keep it byte for byte: its length
    // in bytes, and length bytes of it from byte start, clipped to the text (a piece may end
    // inside a character; pieces put together are the text).
    virtual qint64 utf8Length() const = 0;
    virtual QByteArray utf8At(qint64 start, qint64 length) const = 0;
    // Where a position (clipped to the text) is in the UTF-8 text, in bytes.
    virtual qint64 utf8Position(int position) const = 0;
    // Replaces everything as one undo step; the caret goes to the start.
    virtual void setText(const QString &text) = 0;

    // Replaces everything as a fresh start: no undo history, caret at the start, unchanged.
    virtual void loadText(const QString &text) = 0;
    // The same from text in UTF-8 (line breaks as "\n"), which a large file reaches the
    // editor in without a UTF-16 copy.
    virtual void loadUtf8(const QByteArray &text) = 0;

    // A number that grows with every change of the text (typed, by command, by undo), read
    // at any time: equal numbers mean the same text.
    virtual quint64 changeCount() const = 0;

    // loadText for a document read from rich-text source: the text shown in the formats of
    // runs (a stretch in no run looks plain) in place of HTML colours, for as long as the
    // document is open.
    virtual void loadFormatted(const QString &text, const std::vector<FormattedRun> &runs) = 0;

    // Changed since loaded or marked unchanged; undoing back to that point clears it.
    virtual bool isModified() const = 0;
    virtual void setModified(bool modified) = 0;

    // Multi-level undo; each command is one step.
    virtual bool canUndo() const = 0;
    virtual bool canRedo() const = 0;
    virtual void undo() = 0;
    virtual void redo() = 0;
    // Forgets every step, keeping the text.
    virtual void clearHistory() = 0;

    // Typing replaces the character after the caret instead of pushing it on.
    virtual bool overwriteMode() const = 0;
    virtual void setOverwriteMode(bool overwrite) = 0;

    struct FindOptions {
        bool matchCase = false;
        bool wholeWords = false;
        bool backward = false; // the last match that starts before from
    };
    // Where the next match of what starts, searching from from, or -1; within a line, without
    // copying the text.
    virtual int find(const QString &what, int from, const FindOptions &options) const = 0;

    // Prints the selection (selectionOnly) or the whole text in the editor's font, wrapped to
    // the page, on as many pages as it needs.
    virtual void print(QPrinter *printer, bool selectionOnly) const = 0;

    // Gives the editor the keyboard focus; from another window (a palette) its own window
    // becomes the active one again.
    virtual void focus() = 0;
    virtual QFont font() const = 0;
    virtual void setFont(const QFont &font) = 0;

    // A stretch of the text, in characters.
    struct Mark {
        int start = 0;
        int length = 0;
        friend bool operator==(const Mark &, const Mark &) = default;
    };
    // Marks stretches of the text as problems, a wavy line under each and a sign in the margin
    // of its line, until the next call or an edit on that line; none clears them.
    virtual void markProblems(const std::vector<Mark> &marks) = 0;
    virtual std::vector<Mark> problemMarks() const = 0;
    // Marks a tag and its partner (a box around each), as matching braces are, until the next
    // call or a change of the text; none clears them.
    virtual void markTagPair(const std::vector<Mark> &marks) = 0;
    virtual std::vector<Mark> tagPairMarks() const = 0;

    // How the text is shown: HTML in colours (only what is on the screen is coloured), and
    // line numbers in a margin.
    virtual void setHighlighting(bool on) = 0;
    virtual void setLineNumbers(bool on) = 0;

Q_SIGNALS:
    // The text changed: told once the change is done, one signal for a burst of changes.
    void contentsChanged();
    // Each change of the text (typed, by command, by undo), in UTF-8 bytes: removed bytes from
    // at gave way to inserted. Told in the order the changes are made, by the time the call or
    // the event that made one returns. Loading a text is no such change: it is where the
    // changes start from.
    void textReplaced(qint64 at, qint64 removed, const QByteArray &inserted);
    void modifiedChanged(bool modified);
    // Text a key put in at the caret (letters, signs, a blank), told once the key has been
    // handled, so that what it starts can follow at once. Not told for keys held with Ctrl or
    // Alt, nor for commands, pastes, drops or input methods.
    void typed(const QString &text);
    // The caret or the selection moved (by a key, the mouse, a command or a change).
    void caretMoved();
    // The text shows in another widget from now on (widget() is the new one).
    void widgetReplaced();
    void undoAvailable(bool available);
    void redoAvailable(bool available);
};

inline std::pair<qint64, qint64>
Editor::selectionAfter(const std::vector<Replacement> &replacements, qint64 anchor, qint64 caret)
{
    const auto placeAfter = [&replacements](qint64 position, bool beforeInsertion) {
        qint64 moved = position;
        for (const Replacement &each : replacements) {
            if (each.start > position
                || (each.start == position && (each.length > 0 || beforeInsertion)))
                break;
            const qint64 end = each.start + each.length;
            moved += each.text.size() - each.length;
            if (end > position) // inside: to the end of the new text
                moved += end - position;
        }
        return moved;
    };
    const bool selection = anchor != caret;
    return {placeAfter(anchor, selection && anchor < caret),
            placeAfter(caret, selection && caret < anchor)};
}
