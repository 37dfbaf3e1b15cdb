#include "wizards/wizards.h"

#include "app/commands.h"
#include "app/documentwindows.h"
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
        Document *document = windows.active();
        if (!document)
            return {};
        Editor *editor = &document->editor();
        return [editor](const QString &text) { ReplaceSelection(*editor, text); };
    };
}

} // namespace

void ProvideWizards()
{
    ProvideWindow(Command::ColorWizard, QStringLiteral("frmcolor"),
                  [](const CommandContext &context) -> QWidget * {
                      return new frmcolor(activeEditor(context.windows),
                                          context.windows.windowOf(nullptr));
                  });
    ProvideWindow(Command::ImageWizard, QStringLiteral("frmimage"),
                  [](const CommandContext &context) -> QWidget * {
                      return new frmimage(activeEditor(context.windows),
                                          context.windows.windowOf(nullptr));
                  });
    ProvideWindow(Command::FormWizard, QStringLiteral("frmform"),
                  [](const CommandContext &context) -> QWidget * {
                      return new frmform(activeEditor(context.windows),
                                         context.windows.windowOf(nullptr));
                  });
    ProvideWindow(Command::SpecialCharacters, QStringLiteral("frmchar"),
                  [](const CommandContext &context) -> QWidget * {
                      return new frmchar(activeEditor(context.windows),
                                         context.windows.windowOf(nullptr));
                  });
}
