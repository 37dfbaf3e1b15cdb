#pragma once

#include "editor/editor.h"

#include <QPlainTextEdit>
#include <QPointer>

// The editor contract over a QPlainTextEdit. It does not own the widget; once the widget is
// gone every read gives nothing and every change is skipped.
class PlainTextEditor final : public Editor
{
public:
    explicit PlainTextEditor(QPlainTextEdit *edit);

    QPlainTextEdit *widget() const { return m_edit; }

    QString selectedText() const override;
    int selectionStart() const override;
    int selectionLength() const override;
    bool select(int start, int length) override;
    void replaceSelection(const QString &text) override;
    int length() const override;
    QString text() const override;
    void setText(const QString &text) override;
    void focus() override;
    QFont font() const override;
    void setFont(const QFont &font) override;

private:
    QPointer<QPlainTextEdit> m_edit;
};
