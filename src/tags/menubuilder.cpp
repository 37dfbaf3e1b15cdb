/*
 * Turns the constant tag tables into live menus and carries out a row when its action is
 * triggered. BuildTagMenu creates the menu and addRows fills it, calling BuildTagMenu again for
 * submenus. A triggered action asks the target for the editor at that moment and hands both to
 * RunTagRow, which picks the insertion routine by the row's op.
 */
#include "tags/menubuilder.h"

#include "editor/editor.h"
#include "tags/insertion.h"

#include <QMenu>

QString TagActionName(const TagItems &items, const TagRow &row)
{
    // The number is the row's own index, not its position: the Wbr row, third in its table,
    // becomes "mnuPP_6".
    const QString name = QString::fromLatin1(items.name);
    return row.index == TagRow::kSingleItem ? name
                                            : name + QLatin1Char('_') + QString::number(row.index);
}

namespace {

void addRows(QMenu *qmenu, const TagMenu &menu, const TagMenuTarget &target)
{
    for (const TagItems &items : menu.items) {
        for (const TagRow &row : items.rows) {
            QAction *action = nullptr;
            switch (row.op) {
            case TagOp::Separator:
                action = qmenu->addSeparator();
                break;
            case TagOp::Submenu: {
                // Submenus take the default MenuBuild::Now, so a deferred menu builds its whole
                // tree on its first show.
                QMenu *sub = BuildTagMenu(*row.submenu, target, qmenu);
                sub->setTitle(QString::fromLatin1(row.caption));
                action = qmenu->addMenu(sub);
                break;
            }
            default:
                action = qmenu->addAction(QString::fromLatin1(row.caption));
                // The row is held by reference, so the tables must outlive the menu; target is
                // copied.
                QObject::connect(action, &QAction::triggered, qmenu, [&row, target] {
                    RunTagRow(row, target.editor ? target.editor() : nullptr, target);
                });
                break;
            }
            action->setObjectName(TagActionName(items, row));
        }
    }
}

} // namespace

QMenu *BuildTagMenu(const TagMenu &menu, const TagMenuTarget &target, QWidget *parent,
                    MenuBuild when)
{
    auto *qmenu = new QMenu(QString::fromLatin1(menu.caption), parent);
    qmenu->setObjectName(QString::fromLatin1(menu.name));
    if (when == MenuBuild::Now) {
        addRows(qmenu, menu, target);
    } else {
        // Single shot, or every opening would add the rows again. Until the first show the actions
        // cannot be found by name.
        QObject::connect(
            qmenu, &QMenu::aboutToShow, qmenu,
            [qmenu, &menu, target] { addRows(qmenu, menu, target); }, Qt::SingleShotConnection);
    }
    return qmenu;
}

void RunTagRow(const TagRow &row, Editor *editor, const TagMenuTarget &target)
{
    // Commands run before the editor check, so they work with no document open.
    if (row.op == TagOp::Run) {
        if (target.command)
            target.command(row.command);
        return;
    }
    const QString text = MarkupInCase(QString::fromLatin1(row.text));
    if (!editor)
        return;
    // WrapSelection takes its focus step between reading and writing; the others take it first.
    if (row.focus == FocusStep::Give && row.op != TagOp::Wrap)
        editor->focus();
    switch (row.op) {
    case TagOp::Replace:
        PutMarkup(*editor, {row.text});
        break;
    case TagOp::InsertWithCaret:
        InsertWithCaret(*editor, text, row.caretBack);
        break;
    case TagOp::Wrap:
        PutMarkup(*editor, {row.text, row.close}, row.focus);
        break;
    case TagOp::Append:
        AppendToSelection(*editor, text);
        break;
    case TagOp::InsertAndStepLeft:
        InsertAndStepLeft(*editor, text);
        break;
    case TagOp::Separator:
    case TagOp::Submenu:
    case TagOp::Run:
        break;
    }
}
