#pragma once

#include "app/commands.h"
#include "checks/checks.h"
#include "options/options.h"
#include "palettes/palettes.h"
#include "search/search.h"
#include "wizards/wizards.h"

// Every window the floors above the application provide, as the program has them.
inline void ProvideEveryWindow(WindowProviders &providers)
{
    ProvideWizards(providers);
    ProvidePalettes(providers);
    ProvideOptions(providers);
    ProvideSearch(providers);
    ProvideChecks(providers);
}
