/*
 * Builds one set of menus for the document windows and keeps it in step with the window it is
 * bound to. The constructor creates the menus once and lists their actions in m_menuBar in bar
 * order; the items look up m_window when they are triggered, so they need no rebuilding when
 * another window is bound. bind() moves the signal connections to the new window and calls
 * refresh(), which copies that window's state into the items. Ticks for typing help come from the
 * settings instead, and the list of open windows is rebuilt whenever the Window menu opens.
 */
#include "app/documentmenus.h"

#include "app/commands.h"
#include "app/documentframe.h"
#include "app/documentwindow.h"
#include "app/menuparts.h"
#include "app/sharedmenus.h"
#include "editor/editor.h"
#include "settings/catalogue.h"
#include "settings/settings.h"
#include "settings/typed.h"
#include "tags/menubuilder.h"
#include "tags/tables.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

// The widget itself stays hidden: it is the parent of the menus and stands in as the owner of a
// command while no window is bound. No window is bound yet, so ticks and enabled states that
// depend on one are settled by the first bind().
DocumentMenus::DocumentMenus(DocumentFrame &frame, QWidget *parent)
    : QWidget(parent)
    , m_frame(frame)
{
    setObjectName(QStringLiteral("DocumentMenus"));
    hide();
    // m_window is read when an item is triggered, not when it is made. Without a bound window the
    // document is null, which leaves a document command to the active document, if there is one.
    const CommandTargetOf target = [this] {
        DocumentWindow *window = m_window;
        return window ? CommandTarget{window, &window->document()} : CommandTarget{this, nullptr};
    };
    QMenu *file = BuildFileMenu(m_frame, this, target, MenuOwner::Document);
    m_recentFiles = m_frame.recentFiles().addTo(
        file, true, QStringLiteral("RecentFile%1"), [this, target](int n) {
            const CommandTarget to = target();
            // n counts from 1, so n = 1 gives RecentFile1 and n = 3 the value two above it. The
            // recent-file commands must therefore have consecutive values in Command.
            RunCommand(Command(int(Command::RecentFile1) + n - 1),
                       {m_frame, to.owner, to.document});
        });
    m_menuBar << file->menuAction();
    m_menuBar << buildEditMenu()->menuAction();

    // What the tag menus work on, again asked for at the time of use: the bound window's editor,
    // or null without one, and the route for items that run a command.
    const TagMenuTarget tags{
        [this]() -> Editor * { return m_window ? &m_window->editor() : nullptr; },
        [this, target](Command command) {
            const CommandTarget to = target();
            RunCommand(command, {m_frame, to.owner, to.document});
        }};
    for (const TagMenu *menu : DocumentTagMenus()) {
        QMenu *built = BuildTagMenu(*menu, tags, this, MenuBuild::OnFirstShow);
        // Kept in the order of DocumentTagMenus(), because refresh() matches these menus by
        // position with the flags in the window's menu state.
        m_tagMenus.append({built, menu->visibility});
        m_menuBar << built->menuAction();
    }

    m_menuBar << buildOptionsMenu()->menuAction();
    m_menuBar << buildWindowMenu()->menuAction();
    m_menuBar << BuildHelpMenu(m_frame, this, target, MenuOwner::Document)->menuAction();
    for (QAction *item : file->actions()) {
        // Picked out by its command because refresh() changes its text to suit the window.
        // refresh() uses m_viewer unconditionally, so the File menu has to hold a Viewer item at
        // its top level.
        if (CommandOf(item) == Command::Viewer)
            m_viewer = item;
    }
}

// Adds an item whose target is worked out at each triggering, by the same rule as the
// constructor's target. Menus built through this method thus serve whichever window is bound at
// that moment.
QAction *DocumentMenus::add(QMenu *menu, Command command, const char *name, const QString &caption)
{
    return AddCommandItem(
        menu, command, m_frame,
        [this] {
            DocumentWindow *window = m_window;
            return window ? CommandTarget{window, &window->document()}
                          : CommandTarget{this, nullptr};
        },
        name, caption);
}

