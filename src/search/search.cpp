#include "search/search.h"

#include "app/commands.h"
#include "app/documentframe.h"
#include "document/document.h"
#include "search/finddialog.h"
#include "search/findinfilesdialog.h"

#include <QDir>
#include <QFileInfo>

void ProvideSearch(WindowProviders &providers)
{
    providers.provide(Command::FindReplace, QStringLiteral("frmFind"),
                      [](const CommandContext &context) -> QWidget * {
                          DocumentWindows &windows = context.frame;
                          return new FindDialog(
                              [&windows]() -> Editor * {
                                  Document *document = windows.activeDocument();
                                  return document ? &document->editor() : nullptr;
                              },
                              windows.windowOf(nullptr));
                      });
    providers.provide(Command::FindInFiles, QStringLiteral("frmFindInFiles"),
                      [](const CommandContext &context) -> QWidget * {
                          DocumentWindows &windows = context.frame;
                          // The active document's folder, else the home folder.
                          const Document *document = windows.activeDocument();
                          const QString folder = document && !document->path().isEmpty()
                                                     ? QFileInfo(document->path()).absolutePath()
                                                     : QDir::homePath();
                          return new FindInFilesDialog(windows, folder, windows.windowOf(nullptr));
                      });
}
