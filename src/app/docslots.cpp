#include "app/docslots.h"

#include "app/texteditfrm.h"

void DocSlots::reset()
{
    m_windows = {nullptr};
    m_states = {DocState{}};
}

int DocSlots::FindFreeDocSlot()
{
    for (int i = 0; i < m_states.size(); ++i) {
        if (m_states[i].Deleted) {
            m_states[i] = DocState{};
            m_windows[i] = nullptr;
            return i + 1;
        }
    }
    m_windows.append(nullptr);
    m_states.append(DocState{});
    return upperBound();
}

bool DocSlots::AnyDocumentOpen() const
{
    for (const DocState &s : m_states) {
        if (!s.Deleted)
            return true;
    }
    return false;
}

DocState &DocSlots::state(int slot)
{
    if (!isValid(slot)) {
        m_scratch = DocState{};
        return m_scratch;
    }
    return m_states[slot - 1];
}

const DocState &DocSlots::state(int slot) const
{
    return isValid(slot) ? m_states[slot - 1] : m_scratch;
}

TextEditfrm *DocSlots::window(int slot) const
{
    return isValid(slot) ? m_windows[slot - 1].data() : nullptr;
}

void DocSlots::setWindow(int slot, TextEditfrm *window)
{
    if (isValid(slot))
        m_windows[slot - 1] = window;
}

void DocSlots::release(int slot)
{
    if (isValid(slot))
        m_states[slot - 1].Deleted = true;
}
