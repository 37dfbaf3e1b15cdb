#include "palettes/palettes.h"

#include "app/commands.h"
#include "app/documentwindows.h"
#include "palettes/frmmenu.h"
#include "palettes/optionsfrm.h"

void ProvidePalettes()
{
    ProvideWindow(Command::Options, QStringLiteral("OptionsFrm"),
                  [](const CommandContext &context) -> QWidget * {
                      return new OptionsFrm(context.windows, context.windows.windowOf(nullptr));
                  });
    ProvideWindow(Command::MenuItems, QStringLiteral("frmMenu"),
                  [](const CommandContext &context) -> QWidget * {
                      return new frmMenu(context.windows, context.windows.windowOf(nullptr));
                  });
}
