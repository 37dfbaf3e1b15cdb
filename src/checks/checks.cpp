/*
 * Registers a pair of callbacks under one command: the first makes the window, the second hands it
 * a document to check.
 */
#include "checks/checks.h"

#include "app/commands.h"
#include "app/documentframe.h"
#include "checks/pagecheckwindow.h"

void ProvideChecks(WindowProviders &providers)
{
    providers.provide(
        Command::CheckPage, QStringLiteral("frmPageCheck"),
        [](const CommandContext &context) -> QWidget * {
            return new PageCheckWindow(context.frame, context.frame.windowOf(nullptr));
        },
        [](QWidget *window, const CommandContext &context) {
            Document *document = context.document ? context.document
                                                  : context.frame.activeDocument();
            // With neither document there is no check; the cast relies on the first callback
            // making a PageCheckWindow.
            if (document)
                static_cast<PageCheckWindow *>(window)->check(*document);
        });
}
