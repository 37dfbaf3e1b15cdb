#include "app/sharedmenus.h"

#include "app/menuitems.h"

#include <QCoreApplication>

namespace {

struct SharedRow {
    const char *frameName; // null: not in the frame's menu
    const char *frameCaption;
    const char *documentName; // null: not in the document window's menu
    const char *documentCaption;
    QKeyCombination shortcut;       // in the document window's menu
    std::optional<Command> command; // none: a separator
};

constexpr QKeyCombination kNone{};

// clang-format off
const SharedRow kFileRows[] = {
    {"mnuFNew",  "&New",  "mnuFNew",     "&New",          Qt::CTRL | Qt::Key_N, Command::New},
    {"mnuFOpen", "&Open", "mnuFOpen",    "&Open...",      Qt::CTRL | Qt::Key_O, Command::Open},
    {nullptr,    nullptr, "mnuFClose",   "&Close",        kNone,                Command::Close},
    {nullptr,    nullptr, "mnuFSave",    "&Save",         Qt::CTRL | Qt::Key_S, Command::Save},
    {nullptr,    nullptr, "mnuFSaveAs",  "Save &As...",   Qt::CTRL | Qt::Key_A, Command::SaveAs},
    {nullptr,    nullptr, "mnutabfil",   nullptr,         kNone,                std::nullopt},
    {nullptr,    nullptr, "mnuprint_0",  "Print",         Qt::CTRL | Qt::Key_P, Command::Print},
    {nullptr,    nullptr, "mnuprint_1",  "Print Pre&view", kNone,               Command::PrintPreview},
    {nullptr,    nullptr, "mnuprint_2",  nullptr,         kNone,                std::nullopt},
    {nullptr,    nullptr, "mnuprint_3",  "Viewer",        kNone,                Command::Viewer},
    {"mnuFTab",  nullptr, "mnuFSep",     nullptr,         kNone,                std::nullopt},
    {"mnuFExit", "E&xit", "mnuFExit",    "E&xit",         QKeyCombination(Qt::Key_F3), Command::Exit},
    {"mnuFTab1", nullptr, nullptr,       nullptr,         kNone,                std::nullopt},
};

const SharedRow kHelpRows[] = {
    {"mnuhelphelp_0", "&Contents",              "mnuHelpHelp_0", "Contents",              kNone, Command::HelpContents},
    {"mnuhelphelp_1", "&Search for Help On...", "mnuHelpHelp_1", "Search for Help on...", kNone, Command::HelpIndex},
    {"mnuhelphelp_2", nullptr,                  "mnuHelpHelp_2", nullptr,                 kNone, std::nullopt},
    {"mnuhelphelp_3", "&About",                 "mnuHelpHelp_3", "About",                 kNone, Command::About},
};
// clang-format on

template <std::size_t N>
QMenu *build(QWidget *owner, MenuOwner which, const char *name, const char *title,
             const SharedRow (&rows)[N], const std::function<void(Command)> &run)
{
    QMenu *menu = AddNamedMenu(owner, name, QCoreApplication::translate("Menus", title));
    const bool frame = which == MenuOwner::Frame;
    for (const SharedRow &row : rows) {
        const char *item = frame ? row.frameName : row.documentName;
        if (!item)
            continue;
        if (!row.command) {
            AddSeparator(menu, item);
            continue;
        }
        const QString caption = QCoreApplication::translate("Menus", frame ? row.frameCaption
                                                                           : row.documentCaption);
        const QKeySequence shortcut = frame || row.shortcut == kNone ? QKeySequence()
                                                                     : QKeySequence(row.shortcut);
        AddMenuItem(menu, item, caption, shortcut, owner,
                    [run, command = *row.command] { run(command); });
    }
    return menu;
}

} // namespace

QMenu *BuildFileMenu(QWidget *owner, MenuOwner which, const std::function<void(Command)> &run)
{
    return build(owner, which, "mnuFile", "&File", kFileRows, run);
}

QMenu *BuildHelpMenu(QWidget *owner, MenuOwner which, const std::function<void(Command)> &run)
{
    return build(owner, which, which == MenuOwner::Frame ? "mnuhelp" : "mnuHelp", "&Help",
                 kHelpRows, run);
}
