#pragma once

#include "editor/accessibletext.h"
#include "editor/htmlstyler.h"
#include "editor/textformat.h"
#include "editor/textstore.h"
#include "editor/textview.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QHash>
#include <QTimer>

#include <memory>
#include <string_view>
#include <vector>

class QMimeData;
class QTextLayout;

// The text view of a document with lines too long to lay out whole (text1): it owns the text,
// its undo history, the caret and the selection, and shows of each line only the span that fits
// the window. Scrolling sideways goes by characters: every line shows from the same UTF-16
// column, so a line of 50 MB costs what its shown part costs. Keys, the mouse, the clipboard,
// input methods, colours and line numbers behave as in the other text view; undo and redo, by
// key or by the context menu, are the editor's.
class SpanView : public QAbstractScrollArea, public AccessibleText, public TextView
{
    Q_OBJECT
public:
    explicit SpanView(QWidget *parent = nullptr);
    ~SpanView() override;

    const TextStore &store() const { return m_store; }

    // TextView
    QWidget *widget() override { return this; }
    void setClient(Client *client) override { m_client = client; }
    void load(const QString &text, const std::vector<FormattedRun> *formats) override;
    void load(QByteArrayView utf8) override;
    void loadShared(const QByteArray &utf8) override;
    qint64 size() const override { return m_store.size(); }
    qint64 units() const override { return m_store.units(); }
    QByteArray bytes(qint64 start, qint64 length) const override;
    const char *range(qint64 start, qint64 length) const override;
    qint64 byteAt(qint64 unit) const override { return m_store.byteAt(unit); }
    qint64 unitAt(qint64 byte) const override { return m_store.unitAt(byte); }
    qint64 lineLengthAt(qint64 byte) const override;
    // The long-line view does not fold.
    bool setFolding(bool) override { return false; }
    void fold(Fold) override { }
    // Wrapped, a line goes on in rows of as many UTF-16 units as the widest letter fits in the
    // window's width: where a row starts is counted, never laid out, so a line of 50 MB wraps
    // as fast as it scrolls.
    bool setWrapping(bool on) override;
    qint64 lineCount() const override;
    qint64 lineOf(qint64 byte) const override;
    qint64 lineStart(qint64 line) const override;
    qint64 charactersBetween(qint64 start, qint64 end) const override;
    // The selection in bytes; the caret is where it ends.
    qint64 anchor() const override { return m_anchor; }
    qint64 caret() const override { return m_caret; }
    void setSelection(qint64 anchor, qint64 caret) override;
    qint64 topLine() const override { return firstLine(); }
    void setTopLine(qint64 line) override;
    void replace(qint64 start, qint64 end, QByteArrayView utf8) override;
    void replaceRanges(const std::vector<Replacement> &replacements) override;
    void markProblems(const std::vector<std::pair<qint64, qint64>> &ranges) override;
    std::vector<std::pair<qint64, qint64>> problemMarks() const override { return m_marks; }
    void markPair(const std::vector<std::pair<qint64, qint64>> &ranges) override;
    std::vector<std::pair<qint64, qint64>> pairMarks() const override { return m_pair; }
    void setTextFont(const QFont &font) override { setFont(font); }
    void setHighlighting(bool on) override;
    void setLineNumbers(bool on) override;
    bool isFormatted() const override { return !m_formats.empty(); }
    bool overwriteMode() const override { return m_overwrite; }
    void setOverwriteMode(bool overwrite) override;

    qint64 selectionStart() const { return std::min(m_anchor, m_caret); }
    qint64 selectionEnd() const { return std::max(m_anchor, m_caret); }

    // AccessibleText
    qint64 textLength() const override { return m_store.units(); }
    QString textIn(qint64 start, qint64 end) const override;
    qint64 caretOffset() const override { return m_store.unitAt(m_caret); }
    std::pair<qint64, qint64> selectionOffsets() const override;
    void selectOffsets(qint64 anchor, qint64 caret) override;
    void replaceOffsets(qint64 start, qint64 end, const QString &text) override;
    std::pair<qint64, qint64> lineOffsets(qint64 offset) const override;
    QRect characterBox(qint64 offset) const override;
    qint64 offsetAtPoint(QPoint point) const override;
    void showOffsets(qint64 start, qint64 end) override;
    qint64 charactersBefore(qint64 offset) const override
    {
        return m_store.characterAt(m_store.byteAt(offset));
    }
    qint64 offsetOfCharacter(qint64 character) const override
    {
        return m_store.unitAt(m_store.byteAtCharacter(character));
    }

protected:
    bool event(QEvent *event) override;
    // Tab and Shift+Tab are the text's keys (a tab, an indent), not a move to the next control.
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    // The part of a line that is shown: from the view's column, as much as can fit.
    struct Shown {
        qint64 line = 0;
        qint64 from = 0; // bytes
        qint64 to = 0;
        bool toLineEnd = false; // the line ends where the part does
        QString text;
    };
    enum class Move {
        CharLeft,
        CharRight,
        WordLeft,
        WordRight,
        LineUp,
        LineDown,
        PageUp,
        PageDown,
        LineStart,
        LineEnd,
        DocumentStart,
        DocumentEnd,
    };

