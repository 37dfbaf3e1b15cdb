#pragma once

#include "editor/textformat.h"
#include "editor/textview.h"
#include "editor/undohistory.h"

#include <QByteArray>
#include <QFont>
#include <QObject>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QPrinter;
class QWidget;

// The editor of a document window (text1), which every document command works through: the
// text, its selection, its undo history and its changed state, over one of two text views that
// it chooses for the text (Scintilla's for most, one of its own for a text with a line too long
// to lay out whole) and changes when the text does. Positions are character offsets from 0
// (UTF-16 units); a line break is one character ("\n").
class Editor final : public QObject, private TextView::Client
{
    Q_OBJECT
public:
    // Which view shows the text: the one that suits it, or always the one for long lines.
    enum class Views { Chosen, LongLinesOnly };
    explicit Editor(QWidget *parent = nullptr, Views views = Views::Chosen);
    ~Editor() override;

    // The widget that shows the text, for layouts, focus and key presses.
    QWidget *widget() const;

    // The selected text with line breaks as "\n"; empty when nothing is selected.
    QString selectedText() const;
    int selectionStart() const;
    int selectionLength() const;
    // Where the caret is: an end of the selection, the one that moves as it grows.
    int caretPosition() const;
    // Selects length characters from start (length 0 puts the caret at start).
    // Returns false and changes nothing when the range lies outside the text.
    bool select(int start, int length);
    bool setCaret(int position) { return select(position, 0); }

    // Replaces the selection (or inserts at the caret) as one undo step and leaves the caret
    // just after the new text with nothing selected. CR LF and CR in text become "\n".
    void replaceSelection(const QString &text);

    // Replaces stretches of the text, in UTF-8 bytes, given in order and not overlapping, each
    // with its text (UTF-8, line breaks as "\n"), as one undo step. Each stretch starts and
    // ends between characters. The selection keeps what it held (see selectionAfter).
    using Replacement = TextView::Replacement;
    void replaceRanges(const std::vector<Replacement> &replacements);
    // Where a selection (anchor and caret, in bytes) goes once replacements are made: its ends
    // move with the text around them; one inside a stretch or at its end goes to the end of the
    // stretch's new text, but the start of a selection stays before text put in right at it.
    static std::pair<qint64, qint64> selectionAfter(const std::vector<Replacement> &replacements,
                                                    qint64 anchor, qint64 caret);

    // Number of characters in the document; cheap, unlike text().
    int length() const;
    QString text() const;
    // The text from start, length characters long, clipped to the text; a piece ends between
    // characters (a position inside a surrogate pair counts as the pair's start).
    QString textAt(int start, int length) const;
    // The text in UTF-8 (line breaks "\n"), for copies that keep it byte for byte: its length
    // in bytes, and length bytes of it from byte start, clipped to the text (a piece may end
    // inside a character; pieces put together are the text).
    qint64 utf8Length() const;
    QByteArray utf8At(qint64 start, qint64 length) const;
    // Where a position (clipped to the text) is in the UTF-8 text, in bytes.
    qint64 utf8Position(int position) const;
    // Replaces everything as one undo step; the caret goes to the start.
    void setText(const QString &text);

    // Replaces everything as a fresh start: no undo history, caret at the start, unchanged.
    void loadText(const QString &text);
    // The same from text in UTF-8 (line breaks as "\n"), which a large file reaches the
    // editor in without a UTF-16 copy.
    void loadUtf8(const QByteArray &text);
    // loadText for a document read from rich-text source: the text shown in the formats of
    // runs (a stretch in no run looks plain) in place of HTML colours, for as long as the
    // document is open.
    void loadFormatted(const QString &text, const std::vector<FormattedRun> &runs);

    // A number that grows with every change of the text (typed, by command, by undo), read
    // at any time: equal numbers mean the same text.
    quint64 changeCount() const { return m_changes; }

