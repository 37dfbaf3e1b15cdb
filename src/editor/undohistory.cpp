/*
 * Keeps steps in one list split by a count of those done: undoing and redoing only move that count
 * and return the step, and the caller changes the text. Recording drops the steps past the count,
 * then extends the last step or opens a new one. The save point is a value of the same count.
 */
#include "editor/undohistory.h"

namespace {

// Whether change goes on where the last change of step ended.
bool Continues(const UndoHistory::Step &step, const TextChange &change, UndoHistory::Kind kind)
{
    if (step.kind != kind || step.changes.empty())
        return false;
    const TextChange &last = step.changes.back();
    if (kind == UndoHistory::Kind::Typing)
        return change.at == last.at + last.inserted.size();
    // Backspace takes what is before the last deletion; Delete what comes after it.
    return change.inserted.isEmpty() && last.inserted.isEmpty()
           && (change.at + change.removed.size() == last.at || change.at == last.at);
}

} // namespace

void UndoHistory::record(TextChange change, Kind kind)
{
    if (m_done < m_steps.size()) {
        m_steps.erase(m_steps.begin() + qsizetype(m_done), m_steps.end());
        if (m_savePoint > qint64(m_done))
            m_savePoint = -1;
    }
    // A change made right at the save point opens a new step, or undoing could no longer stop at
    // the saved text.
    const bool joins = m_done > 0 && m_savePoint != qint64(m_done)
                       && (m_depth > 0
                               ? m_joining
                               : kind != Kind::Command && Continues(m_steps.back(), change, kind));
    if (!joins) {
        m_steps.push_back({kind, {}});
        ++m_done;
        m_joining = m_depth > 0;
    }
    Step &step = m_steps.back();
    if (!joins || m_depth > 0 || step.changes.empty()) {
        step.changes.push_back(std::move(change));
        return;
    }
    // A run of typing or deleting stays one change.
    TextChange &last = step.changes.back();
    // Typing "a" at 5 and "b" at 6 becomes "ab" at 5; overwritten bytes line up the same way.
    if (kind == Kind::Typing) {
        last.removed += change.removed;
        last.inserted += change.inserted;
    } else if (change.at == last.at) {
        last.removed += change.removed;
    } else {
        // Backspacing "c" at 2, then "b" at 1, gives "bc" removed at 1.
        last.removed.prepend(change.removed);
        last.at = change.at;
    }
}

void UndoHistory::begin()
{
    // Only the outermost begin() resets this, so nested groups share one step.
    if (m_depth++ == 0)
        m_joining = false;
}

void UndoHistory::end()
{
    if (m_depth > 0 && --m_depth == 0)
        m_joining = false;
}

const UndoHistory::Step &UndoHistory::undo()
{
    Q_ASSERT(canUndo());
    // The reference holds until record() or clear() changes the list.
    return m_steps[--m_done];
}

const UndoHistory::Step &UndoHistory::redo()
{
    Q_ASSERT(canRedo());
    return m_steps[m_done++];
}

void UndoHistory::clear()
{
    const bool saved = atSavePoint();
    m_steps.clear();
    m_done = 0;
    m_savePoint = saved ? 0 : -1;
}
