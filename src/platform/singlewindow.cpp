#include "platform/singlewindow.h"

#include <QHash>
#include <QPointer>

namespace singlewindow {

namespace {

QHash<QString, QPointer<QWidget>> &openWindows()
{
    static QHash<QString, QPointer<QWidget>> windows;
    return windows;
}

} // namespace

QWidget *find(const QString &name)
{
    return openWindows().value(name).data();
}

QWidget *show(const QString &name, const std::function<QWidget *()> &make)
{
    QPointer<QWidget> &window = openWindows()[name];
    if (!window) {
        window = make();
        window->setObjectName(name);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    // A palette comes up beside the documents without taking the keyboard from them.
    if (!window->testAttribute(Qt::WA_ShowWithoutActivating))
        window->activateWindow();
    return window;
}

} // namespace singlewindow
