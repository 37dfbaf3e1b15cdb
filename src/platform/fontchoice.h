#pragma once

#include <QFont>

// The font dialog shows what a font database has: whole point sizes, and styles named by the
// font's makers ("Book", "Oblique"). These keep a stored font through it unchanged unless the
// user really picks something else.

// The font with the style name of its family's face that matches its weight and slant, so that
// the dialog starts on that face and not on the first it lists.
QFont WithFaceStyle(QFont font);

// What the dialog's answer means for the stored font: the family, the size and the face (bold,
// italic) the user changed from what the dialog showed at first are taken; the rest stays as
// stored (a size of 8.5 that the dialog showed as 9 stays 8.5).
QFont FontChosen(const QFont &stored, const QFont &shownAtStart, const QFont &chosen);
