#pragma once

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

// A document window: the editor text1 over the one-panel status bar StatusBar1. The frame's
// document menus act for it while it is active and show what it keeps of them: its tag menus
// as its settings said when it was loaded, and its viewer's name. It finds its slot's state in
// the frame by its slot number.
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

    // What the document menus show while this window is active: whether each tag menu (of
    // DocumentTagMenus(), in order) shows, and the caption of the viewer's item.
    struct MenuState {
        QList<bool> tagMenus;
        QString viewer;
    };
    const MenuState &menuState() const { return m_menuState; }

    // The closing question: true when the window may close (its text is saved or the user
    // lets it go). A failed or cancelled save keeps it open.
    bool queryClose();
    // The question was answered already (the frame asks every window before closing any).
    void setCloseAgreed(bool agreed) { m_closeAgreed = agreed; }

    // Closes the window together with the frame's sub-window that holds it.
    void requestClose();

Q_SIGNALS:
    // The window's menu state changed (the settings were written while it was active).
    void menuStateChanged();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QMdiSubWindow *subWindow() const;
    // A panel of the status bar, named name and described so to screen readers, that show
    // fills now and whenever the document tells it changed.
    QLabel *addStatusLabel(const char *name, const QString &description,
                           const std::function<void(QLabel *)> &show);
    QWidget *placedWidget();
    void applyPlacement();
    void showPalettes();
    void readMenuSettings(Reading how = Reading::StoreDefault);
    void readViewerCaption();
    void applyFontSettings();
    void applyTypingSettings();
    // What the program wrote to the settings, applied while this is the active window (the
    // others show what they read when they were opened).
    void settingsWritten(const QStringList &sections);
    void storePlacement();
    void modificationChanged(bool modified);

    DocumentFrame &m_frame;
    const int m_slot;
    QStatusBar *m_statusBar;
    QLabel *m_statusText;
    // Goes before the window's children: its editor's view is one of them.
    std::unique_ptr<Document> m_document;
    bool m_closeAgreed = false;
    MenuState m_menuState;
    // The placement read at load, in twips, and where that put the window: a window that was
    // not moved or resized stores exactly what it read.
    QRect m_placementTwips;
    QRect m_placedPixels;
};
