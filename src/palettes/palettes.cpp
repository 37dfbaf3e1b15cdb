#include "palettes/palettes.h"

#include "app/commands.h"
#include "app/documentwindows.h"
#include "palettes/frmmenu.h"
#include "palettes/frmtoolbar.h"
#include "palettes/optionsfrm.h"
#include "palettes/toolpalette.h"

namespace {

void providePalette(Command command, const PaletteSpec &spec)
{
    ProvideWindow(command, QString::fromLatin1(spec.name),
                  [&spec](const CommandContext &context) -> QWidget * {
                      return new ToolPalette(spec, context.windows,
                                             context.windows.windowOf(nullptr));
                  });
}

} // namespace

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
    ProvideWindow(Command::Toolbars, QStringLiteral("frmtoolbar"),
                  [](const CommandContext &context) -> QWidget * {
                      return new frmtoolbar(context.windows, context.windows.windowOf(nullptr));
                  });
    providePalette(Command::FormPalette, kFormPalette);
    providePalette(Command::TablePalette, kTablePalette);
    providePalette(Command::ListPalette, kListPalette);
}
