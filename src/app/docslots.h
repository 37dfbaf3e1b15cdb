#pragma once

#include <QList>
#include <QPointer>

struct DocState {
    bool Deleted = false; // the slot is free: its window was closed
    bool Dirty = false;   // the text changed since it was created, loaded or saved
};

// The numbered slots every document window lives in. Slots count from 1, grow one at a time
// when all are in use, never shrink, and a closed window's slot is the next one handed out.
// Written for any kind of window, so that the table needs no window's definition.
template <typename Window> class DocSlotTable
{
public:
    // Makes the tables exactly one slot long (slot 1, in use).
    void reset()
    {
        m_docWindows = {QPointer<Window>()};
        m_docStates = {DocState{}};
    }

    // The first free slot, taken into use; or a new slot at the end when none is free.
    int FindFreeDocSlot()
    {
        for (int i = 0; i < m_docStates.size(); ++i) {
            if (m_docStates[i].Deleted) {
                m_docStates[i] = DocState{};
                m_docWindows[i].clear();
                return i + 1;
            }
        }
        m_docWindows.append(QPointer<Window>());
        m_docStates.append(DocState{});
        return upperBound();
    }

    bool AnyDocumentOpen() const
    {
        for (const DocState &s : m_docStates) {
            if (!s.Deleted)
                return true;
        }
        return false;
    }

    // The two tables, indexed by slot number - 1 and always of one length.
    const QList<QPointer<Window>> &DocWindows() const { return m_docWindows; }
    const QList<DocState> &DocStates() const { return m_docStates; }

    int upperBound() const { return int(m_docStates.size()); }
    bool isValid(int slot) const { return slot >= 1 && slot <= upperBound(); }

    // Slot numbers outside the tables give a scratch record that nothing reads.
    DocState &state(int slot)
    {
        if (!isValid(slot)) {
            m_scratch = DocState{};
            return m_scratch;
        }
        return m_docStates[slot - 1];
    }
    const DocState &state(int slot) const
    {
        return isValid(slot) ? m_docStates[slot - 1] : m_scratch;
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
            m_docStates[slot - 1].Deleted = true;
    }

private:
    QList<QPointer<Window>> m_docWindows;
    QList<DocState> m_docStates;
    DocState m_scratch;
};

class TextEditfrm;
using DocSlots = DocSlotTable<TextEditfrm>;
