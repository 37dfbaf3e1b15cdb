#pragma once

#include "tags/command.h"

#include <QHash>
#include <QKeyCombination>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Document;
class DocumentFrame;
class QAction;
class QMenu;
class QWidget;

// What a command runs on: the frame and its document windows, the window whose menu or button
// gave it (the frame, or a document window, whose document it then is) and, for an item that
// can be ticked, whether it now is.
struct CommandContext {
    DocumentFrame &frame;
    QWidget *owner;
    Document *document = nullptr; // the owner's document; the active one when null
    bool checked = false;
};

// Where a command acts: on the program (it runs with no document open), or on a document
// (the owner's, else the active one; with none it does nothing).
enum class CommandScope { Frame, Document };

// One command: the name and caption of its item in a document window's menus, its keys, where
// it acts and what it does. A command without a handler opens a window of its own that a floor
// above the application provides (WindowProviders).
struct CommandRow {
    Command command;
    const char *objectName; // null: no menu item of its own (tool-bar markup, palettes)
    const char *caption;
    QKeyCombination shortcut;
    CommandScope scope;
    void (*handler)(const CommandContext &context);
};

// The row of a command.
const CommandRow &CommandInfo(Command command);

// Makes the window of a command (a wizard, a palette, a dialog) for the floors above the
// application, which provide them; the receiver opens each as a single modeless window by name.
using WindowMaker = std::function<QWidget *(const CommandContext &context)>;
using WindowShown = std::function<void(QWidget *window, const CommandContext &context)>;
class WindowProviders
{
public:
    // shown, when given, is told each time the window is shown for the command, new or not.
    void provide(Command command, const QString &name, WindowMaker make, WindowShown shown = {});
    // A command that a floor above the application carries out without a window of its own
    // (Find Next with the Find window closed): run for the context its scope resolves.
    void provideHandler(Command command, std::function<void(const CommandContext &)> handler);
    // Opens the command's window, or brings the open one forward, or runs its handler; false
    // when none is provided.
    bool open(Command command, const CommandContext &context) const;
    // The commands without a handler of their own for which no window or handler is provided.
    QList<Command> missing() const;

private:
    struct Provided {
        QString name;
        WindowMaker make;
        WindowShown shown;
    };
    QHash<Command, Provided> m_windows;
    QHash<Command, std::function<void(const CommandContext &)>> m_handlers;
};

// The one route of every command: resolves the document it is for and runs it, or opens its
// window. A window command whose window nobody provided is a fault of the program: it is
// reported as a warning and does nothing.
void RunCommand(Command command, const CommandContext &context);

// Who a command is for when its item is triggered: the window it acts from and that window's
// document (null: the active one, or none). The frame's menus of the documents ask each time,
// for whichever document window is active then.
struct CommandTarget {
    QWidget *owner;
    Document *document = nullptr;
};
using CommandTargetOf = std::function<CommandTarget()>;

// Adds the command's item to menu, named and captioned as the command table says unless name
// or caption are given; triggering it runs the command for the target it names then.
QAction *AddCommandItem(QMenu *menu, Command command, DocumentFrame &frame,
                        const CommandTargetOf &target, const char *name = nullptr,
                        const QString &caption = QString());
// The command an item made by AddCommandItem runs; none for any other action.
std::optional<Command> CommandOf(const QAction *item);
