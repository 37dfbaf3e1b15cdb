#pragma once

#include "editor/viewededitor.h"

#include <QFont>
#include <QPointer>

#include <functional>

class ScintillaView;

// The editor contract over a ScintillaView (Scintilla). It owns the view (deleting it when it
// goes, unless the view's parent deleted it first); once the view is gone every read gives
// nothing and every change is skipped. Positions are UTF-16 units, found through the view's
// line index; a command costs in proportion to its text, not to the document.
class ScintillaEditor final : public ViewedEditor
{
    Q_OBJECT
public:
    explicit ScintillaEditor(ScintillaView *view);
    ~ScintillaEditor() override;

    QWidget *widget() const override;

    QString selectedText() const override;
    int selectionStart() const override;
    int selectionLength() const override;
    bool select(int start, int length) override;
    void replaceSelection(const QString &text) override;
    void replaceRanges(const std::vector<Replacement> &replacements) override;
    int length() const override;
    QString text() const override;
    QString textAt(int start, int length) const override;
    void setText(const QString &text) override;
    void loadText(const QString &text) override;
    void loadUtf8(const QByteArray &text) override;
    void loadFormatted(const QString &text, const std::vector<FormattedRun> &runs) override;
    qint64 utf8Length() const override;
    QByteArray utf8At(qint64 start, qint64 length) const override;
    qint64 utf8Position(int position) const override;
    bool isModified() const override;
    void setModified(bool modified) override;
    bool canUndo() const override;
    bool canRedo() const override;
    void undo() override;
    void redo() override;
    void clearHistory() override;
    bool overwriteMode() const override;
    void setOverwriteMode(bool overwrite) override;
    int find(const QString &what, int from, const FindOptions &options) const override;
    void print(QPrinter *printer, bool selectionOnly) const override;
    void focus() override;
    QFont font() const override;
    void setFont(const QFont &font) override;
    void setHighlighting(bool on) override;
    void setLineNumbers(bool on) override;
    void markProblems(const std::vector<Mark> &marks) override;
    std::vector<Mark> problemMarks() const override;
    void markTagPair(const std::vector<Mark> &marks) override;
    std::vector<Mark> tagPairMarks() const override;

private:
    // Marks as the view's byte ranges (none ending before it starts), and back.
    std::vector<std::pair<long, long>> byteRanges(const std::vector<Mark> &marks) const;
    std::vector<Mark> marksOf(const std::vector<std::pair<long, long>> &ranges) const;
    // Starts a fresh text of bytes bytes, filled by fill with APPENDTEXT calls.
    void load(qsizetype bytes, const std::function<void()> &fill);
    void textChanged();
    void savePointChanged(bool reached);
    // Tells the text that went in at the last notification, once it is there.
    void tellInserted();
    // Tells caretMoved when the selection is not where it was last told.
    void tellCaret();

    QPointer<ScintillaView> m_view;
    QFont m_font;
    bool m_markedModified = false; // set by hand, until saved or undone to the saved text
    const std::vector<FormattedRun> *m_loadingFormats = nullptr; // a load for loadFormatted
    bool m_loading = false; // a text is being loaded: no change is told
    struct Inserting {
        long at = -1; // -1: nothing
        long length = 0;
    } m_inserting;                               // bytes told to go in and not yet told as in
    std::pair<long, long> m_toldSelection{0, 0}; // anchor and caret, in bytes
    bool m_tellQueued = false; // a call to tellInserted is waiting in the event queue
};
