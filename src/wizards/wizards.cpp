#include "wizards/wizards.h"

#include "app/commands.h"
#include "app/documentframe.h"
#include "document/document.h"
#include "tags/insertion.h"
#include "wizards/characterwizard.h"
#include "wizards/colourwizard.h"
#include "wizards/formwizard.h"
#include "wizards/imagewizard.h"

namespace {

// The editor of the document that is active when the user confirms, or nothing.
std::function<TextTarget()> activeEditor(DocumentWindows &windows)
{
    return [&windows]() -> TextTarget {
        Document *document = windows.activeDocument();
        if (!document)
            return {};
        Editor *editor = &document->editor();
        return [editor](const QString &text) { ReplaceSelection(*editor, MarkupInCase(text)); };
    };
}

// A wizard writes into the editor that is active when the user confirms.
template <class Wizard> void provide(WindowProviders &providers, Command command, const char *name)
{
    providers.provide(
        command, QString::fromLatin1(name), [](const CommandContext &context) -> QWidget * {
            return new Wizard(activeEditor(context.frame), context.frame.windowOf(nullptr));
        });
}

} // namespace

void ProvideWizards(WindowProviders &providers)
{
    provide<ColourWizard>(providers, Command::ColorWizard, "frmcolor");
    provide<ImageWizard>(providers, Command::ImageWizard, "frmimage");
    provide<FormWizard>(providers, Command::FormWizard, "frmform");
    provide<CharacterWizard>(providers, Command::SpecialCharacters, "frmchar");
}