QMenu *DocumentMenus::buildEditMenu()
{
    QMenu *menu = AddNamedMenu(this, "mnuEdit", tr("&Edit"));
    // Undo and redo are kept as members because bind() connects them to the editor's signals and
    // refresh() sets them, so this menu must exist before the first bind().
    m_undo = add(menu, Command::Undo);
    m_redo = add(menu, Command::Redo);
    AddSeparator(menu, "mnuUndo_1");
    for (Command command : {Command::Cut, Command::Copy, Command::Paste, Command::Delete})
        add(menu, command);
    AddSeparator(menu, "mnuESep1");
    add(menu, Command::SelectAll);
    add(menu, Command::TimeDate);
    AddSeparator(menu, "mnuEdittab_0");
    add(menu, Command::InsertFile);
    AddSeparator(menu, "mnuEdittab_2");
    add(menu, Command::InsertAuthorship);
    AddSeparator(menu, "mnuEdittab_5");
    add(menu, Command::FindReplace);
    for (Command command :
         {Command::FindSelection, Command::FindNext, Command::FindPrevious, Command::GoToLine})
        add(menu, command);
    add(menu, Command::FindInFiles);
    add(menu, Command::CheckPage);
    add(menu, Command::CompleteName);
    add(menu, Command::MatchingTag);
    add(menu, Command::ToggleComment);
    return menu;
}

