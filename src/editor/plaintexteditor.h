#pragma once

#include "editor/editor.h"

#include <QPlainTextEdit>
#include <QPointer>

// The editor contract over a QPlainTextEdit. It owns the widget (deleting it when it goes, unless
// the widget's parent deleted it first); once the widget is gone every read gives nothing and
// every change is skipped.
class PlainTextEditor final : public Editor
{
    Q_OBJECT
public:
    explicit PlainTextEditor(QPlainTextEdit *edit);
    ~PlainTextEditor() override;

    QWidget *widget() const override;

    QString selectedText() const override;
    int selectionStart() const override;
    int selectionLength() const override;
    bool select(int start, int length) override;
    void replaceSelection(const QString &text) override;
    int length() const override;
    QString text() const override;
    void setText(const QString &text) override;
    void loadText(const QString &text) override;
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

private:
    int findExactly(const QString &what, int from) const;

    QPointer<QPlainTextEdit> m_edit;
};

// Replaces the selection of edit (or inserts at its caret) as one undo step that typing does
// not merge into, with line breaks normalised; the caret ends after the text.
void ReplaceSelectionAsOneStep(QPlainTextEdit *edit, const QString &text);
