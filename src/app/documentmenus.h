#pragma once

#include "app/recentfiles.h"
#include "tags/command.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <utility>

class DocumentFrame;
class DocumentWindow;
class QAction;
class QMenu;
struct SettingKey;

// The menus of the document windows (File, Edit, the tag menus, Options, Window, Help), made
// once for the frame: one action for each command, each run for the active document window.
// While a window is active they show what it shows: its tag menus as its settings said when
// it was loaded, its viewer's name, its undo and redo, how its text is shown. A hidden widget,
// the menus' parent.
class DocumentMenus : public QWidget
{
    Q_OBJECT
public:
    explicit DocumentMenus(DocumentFrame &frame, QWidget *parent);

    // The top-level menus in menu-bar order, as the frame's menu bar shows them.
    QList<QAction *> menuBarActions() const { return m_menuBar; }
    // Entry n of the recent-file list in the File menu: 0 the separator, 1 to 4 the files.
    QAction *recentFileAction(int n) const { return m_recentFiles.action(n); }

    // The window the menus act for and show, or none.
    void bind(DocumentWindow *window);
    DocumentWindow *window() const { return m_window; }
    // The bound window's menus are to show what it shows now.
    void refresh();

private:
    QAction *add(QMenu *menu, Command command, const char *name = nullptr,
                 const QString &caption = QString());
    QMenu *buildEditMenu();
    QMenu *buildOptionsMenu();
    QMenu *buildWindowMenu();
    void refreshWindowList(QMenu *menu);

    DocumentFrame &m_frame;
    QPointer<DocumentWindow> m_window;
    QList<QAction *> m_menuBar;
    RecentFiles::MenuEntries m_recentFiles;
    QList<QAction *> m_windowList;
    QList<std::pair<QMenu *, const SettingKey *>> m_tagMenus; // with the settings that show them
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    QAction *m_viewer = nullptr;
    QList<std::pair<QAction *, const SettingKey *>> m_typingSwitches;
    QAction *m_highlight = nullptr;
    QAction *m_lineNumbers = nullptr;
    QAction *m_folding = nullptr;
    QAction *m_wordWrap = nullptr;
    QList<QAction *> m_foldItems;              // greyed while the window's view does not fold
    QList<QMetaObject::Connection> m_followed; // of the bound window's editor
};
