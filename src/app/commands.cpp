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

void RunCommand(Command command, const CommandContext &context)
{
    DocumentWindows &windows = context.windows;
    Document *document = context.document ? context.document : windows.active();
    // The commands on a document need one.
    auto withDocument = [&](auto run) {
        if (document)
            run(windows, *document);
    };
    switch (command) {
    case Command::New:
        NewPage(windows);
        break;
    case Command::Open:
        OpenDocument(windows);
        break;
    case Command::Close:
        if (document)
            windows.closeDocument(*document);
        break;
    case Command::Save:
        withDocument(SaveDocument);
        break;
    case Command::SaveAs:
        withDocument(SaveDocumentAs);
        break;
    case Command::Print:
        withDocument(PrintDocument);
        break;
    case Command::PrintPreview:
        withDocument(PrintPreview);
        break;
    case Command::Viewer:
        withDocument(RunViewer);
        break;
    case Command::Exit:
        windows.windowOf(nullptr)->close();
        break;
    case Command::HelpContents:
        ShowHelp(context.owner, HelpTopic::Contents);
        break;
    case Command::HelpIndex:
        ShowHelp(context.owner, HelpTopic::Index);
        break;
    case Command::About:
        ShowHelp(context.owner, HelpTopic::About);
        break;
    case Command::ImageWizard:
    case Command::ColorWizard:
    case Command::FormWizard:
    case Command::SpecialCharacters:
    case Command::FindReplace:
    case Command::MenuItems:
    case Command::Options:
    case Command::Toolbars:
        openWindow(command, context);
        break;
    }
}

std::optional<Command> CommandForWindow(const QString &window)
{
    if (window == QLatin1String("frmimage"))
        return Command::ImageWizard;
    if (window == QLatin1String("frmform"))
        return Command::FormWizard;
    return std::nullopt;
}
