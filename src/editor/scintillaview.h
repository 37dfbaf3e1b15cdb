#pragma once

#include "editor/accessibletext.h"
#include "editor/editor.h"
#include "editor/qsci.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The text view of a document window (text1), over Scintilla: the text lives in one buffer of
// UTF-8 bytes with an index of where each line starts in UTF-16 units, so that a position in
// the program's characters (UTF-16) is found from the line it lies on and a count within that
// line, never by counting from the start. Keys: Insert switches between inserting and
// overwriting; Ctrl+A and Alt with a letter are left to the menus; pastes and drops take plain
// text only, through one checked path.
class ScintillaView : public QsciScintillaBase, public AccessibleText
{
    Q_OBJECT
public:
    explicit ScintillaView(QWidget *parent = nullptr);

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
    long byteAt(qint64 position) const;
    qint64 positionAt(long byte) const;
    // The number of UTF-16 units of the text.
    qint64 textLength() const override;
    long byteLength() const { return call(SCI_GETLENGTH); }

    // The text between two byte positions.
    QString textBetween(long start, long end) const;
    QString wholeText() const;

    // Replaces the bytes from start to end with text (line breaks as "\n") as one undo step;
    // returns the byte position after the new text.
    long replaceRange(long start, long end, const QString &text);

    // The byte position of the first character that starts at or after position.
    long byteFrom(qint64 position) const;

    // HTML colours for what is shown, and the line numbers in the margin.
    void setHighlighting(bool on);
    void setLineNumbers(bool on);
    // After the font changed: the colours and the margin follow it.
    void restyle();
    // Styles the lines shown; a new text is styled before anything lays it out, or a long
    // line would be measured twice.
    void styleShown();

    // The text's look from formats given to stretches of it (a document read from rich-text
    // source) instead of HTML colours, until setFormatted(false). Runs are in the
    // editor's characters; a stretch in none looks plain.
    void setFormatted(bool formatted);
    bool isFormatted() const { return m_formatted; }
    void applyFormats(const std::vector<FormattedRun> &runs);

    // Problems marked in the text (byte ranges): a wavy line under each and a sign in the
    // margin of its line. unmarkLines takes them off the lines that bytes from at on touch.
    void markProblems(const std::vector<std::pair<long, long>> &ranges);
    std::vector<std::pair<long, long>> problemMarks() const;
    void unmarkLines(long at, long length);
    // A tag and its partner (byte ranges), boxed.
    void markPair(const std::vector<std::pair<long, long>> &ranges);
    const std::vector<std::pair<long, long>> &pairMarks() const { return m_pair; }

    // Makes replacements (bytes, see Editor::replaceRanges) as one undo step, from the last to
    // the first; made is told of each once it is in.
    void replaceRanges(const std::vector<Editor::Replacement> &replacements,
                       const std::function<void(const Editor::Replacement &)> &made);
    // Where the exact bytes of what first occur from the byte position from, or -1: a plain
    // scan of the buffer, which holds the text in one piece for it.
    long findExactly(const QByteArray &what, long from) const;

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

Q_SIGNALS:
    // An event (a key, the mouse, a drop) has been handled, with any change it made.
    void eventHandled();
    // A key press has been handled.
    void keyHandled(const QKeyEvent *event);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    QByteArray fromMimeData(const QMimeData *source, bool &rectangular) const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    const char *bytes(long start, long length) const;
    long characterStart(long byte) const; // the first byte of the character holding byte
    bool singleBytes(long line) const;    // whether every character of line is one byte
    void tellAccessibility(int updated);
    void applyColours();
    void fitLineNumbers();

    qint64 m_toldLength = -1; // the text's length as screen readers last heard it; -1: never
    bool m_highlighting = false;
    bool m_formatted = false;
    std::vector<TextFormat> m_formats; // of the styles from kFirstFormatStyle on
    bool m_lineNumbers = false;
    bool m_marked = false;                     // problems are marked
    std::vector<std::pair<long, long>> m_pair; // the tag pair boxed
    int m_numberDigits = 0;                    // the digits the line-number margin has room for
    long m_styledFrom = -1;                    // where the lines styled last began
    long m_positionCache = 0;                  // the entries of Scintilla's cache of measured runs
};
