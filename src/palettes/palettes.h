#pragma once

// Hands the tool palettes and the option dialogs (Options, Menu Items, Toolbars) to the
// command receiver.
void ProvidePalettes();
