#include "platform/centerform.h"

#include "platform/windowlayers.h"

#include <QFontMetrics>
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

int TitleBarWidth(const QWidget *window)
{
    // Window managers draw titles in about the desktop's font, often bold.
    QFont font = QGuiApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // An icon and three buttons, each about twice as wide as a line of text is high, and the
    // bar's margins.
    const int button = metrics.height() * 2;
    return metrics.horizontalAdvance(window->windowTitle()) + 4 * button + 2 * metrics.height();
}
