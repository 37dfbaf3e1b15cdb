#include "editor/documentedit.h"

#include "editor/mimetext.h"
#include "editor/plaintexteditor.h"

#include <QKeyEvent>

DocumentEdit::DocumentEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("text1"));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // A scroll bar that comes and goes resizes the view, and every resize makes the plain-text
    // layout visit (and allocate for) each line of the document: for a large file that is
    // seconds and hundreds of megabytes as it opens. Fixed bars keep the view's size.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setAccessibleName(tr("Document text"));
}

bool DocumentEdit::event(QEvent *event)
{
    // Left unclaimed, the key goes to the menu command that has it as its shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_A)) {
            event->ignore();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void DocumentEdit::keyPressEvent(QKeyEvent *event)
{
    // Alt with a letter is for the menus; one that no menu answers types nothing. (AltGr
    // arrives without the Alt modifier here, or as Ctrl+Alt, and still types.)
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier)
        && !event->text().isEmpty()) {
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        setOverwriteMode(!overwriteMode());
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool DocumentEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return CarriesPastableText(source);
}

void DocumentEdit::insertFromMimeData(const QMimeData *source)
{
    const QString text = PastableText(source);
    if (!text.isEmpty())
        ReplaceSelectionAsOneStep(this, text);
}
