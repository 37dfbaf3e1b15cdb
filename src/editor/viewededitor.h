#pragma once

#include "editor/editor.h"

class QKeyEvent;
class QWidget;

// What the editors over a text view share: telling the contract's signals once each when what
// they tell has changed, counting the changes of the text, and giving a view the keyboard.
class ViewedEditor : public Editor
{
    Q_OBJECT
public:
    quint64 changeCount() const override { return m_changes; }

protected:
    // A change of the text: counted now, contentsChanged told once the burst is over.
    void countChange();
    // Undo and redo, and the changed state, as they are now, told if they changed.
    void tellHistory();
    void tellModified();
    // The view gets the keyboard; from another window (a palette) its own comes forward.
    static void focusView(QWidget *view);
    // Watches the key presses view gets, so that keyHandled can tell what one typed.
    void watchKeys(QWidget *view);
    // The view has handled a key press: typed is told when it put text in.
    void keyHandled(const QKeyEvent *event);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_modified = false; // what was last told
    bool m_canUndo = false;
    bool m_canRedo = false;
    quint64 m_changes = 0;
    bool m_changeTold = true;   // contentsChanged went out for the last change
    quint64 m_changesAtKey = 0; // the count when the key being handled was pressed
};
