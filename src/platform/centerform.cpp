/*
 * Moves a window to the middle of its screen and turns a window's font bold; the two helpers are
 * independent of each other.
 */
#include "platform/centerform.h"

#include "platform/windowlayers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CenterForm(QWidget *window)
{
    // Where the compositor places windows it centres a dialog on its parent itself.
    if (!window || window->isMinimized() || window->isMaximized() || !WindowsArePlacedByProgram())
        return;
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size();
    // Half the leftover space goes on each side: a 400 by 300 frame on a 1920 by 1080 screen at
    // 0,0 moves to 760,390.
    window->move(area.x() + (area.width() - size.width()) / 2,
                 area.y() + (area.height() - size.height()) / 2);
}

void UseBoldFont(QWidget *window)
{
    QFont bold = window->font();
    bold.setBold(true);
    window->setFont(bold);
}
