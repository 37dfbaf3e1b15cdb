#pragma once

#include "editor/textformat.h"

#include <QByteArray>
#include <QFont>
#include <QObject>
#include <QString>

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

    // Replaces stretches of the text, given in order and not overlapping, each with its text,
    // as one undo step; the selection is left to the caller. CR LF and CR become "\n".
    struct Replacement {
        int start = 0;
        int length = 0;
        QString text;
    };
    virtual void replaceRanges(const std::vector<Replacement> &replacements);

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

// One replacement from the first stretch's start to the last one's end, the text between them
// kept: one undo step in any editor.
inline void Editor::replaceRanges(const std::vector<Replacement> &replacements)
{
    if (replacements.empty())
        return;
    const int first = replacements.front().start;
    const int last = replacements.back().start + replacements.back().length;
    const QString text = textAt(first, last - first);
    QString replaced;
    replaced.reserve(text.size());
    int at = first;
    for (const Replacement &each : replacements) {
        replaced += QStringView(text).mid(at - first, each.start - at);
        replaced += each.text;
        at = each.start + each.length;
    }
    select(first, last - first);
    replaceSelection(replaced);
}
