#pragma once

#include <QList>
#include <QPointer>

class TextEditfrm;

struct DocState {
    bool Deleted = false; // the slot is free: its window was closed
    bool Dirty = false;   // the text changed since it was created, loaded or saved
};

// The numbered slots every document window lives in. Slots count from 1, grow one at a time
// when all are in use, never shrink, and a closed window's slot is the next one handed out.
class DocSlots
{
public:
    // Makes the tables exactly one slot long (slot 1, in use).
    void reset();

    // The first free slot, taken into use; or a new slot at the end when none is free.
    int FindFreeDocSlot();
    bool AnyDocumentOpen() const;

    // The two tables, indexed by slot number - 1 and always of one length.
    const QList<QPointer<TextEditfrm>> &DocWindows() const { return m_docWindows; }
    const QList<DocState> &DocStates() const { return m_docStates; }

    int upperBound() const { return int(m_docStates.size()); }
    bool isValid(int slot) const { return slot >= 1 && slot <= upperBound(); }

    // Slot numbers outside the tables give a scratch record that nothing reads.
    DocState &state(int slot);
    const DocState &state(int slot) const;
    TextEditfrm *window(int slot) const;
    void setWindow(int slot, TextEditfrm *window);

    // Marks a slot free once its window has gone.
    void release(int slot);

private:
    QList<QPointer<TextEditfrm>> m_docWindows;
    QList<DocState> m_docStates;
    DocState m_scratch;
};
