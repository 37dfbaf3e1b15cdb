#pragma once

class WindowProviders;

// Hands the option dialogs (Options, Menu Items, Toolbars) to the command receiver.
void ProvideOptions(WindowProviders &providers);
