#pragma once

#include <optional>

// The lock keys' state for the status bar, read from the keyboard's indicator lights.
// Empty when this machine shows no such light to the program.
namespace keystate {

std::optional<bool> capsLock();
std::optional<bool> numLock();

} // namespace keystate
