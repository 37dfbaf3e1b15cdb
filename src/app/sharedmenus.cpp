/*
 * Builds the File and Help menus for the frame and for document windows from shared tables of
 * rows. The build template walks a table, picks the name that belongs to the menu's owner and adds
 * a command item or a separator. BuildFileMenu then adds two encoding submenus to a document
 * window's menu, finding their position by the object name of a separator in the table. The items
 * keep a copy of the target function and call it when triggered, so the document acted on is
 * settled at that moment and not when the menu is built.
 */
#include "app/sharedmenus.h"

#include "app/commands.h"
#include "app/documentframe.h"
#include "app/fileops.h"
#include "app/menuparts.h"
#include "document/document.h"
#include "document/documentfile.h"

#include <QMenu>

#include <QCoreApplication>

#include <optional>

namespace {

// A row with a command and a frameName needs a frameCaption too, since build translates that
// caption for the frame's menu. Separators leave it null.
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

// The two menus' item names differ in letter case, "mnuhelphelp_0" against "mnuHelpHelp_0", so a
// lookup by object name has to use the spelling of the right owner.
const SharedRow kHelpRows[] = {
    {"mnuhelphelp_0", "&Contents",              "mnuHelpHelp_0", Command::HelpContents},
    {"mnuhelphelp_1", "&Search for Help On...", "mnuHelpHelp_1", Command::HelpIndex},
    {"mnuhelphelp_2", nullptr,                  "mnuHelpHelp_2", std::nullopt},
    {"mnuhelphelp_3", "&About",                 "mnuHelpHelp_3", Command::About},
};
// clang-format on

template <std::size_t N>
QMenu *build(DocumentFrame &frame, QWidget *parent, const CommandTargetOf &target, MenuOwner which,
             const char *name, const char *title, const SharedRow (&rows)[N])
{
    QMenu *menu = AddNamedMenu(parent, name, QCoreApplication::translate("Menus", title));
    const bool ofFrame = which == MenuOwner::Frame;
    for (const SharedRow &row : rows) {
        // A null name leaves the row out of this menu: "mnuFClose" appears just in a document
        // window, "mnuFTab1" just in the frame.
        const char *item = ofFrame ? row.frameName : row.documentName;
        if (!item)
            continue;
        // Tested before the caption is used, because separator rows have a null one.
        if (!row.command) {
            AddSeparator(menu, item);
            continue;
        }
        // The empty caption passed for a document window leaves the wording to the command table.
        QAction *action = AddCommandItem(
            menu, *row.command, frame, target, item,
            ofFrame ? QCoreApplication::translate("Menus", row.frameCaption) : QString());
        // Drops the keys that came with the command, as the frame's items are to have none.
        if (ofFrame)
            action->setShortcut(QKeySequence());
    }
    return menu;
}

} // namespace

// A submenu of the encodings a document's file can be read again or saved in.
void AddEncodingMenu(QMenu *file, QAction *before, const char *name, const char *title,
                     const std::function<void(const QByteArray &)> &choose)
{
    // The parent file owns the submenu; insertMenu below does not take ownership.
    auto *menu = new QMenu(QCoreApplication::translate("Menus", title), file);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    const QList<QByteArray> encodings = OfferedEncodings();
    for (qsizetype i = 0; i < encodings.size(); ++i) {
        QAction *item = menu->addAction(QString::fromLatin1(encodings.at(i)));
        item->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(i));
        // Both choose and the encoding are captured by value: the list and the caller's function
        // are gone by the time an item is triggered.
        QObject::connect(item, &QAction::triggered, menu,
                         [choose, encoding = encodings.at(i)] { choose(encoding); });
    }
    // With a null before, Qt appends the submenu at the end of the menu.
    file->insertMenu(before, menu);
}

QMenu *BuildFileMenu(DocumentFrame &frame, QWidget *parent, const CommandTargetOf &target,
                     MenuOwner which)
{
    QMenu *menu = build(frame, parent, target, which, "mnuFile", "&File", kFileRows);
    if (which == MenuOwner::Document) {
        // After "Save As": the encoding of a page that reads wrong, or is to be written in
        // another.
        QAction *separator = nullptr;
        // Renaming the "mnutabfil" row would leave separator null and send both submenus to the
        // end of the menu.
        for (QAction *each : menu->actions()) {
            if (each->objectName() == QLatin1String("mnutabfil"))
                separator = each;
        }
        // Asks target first and falls back on the frame's active document; the result can still be
        // null, so both handlers below test it. The frame is held by reference and has to outlive
        // the menu.
        const auto document = [&frame, target] {
            Document *named = target().document;
            return named ? named : frame.activeDocument();
        };
        // Both submenus go in before the same separator, so they stand in the order they are
        // added: Reopen, then Save.
        AddEncodingMenu(menu, separator, "mnuReopenEncoding",
                        QT_TRANSLATE_NOOP("Menus", "&Reopen with Encoding"),
                        [&frame, document](const QByteArray &encoding) {
                            Document *own = document();
                            // An untitled document has no file to read again, so the choice does
                            // nothing for it.
                            if (own && !own->path().isEmpty())
                                ReloadDocument(frame, *own, encoding);
                        });
        AddEncodingMenu(menu, separator, "mnuSaveEncoding",
                        QT_TRANSLATE_NOOP("Menus", "Save with &Encoding"),
                        [&frame, document](const QByteArray &encoding) {
                            if (Document *own = document())
                                SaveDocumentWithEncoding(frame, *own, encoding);
                        });
    }
    return menu;
}

QMenu *BuildHelpMenu(DocumentFrame &frame, QWidget *parent, const CommandTargetOf &target,
                     MenuOwner which)
{
    return build(frame, parent, target, which, which == MenuOwner::Frame ? "mnuhelp" : "mnuHelp",
                 "&Help", kHelpRows);
}
