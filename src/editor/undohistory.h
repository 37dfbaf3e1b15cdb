#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <vector>

// One change of a text in bytes: what went from at and what came in its place.
struct TextChange {
    qint64 at = 0;
    QByteArray removed;
    QByteArray inserted;
};

// The steps a document can undo and redo, each one or more changes, and the step at which it
// was last saved. Typing joins the step before it while it goes on where that step ended, as
// does deleting with Backspace or Delete; anything else is a step of its own.
class UndoHistory
{
public:
    enum class Kind { Command, Typing, Deleting };
    struct Step {
        Kind kind = Kind::Command;
        std::vector<TextChange> changes; // in the order they were made
    };

    // A change already made to the text. Within begin() and end() every change joins one step.
    void record(TextChange change, Kind kind);
    void begin();
    void end();

    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < m_steps.size(); }
    // The step to take back (its changes undone last to first), or to make again.
    const Step &undo();
    const Step &redo();
    // Forgets every step; the text as it is stays saved or unsaved.
    void clear();

    void setSavePoint() { m_savePoint = qint64(m_done); }
    bool atSavePoint() const { return m_savePoint == qint64(m_done); }
    // No step leads back to the saved text.
    void loseSavePoint() { m_savePoint = -1; }

private:
    std::vector<Step> m_steps;
    std::size_t m_done = 0; // the steps done; those after them can be redone
    qint64 m_savePoint = 0; // m_done when saved; -1 when no step leads back there
    int m_depth = 0;        // begin() without end()
    bool m_joining = false; // the step open for begin() has its first change
};
