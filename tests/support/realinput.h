#pragma once

#include <QPoint>
#include <QString>

class QWidget;

// Input as a person gives it: the X server moves the pointer, clicks and presses keys (its
// XTest extension), so the events reach the program the way a real mouse's and keyboard's do,
// through the window system's focus and activation rather than straight to a widget.
namespace realinput {

// Whether the display the program runs on takes such input.
bool available();
// A left click at a point of widget (its own coordinates).
void click(const QWidget *widget, QPoint at);
// Types lower-case letters, digits and blanks into whatever the X server gives the keyboard.
void type(const QString &text);
// Presses and releases one key given by its X name ("Return", "Escape", "End"), holding
// others meanwhile when asked (Held::Ctrl | Held::Shift).
enum class Held { Nothing = 0, Alt = 1, Shift = 2, Ctrl = 4 };
constexpr Held operator|(Held one, Held other)
{
    return Held(int(one) | int(other));
}
void key(const char *name, Held held = Held::Nothing);
// Presses the left button at one point of widget, moves to another and lets go there.
void drag(const QWidget *widget, QPoint from, QPoint to);

} // namespace realinput
