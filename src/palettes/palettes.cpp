/*
 * Registers the three tool palettes, all built from one class and told apart by their
 * specification, whose name is registered along with the command.
 */
#include "palettes/palettes.h"

#include "app/commands.h"
#include "app/documentframe.h"
#include "palettes/toolpalette.h"

namespace {

void providePalette(WindowProviders &providers, Command command, const PaletteSpec &spec)
{
    // The factory keeps a reference to spec, not a copy, so a spec passed here must outlive
    // providers.
    providers.provide(command, QString::fromLatin1(spec.name),
                      [&spec](const CommandContext &context) -> QWidget * {
                          return new ToolPalette(spec, context.frame,
                                                 context.frame.windowOf(nullptr));
                      });
}

} // namespace

void ProvidePalettes(WindowProviders &providers)
{
    providePalette(providers, Command::FormPalette, kFormPalette);
    providePalette(providers, Command::TablePalette, kTablePalette);
    providePalette(providers, Command::ListPalette, kListPalette);
}
