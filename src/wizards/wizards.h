#pragma once

class WindowProviders;

// Hands the wizards to the command receiver, which opens each as a single modeless window.
void ProvideWizards(WindowProviders &providers);
