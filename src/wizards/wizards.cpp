#include "wizards/wizards.h"

#include "app/commands.h"
#include "app/documentframe.h"
#include "document/document.h"
#include "tags/insertion.h"
#include "wizards/frmchar.h"
#include "wizards/frmcolor.h"
#include "wizards/frmform.h"
#include "wizards/frmimage.h"

namespace {

// The editor of the document that is active when the user confirms, or nothing.
std::function<TextTarget()> activeEditor(DocumentWindows &windows)
{
    return [&windows]() -> TextTarget {
        Document *document = windows.activeDocument();
        if (!document)
            return {};
        Editor *editor = &document->editor();
        return [editor](const QString &text) { ReplaceSelection(*editor, text); };
    };
}

} // namespace

void ProvideWizards(WindowProviders &providers)
{
    providers.provide(Command::ColorWizard, QStringLiteral("frmcolor"),
                      [](const CommandContext &context) -> QWidget * {
                          return new frmcolor(activeEditor(context.frame),
                                              context.frame.windowOf(nullptr));
                      });
    providers.provide(Command::ImageWizard, QStringLiteral("frmimage"),
                      [](const CommandContext &context) -> QWidget * {
                          return new frmimage(activeEditor(context.frame),
                                              context.frame.windowOf(nullptr));
                      });
    providers.provide(Command::FormWizard, QStringLiteral("frmform"),
                      [](const CommandContext &context) -> QWidget * {
                          return new frmform(activeEditor(context.frame),
                                             context.frame.windowOf(nullptr));
                      });
    providers.provide(Command::SpecialCharacters, QStringLiteral("frmchar"),
                      [](const CommandContext &context) -> QWidget * {
                          return new frmchar(activeEditor(context.frame),
                                             context.frame.windowOf(nullptr));
                      });
}
