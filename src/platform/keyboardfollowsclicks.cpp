#include "platform/keyboardfollowsclicks.h"

#include "platform/windowlayers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace {

// Whether child's window stands on parent's for the compositor (its transient parent, or
// that one's, and so on).
bool IsChildWindowOf(const QWidget *child, const QWidget *parent)
{
    const QWindow *top = parent->windowHandle();
    if (!top)
        return false;
    for (const QWindow *window = child->windowHandle(); window;
         window = window->transientParent()) {
        if (window->transientParent() == top)
            return true;
    }
    return false;
}

class ClickFollower final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::KeyPress
            && type != QEvent::KeyRelease && type != QEvent::WindowActivate)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget)
            return false;
        QWidget *window = widget->window();
        if (type == QEvent::MouseButtonPress) {
            m_clicked = window;
            return false;
        }
        // The compositor moved the keyboard itself (a key that switches windows): it is
        // where it went.
        if (type == QEvent::WindowActivate) {
            if (window != m_clicked)
                m_clicked = nullptr;
            return false;
        }
        // Popups (menus, drop-down lists) keep their keys, as do modal windows.
        if (!m_clicked || window == m_clicked || !m_clicked->isVisible()
            || QApplication::activePopupWidget() || QApplication::activeModalWidget()
            || window->windowType() == Qt::Popup || !IsChildWindowOf(window, m_clicked))
            return false;
        QWidget *target = m_clicked->focusWidget() ? m_clicked->focusWidget() : m_clicked.data();
        const std::unique_ptr<QEvent> forwarded(event->clone());
        QCoreApplication::sendEvent(target, forwarded.get());
        return true;
    }

private:
    QPointer<QWidget> m_clicked; // the window of the last mouse press
};

} // namespace

void KeyboardFollowsClicks()
{
    if (WindowsArePlacedByProgram() || !qApp)
        return;
    qApp->installEventFilter(new ClickFollower(qApp));
}
