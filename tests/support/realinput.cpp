/*
 * Sends pointer and key events through the XTest extension. The public calls are put together from
 * three helpers: press() strikes a key with its modifiers, moveTo() places the pointer, and send()
 * hands the requests to the server and runs Qt's event loop for a moment. The others use the
 * display unchecked, so available() must have returned true first.
 */
#include "realinput.h"

#include <QTest>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <utility>
#include <vector>

namespace realinput {
namespace {

// A connection of its own beside the program's: what it sends reaches the server as input.
Display *display()
{
    // Opened at the first call and kept for the rest of the program; null when no X server can be
    // reached.
    static Display *const opened = XOpenDisplay(nullptr);
    return opened;
}

void send()
{
    XSync(display(), False);
    // Let the program take what the server sends it before the next step.
    QTest::qWait(30);
}

void press(KeySym symbol, Held held)
{
    Display *d = display();
    std::vector<KeyCode> heldCodes;
    for (const auto &[flag, held_symbol] :
         {std::pair{Held::Alt, KeySym(XK_Alt_L)}, std::pair{Held::Shift, KeySym(XK_Shift_L)},
          std::pair{Held::Ctrl, KeySym(XK_Control_L)}}) {
        if (int(held) & int(flag))
            heldCodes.push_back(XKeysymToKeycode(d, held_symbol));
    }
    for (const KeyCode heldCode : heldCodes)
        XTestFakeKeyEvent(d, heldCode, True, CurrentTime);
    const KeyCode code = XKeysymToKeycode(d, symbol);
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    // The modifiers come up after the key and in the reverse of the order they went down, so the
    // key is struck while all of them are held.
    for (auto heldCode = heldCodes.rbegin(); heldCode != heldCodes.rend(); ++heldCode)
        XTestFakeKeyEvent(d, *heldCode, False, CurrentTime);
    send();
}

void moveTo(const QWidget *widget, QPoint at)
{
    const QPoint global = widget->mapToGlobal(at);
    XTestFakeMotionEvent(display(), -1, global.x(), global.y(), CurrentTime);
    send();
}

} // namespace

bool available()
{
    int event = 0, error = 0, major = 0, minor = 0;
    return display() && XTestQueryExtension(display(), &event, &error, &major, &minor);
}

void click(const QWidget *widget, QPoint at)
{
    moveTo(widget, at);
    XTestFakeButtonEvent(display(), 1, True, CurrentTime);
    XTestFakeButtonEvent(display(), 1, False, CurrentTime);
    send();
}

void drag(const QWidget *widget, QPoint from, QPoint to)
{
    moveTo(widget, from);
    XTestFakeButtonEvent(display(), 1, True, CurrentTime);
    send();
    // The stop halfway gives the program a motion with the button down before the one that ends
    // the drag.
    moveTo(widget, (from + to) / 2);
    moveTo(widget, to);
    XTestFakeButtonEvent(display(), 1, False, CurrentTime);
    send();
}

void type(const QString &text)
{
    for (const QChar c : text) {
        const QByteArray name = c == u' ' ? QByteArray("space") : QString(c).toLatin1();
        press(XStringToKeysym(name.constData()), Held::Nothing);
    }
}

void key(const char *name, Held held)
{
    press(XStringToKeysym(name), held);
}

} // namespace realinput
