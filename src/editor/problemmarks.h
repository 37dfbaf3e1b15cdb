#pragma once

#include <QColor>

// How both text views mark problems (Editor::markProblems): the colour of the wavy line and of
// the sign in the margin, and the room for the signs.
inline constexpr QRgb kProblemColour = 0xd01010;
inline constexpr int kProblemMarginWidth = 12;
