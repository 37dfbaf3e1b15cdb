#pragma once

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

// The layers a window can live in, over what the window system offers.

// The topmost layer: above every other window, also those of other programs, while it is open.
// Set before the window is first shown; it leaves the layer when it closes.
inline void PlaceOnTop(QWidget *window)
{
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

// Whether the program may put its windows where it likes. A Wayland compositor places every
// window itself and ignores a position asked for; there a window meant to stand by another is
// made that one's child (KeepBy), which the compositor places near it and keeps above it.
inline bool WindowsArePlacedByProgram()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Where the program cannot place windows: window (not yet shown) becomes a child of owner's
// window for the compositor, placed by it and kept above it. Elsewhere nothing changes.
inline void KeepBy(QWidget *window, QWidget *owner)
{
    if (WindowsArePlacedByProgram() || !window || !owner)
        return;
    window->winId();
    owner->window()->winId();
    if (window->windowHandle() && owner->window()->windowHandle())
        window->windowHandle()->setTransientParent(owner->window()->windowHandle());
}
