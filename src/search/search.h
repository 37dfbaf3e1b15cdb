#pragma once

class WindowProviders;

// Hands the find dialog to the command receiver (Edit > Search).
void ProvideSearch(WindowProviders &providers);
