#pragma once

#include <QMimeData>
#include <QPlainTextEdit>

// A multi-line text box that takes plain text only, and only when pasted or dropped data
// really carries it: Qt's own text control fails on the data an X clipboard offers when the
// program that owned it has gone (or none ever did).
class PlainTextBox : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override
    {
        return source && source->hasText();
    }
    void insertFromMimeData(const QMimeData *source) override
    {
        if (source && source->hasText())
            insertPlainText(source->text());
    }
};
