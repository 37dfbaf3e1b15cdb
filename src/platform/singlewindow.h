#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// Modeless windows of which there is one at most (the help, the wizards, the palettes, find,
// the option dialogs): made when first shown, shown and raised again while open, deleted when
// closed, so that each opening starts fresh.
namespace singlewindow {

// The open window of that name, or null.
QWidget *find(const QString &name);

// The window of that name, shown, raised and activated (unless it shows without activating):
// the open one, or a new one from make (given that name as its object name, and deleted when
// it closes).
QWidget *show(const QString &name, const std::function<QWidget *()> &make);

template <class Window> Window *show(const QString &name, const std::function<Window *()> &make)
{
    return static_cast<Window *>(show(name, std::function<QWidget *()>(make)));
}

} // namespace singlewindow
