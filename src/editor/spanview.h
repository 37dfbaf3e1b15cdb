#pragma once

#include "editor/accessibletext.h"
#include "editor/htmlstyler.h"
#include "editor/textformat.h"
#include "editor/textstore.h"
#include "editor/undohistory.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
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
// input methods, colours and line numbers behave as in the other text view.
class SpanView : public QAbstractScrollArea, public AccessibleText
{
    Q_OBJECT
public:
    explicit SpanView(QWidget *parent = nullptr);
    ~SpanView() override;

    const TextStore &store() const { return m_store; }

    // The text anew (UTF-8, line breaks "\n"): no history, caret at the start, saved. With
    // formats, the text shows them (runs in UTF-16 units) in place of HTML colours.
    void load(std::string_view utf8, const std::vector<FormattedRun> *formats = nullptr);
    bool isFormatted() const { return !m_formats.empty(); }

    // The selection in bytes; the caret is where it ends.
    qint64 anchor() const { return m_anchor; }
    qint64 caret() const { return m_caret; }
    qint64 selectionStart() const { return std::min(m_anchor, m_caret); }
    qint64 selectionEnd() const { return std::max(m_anchor, m_caret); }
    // Moves the selection (to starts of characters) and scrolls until the caret shows.
    void setSelection(qint64 anchor, qint64 caret);

    // Replaces the bytes from start to end with text (line breaks as "\n") as one undo step of
    // its own, or joined to the last as kind allows; returns the byte after the new text. The
    // selection follows the text it was in.
    qint64 replaceRange(qint64 start, qint64 end, const QString &text,
                        UndoHistory::Kind kind = UndoHistory::Kind::Command);
    // The same with the new text in UTF-8, its line breaks "\n" already.
    qint64 replaceRange(qint64 start, qint64 end, const QByteArray &utf8,
                        UndoHistory::Kind kind = UndoHistory::Kind::Command);

    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    void undo();
    void redo();
    void clearHistory();
    bool atSavePoint() const { return m_history.atSavePoint(); }
    void setSavePoint();

    bool overwriteMode() const { return m_overwrite; }
    void setOverwriteMode(bool overwrite);
    void setHighlighting(bool on);
    void setLineNumbers(bool on);
    // Problems marked in the text (byte ranges): a wavy line under each and a sign in the
    // margin of its line, until an edit on that line.
    void markProblems(const std::vector<std::pair<qint64, qint64>> &ranges);
    const std::vector<std::pair<qint64, qint64>> &problemMarks() const { return m_marks; }
    // A tag and its partner (byte ranges), boxed until the next change.
    void markPair(const std::vector<std::pair<qint64, qint64>> &ranges);
    const std::vector<std::pair<qint64, qint64>> &pairMarks() const { return m_pair; }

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

Q_SIGNALS:
    // After every change of the text, by typing, by command, by undo or redo.
    void textChanged();
    // Each change as it is made, in bytes (see Editor::textReplaced).
    void replaced(qint64 at, qint64 removed, const QByteArray &inserted);
    // The text became the saved text again, or stopped being it.
    void savePointChanged(bool reached);
    // The caret or the selection moved.
    void selectionMoved();
    // A key press has been handled.
    void keyHandled(const QKeyEvent *event);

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
    std::unique_ptr<QTextLayout> layOut(const Shown &part, const QString &preedit = {},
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
    void updateScrollBars();
    void updateMetrics();
    void restartBlink();
    void tellSelection();
    void claimSelection() const;
    void changed(qint64 at, qint64 removedBytes, const QString &removed, const QString &inserted);
    void applyChange(const TextChange &change, bool forward);
    void afterHistoryMove(qint64 caret);

    TextStore m_store;
    UndoHistory m_history;
    qint64 m_anchor = 0;
    qint64 m_caret = 0;
    qreal m_wantedX = -1; // where Up and Down aim, kept across lines; -1: where the caret is
    bool m_overwrite = false;
    bool m_highlighting = false;
    bool m_lineNumbers = false;
    bool m_toldSaved = true;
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
};
