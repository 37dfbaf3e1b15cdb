#pragma once

#include "app/docslots.h"
#include "app/documentwindows.h"

class QMdiArea;

// What a document window asks of the frame it lives in: the commands' set of documents, its
// slot's state, the area the windows are arranged in, and word that it has gone.
class DocumentFrame : public DocumentWindows
{
public:
    virtual DocState &slotState(int slot) = 0;
    // The window in slot has closed; the slot is free again.
    virtual void documentUnloaded(int slot) = 0;

    virtual QMdiArea *mdiArea() const = 0;
    // Window > Tile: each window the area's full width, stacked one above the other.
    virtual void tileHorizontally() = 0;
    // Window > Arrange Icons: minimised windows in a row along the bottom.
    virtual void arrangeIcons() = 0;
};
