#pragma once

#include "app/recentfiles.h"
#include "document/document.h"
#include "editor/editor.h"
#include "settings/settings.h"
#include "tags/command.h"

#include <QList>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>

class DocumentFrame;
class QAction;
class QLabel;
class QMdiSubWindow;
class QMenu;
class QStatusBar;
struct SettingKey;

// A document window: the editor text1 over the one-panel status bar StatusBar1, and the menu
// bar that the main frame shows while this window is active. It owns its menus and finds its
// slot's state in the frame by its slot number.
class DocumentWindow : public QWidget
{
    Q_OBJECT
public:
    // untitled: how its document is named while it has no file.
    DocumentWindow(DocumentFrame &frame, int slot, Document::Untitled untitled);

    // Runs once the window sits in its frame: layout, placement and menus.
    void load();

    int slot() const { return m_slot; }
    // The document the window shows; the window's title follows its caption.
    Document &document() const { return *m_document; }

    Editor &editor() const { return m_document->editor(); }
    // The editor's widget, where keys and clicks go.
    QWidget *text1() const { return editor().widget(); }

    QString statusText() const;
    void setStatusText(const QString &text);

    // The top-level menus in menu-bar order, as the frame's menu bar shows them.
    QList<QAction *> menuBarActions() const { return m_menuBar; }

    // Entry n of the recent-file list in the File menu: 0 the separator, 1 to 4 the files.
    QAction *recentFileAction(int n) const { return m_recentFiles.action(n); }

    // The closing question: true when the window may close (its text is saved or the user
    // lets it go). A failed or cancelled save keeps it open.
    bool queryClose();
    // The question was answered already (the frame asks every window before closing any).
    void setCloseAgreed(bool agreed) { m_closeAgreed = agreed; }

    // Closes the window together with the frame's sub-window that holds it.
    void requestClose();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QMdiSubWindow *subWindow() const;
    void buildMenus();
    // Adds the item of a command that runs on this window's document.
    QAction *addCommand(QMenu *menu, Command command);
    QMenu *buildFileMenu();
    QMenu *buildEditMenu();
    QMenu *buildOptionsMenu();
    QMenu *buildWindowMenu();
    QMenu *buildHelpMenu();
    void refreshWindowList(QMenu *menu);
    QWidget *placedWidget();
    void applyPlacement();
    void showPalettes();
    void applyMenuSettings(Reading how = Reading::StoreDefault);
    void applyFontSettings();
    void applyTypingSettings();
    void applyViewerCaption();
    // What the program wrote to the settings, applied while this is the active window (the
    // others show what they read when they were opened).
    void settingsWritten(const QStringList &sections);
    void storePlacement();
    void modificationChanged(bool modified);

    DocumentFrame &m_frame;
    const int m_slot;
    QStatusBar *m_statusBar;
    QLabel *m_statusText;
    QList<QAction *> m_menuBar;
    QList<QAction *> m_windowList;
    RecentFiles::MenuEntries m_recentFiles;
    // Goes before the window's children: its editor's view is one of them.
    std::unique_ptr<Document> m_document;
    bool m_closeAgreed = false;
    QList<std::pair<QMenu *, const SettingKey *>> m_tagMenus; // with the settings that show them
    // The placement read at load, in twips, and where that put the window: a window that was
    // not moved or resized stores exactly what it read.
    QRect m_placementTwips;
    QRect m_placedPixels;
};
