#pragma once

#include <functional>

// What must still be done when the program ends without closing normally: when its display
// goes away (Qt then ends the program at once, with exit()) or on a fatal error. While one
// lives, such an end first runs its work, on the main thread only; it is not run when the
// program ends normally, that is once the object has gone.
class LastChance
{
public:
    explicit LastChance(std::function<void()> work);
    ~LastChance();

    LastChance(const LastChance &) = delete;
    LastChance &operator=(const LastChance &) = delete;
};
