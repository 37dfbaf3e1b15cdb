/*
 * Watches the whole application for widgets being shown and moves their X11 windows to the
 * screen's default colormap. The filter compares visual and colormap with the screen's on every
 * show, so a window already switched costs a query but no change. It belongs to the application
 * and uses the connection Qt already holds.
 */
#include "platform/x11colormap.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// Sets the default colormap on each window as it is first shown, when the window is of the
// screen's visual (a translucent window has a visual, and a colormap, of its own).
class DefaultColormaps : public QObject
{
public:
    DefaultColormaps(xcb_connection_t *connection, QObject *parent)
        : QObject(parent)
        , m_connection(connection)
    {
        const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        // The first screen of the connection; its root visual and default colormap are the measure
        // for every window.
        m_screen = screens.data;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            // Child widgets are passed over: only top-level ones with a native window handle
            // count.
            if (widget->isWindow() && widget->windowHandle())
                useDefault(xcb_window_t(widget->windowHandle()->winId()));
        }
        // The event is only observed; returning true would keep it from the widget.
        return false;
    }

private:
    void useDefault(xcb_window_t window)
    {
        if (!m_screen || !window)
            return;
        // Waits for the server's answer, which is null on an error.
        xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
        if (!attributes)
            return;
        if (attributes->visual == m_screen->root_visual
            && attributes->colormap != m_screen->default_colormap) {
            const uint32_t colormap = m_screen->default_colormap;
            xcb_change_window_attributes(m_connection, window, XCB_CW_COLORMAP, &colormap);
            xcb_flush(m_connection);
        }
        // xcb allocates the reply with malloc and leaves freeing it to the caller.
        std::free(attributes);
    }

    xcb_connection_t *m_connection;
    xcb_screen_t *m_screen = nullptr;
};

} // namespace

void UseDefaultColormaps()
{
    // Null on other platforms, such as Wayland, where no filter is installed.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    qGuiApp->installEventFilter(new DefaultColormaps(x11->connection(), qGuiApp));
}
