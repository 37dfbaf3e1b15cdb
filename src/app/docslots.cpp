/*
 * Keeps windows and states in two parallel lists, with slot n at index n - 1, so both must grow
 * and be reset together. A slot passes from FindFreeDocSlot through setWindow to release, which
 * only sets a flag; its entries are cleared when it is handed out again.
 */
#include "app/docslots.h"

#include "app/texteditfrm.h"

void DocSlots::reset()
{
    m_docWindows = {nullptr};
    m_docStates = {DocState{}};
}

int DocSlots::FindFreeDocSlot()
{
    for (int i = 0; i < m_docStates.size(); ++i) {
        if (m_docStates[i].Deleted) {
            m_docStates[i] = DocState{};
            m_docWindows[i] = nullptr;
            return i + 1;
        }
    }
    m_docWindows.append(nullptr);
    m_docStates.append(DocState{});
    return upperBound();
}

bool DocSlots::AnyDocumentOpen() const
{
    for (const DocState &s : m_docStates) {
        if (!s.Deleted)
            return true;
    }
    return false;
}

DocState &DocSlots::state(int slot)
{
    if (!isValid(slot)) {
        // Blanked on each call, so that values written through an earlier invalid slot are not
        // read back here.
        m_scratch = DocState{};
        return m_scratch;
    }
    return m_docStates[slot - 1];
}

const DocState &DocSlots::state(int slot) const
{
    return isValid(slot) ? m_docStates[slot - 1] : m_scratch;
}

TextEditfrm *DocSlots::window(int slot) const
{
    return isValid(slot) ? m_docWindows[slot - 1].data() : nullptr;
}

void DocSlots::setWindow(int slot, TextEditfrm *window)
{
    if (isValid(slot))
        m_docWindows[slot - 1] = window;
}

void DocSlots::release(int slot)
{
    if (isValid(slot))
        m_docStates[slot - 1].Deleted = true;
}
