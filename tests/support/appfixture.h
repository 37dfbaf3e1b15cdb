#pragma once

#include "scriptedconversation.h"

#include "app/commands.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class MainFrame;
class DocumentWindow;
class QAction;
class QWidget;

// Where mouse clicks and drops on a document's text land: the viewport of the editor's widget
// when it scrolls, else the widget itself.
QWidget *EditorSurface(const DocumentWindow *document);

// Gives every menu of owner the items it makes when it first shows.
void BuildAllMenus(QWidget *owner);
// The item named name of the frame's document menus, which act for the active document window
// (every menu given its items first); null when there is none.
QAction *DocumentItem(const MainFrame &frame, const char *name);

// A fresh program for one test: a temporary folder holding its own settings file, a scripted
// conversation in place of dialogs, and a main frame with its start-up document.
class AppFixture
{
public:
    AppFixture();
    ~AppFixture();

    QString path(const QString &name) const { return dir.filePath(name); }
    DocumentWindow *active() const;
    // A new document window (File > New without the page skeleton).
    DocumentWindow *newWindow() const;
    // Runs an item of the active document window's menus (a test failure when it has none).
    void trigger(const char *item) const;
    // Fails the test when a dialog came that the test did not answer, or an answer it scripted
    // was not asked for.
    void verifyConversationFinished() const;

    QTemporaryDir dir;
    ScriptedConversation talk;
    WindowProviders windows;
    std::unique_ptr<MainFrame> frame;
};
