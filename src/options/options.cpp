/*
 * Registers three dialog factories, each under its command and a window name. No dialog is made
 * here: a factory builds a new one from the context it is called with, and captures nothing of its
 * own.
 */
#include "options/options.h"

#include "app/commands.h"
#include "app/documentframe.h"
#include "options/menuitemsdialog.h"
#include "options/optionsdialog.h"
#include "options/toolbarsdialog.h"

void ProvideOptions(WindowProviders &providers)
{
    providers.provide(Command::Options, QStringLiteral("OptionsFrm"),
                      [](const CommandContext &context) -> QWidget * {
                          return new OptionsDialog(context.frame, context.frame.windowOf(nullptr));
                      });
    providers.provide(Command::MenuItems, QStringLiteral("frmMenu"),
                      [](const CommandContext &context) -> QWidget * {
                          // Needs no frame, unlike the other two: this dialog acts through the
                          // settings alone.
                          return new MenuItemsDialog(context.frame.windowOf(nullptr));
                      });
    providers.provide(Command::Toolbars, QStringLiteral("frmtoolbar"),
                      [](const CommandContext &context) -> QWidget * {
                          return new ToolbarsDialog(context.frame, context.frame.windowOf(nullptr));
                      });
}