    Shown shown(qint64 line) const;
    // Rows: a line each, or wrapped, each line's in turn. The row a byte is in (at a row's
    // edge, the row it starts), the line a row is of and how many rows come before it in that
    // line, and the part of the text a row shows.
    qint64 rowCount() const;
    qint64 rowOf(qint64 byte) const;
    std::pair<qint64, qint64> lineOfRow(qint64 row) const;
    Shown shownRow(qint64 row) const;
    qint64 rowUnits() const; // a wrapped row's most
    // The lines of more than one row, counted anew when the width changed (a pass over the
    // text's bytes) and kept up to date by each change (the lines it touched).
    void countRows() const;
    void recountRows(qint64 firstLine, qint64 lastLine, qint64 newLastLine) const;
    qint64 rowsOfLine(qint64 line) const; // by its length, for the counted width
    qint64 rowStartOf(qint64 line) const;
    qint64 firstRow() const;
    // The part laid out in its colours, with the text being composed in it at preeditAt. A part
    // of the same text, after the same state, at the same width and look is laid out once: a
    // key repaints every row shown, and all but one are as they were.
    std::shared_ptr<const QTextLayout> layOut(const Shown &part, const QString &preedit = {},
                                              int preeditAt = 0) const;
    qint64 byteInShown(const Shown &part, int unit) const; // a UTF-16 offset into part.text
    int unitInShown(const Shown &part, qint64 byte) const;
    qreal xOf(qint64 byte) const; // in the text area; the caret's line must be shown
    qint64 byteAtPoint(QPointF point) const;
    int textLeft() const; // where the text area begins in the viewport
    int lineHeight() const { return m_lineHeight; }
    int fullRows() const;
    int fittingColumns() const;
    qint64 firstLine() const;
    qint64 column() const;

    void moveCaret(Move move, bool extend);
    qint64 target(Move move) const;
    qint64 wordEdge(qint64 byte, bool forward) const;
    // The end of the word, or run of one kind of character, that holds byte (the blanks after
    // it not taken).
    qint64 wordEnd(qint64 byte) const;
    // The text anew, with formats or none.
    void loadBytes(const QByteArray &utf8, const std::vector<FormattedRun> *formats);
    // Replaces the bytes from start to end with text (line breaks as "\n") and returns the byte
    // after the new text; the selection follows the text it was in.
    qint64 replaceRange(qint64 start, qint64 end, const QString &text);
    qint64 replaceRange(qint64 start, qint64 end, QByteArrayView utf8);
    void typeText(const QString &text);
    enum class Indent { In, Out };
    void indent(Indent way); // the lines of the selection by a tab, or back by one
    void deleteBack(bool word);
    void deleteForward(bool word);
    void copy() const;
    void cut();
    void paste(bool fromSelection);
    static bool takesDrop(const QMimeData *data); // text, and no files for the frame
    void selectAll();
    void showCaret();
    // Paints the rows from one to another (of the whole text) again, as far as they show.
    void updateRows(qint64 from, qint64 to);
    void updateScrollBars();
    void updateMetrics();
    void restartBlink();
    void tellSelection();
    void claimSelection() const;
    void afterChange();

    TextStore m_store;
    Client *m_client = nullptr;
    qint64 m_anchor = 0;
    qint64 m_caret = 0;
    qreal m_wantedX = -1; // where Up and Down aim, kept across lines; -1: where the caret is
    bool m_overwrite = false;
    bool m_highlighting = false;
    bool m_lineNumbers = false;
    bool m_wrap = false;
    // Wrapped: the lines of more than one row (by line, with their rows), and the rows more
    // than one of all the lines before each, for the width they were counted for (0: none).
    struct TallLine {
        qint64 line = 0;
        qint64 rows = 0;
    };
    mutable std::vector<TallLine> m_tall;
    mutable std::vector<qint64> m_extraBefore;
    mutable qint64 m_rowsUnits = 0;
    int m_lineHeight = 16;
    int m_numbersWidth = 0;
    QTimer m_blink;
    bool m_caretOn = true;
    QString m_preedit;
    // The mouse: selecting by dragging, by words after a double click; the autoscroll timer.
    bool m_dragging = false;
    bool m_byWords = false;
    qint64 m_wordAnchorEnd = 0;
    QElapsedTimer m_sinceDoubleClick; // a click soon after a double click selects the line
    QTimer m_autoScroll;
    QPoint m_lastMouse;
    qint64 m_dropCaret = -1;
    // A text read from rich-text source: its formats, and each byte's (0: plain; n: format n-1).
    std::vector<TextFormat> m_formats;
    std::vector<std::uint8_t> m_styles;
    std::vector<std::pair<qint64, qint64>> m_marks; // problems, by start
    std::vector<std::pair<qint64, qint64>> m_pair;  // the tag pair boxed
    qint64 m_toldAnchor = 0;                        // the selection as last told
    qint64 m_toldCaret = 0;
    // The colours' state before the part of a line last laid out, and the text's version then.
    struct StateBefore {
        qint64 from = -1;
        quint64 version = 0;
        htmlstyle::State state = htmlstyle::State::Text;
    };
    mutable StateBefore m_stateBefore;
    mutable StateBefore m_stateAfter; // the state after the part last laid out
    struct LaidOut {
        std::shared_ptr<const QTextLayout> layout;
        htmlstyle::State after; // the state after its text
    };
    mutable QHash<QString, LaidOut> m_laidOut; // by the part's text and the state before it
    mutable int m_laidOutWidth = -1;           // the width and look m_laidOut's layouts are for
    mutable QRgb m_laidOutInk = 0;
};
