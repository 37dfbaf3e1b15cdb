#pragma once

#include <QColor>

// How both text views mark problems (Editor::markProblems): the colour of the wavy line and of
// the sign in the margin, and the room for the signs.
inline constexpr QRgb kProblemColour = 0xd01010;
inline constexpr int kProblemMarginWidth = 12;
// The box around a tag and its partner (Editor::markTagPair).
inline constexpr QRgb kTagPairColour = 0x2a6fd0;
