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

void press(KeySym symbol, bool alt)
{
    Display *d = display();
    const KeyCode altCode = XKeysymToKeycode(d, XK_Alt_L);
    if (alt)
        XTestFakeKeyEvent(d, altCode, True, CurrentTime);
    const KeyCode code = XKeysymToKeycode(d, symbol);
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    if (alt)
        XTestFakeKeyEvent(d, altCode, False, CurrentTime);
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
    const QPoint global = widget->mapToGlobal(at);
    Display *d = display();
    XTestFakeMotionEvent(d, -1, global.x(), global.y(), CurrentTime);
    send();
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    send();
}

void type(const QString &text)
{
    for (const QChar c : text) {
        const QByteArray name = c == u' ' ? QByteArray("space") : QString(c).toLatin1();
        press(XStringToKeysym(name.constData()), false);
    }
}

void key(const char *name, bool alt)
{
    press(XStringToKeysym(name), alt);
}

} // namespace realinput
