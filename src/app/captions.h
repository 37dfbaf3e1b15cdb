#pragma once

// The names the program shows for itself, each written once.

// The main frame's caption, the splash window's title and the about box's.
inline constexpr const char *kProgramCaption = "Tagrelle for Windows 95";
// The title of the program's own message boxes.
inline constexpr const char *kMessageTitle = "Quorvane for Win95";
// The title of the question asked before a changed document closes.
inline constexpr const char *kClosingQuestionTitle = "Quorvane";
