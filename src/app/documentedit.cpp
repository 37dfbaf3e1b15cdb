/*
 * Sets up a plain-text editor without line wrapping and handles the unmodified Insert key itself,
 * leaving other keys, Shift+Insert included, to QPlainTextEdit.
 */
#include "app/documentedit.h"

#include <QKeyEvent>

DocumentEdit::DocumentEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("text1"));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setAccessibleName(tr("Document text"));
}

void DocumentEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        setOverwriteMode(!overwriteMode());
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
