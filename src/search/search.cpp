#include "search/search.h"

#include "app/commands.h"
#include "app/documentwindows.h"
#include "document/document.h"
#include "search/frmfind.h"

void ProvideSearch()
{
    ProvideWindow(Command::FindReplace, QStringLiteral("frmFind"),
                  [](const CommandContext &context) -> QWidget * {
                      DocumentWindows &windows = context.windows;
                      return new frmFind(
                          [&windows]() -> Editor * {
                              Document *document = windows.active();
                              return document ? &document->editor() : nullptr;
                          },
                          windows.windowOf(nullptr));
                  });
}
