/*
 * Registers a factory for each of the three option dialogs under its command and window name. Each
 * factory builds a new dialog when called, parented to the window the frame returns for a null
 * document; only the Menu Items dialog is not given the frame itself.
 */
#include "options/options.h"

#include "app/commands.h"
#include "app/documentframe.h"
#include "options/frmmenu.h"
#include "options/frmtoolbar.h"
#include "options/optionsfrm.h"

void ProvideOptions(WindowProviders &providers)
{
    providers.provide(Command::Options, QStringLiteral("OptionsFrm"),
                      [](const CommandContext &context) -> QWidget * {
                          return new OptionsFrm(context.frame, context.frame.windowOf(nullptr));
                      });
    providers.provide(Command::MenuItems, QStringLiteral("frmMenu"),
                      [](const CommandContext &context) -> QWidget * {
                          return new frmMenu(context.frame.windowOf(nullptr));
                      });
    providers.provide(Command::Toolbars, QStringLiteral("frmtoolbar"),
                      [](const CommandContext &context) -> QWidget * {
                          return new frmtoolbar(context.frame, context.frame.windowOf(nullptr));
                      });
}
