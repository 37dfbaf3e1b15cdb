#pragma once

#include <QString>

// The user's folder for what the program keeps between runs that is neither a setting nor a
// document ($XDG_STATE_HOME/quelm, by default ~/.local/state/quelm). Not made here.
QString StateFolder();