QMenu *DocumentMenus::buildOptionsMenu()
{
    QMenu *menu = AddNamedMenu(this, "mnuOptions", tr("Options"));
    add(menu, Command::Toolbars)->setVisible(false);
    add(menu, Command::MenuItems);
    // The way to the palettes: "Toolbars" above stays hidden.
    add(menu, Command::Toolbars, "mnuToolPalettes", tr("Tool Palettes..."));
    AddSeparator(menu, "mnuMenu1_0");
    add(menu, Command::Options);
    QAction *reopen = add(menu, Command::ReopenDocuments);
    reopen->setCheckable(true);
    // Read once, when the menu is built. After that a click flips the tick through the action
    // itself; refresh() does not touch it.
    reopen->setChecked(settings::ReadFlag(settings::ReopenDocuments));
    // The document windows as tabs of the frame in place of windows.
    QAction *tabs = add(menu, Command::WindowsAsTabs);
    tabs->setCheckable(true);
    tabs->setChecked(settings::ReadFlag(settings::WindowsAsTabs));
    // The tick is taken from the area each time the menu opens, so it is right even if the view
    // mode was changed by some other route.
    connect(menu, &QMenu::aboutToShow, this, [this, tabs] {
        tabs->setChecked(m_frame.mdiArea()->viewMode() == QMdiArea::TabbedView);
    });
    // How the active window shows its text; windows opened later follow the choice.
    AddSeparator(menu, "mnuShowSep");
    m_highlight = add(menu, Command::Highlight);
    m_lineNumbers = add(menu, Command::LineNumbers);
    // The active window's text larger or smaller; Ctrl+= zooms in too, where "+" needs Shift.
    QAction *zoomIn = add(menu, Command::ZoomIn);
    // setShortcuts() replaces the whole list, so the item's present shortcut is put back, and
    // first, which keeps it the one shown in the menu.
    zoomIn->setShortcuts({zoomIn->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    add(menu, Command::ZoomOut);
    add(menu, Command::ZoomReset);
    // Long lines broken to the window's width: a switch of each window of its own.
    m_wordWrap = add(menu, Command::WordWrap);
    m_wordWrap->setCheckable(true);
    // Elements that span lines folded and unfolded, in the view for lines of common length.
    AddSeparator(menu, "mnuFoldSep");
    m_folding = add(menu, Command::Folding);
    // Connected after add() has made the item run its command, and Qt calls slots in the order
    // they were connected. refresh() therefore sees the editor with folding already switched, and
    // enables or disables the fold items to match.
    connect(m_folding, &QAction::triggered, this, &DocumentMenus::refresh);
    for (Command command : {Command::Fold, Command::Unfold, Command::FoldAll, Command::UnfoldAll})
        m_foldItems << add(menu, command);
    // The help given while markup is typed; every window follows the choice.
    AddSeparator(menu, "mnuTypingSep");
    // The pairs hold references, so the address taken in the loop below is that of the setting's
    // key itself and stays good once this local array is gone.
    const std::pair<Command, const SettingKey &> helps[] = {
        {Command::CloseTags, settings::CloseTags},
        {Command::CompleteNames, settings::CompleteNames},
        {Command::MatchTags, settings::MatchTags},
        {Command::AddEndTags, settings::AddEndTags},
        {Command::AutoIndent, settings::AutoIndent},
    };
    for (const auto &[command, setting] : helps)
        m_typingSwitches.append({add(menu, command), &setting});
    // How the menus, tool bar, palettes and wizards write names.
    AddSeparator(menu, "mnuMarkupSep");
    // Joins the same list as the typing helps, so that the loop below and refresh() treat its tick
    // in the same way.
    m_typingSwitches.append({add(menu, Command::LowerCaseMarkup), &settings::LowerCaseMarkup});
    // These are made checkable here but not ticked: their state belongs to the bound window's
    // editor and is filled in by refresh().
    for (QAction *item : {m_highlight, m_lineNumbers, m_folding})
        item->setCheckable(true);
    for (const auto &[item, setting] : std::as_const(m_typingSwitches)) {
        item->setCheckable(true);
        item->setChecked(settings::ReadFlag(*setting));
    }
    return menu;
}

QMenu *DocumentMenus::buildWindowMenu()
{
    QMenu *menu = AddNamedMenu(this, "mnuWindow", tr("Window"));
    // Arranging windows means nothing while they are tabs.
    QList<QAction *> arranging;
    for (Command command : {Command::Cascade, Command::Tile, Command::ArrangeIcons})
        arranging << add(menu, command);
    AddSeparator(menu, "mnuWCascade_3");
    add(menu, Command::SetUrlBookmark);
    add(menu, Command::ViewUrlBookmarks);
    AddSeparator(menu, "mnuWCascade_6");
    add(menu, Command::SetFileBookmark);
    add(menu, Command::ViewFileBookmarks);
    AddSeparator(menu, "mnuWCascade_9");
    add(menu, Command::SpecialCharacters);
    AddSeparator(menu, "mnuWCascade_11");
    QMenu *templates = AddNamedMenu(menu, "mnuTemplates", tr("Templates"));
    for (Command command :
         {Command::Template1, Command::Template2, Command::Template3, Command::Template4})
        add(templates, command);
    AddSeparator(templates, "mnuTemplates_4");
    add(templates, Command::DefineTemplates);
    // Beyond the four of the user's: a new page of today's HTML.
    AddSeparator(templates, "mnuTemplatesHtmlSep");
    add(templates, Command::HtmlPage);
    // addMenu() returns the submenu's action, so this name goes to the item in the Window menu and
    // not to the submenu.
    menu->addMenu(templates)->setObjectName(QStringLiteral("mnuWCascade_12"));
    // Runs at each opening, since windows and the view mode can change in between. The list of
    // items is captured by value because the local one ends with this method.
    connect(menu, &QMenu::aboutToShow, this, [this, menu, arranging] {
        const bool tabbed = m_frame.mdiArea()->viewMode() == QMdiArea::TabbedView;
        for (QAction *item : arranging)
            item->setEnabled(!tabbed);
        refreshWindowList(menu);
    });
    return menu;
}

// Rebuilds the open windows at the end of the Window menu. m_windowList holds just what this
// method added, the separator included, so that the next run can take exactly those away.
void DocumentMenus::refreshWindowList(QMenu *menu)
{
    // Deleting an action also removes it from its menu; without this the list would grow by
    // another copy at each opening.
    qDeleteAll(m_windowList);
    m_windowList.clear();
    // Qt returns the windows in the order they were created unless told otherwise, so a window's
    // number does not depend on which one is active.
    const QList<QMdiSubWindow *> windows = m_frame.mdiArea()->subWindowList();
    if (windows.isEmpty())
        return;
    m_windowList << menu->addSeparator();
    QMdiSubWindow *current = m_frame.mdiArea()->currentSubWindow();
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow *sub = windows[i];
        const QString title = sub->widget() ? sub->widget()->windowTitle() : QString();
        const QString shown = IsUntitled(title) ? tr("Untitled") : title;
        // The first nine get a digit as access key: i = 0 gives "&1 " and i = 8 gives "&9 ". From
        // the tenth on the title stands alone, as a single key cannot name a two-digit number.
        QAction *action = menu->addAction((i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QString())
                                          + shown);
        action->setCheckable(true);
        action->setChecked(sub == current);
        // With the subwindow as context the connection ends when it is destroyed, so the captured
        // pointer is not used after that.
        connect(action, &QAction::triggered, sub,
                [area = m_frame.mdiArea(), sub] { area->setActiveSubWindow(sub); });
        m_windowList << action;
    }
}

// Makes window the one the menus act on and reflect. With null the items keep the state they last
// showed, as there is no editor to read.
void DocumentMenus::bind(DocumentWindow *window)
{
    // The window already followed is left as it is, which avoids connecting its signals twice; no
    // refresh happens in that case either.
    if (window == m_window && !m_followed.isEmpty())
        return;
    // Without this the previous window would go on driving the items: an undo step arising in it
    // would enable Undo for the window bound now.
    for (const QMetaObject::Connection &each : std::as_const(m_followed))
        disconnect(each);
    m_followed.clear();
    m_window = window;
    if (!window)
        return;
    Editor &editor = window->editor();
    m_followed << connect(&editor, &Editor::undoAvailable, m_undo, &QAction::setEnabled)
               << connect(&editor, &Editor::redoAvailable, m_redo, &QAction::setEnabled)
               << connect(window, &DocumentWindow::menuStateChanged, this, &DocumentMenus::refresh)
               // Another view: one that folds, or one that does not.
               << connect(&editor, &Editor::widgetReplaced, this, &DocumentMenus::refresh);
    // The signals report later changes only, so the present state is read once here.
    refresh();
}

// Copies the bound window's state into the items; without a window it changes nothing.
// setChecked() does not emit triggered, so setting a tick here does not run the item's command.
void DocumentMenus::refresh()
{
    DocumentWindow *window = m_window;
    if (!window)
        return;
    const DocumentWindow::MenuState &state = window->menuState();
    // The menu's action is hidden because calling setVisible() on the menu itself would pop it up.
    // A menu with no entry in tagMenus counts as visible.
    for (qsizetype i = 0; i < m_tagMenus.size(); ++i)
        m_tagMenus[i].first->menuAction()->setVisible(state.tagMenus.value(i, true));
    m_viewer->setText(state.viewer);
    const Editor &editor = window->editor();
    m_undo->setEnabled(editor.canUndo());
    m_redo->setEnabled(editor.canRedo());
    m_highlight->setChecked(editor.highlighting());
    m_lineNumbers->setChecked(editor.lineNumbers());
    m_folding->setChecked(editor.folding());
    m_wordWrap->setChecked(editor.wrapping());
    for (QAction *item : std::as_const(m_foldItems))
        item->setEnabled(editor.folding());
    // These switches belong to the settings and not to a window, so they are read again here to
    // pick up a change made since the last refresh.
    for (const auto &[item, setting] : std::as_const(m_typingSwitches))
        item->setChecked(settings::ReadFlag(*setting, Reading::Peek));
}