    // Changed since loaded or marked unchanged; undoing back to that point clears it.
    bool isModified() const;
    void setModified(bool modified);

    // Multi-level undo; each command is one step, and so is a run of typing or of deleting
    // with Backspace or Delete. The history stays when the text moves to the other view.
    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();
    // Forgets every step, keeping the text.
    void clearHistory();

    // Enter keeps the blanks (spaces and tabs) that begin the caret's line, up to the caret.
    bool autoIndent() const { return m_autoIndent; }
    void setAutoIndent(bool on) { m_autoIndent = on; }

    // Typing replaces the character after the caret instead of pushing it on.
    bool overwriteMode() const;
    void setOverwriteMode(bool overwrite);

    struct FindOptions {
        bool matchCase = false;
        bool wholeWords = false;
        bool backward = false; // the last match that starts before from
    };
    // Where the next match of what starts, searching from from, or -1; within a line, without
    // copying the text. A whole word has no letter, digit or "_" (nor a mark) just before or
    // after it.
    int find(const QString &what, int from, const FindOptions &options) const;

    // Prints the selection (selectionOnly) or the whole text in the editor's font, wrapped to
    // the page, on as many pages as it needs.
    void print(QPrinter *printer, bool selectionOnly) const;

    // Gives the editor the keyboard focus; from another window (a palette) its own window
    // becomes the active one again.
    void focus();
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    // The text shown larger or smaller than the font by steps of a point (Ctrl and the wheel
    // too), from kZoomOut to kZoomIn; printing keeps the font as it is.
    static constexpr int kZoomOut = -8;
    static constexpr int kZoomIn = 20;
    int zoom() const { return m_zoom; }
    void setZoom(int steps);

    // The first line shown (from 0), and the view scrolled to show a line first.
    int topLine() const;
    void setTopLine(int line);

    // Lines, from 1: how many, the line and the column (in characters, from 1) of a position,
    // and the position of a line and column, each clipped to the text and its line.
    int lineCount() const;
    std::pair<int, int> lineAndColumn(int position) const;
    int positionOf(int line, int column) const;

    // A stretch of the text, in characters.
    struct Mark {
        int start = 0;
        int length = 0;
        friend bool operator==(const Mark &, const Mark &) = default;
    };
    // Marks stretches of the text as problems, a wavy line under each and a sign in the margin
    // of its line, until the next call or an edit on that line; none clears them.
    void markProblems(const std::vector<Mark> &marks);
    std::vector<Mark> problemMarks() const;
    // Marks a tag and its partner (a box around each), as matching braces are, until the next
    // call or a change of the text; none clears them.
    void markTagPair(const std::vector<Mark> &marks);
    std::vector<Mark> tagPairMarks() const;

    // How the text is shown: HTML in colours (only what is on the screen is coloured), and
    // line numbers in a margin.
    void setHighlighting(bool on);
    void setLineNumbers(bool on);
    // Elements and comments that span lines fold, by a margin of signs and by fold(); only in
    // the view for lines of common length (folding() says whether the view shown folds).
    void setFolding(bool on);
    bool folding() const { return m_folding && m_foldingShown; }
    using Fold = TextView::Fold;
    // Lines wider than the view go on below it (wrapping() says whether the view shown does).
    void setWrapping(bool on);
    bool wrapping() const { return m_wrapping && m_wrappingShown; }
    void fold(Fold what);
    bool highlighting() const { return m_highlighting; }
    bool lineNumbers() const { return m_lineNumbers; }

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
    void zoomed(int steps);
    void undoAvailable(bool available);
    void redoAvailable(bool available);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A change the editor makes itself, one undo step, the view chosen again after it.
    class Call;
    // TextView::Client
    void viewReplaced(qint64 at, const QByteArray &removed, const QByteArray &inserted,
                      bool tentative) override;
    void viewSelectionMoved() override;
    void viewKeyHandled(const QKeyEvent *event) override;
    void viewEventHandled() override;
    void viewUndoAsked() override { undo(); }
    void viewRedoAsked() override { redo(); }
    void viewMenuAsked(QPoint global) override;
    void viewPasteAsked() override { paste(); }

