#pragma once

#include "editor/textformat.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFont>
#include <QPoint>
#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

class QKeyEvent;
class QWidget;

// A widget that shows and edits a text, as the editor over it sees it: the text in UTF-8 bytes
// with line breaks "\n", an index from bytes to UTF-16 units and back, the selection, changes
// and how the text looks. It keeps no undo history and no changed state: the editor does, for
// whichever view it has. Positions are bytes; every change a view makes, by a key, the mouse,
// a drop, a screen reader or a call, it tells its client as it makes it.
class TextView
{
public:
    // The editor over a view: what the view tells it.
    class Client
    {
    public:
        // A change made to the text: the bytes removed from at gave way to inserted. Told in the
        // order the changes are made, by the time the call or the event that made one returns.
        // A tentative change (an input method's text before it is committed) is text on the
        // screen, not an edit: it is never undone.
        virtual void viewReplaced(qint64 at, const QByteArray &removed, const QByteArray &inserted,
                                  bool tentative)
            = 0;
        // The caret or the selection moved.
        virtual void viewSelectionMoved() = 0;
        // A key press has been handled (with whatever change it made), and so has any event.
        virtual void viewKeyHandled(const QKeyEvent *event) = 0;
        virtual void viewEventHandled() = 0;
        // A key asked for undo, redo or a paste, or the mouse for the view's context menu.
        virtual void viewUndoAsked() = 0;
        virtual void viewRedoAsked() = 0;
        virtual void viewPasteAsked() = 0;
        virtual void viewMenuAsked(QPoint global) = 0;

    protected:
        ~Client() = default;
    };

    virtual ~TextView() = default;

    virtual QWidget *widget() = 0;
    virtual void setClient(Client *client) = 0;

    // The text anew, with no change told: caret at the start, nothing marked. With formats the
    // text shows them (runs in UTF-16 units) in place of HTML colours.
    virtual void load(const QString &text, const std::vector<FormattedRun> *formats) = 0;
    virtual void load(QByteArrayView utf8) = 0;
    // The same; a view that holds its text in one buffer may keep utf8's own, shared until
    // either changes, so that a large text read from a file is never copied.
    virtual void loadShared(const QByteArray &utf8) { load(QByteArrayView(utf8)); }

    // The text's length in bytes and in UTF-16 units; length bytes of it from start, clipped to
    // the text, and the same in one piece that stays good until the next change.
    virtual qint64 size() const = 0;
    virtual qint64 units() const = 0;
    virtual QByteArray bytes(qint64 start, qint64 length) const = 0;
    virtual const char *range(qint64 start, qint64 length) const = 0;
    // A UTF-16 offset as a byte (inside a surrogate pair or past the end: the character that
    // holds it), and a byte as the UTF-16 units before it.
    virtual qint64 byteAt(qint64 unit) const = 0;
    virtual qint64 unitAt(qint64 byte) const = 0;
    // The length in bytes of the line that holds byte, without its line break.
    virtual qint64 lineLengthAt(qint64 byte) const = 0;
    // How many lines there are (an empty text has one), the line that holds byte (from 0), where
    // a line starts (one past the last: the end), and how many characters (code points) lie
    // between two bytes.
    virtual qint64 lineCount() const = 0;
    virtual qint64 lineOf(qint64 byte) const = 0;
    virtual qint64 lineStart(qint64 line) const = 0;
    virtual qint64 charactersBetween(qint64 start, qint64 end) const = 0;

    virtual qint64 anchor() const = 0;
    virtual qint64 caret() const = 0;
    // Moves the selection (to starts of characters) and scrolls until the caret shows.
    virtual void setSelection(qint64 anchor, qint64 caret) = 0;
    // The first line shown, and the view scrolled to show it first.
    virtual qint64 topLine() const = 0;
    virtual void setTopLine(qint64 line) = 0;

    // Replaces the bytes from start to end (starts of characters) with utf8, its line breaks
    // "\n" already; the selection keeps the text it was in.
    virtual void replace(qint64 start, qint64 end, QByteArrayView utf8) = 0;
    // Replacements in order, none overlapping (see Editor::replaceRanges), the selection left
    // as it was; what each view tells of them adds up to the same text.
    struct Replacement {
        qint64 start = 0;
        qint64 length = 0;
        QByteArray text;
    };
    virtual void replaceRanges(const std::vector<Replacement> &replacements) = 0;

    // Problems marked in the text (byte ranges): a wavy line under each and a sign in the
    // margin of its line, until an edit on that line. A tag and its partner, boxed.
    virtual void markProblems(const std::vector<std::pair<qint64, qint64>> &ranges) = 0;
    virtual std::vector<std::pair<qint64, qint64>> problemMarks() const = 0;
    virtual void markPair(const std::vector<std::pair<qint64, qint64>> &ranges) = 0;
    virtual std::vector<std::pair<qint64, qint64>> pairMarks() const = 0;

    // How the text looks.
    virtual void setTextFont(const QFont &font) = 0;
    virtual void setHighlighting(bool on) = 0;
    virtual void setLineNumbers(bool on) = 0;
    // Elements and comments that span lines fold, with a margin of signs to fold and unfold
    // them by; a view that cannot fold does nothing and says false.
    enum class Fold { Here, Unfold, All, None };
    virtual bool setFolding(bool on) = 0;
    virtual void fold(Fold what) = 0;
    // Lines longer than the view is wide go on below, broken between words where it can;
    // false when the view does not wrap.
    virtual bool setWrapping(bool on) = 0;
    virtual bool isFormatted() const = 0;
    // Typing replaces the character after the caret (the Insert key switches it).
    virtual bool overwriteMode() const = 0;
    virtual void setOverwriteMode(bool overwrite) = 0;
};
