#pragma once

// On X11, Qt gives its windows a colormap of their own for the screen's visual, which no one
// installs without a window manager that does: tools that read the screen through colormaps
// (xwd, screen readers' magnifiers) then show a window that lies wholly over another of the
// program's as black, until it is moved partly off it. Windows of the screen's own visual use
// the screen's default colormap instead, which is always installed. Elsewhere nothing is done.
// Call once, with the application made.
void UseDefaultColormaps();
