#pragma once

#include "app/docslots.h"
#include "app/documentframe.h"
#include "app/recentfiles.h"
#include "document/document.h"

#include <QList>
#include <QMainWindow>

#include <memory>

class Editor;
class FrameStatusBar;
class QAction;
class QDragEnterEvent;
class QDropEvent;
class QMdiArea;
class QMdiSubWindow;
class QToolBar;
class LastChance;
class RecoveryKeeper;
class DocumentMenus;
class DocumentWindow;

// The main frame: owns the document slots and the area the document windows live in, shows
// the document menus for the active document window (or its own File, Options and Help while
// none is open),
// the tool bar and the status bar.
class MainFrame : public QMainWindow, public DocumentFrame
{
    Q_OBJECT
public:
    // Loading the frame opens the start-up document "Untitled" in slot 1 with the page skeleton.
    // The windows of the commands that have one come from providers, which outlive the frame.
    explicit MainFrame(const WindowProviders &providers, QWidget *parent = nullptr);
    ~MainFrame() override;

    DocSlots &docSlots() { return m_slots; }
    bool AnyDocumentOpen() const { return m_slots.AnyDocumentOpen(); }

    QMdiArea *mdiArea() const override { return m_mdi; }
    QToolBar *toolBar() const { return m_toolBar; }
    FrameStatusBar *frameStatusBar() const { return m_statusBar; }

    // The active document window and its editor; null while no document is open.
    DocumentWindow *activeWindow() const;
    Editor *ActiveEditor() const;

    // The documents of the windows, as the commands see them.
    Document &NewDocument() override;
    Document &NewDocument(const std::function<void(Document &)> &fill) override;
    Document *activeDocument() const override;
    QList<Document *> all() const override;
    void activateDocument(Document &document) override;
    void followActiveDocument(QObject *context, const std::function<void()> &changed) override;
    void closeDocument(Document &document) override;
    QWidget *windowOf(const Document *document) const override;
    RecentFiles &recentFiles() override { return m_recentFiles; }
    void showStatus(const QString &text) override;
    const WindowProviders &providers() const override { return m_providers; }

    // Keeps recovery copies of the documents through keeper (which outlives the frame), from
    // those open now on; a folder it cannot write is told once.
    void setRecovery(RecoveryKeeper *keeper);
    // Writes the recovery copies of every changed document at once.
    void writeRecoveryCopiesNow();

    // Entry n (1 to 4) of the recent-file list in the frame's own File menu.
    QAction *recentFileAction(int n) const { return m_recentFileItems.action(n); }
    // The menus of the document windows, made once, acting for the active one.
    DocumentMenus *documentMenus() const { return m_documentMenus; }

    // What the document window reports as it unloads: its slot is free again.
    void documentUnloaded(int slot) override;

    // The window that shows document, or null.
    DocumentWindow *windowShowing(const Document *document) const;

public Q_SLOTS:
    void arrangeIcons() override;
    void tileHorizontally() override;

Q_SIGNALS:
    // The frame has closed with every document window; the program ends.
    void unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Files dropped on the frame open as File > Open opens them.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // fill, when given, fills its document before the window shows.
    DocumentWindow *createDocumentWindow(int slot, Document::Untitled untitled,
                                         const std::function<void(Document &)> &fill = {});
    void buildOwnMenus();
    void fitMenuBar();
    void updateMenus();
    // Asks about changes other programs made to the active document's file, once the
    // activation that brought the window forward is over.
    void scheduleDiskCheck();

    const WindowProviders &m_providers;
    DocSlots m_slots;
    RecentFiles m_recentFiles;
    QMdiArea *m_mdi;
    QToolBar *m_toolBar;
    FrameStatusBar *m_statusBar;
    QList<QAction *> m_ownMenuBar;
    DocumentMenus *m_documentMenus = nullptr;
    RecentFiles::MenuEntries m_recentFileItems;
    RecoveryKeeper *m_recovery = nullptr;
    bool m_toldCopiesStopped = false; // the user was told copies for recovery stopped
    std::unique_ptr<LastChance> m_lastChance;
    bool m_unloading = false;
    bool m_diskCheckDue = false;
    bool m_closing = false;
};
