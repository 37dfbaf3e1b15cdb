#pragma once

// What the Check Page helper program's exit code says, besides 0 (the problems are listed).
namespace checkhelper {

inline constexpr int kTooLong = 3; // it took more processor time than it was given
inline constexpr int kTooDeep = 4; // the page nests elements deeper than it can follow

// The processor time a check of a page of bytes may take, in seconds: ten, and half a second
// more for each megabyte (HTML Tidy takes about a tenth of that on pages as they come).
inline int SecondsFor(long long bytes)
{
    return 10 + int(bytes >> 21);
}

} // namespace checkhelper
