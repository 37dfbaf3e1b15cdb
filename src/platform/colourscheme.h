#pragma once

#include <QPalette>

#include <optional>

class QObject;

// Light or dark: what the desktop asks for, and the palette the program's windows take for it.
enum class ColourScheme { Light, Dark };

// Whether a palette draws light text on a dark ground.
bool IsDark(const QPalette &palette);

// The preference the desktop's settings portal holds (org.freedesktop.appearance
// color-scheme), where there is a portal with one; nothing where there is none or it has no
// preference.
std::optional<ColourScheme> PortalColourScheme();

// The palette for a scheme: the desktop's own (own) when it already is of that scheme; else
// one made for it (dark: greys with light text, links and highlight in blue).
QPalette PaletteFor(ColourScheme scheme, const QPalette &own);

// Gives the application the palette for the desktop's scheme (the portal's preference, else
// the palette it started with as it is) once the portal answers, without waiting for it, and
// keeps to it when the portal tells of a change, for as long as owner lives.
void FollowDesktopColourScheme(QObject *owner);
