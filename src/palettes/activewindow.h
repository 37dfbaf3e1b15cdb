#pragma once

#include "app/documentwindows.h"
#include "app/texteditfrm.h"

// The document window that is active at this moment, or null while none is open.
inline TextEditfrm *ActiveWindow(const DocumentWindows &windows)
{
    const Document *document = windows.active();
    return document ? qobject_cast<TextEditfrm *>(windows.windowOf(document)) : nullptr;
}
