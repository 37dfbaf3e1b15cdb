#include "realinput.h"

#include <QTest>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace realinput {
namespace {

// A connection of its own beside the program's: what it sends reaches the server as input.
Display *display()
{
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
    const KeyCode heldCode = held == Held::Alt     ? XKeysymToKeycode(d, XK_Alt_L)
                             : held == Held::Shift ? XKeysymToKeycode(d, XK_Shift_L)
                             : held == Held::Ctrl  ? XKeysymToKeycode(d, XK_Control_L)
                                                   : 0;
    if (heldCode)
        XTestFakeKeyEvent(d, heldCode, True, CurrentTime);
    const KeyCode code = XKeysymToKeycode(d, symbol);
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    if (heldCode)
        XTestFakeKeyEvent(d, heldCode, False, CurrentTime);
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
