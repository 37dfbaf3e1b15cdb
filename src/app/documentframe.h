#pragma once

#include "app/documentwindows.h"

class QMdiArea;
class WindowProviders;

// Shows the document windows of area as tabs along its top (closable, movable) or as windows
// of their own.
void ShowWindowsAsTabs(QMdiArea &area, bool tabs);

// What a document window and the commands ask of the frame they live in beyond the set of
// documents: word that a window has gone, the area the windows are arranged in, and the
// windows the floors above provide.
class DocumentFrame : public DocumentWindows
{
public:
    // The window in slot has closed; the slot is free again.
    virtual void documentUnloaded(int slot) = 0;

    virtual QMdiArea *mdiArea() const = 0;
    // Window > Tile: each window the area's full width, stacked one above the other.
    virtual void tileHorizontally() = 0;
    // Window > Arrange Icons: minimised windows in a row along the bottom.
    virtual void arrangeIcons() = 0;

    virtual const WindowProviders &providers() const = 0;
};
