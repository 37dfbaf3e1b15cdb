#pragma once

#include <QPlainTextEdit>

// The editor of a document window (text1): a plain-text view whose Insert key switches
// between inserting and overwriting. Ctrl+A is the window's Save As, not select-all.
class DocumentEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit DocumentEdit(QWidget *parent = nullptr);

    // Every paste (keys, middle click, drop) writes plain text through one checked path;
    // files dropped on the text are opened by the frame, not written into the document.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

protected:
    bool event(QEvent *event) override;

    void keyPressEvent(QKeyEvent *event) override;
};