    // The view for a text with or without a line too long for Scintilla's, made when it is not
    // the one there, with the look of the last and, when carryText, its text, selection, first
    // line shown and marks.
    void chooseView(bool longLines, bool carryText);
    // Where a change may have made a line cross a limit, and, once the call or event that made
    // it is over, the view chosen again if one did.
    void noteLines(qint64 at, qint64 removed, const QByteArray &inserted);
    void checkLines();
    // Whether putting inserted in at a byte would make a line too long for Scintilla's view.
    bool growsLong(qint64 at, const QByteArray &inserted) const;
    // A text loaded: where the history and the changed state start.
    void started();
    // A step of the history taken back or made again.
    void moveInHistory(bool back);
    // The grouping of changes a view makes by itself, closed before anything else changes.
    void closeViewStep();
    void countChange();
    void tellState();
    void tellCaret();
    // Enter with auto-indent: a line break and the blanks the caret's line begins with; false
    // when the line begins with none (the view breaks the line as it does).
    bool breakIndented();
    void cut();
    void copy() const;
    void paste();
    // Marks in characters as the view's byte ranges, and back.
    std::vector<std::pair<qint64, qint64>> byteRanges(const std::vector<Mark> &marks) const;
    std::vector<Mark> marksOf(const std::vector<std::pair<qint64, qint64>> &ranges) const;

    // The font the view shows the text in: the editor's, zoomed.
    QFont shownFont() const;
    // A view made for parent, told to this editor and watched for its keys.
    TextView *makeView(bool longLines, QWidget *parent);
    void adopt(TextView *view);
    // The view was deleted by its parent: reads give nothing from now on, changes go nowhere.
    void viewGone();

    Views m_views;
    TextView *m_view = nullptr; // its widget is deleted with the editor, or by its parent
    bool m_longLines = false;   // the view is the one for long lines
    UndoHistory m_history;
    QFont m_font;
    int m_zoom = 0;
    bool m_autoIndent = false;
    bool m_folding = false;      // asked for
    bool m_foldingShown = false; // and the view does it
    bool m_wrapping = false;
    bool m_wrappingShown = false;
    int m_wheelZoom = 0; // turns of the wheel with Ctrl not yet a whole step
    bool m_highlighting = false;
    bool m_lineNumbers = false;
    bool m_markedModified = false; // set by hand, until saved or undone to the saved text
    quint64 m_changes = 0;
    bool m_changeQueued = false; // contentsChanged is waiting to go out
    bool m_modified = false;     // what was last told
    bool m_canUndo = false;
    bool m_canRedo = false;
    std::pair<qint64, qint64> m_toldSelection{0, 0};
    // Changes the editor makes itself (a call, undo): not grouped as a view's.
    int m_calling = 0;
    bool m_inHistory = false; // applying a step: nothing is recorded
    // What the view is handling: a key that types, one that deletes a character, anything else.
    enum class Event { None, TypingKey, DeletingKey, Other };
    Event m_event = Event::None;
    bool m_selectedBeforeEvent = false;
    bool m_eventChanged = false; // the event being handled has made a change
    bool m_viewStepOpen = false; // a step of the view's own changes takes more
    bool m_closeQueued = false;
    quint64 m_changesAtKey = 0;
    bool m_checkQueued = false; // the view is to be chosen again once the event is handled
    // Bytes whose lines to measure once the call or event is over, in Scintilla's view; past
    // a few, the whole text is looked through.
    std::vector<qint64> m_grownLines;
    bool m_grewLong = false;    // a change put in a line too long for Scintilla's view
    qint64 m_longLineHint = -1; // a byte on a line known to be long, in the long-line view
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
