#include "app/sharedmenus.h"

#include "app/commands.h"
#include "app/menuparts.h"

#include <QCoreApplication>

#include <optional>

namespace {

struct SharedRow {
    const char *frameName; // null: not in the frame's menu
    const char *frameCaption;
    const char *documentName;       // null: not in the document window's menu
    std::optional<Command> command; // none: a separator
};

// clang-format off
const SharedRow kFileRows[] = {
    {"mnuFNew",  "&New",  "mnuFNew",    Command::New},
    {"mnuFOpen", "&Open", "mnuFOpen",   Command::Open},
    {nullptr,    nullptr, "mnuFClose",  Command::Close},
    {nullptr,    nullptr, "mnuFSave",   Command::Save},
    {nullptr,    nullptr, "mnuFSaveAs", Command::SaveAs},
    {nullptr,    nullptr, "mnutabfil",  std::nullopt},
    {nullptr,    nullptr, "mnuprint_0", Command::Print},
    {nullptr,    nullptr, "mnuprint_1", Command::PrintPreview},
    {nullptr,    nullptr, "mnuprint_2", std::nullopt},
    {nullptr,    nullptr, "mnuprint_3", Command::Viewer},
    {"mnuFTab",  nullptr, "mnuFSep",    std::nullopt},
    {"mnuFExit", "E&xit", "mnuFExit",   Command::Exit},
    {"mnuFTab1", nullptr, nullptr,      std::nullopt},
};

const SharedRow kHelpRows[] = {
    {"mnuhelphelp_0", "&Contents",              "mnuHelpHelp_0", Command::HelpContents},
    {"mnuhelphelp_1", "&Search for Help On...", "mnuHelpHelp_1", Command::HelpIndex},
    {"mnuhelphelp_2", nullptr,                  "mnuHelpHelp_2", std::nullopt},
    {"mnuhelphelp_3", "&About",                 "mnuHelpHelp_3", Command::About},
};
// clang-format on

template <std::size_t N>
QMenu *build(DocumentFrame &frame, QWidget *owner, Document *document, MenuOwner which,
             const char *name, const char *title, const SharedRow (&rows)[N])
{
    QMenu *menu = AddNamedMenu(owner, name, QCoreApplication::translate("Menus", title));
    const bool ofFrame = which == MenuOwner::Frame;
    for (const SharedRow &row : rows) {
        const char *item = ofFrame ? row.frameName : row.documentName;
        if (!item)
            continue;
        if (!row.command) {
            AddSeparator(menu, item);
            continue;
        }
        QAction *action = AddCommandItem(
            menu, *row.command, frame, owner, document, item,
            ofFrame ? QCoreApplication::translate("Menus", row.frameCaption) : QString());
        if (ofFrame)
            action->setShortcut(QKeySequence());
    }
    return menu;
}

} // namespace

QMenu *BuildFileMenu(DocumentFrame &frame, QWidget *owner, Document *document, MenuOwner which)
{
    return build(frame, owner, document, which, "mnuFile", "&File", kFileRows);
}

QMenu *BuildHelpMenu(DocumentFrame &frame, QWidget *owner, Document *document, MenuOwner which)
{
    return build(frame, owner, document, which, which == MenuOwner::Frame ? "mnuhelp" : "mnuHelp",
                 "&Help", kHelpRows);
}
