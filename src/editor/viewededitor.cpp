/*
 * Turns a text view's notifications into the Editor signals, each sent only when there is news.
 * Undo, redo and modified states are compared with the value last told, while text changes are
 * counted at once and announced through a queued call. The same counter tells typing from other
 * keys: the event filter notes it when a key press arrives, and keyHandled compares it afterwards.
 */
#include "editor/viewededitor.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QWidget>

void ViewedEditor::countChange()
{
    ++m_changes;
    if (!m_changeTold)
        return;
    m_changeTold = false;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Set before the signal, so that a change made by a receiver queues a call of its own.
            m_changeTold = true;
            Q_EMIT contentsChanged();
        },
        Qt::QueuedConnection);
}

void ViewedEditor::tellHistory()
{
    const bool undo = canUndo();
    const bool redo = canRedo();
    if (undo != m_canUndo) {
        m_canUndo = undo;
        Q_EMIT undoAvailable(undo);
    }
    if (redo != m_canRedo) {
        m_canRedo = redo;
        Q_EMIT redoAvailable(redo);
    }
}

void ViewedEditor::tellModified()
{
    const bool modified = isModified();
    if (modified != m_modified) {
        m_modified = modified;
        Q_EMIT modifiedChanged(modified);
    }
}

void ViewedEditor::focusView(QWidget *view)
{
    if (!view)
        return;
    if (QWidget *window = view->window(); !window->isActiveWindow())
        window->activateWindow();
    view->setFocus(Qt::OtherFocusReason);
}

void ViewedEditor::watchKeys(QWidget *view)
{
    view->installEventFilter(this);
}

bool ViewedEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        m_changesAtKey = m_changes;
    return Editor::eventFilter(watched, event);
}

void ViewedEditor::keyHandled(const QKeyEvent *event)
{
    if (m_changes == m_changesAtKey)
        return;
    const QString text = event->text();
    if (text.isEmpty()
        || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return;
    // Backspace changes the text too, but its event text is a control character, so nothing is
    // told.
    for (const QChar c : text) {
        if (!c.isPrint())
            return;
    }
    Q_EMIT typed(text);
}
