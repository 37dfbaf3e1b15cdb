#include "search/search.h"

#include "app/commands.h"
#include "app/documentframe.h"
#include "document/document.h"
#include "search/frmfind.h"

void ProvideSearch(WindowProviders &providers)
{
    providers.provide(Command::FindReplace, QStringLiteral("frmFind"),
                      [](const CommandContext &context) -> QWidget * {
                          DocumentWindows &windows = context.frame;
                          return new frmFind(
                              [&windows]() -> Editor * {
                                  Document *document = windows.activeDocument();
                                  return document ? &document->editor() : nullptr;
                              },
                              windows.windowOf(nullptr));
                      });
}
