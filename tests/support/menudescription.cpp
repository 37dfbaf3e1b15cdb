/*
 * Walks a menu's actions in order and builds one string from them, calling itself for submenus, so
 * that a test can compare a whole menu tree at once.
 */
#include "menudescription.h"

#include <QMenu>
#include <QStringList>

QString DescribeMenu(const QMenu *menu)
{
    QStringList parts;
    const QList<QAction *> actions = menu->actions();
    for (const QAction *a : actions) {
        QString part = a->objectName();
        if (a->isSeparator())
            part += QStringLiteral(" -");
        else if (a->menu())
            part += QStringLiteral(" >") + a->text() + QStringLiteral(" {")
                    + DescribeMenu(a->menu()) + QLatin1Char('}');
        else
            part += QLatin1Char(' ') + a->text();
        if (!a->shortcut().isEmpty())
            part += QStringLiteral(" [") + a->shortcut().toString() + QLatin1Char(']');
        // Hidden is tested first, so an item that is both hidden and disabled says only
        // "(hidden)".
        if (!a->isVisible())
            part += QStringLiteral(" (hidden)");
        else if (!a->isEnabled())
            part += QStringLiteral(" (disabled)");
        parts << part;
    }
    return parts.join(QStringLiteral("; "));
}
