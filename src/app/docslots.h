#pragma once

#include <QList>
#include <QPointer>

// What a slot's state reads: whether it is free, and whether the text of its window's document
// changed since it was created, loaded or saved (the document's own flag, read when asked).
struct DocState {
    bool Deleted = false; // the slot is free: its window was closed
    bool Dirty = false;
};

// The numbered slots every document window lives in. Slots count from 1, grow one at a time
// when all are in use, never shrink, and a closed window's slot is the next one handed out.
// Written for any kind of window that shows a document, so that the table needs no window's
// definition.
template <typename Window> class DocSlotTable
{
public:
    // Makes the tables exactly one slot long (slot 1, in use).
    void reset()
    {
        m_docWindows = {QPointer<Window>()};
        m_deleted = {false};
    }

    // The first free slot, taken into use; or a new slot at the end when none is free.
    int FindFreeDocSlot()
    {
        for (int i = 0; i < m_deleted.size(); ++i) {
            if (m_deleted[i]) {
                m_deleted[i] = false;
                m_docWindows[i].clear();
                return i + 1;
            }
        }
        m_docWindows.append(QPointer<Window>());
        m_deleted.append(false);
        return upperBound();
    }

    bool AnyDocumentOpen() const { return m_deleted.contains(false); }

    int upperBound() const { return int(m_deleted.size()); }
    bool isValid(int slot) const { return slot >= 1 && slot <= upperBound(); }

    // A slot number outside the tables reads as a blank record.
    DocState state(int slot) const
    {
        if (!isValid(slot))
            return DocState{};
        const Window *shown = window(slot);
        return {m_deleted[slot - 1], shown && shown->document().isModified()};
    }

    Window *window(int slot) const
    {
        return isValid(slot) ? m_docWindows[slot - 1].data() : nullptr;
    }
    void setWindow(int slot, Window *window)
    {
        if (isValid(slot))
            m_docWindows[slot - 1] = window;
    }

    // Marks a slot free once its window has gone.
    void release(int slot)
    {
        if (isValid(slot))
            m_deleted[slot - 1] = true;
    }

private:
    // The two tables, indexed by slot number - 1 and always of one length: each slot's window
    // (DocWindows) and whether the slot is free (DocStates' Deleted; Dirty is read from the
    // window's document when asked).
    QList<QPointer<Window>> m_docWindows;
    QList<bool> m_deleted;
};

class DocumentWindow;
using DocSlots = DocSlotTable<DocumentWindow>;
