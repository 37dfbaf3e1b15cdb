#pragma once

class WindowProviders;

// Hands the tool palettes to the command receiver.
void ProvidePalettes(WindowProviders &providers);
