#pragma once

class WindowProviders;

// Gives the program the Page Check window: Check Page opens it and checks the active document.
void ProvideChecks(WindowProviders &providers);
