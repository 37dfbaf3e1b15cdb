#pragma once

#include <QPlainTextEdit>

// The editor of a document window (text1): a plain-text view whose Insert key switches
// between inserting and overwriting.
class DocumentEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit DocumentEdit(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
