#include "app/commands.h"

#include "app/documentwindows.h"
#include "app/fileops.h"
#include "app/helpcommands.h"
#include "app/outputcommands.h"

#include "platform/singlewindow.h"

#include <QHash>
#include <QWidget>

namespace {

struct ProvidedWindow {
    QString name;
    WindowMaker make;
};

QHash<Command, ProvidedWindow> &providedWindows()
{
    static QHash<Command, ProvidedWindow> windows;
    return windows;
}

// Opens the command's window, or brings the open one forward; false when none is provided.
bool openWindow(Command command, const CommandContext &context)
{
    const auto it = providedWindows().constFind(command);
    if (it == providedWindows().constEnd())
        return false;
    singlewindow::show(it->name, [&] { return it->make(context); });
    return true;
}

} // namespace

void ProvideWindow(Command command, const QString &name, WindowMaker make)
{
    providedWindows().insert(command, {name, std::move(make)});
}

namespace {

// The commands that act on a document: nothing happens without one.
using DocumentAction = void (*)(DocumentWindows &, Document &);
const std::pair<Command, DocumentAction> kDocumentCommands[] = {
    {Command::Save, [](DocumentWindows &w, Document &d) { SaveDocument(w, d); }},
    {Command::SaveAs, [](DocumentWindows &w, Document &d) { SaveDocumentAs(w, d); }},
    {Command::Print, PrintDocument},
    {Command::PrintPreview, PrintPreview},
    {Command::Viewer, RunViewer},
    {Command::Close, [](DocumentWindows &w, Document &d) { w.closeDocument(d); }},
};

const std::pair<Command, HelpTopic> kHelpCommands[] = {
    {Command::HelpContents, HelpTopic::Contents},
    {Command::HelpIndex, HelpTopic::Index},
    {Command::About, HelpTopic::About},
};

} // namespace

void RunCommand(Command command, const CommandContext &context)
{
    DocumentWindows &windows = context.windows;
    // A window of its own, when a floor above has provided one.
    if (openWindow(command, context))
        return;
    for (const auto &[documentCommand, action] : kDocumentCommands) {
        if (documentCommand != command)
            continue;
        if (Document *document = context.document ? context.document : windows.active())
            action(windows, *document);
        return;
    }
    for (const auto &[helpCommand, topic] : kHelpCommands) {
        if (helpCommand == command) {
            ShowHelp(context.owner, topic);
            return;
        }
    }
    if (command == Command::New)
        NewPage(windows);
    else if (command == Command::Open)
        OpenDocument(windows);
    else if (command == Command::Exit)
        windows.windowOf(nullptr)->close();
}

std::optional<Command> CommandForWindow(const QString &window)
{
    if (window == QLatin1String("frmimage"))
        return Command::ImageWizard;
    if (window == QLatin1String("frmform"))
        return Command::FormWizard;
    return std::nullopt;
}
