#pragma once

#include <QWidget>

// The layers a window can live in, over what the window system offers.

// The topmost layer: above every other window, also those of other programs, while it is open.
// Set before the window is first shown; it leaves the layer when it closes.
inline void PlaceOnTop(QWidget *window)
{
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}
