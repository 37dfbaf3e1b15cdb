#pragma once

#include <QTimer>

#include <vector>

#include "editor/accessibletext.h"
#include "editor/qsci.h"
#include "editor/textview.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The text view of a document window (text1), over Scintilla: the text lives in one buffer of
// UTF-8 bytes with an index of where each line starts in UTF-16 units, so that a position in
// the program's characters (UTF-16) is found from the line it lies on and a count within that
// line, never by counting from the start. Keys: Insert switches between inserting and
// overwriting; Ctrl+A and Alt with a letter are left to the menus; undo and redo, by key or by
// the context menu, are the editor's; pastes and drops take plain text only, through one
// checked path. Scintilla keeps no undo history of its own.
class ScintillaView : public QsciScintillaBase, public AccessibleText, public TextView
{
    Q_OBJECT
public:
    explicit ScintillaView(QWidget *parent = nullptr);

    // TextView
    QWidget *widget() override { return this; }
    void setClient(Client *client) override { m_client = client; }
    void load(const QString &text, const std::vector<FormattedRun> *formats) override;
    void load(QByteArrayView utf8) override;
    qint64 size() const override { return byteLength(); }
    qint64 units() const override { return textLength(); }
    QByteArray bytes(qint64 start, qint64 length) const override;
    const char *range(qint64 start, qint64 length) const override;
    qint64 unitAt(qint64 byte) const override { return positionAt(long(byte)); }
    qint64 lineLengthAt(qint64 byte) const override;
    bool setFolding(bool on) override;
    void fold(Fold what) override;
    bool setWrapping(bool on) override;
    qint64 lineCount() const override;
    qint64 lineOf(qint64 byte) const override;
    qint64 lineStart(qint64 line) const override;
    qint64 charactersBetween(qint64 start, qint64 end) const override;
    qint64 anchor() const override { return call(SCI_GETANCHOR); }
    qint64 caret() const override { return call(SCI_GETCURRENTPOS); }
    void setSelection(qint64 anchor, qint64 caret) override;
    qint64 topLine() const override { return call(SCI_GETFIRSTVISIBLELINE); }
    void setTopLine(qint64 line) override { call(SCI_SETFIRSTVISIBLELINE, long(line)); }
    void replace(qint64 start, qint64 end, QByteArrayView utf8) override;
    void replaceRanges(const std::vector<Replacement> &replacements) override;
    void markProblems(const std::vector<std::pair<qint64, qint64>> &ranges) override;
    std::vector<std::pair<qint64, qint64>> problemMarks() const override;
    void markPair(const std::vector<std::pair<qint64, qint64>> &ranges) override;
    std::vector<std::pair<qint64, qint64>> pairMarks() const override { return m_pair; }
    void setTextFont(const QFont &font) override;
    void setHighlighting(bool on) override;
    void setLineNumbers(bool on) override;
    bool isFormatted() const override { return m_formatted; }
    bool overwriteMode() const override { return call(SCI_GETOVERTYPE) != 0; }
    void setOverwriteMode(bool overwrite) override { call(SCI_SETOVERTYPE, long(overwrite)); }

    // One Scintilla message with numbers, or with a number and a text.
    long call(unsigned int message, unsigned long w = 0, long l = 0) const
    {
        return SendScintilla(message, w, l);
    }
    long callText(unsigned int message, unsigned long w, const char *text) const
    {
        return SendScintilla(message, uintptr_t(w), text);
    }

    // Positions: bytes of the buffer and UTF-16 units of the text. A UTF-16 position inside a
    // surrogate pair (or past the end) rounds down to the character that holds it.
    qint64 byteAt(qint64 position) const override;
    qint64 positionAt(long byte) const;
    // The number of UTF-16 units of the text.
    qint64 textLength() const override;
    long byteLength() const { return call(SCI_GETLENGTH); }

    // The text between two byte positions.
    QString textBetween(long start, long end) const;
    QString wholeText() const;

    // The byte position of the first character that starts at or after position.
    long byteFrom(qint64 position) const;

    // After the font changed: the colours and the margin follow it.
    void restyle();
    // Styles the lines shown; a new text is styled before anything lays it out, or a long
    // line would be measured twice.
    void styleShown();

    // The text's look from formats given to stretches of it (a document read from rich-text
    // source) instead of HTML colours, until setFormatted(false). Runs are in the
    // editor's characters; a stretch in none looks plain.
    void setFormatted(bool formatted);
    void applyFormats(const std::vector<FormattedRun> &runs);

    // Takes the problems marked off the lines that bytes from at on touch.
    void unmarkLines(long at, long length);

    // AccessibleText
    QString textIn(qint64 start, qint64 end) const override;
    qint64 caretOffset() const override;
    std::pair<qint64, qint64> selectionOffsets() const override;
    void selectOffsets(qint64 anchor, qint64 caret) override;
    void replaceOffsets(qint64 start, qint64 end, const QString &text) override;
    std::pair<qint64, qint64> lineOffsets(qint64 offset) const override;
    QRect characterBox(qint64 offset) const override;
    qint64 offsetAtPoint(QPoint point) const override;
    void showOffsets(qint64 start, qint64 end) override;
    qint64 charactersBefore(qint64 offset) const override;
    qint64 offsetOfCharacter(qint64 character) const override;
    // The index of characters by line, made when a screen reader first asks (it costs memory
    // for each line).
    void indexCharacters() const;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    QByteArray fromMimeData(const QMimeData *source, bool &rectangular) const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    // Starts a fresh text of bytes bytes, filled by fill with APPENDTEXT calls.
    void load(qsizetype bytes, const std::vector<FormattedRun> *formats,
              const std::function<void()> &fill);
    // Scintilla tells of each change before it: what goes in is told once it is in, before the
    // next change or when the event that made it has been handled.
    void changing(long position, int type, long length);
    void tellInserted();
    const char *pointer(long start, long length) const;
    long characterStart(long byte) const; // the first byte of the character holding byte
    bool singleBytes(long line) const;    // whether every character of line is one byte
    void tellAccessibility(int updated);
    void applyColours();
    void fitLineNumbers();
    // The fold levels of every line, read again a moment after the text changes.
    void refold();

    qint64 m_toldLength = -1; // the text's length as screen readers last heard it; -1: never
    bool m_highlighting = false;
    bool m_formatted = false;
    std::vector<TextFormat> m_formats; // of the styles from kFirstFormatStyle on
    bool m_lineNumbers = false;
    bool m_folding = false;
    QTimer *m_refold = nullptr;                    // the levels read again once typing pauses
    std::vector<int> m_foldLevels;                 // as last set, one a line
    bool m_marked = false;                         // problems are marked
    std::vector<std::pair<qint64, qint64>> m_pair; // the tag pair boxed
    int m_numberDigits = 0;                        // the digits the line-number margin has room for
    long m_styledFrom = -1;                        // where the lines styled last began
    long m_positionCache = 0; // the entries of Scintilla's cache of measured runs
    Client *m_client = nullptr;
    bool m_loading = false; // a text is being loaded: no change is told
    // An input method's event is being handled: what it puts in with Scintilla collecting no
    // undo is its text not yet committed.
    bool m_composing = false;
    struct Inserting {
        long at = -1; // -1: nothing
        long length = 0;
        bool tentative = false;
    } m_inserting;             // bytes told to go in and not yet told as in
    bool m_tellQueued = false; // a call to tellInserted is waiting in the event queue
};
