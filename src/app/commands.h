#pragma once

#include <QString>

#include <functional>
#include <optional>

class Document;
class DocumentWindows;
class QWidget;

// Every command that a menu item of the frame or of a document window, a tool-bar button or a
// tag-menu row names by more than its tag, and the one receiver that runs them: it resolves the
// document the command is for and runs it, or opens its window (one window of each at most).
enum class Command {
    New,
    Open,
    Close,
    Save,
    SaveAs,
    Print,
    PrintPreview,
    Viewer,
    Exit,
    HelpContents,
    HelpIndex,
    About,
    // Windows of their own, opened when a floor above has provided them (ProvideWindow);
    // until then these do nothing.
    ImageWizard,
    ColorWizard,
    FormWizard,
    SpecialCharacters,
    FindReplace,
    MenuItems,
    Options,
    Toolbars,
    FormPalette,
    TablePalette,
    ListPalette,
};

// What a command runs on: the set of document windows, and the window whose menu or button
// gave it (the frame, or a document window, whose document it then is).
struct CommandContext {
    DocumentWindows &windows;
    QWidget *owner;
    Document *document = nullptr; // the owner's document; the active one when null
};

void RunCommand(Command command, const CommandContext &context);

// Makes the window of a command (a wizard, a palette, a dialog): the floors above the
// application provide them, the receiver opens them as single modeless windows by name.
using WindowMaker = std::function<QWidget *(const CommandContext &context)>;
void ProvideWindow(Command command, const QString &name, WindowMaker make);

// The command a tag-menu row names by the window it opens ("frmimage", "frmform").
std::optional<Command> CommandForWindow(const QString &window);
