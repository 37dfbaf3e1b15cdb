#pragma once

// Hands the wizards to the command receiver, which opens each as a single modeless window.
void ProvideWizards();
