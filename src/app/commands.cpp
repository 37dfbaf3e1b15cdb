/*
 * Holds one table with a row for each command and runs the commands from there. A menu item made
 * by AddCommandItem carries its command as a number; when triggered it asks for its target and
 * calls RunCommand, which looks up the row, finds the document if the command needs one, and calls
 * the row's handler. A row without a handler goes to the frame's WindowProviders, which have to be
 * given a handler or a window for it beforehand. The table is indexed by the enum's value, so the
 * order of its rows is a rule, which CommandInfo checks at the first lookup.
 */
#include "app/commands.h"

#include "app/bookmarks.h"
#include "app/documentframe.h"
#include "app/editcommands.h"
#include "app/fileops.h"
#include "app/gotoline.h"
#include "app/helpcommands.h"
#include "app/insertfile.h"
#include "app/outputcommands.h"
#include "app/pageskeleton.h"
#include "app/recentfiles.h"
#include "app/templates.h"
#include "document/document.h"
#include "editor/editor.h"
#include "platform/singlewindow.h"
#include "settings/catalogue.h"
#include "settings/settings.h"
#include "settings/typed.h"
#include "tags/insertion.h"
#include "typing/typinghelp.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMenu>
#include <QWidget>

#include <array>

namespace {

// The context's document; RunCommand resolves it before a document's command runs.
Document &document(const CommandContext &c)
{
    // May be null in a Frame row: RunCommand fills it in only where the row's scope is Document. A
    // handler that uses document() or editor() therefore belongs in a row marked D.
    return *c.document;
}

Editor &editor(const CommandContext &c)
{
    return c.document->editor();
}

// Fits a function that takes only an Editor to the handler's signature. The function is a template
// argument, so each one gives a handler of its own with nothing to carry along.
template <void (*Op)(Editor &)> void onEditor(const CommandContext &c)
{
    Op(editor(c));
}

template <int N> void openRecent(const CommandContext &c)
{
    OpenRecentFile(c.frame, c.frame.recentFiles().entry(N));
}

template <Template T> void openTemplate(const CommandContext &c)
{
    OpenTemplate(c.frame, T);
}

template <HelpTopic T> void help(const CommandContext &c)
{
    ShowHelp(c.owner, T);
}

// A way of showing the text that the window's item switches; windows opened later follow it.
template <const SettingKey &Setting, void (Editor::*Apply)(bool)>
void showSwitch(const CommandContext &c)
{
    // The setting is stored and this one editor changed; other open documents keep their view
    // until the item is switched for them. WordWrap differs: it stores nothing.
    settings::WriteFlag(Setting, c.checked);
    (editor(c).*Apply)(c.checked);
}

// A switch of the typing help: every open document follows it at once.
template <const SettingKey &Setting, void (TypingHelp::*Apply)(bool)>
void typingSwitch(const CommandContext &c)
{
    settings::WriteFlag(Setting, c.checked);
    // The context's document plays no part in this loop, yet the rows are marked D: with no
    // document open the command is not run and the setting stays as it was.
    for (Document *each : c.frame.all()) {
        if (TypingHelp *help = TypingHelp::of(each->editor()))
            (help->*Apply)(c.checked);
    }
}

// A switch of how every editor edits: every open document follows it at once.
template <const SettingKey &Setting, void (Editor::*Apply)(bool)>
void editorSwitch(const CommandContext &c)
{
    settings::WriteFlag(Setting, c.checked);
    for (Document *each : c.frame.all())
        (each->editor().*Apply)(c.checked);
}

// The tool bar's markup buttons.
template <const Markup &M> void markup(Editor &e)
{
    // Named by reference as a template argument, so the markup has to be a constant with static
    // storage, as those below are. markup<kStrong> is then a plain Editor function and goes
    // through onEditor like the others.
    PutMarkup(e, M);
}
constexpr Markup kStrong{"<STRONG>", "</STRONG>"};
constexpr Markup kEmphasis{"<EM>", "</EM>"};
// No end text: BR and HR are elements that have no end tag in HTML.
constexpr Markup kLineBreak{"<BR>"};
constexpr Markup kHorizontalLine{"<HR>"};

// undo and redo are members of Editor, which onEditor can't take; these wrap them as free
// functions.
void undo(Editor &e)
{
    e.undo();
}
void redo(Editor &e)
{
    e.redo();
}
void timeDate(Editor &e)
{
    InsertTimeDate(e);
}

// The table's scope column. A command marked F runs with or without a document.
constexpr auto F = CommandScope::Frame;
// One marked D needs a document: RunCommand takes the context's or else the active one, and does
// nothing if there is neither.
constexpr auto D = CommandScope::Document;
// Stands for no shortcut: AddCommandItem compares with it and leaves the item without one.
constexpr QKeyCombination kNone{};
constexpr QKeyCombination ctrl(Qt::Key key)
{
    return Qt::CTRL | key;
}

using settings::AddEndTags;
using settings::CloseTags;
using settings::CompleteNames;
using settings::MatchTags;
using settings::ShowHighlighting;
using settings::ShowLineNumbers;

// In the order of the enum, which CommandInfo checks.
// clang-format off
const CommandRow kCommands[] = {
    {Command::New,          "mnuFNew",     "&New",          ctrl(Qt::Key_N), F, [](const CommandContext &c) { NewPage(c.frame); }},
    {Command::Open,         "mnuFOpen",    "&Open...",      ctrl(Qt::Key_O), F, [](const CommandContext &c) { OpenDocument(c.frame); }},
    {Command::Close,        "mnuFClose",   "&Close",        kNone,           D, [](const CommandContext &c) { c.frame.closeDocument(document(c)); }},
    {Command::Save,         "mnuFSave",    "&Save",         ctrl(Qt::Key_S), D, [](const CommandContext &c) { SaveDocument(c.frame, document(c)); }},
    {Command::SaveAs,       "mnuFSaveAs",  "Save &As...",   ctrl(Qt::Key_A), D, [](const CommandContext &c) { SaveDocumentAs(c.frame, document(c)); }},
    {Command::Print,        "mnuprint_0",  "Print",         ctrl(Qt::Key_P), D, [](const CommandContext &c) { PrintDocument(c.frame, document(c)); }},
    {Command::PrintPreview, "mnuprint_1",  QT_TRANSLATE_NOOP("Menus", "Print Pre&view"), kNone,          D, [](const CommandContext &c) { PrintPreview(c.frame, document(c)); }},
    {Command::Viewer,       "mnuprint_3",  "Viewer",        kNone,           D, [](const CommandContext &c) { RunViewer(c.frame, document(c)); }},
    {Command::Exit,         "mnuFExit",    "E&xit",         QKeyCombination(Qt::Key_F3), F, [](const CommandContext &c) { c.frame.windowOf(nullptr)->close(); }},
    {Command::RecentFile1,  "mnuRecentFile_1", "RecentFile1", kNone,         F, openRecent<1>},
    {Command::RecentFile2,  "mnuRecentFile_2", "RecentFile2", kNone,         F, openRecent<2>},
    {Command::RecentFile3,  "mnuRecentFile_3", "RecentFile3", kNone,         F, openRecent<3>},
    {Command::RecentFile4,  "mnuRecentFile_4", "RecentFile4", kNone,         F, openRecent<4>},

    {Command::Undo,         "mnuUndo_0",   "&Undo",         ctrl(Qt::Key_Z), D, onEditor<undo>},
    {Command::Redo,         "mnuRedo",     QT_TRANSLATE_NOOP("Menus", "&Redo"),         ctrl(Qt::Key_Y), D, onEditor<redo>},
    {Command::Cut,          "mnuECut",     "Cu&t",          ctrl(Qt::Key_X), D, onEditor<CutSelection>},
    {Command::Copy,         "mnuECopy",    "&Copy",         ctrl(Qt::Key_C), D, onEditor<CopySelection>},
    {Command::Paste,        "mnuEPaste",   "&Paste",        ctrl(Qt::Key_V), D, onEditor<PasteClipboard>},
    // In the editor the Delete key stays the editor's own: it removes the selection, or the
    // character after the caret when nothing is selected.
    {Command::Delete,       "mnuEDelete",  "De&lete",       QKeyCombination(Qt::Key_Delete), D, onEditor<DeleteSelection>},
    {Command::SelectAll,    "mnuESelectAll", "Select &All", kNone,           D, onEditor<SelectAllText>},
    {Command::TimeDate,     "mnuETime",    "Time/&Date",    kNone,           D, onEditor<timeDate>},
    {Command::InsertFile,   "mnuEdittab_1", "Insert File",  kNone,           D, [](const CommandContext &c) { InsertFile(c.frame, document(c)); }},
    {Command::InsertAuthorship, "mnuEdittab_3", "Insert Authorship", kNone,  D, onEditor<InsertAuthorship>},
    {Command::FindReplace,  "mnuSearch",   "&Search",       kNone,           F, nullptr},
    {Command::FindSelection, "mnuFindSelection", QT_TRANSLATE_NOOP("Menus", "Find Selection"), ctrl(Qt::Key_F), F, nullptr},
    {Command::FindNext,     "mnuFindNext", QT_TRANSLATE_NOOP("Menus", "Find Next"),     QKeyCombination(Qt::CTRL | Qt::Key_F3), D, nullptr},
    {Command::FindPrevious, "mnuFindPrevious", QT_TRANSLATE_NOOP("Menus", "Find Previous"), QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_F3), D, nullptr},
    {Command::GoToLine,     "mnuGoToLine", QT_TRANSLATE_NOOP("Menus", "Go to Line..."), ctrl(Qt::Key_G), D, [](const CommandContext &c) { GoToLine(c.frame, document(c)); }},
    {Command::FindInFiles,  "mnuFindInFiles", QT_TRANSLATE_NOOP("Menus", "Find in Files"), QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_F), F, nullptr},
    {Command::CheckPage,    "mnuCheckPage", QT_TRANSLATE_NOOP("Menus", "Check Page"),   QKeyCombination(Qt::Key_F7), F, nullptr},
    {Command::CompleteName, "mnuCompleteName", QT_TRANSLATE_NOOP("Menus", "Complete Name"), ctrl(Qt::Key_Space), D, [](const CommandContext &c) { if (TypingHelp *help = TypingHelp::of(editor(c))) help->complete(); }},
    {Command::MatchingTag,  "mnuMatchingTag", QT_TRANSLATE_NOOP("Menus", "Go to Matching Tag"), ctrl(Qt::Key_M), D, [](const CommandContext &c) { if (TypingHelp *help = TypingHelp::of(editor(c))) help->goToPartner(); }},
    {Command::ToggleComment, "mnuToggleComment", QT_TRANSLATE_NOOP("Menus", "Toggle Comment"), ctrl(Qt::Key_Slash), D, onEditor<ToggleComment>},

    {Command::Toolbars,     "mnutoolbar",  "Toolbars",      kNone,           F, nullptr},
    {Command::MenuItems,    "mnuOToolbar_3", "Menu Items",  kNone,           F, nullptr},
    {Command::Options,      "mnuback",     "Options",       kNone,           F, nullptr},
    {Command::ReopenDocuments, "mnuReopenDocuments", QT_TRANSLATE_NOOP("Menus", "Reopen Documents at Start"), kNone, F, [](const CommandContext &c) { settings::WriteFlag(settings::ReopenDocuments, c.checked); }},
    {Command::Highlight,    "mnuHighlight", QT_TRANSLATE_NOOP("Menus", "Highlight HTML"), kNone,         D, showSwitch<ShowHighlighting, &Editor::setHighlighting>},
    {Command::LineNumbers,  "mnuLineNumbers", QT_TRANSLATE_NOOP("Menus", "Line Numbers"), kNone,         D, showSwitch<ShowLineNumbers, &Editor::setLineNumbers>},
    {Command::WordWrap,     "mnuWordWrap", QT_TRANSLATE_NOOP("Menus", "Word Wrap"),     kNone,           D, [](const CommandContext &c) { editor(c).setWrapping(c.checked); }},
    {Command::Folding,      "mnuFolding",  QT_TRANSLATE_NOOP("Menus", "Folding"),       kNone,           D, showSwitch<settings::ShowFolding, &Editor::setFolding>},
    {Command::Fold,         "mnuFold",     QT_TRANSLATE_NOOP("Menus", "Fold"),          QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketLeft), D, [](const CommandContext &c) { editor(c).fold(Editor::Fold::Here); }},
    {Command::Unfold,       "mnuUnfold",   QT_TRANSLATE_NOOP("Menus", "Unfold"),        QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketRight), D, [](const CommandContext &c) { editor(c).fold(Editor::Fold::Unfold); }},
    {Command::FoldAll,      "mnuFoldAll",  QT_TRANSLATE_NOOP("Menus", "Fold All"),      kNone,           D, [](const CommandContext &c) { editor(c).fold(Editor::Fold::All); }},
    {Command::UnfoldAll,    "mnuUnfoldAll", QT_TRANSLATE_NOOP("Menus", "Unfold All"),   kNone,           D, [](const CommandContext &c) { editor(c).fold(Editor::Fold::None); }},
    {Command::CloseTags,    "mnuCloseTags", QT_TRANSLATE_NOOP("Menus", "Close Tags"),   kNone,           D, typingSwitch<CloseTags, &TypingHelp::setCloseTags>},
    {Command::CompleteNames, "mnuCompleteNames", QT_TRANSLATE_NOOP("Menus", "Complete Names"), kNone,    D, typingSwitch<CompleteNames, &TypingHelp::setCompleteNames>},
    {Command::MatchTags,    "mnuMatchTags", QT_TRANSLATE_NOOP("Menus", "Match Tags"),   kNone,           D, typingSwitch<MatchTags, &TypingHelp::setMatchTags>},
    {Command::AddEndTags,   "mnuAddEndTags", QT_TRANSLATE_NOOP("Menus", "Add End Tags"), kNone,          D, typingSwitch<AddEndTags, &TypingHelp::setAddEndTags>},
    {Command::AutoIndent,   "mnuAutoIndent", QT_TRANSLATE_NOOP("Menus", "Auto-Indent"), kNone,           D, editorSwitch<settings::AutoIndent, &Editor::setAutoIndent>},
    {Command::LowerCaseMarkup, "mnuLowerCaseMarkup", QT_TRANSLATE_NOOP("Menus", "Lower-Case Markup"), kNone, D, [](const CommandContext &c) { settings::WriteFlag(settings::LowerCaseMarkup, c.checked); SetLowerCaseMarkup(c.checked); }},
    {Command::ZoomIn,       "mnuZoomIn",   QT_TRANSLATE_NOOP("Menus", "Zoom In"),       ctrl(Qt::Key_Plus), D, [](const CommandContext &c) { editor(c).setZoom(editor(c).zoom() + 1); }},
    {Command::ZoomOut,      "mnuZoomOut",  QT_TRANSLATE_NOOP("Menus", "Zoom Out"),      ctrl(Qt::Key_Minus), D, [](const CommandContext &c) { editor(c).setZoom(editor(c).zoom() - 1); }},
    {Command::ZoomReset,    "mnuZoomReset", QT_TRANSLATE_NOOP("Menus", "Normal Size"),  ctrl(Qt::Key_0), D, [](const CommandContext &c) { editor(c).setZoom(0); }},

    {Command::WindowsAsTabs, "mnuWindowsAsTabs", QT_TRANSLATE_NOOP("Menus", "Windows as Tabs"), kNone, F, [](const CommandContext &c) { settings::WriteFlag(settings::WindowsAsTabs, c.checked); ShowWindowsAsTabs(*c.frame.mdiArea(), c.checked); }},
    {Command::Cascade,      "mnuWCascade_0", "Cascade",     kNone,           F, [](const CommandContext &c) { c.frame.mdiArea()->cascadeSubWindows(); }},
    {Command::Tile,         "mnuWCascade_1", "Tile",        kNone,           F, [](const CommandContext &c) { c.frame.tileHorizontally(); }},
    {Command::ArrangeIcons, "mnuWCascade_2", "Arrange Icons", kNone,         F, [](const CommandContext &c) { c.frame.arrangeIcons(); }},
    {Command::SetUrlBookmark, "mnuWCascade_4", "Set Url Bookmark", kNone,    D, [](const CommandContext &c) { bookmarks::SetAddressBookmark(c.frame, document(c)); }},
    {Command::ViewUrlBookmarks, "mnuWCascade_5", "View Url Bookmarks", kNone, F, [](const CommandContext &c) { bookmarks::ShowBookmarks(c.frame, bookmarks::Kind::Address); }},
    {Command::SetFileBookmark, "mnuWCascade_7", "Set File Bookmark", kNone,  D, [](const CommandContext &c) { bookmarks::SetFileBookmark(c.frame, document(c)); }},
    {Command::ViewFileBookmarks, "mnuWCascade_8", "View File Bookmarks", kNone, F, [](const CommandContext &c) { bookmarks::ShowBookmarks(c.frame, bookmarks::Kind::File); }},
    {Command::SpecialCharacters, "mnuWCascade_10", "Special Characters", kNone, F, nullptr},
    {Command::Template1,    "mnuTemplates_0", "Template 1", kNone,           F, openTemplate<Template::One>},
    {Command::Template2,    "mnuTemplates_1", "Template 2", kNone,           F, openTemplate<Template::Two>},
    {Command::Template3,    "mnuTemplates_2", "Template 3", kNone,           F, openTemplate<Template::Three>},
    {Command::Template4,    "mnuTemplates_3", "Template 4", kNone,           F, openTemplate<Template::Four>},
    {Command::DefineTemplates, "mnuTemplates_5", "Define Templates", kNone,  F, openTemplate<Template::Define>},
    {Command::HtmlPage,     "mnuTemplatesHtml", QT_TRANSLATE_NOOP("Menus", "HTML Page"), kNone, F, [](const CommandContext &c) { NewModernPage(c.frame); }},

    {Command::HelpContents, "mnuHelpHelp_0", "Contents",    kNone,           F, help<HelpTopic::Contents>},
    {Command::HelpIndex,    "mnuHelpHelp_1", "Search for Help on...", kNone, F, help<HelpTopic::Index>},
    {Command::About,        "mnuHelpHelp_3", "About",       kNone,           F, help<HelpTopic::About>},

    {Command::Strong,       nullptr,       "Strong",        kNone,           D, onEditor<markup<kStrong>>},
    {Command::Emphasis,     nullptr,       "Emphasis",      kNone,           D, onEditor<markup<kEmphasis>>},
    {Command::LineBreak,    nullptr,       "Line Break",    kNone,           D, onEditor<markup<kLineBreak>>},
    {Command::HorizontalLine, nullptr,     "Horizontal Line", kNone,         D, onEditor<markup<kHorizontalLine>>},

    {Command::ImageWizard,  nullptr,       "Image Wizard",  kNone,           F, nullptr},
    {Command::ColorWizard,  nullptr,       "Color Wizard",  kNone,           F, nullptr},
    {Command::FormWizard,   nullptr,       "Form Wizard",   kNone,           F, nullptr},
    {Command::FormPalette,  nullptr,       "Form Toolbar",  kNone,           F, nullptr},
    {Command::TablePalette, nullptr,       "Table Toolbar", kNone,           F, nullptr},
    {Command::ListPalette,  nullptr,       "List Toolbar",  kNone,           F, nullptr},
};
// clang-format on

bool commandsInOrder()
{
    // Row n has to hold the command whose value is n. If New and Open changed places, the first
    // row would give 1 where 0 is expected, and the answer would be false.
    int i = 0;
    for (const CommandRow &row : kCommands) {
        if (int(row.command) != i++)
            return false;
    }
    return true;
}

} // namespace

const CommandRow &CommandInfo(Command command)
{
    // Compares counts only, with ListPalette taken as the enum's last value, so a command added
    // after it would not be noticed here. A new command goes before it, or this line has to name
    // the new last one.
    static_assert(std::size(kCommands) == std::size_t(Command::ListPalette) + 1,
                  "every command has its row");
    // A row out of its place would run another command than the one named.
    static const bool inOrder = commandsInOrder();
    // The order is checked once, at the first call, and qFatal ends the program, so a table out of
    // order runs no command at all.
    if (!inOrder)
        qFatal("the command table is not in the order of its enum");
    // The value isn't checked against the table's size; it has to be one of the enum's.
    return kCommands[int(command)];
}

// Names the window that serves a command. The name is the key singlewindow knows it by, make
// builds it from the context of the call, and shown may be empty. A second call for the same
// command replaces the first.
void WindowProviders::provide(Command command, const QString &name, WindowMaker make,
                              WindowShown shown)
{
    m_windows.insert(command, {name, std::move(make), std::move(shown)});
}

// For a command that is served by a function of its own. open() looks here first, so a handler
// hides a window provided for the same command.
void WindowProviders::provideHandler(Command command,
                                     std::function<void(const CommandContext &)> handler)
{
    m_handlers.insert(command, std::move(handler));
}

// True means that something was there to serve the command, not that its work succeeded; false
// lets RunCommand warn.
bool WindowProviders::open(Command command, const CommandContext &context) const
{
    if (const auto handler = m_handlers.constFind(command); handler != m_handlers.constEnd()) {
        (*handler)(context);
        return true;
    }
    const auto it = m_windows.constFind(command);
    if (it == m_windows.constEnd())
        return false;
    // singlewindow::show takes a maker without arguments, so the lambda adds this call's context
    // to it.
    QWidget *window = singlewindow::show(it->name, [&] { return it->make(context); });
    // Runs on each open, whether or not make ran for this call, so it is the place to fit the
    // window to the present context.
    if (it->shown)
        it->shown(window, context);
    return true;
}

// The commands that nothing serves, in the table's order. It tells something only once the
// providers are registered; an empty list then means that RunCommand finds something to run for
// every row.
QList<Command> WindowProviders::missing() const
{
    QList<Command> missing;
    for (const CommandRow &row : kCommands) {
        if (!row.handler && !m_windows.contains(row.command) && !m_handlers.contains(row.command))
            missing << row.command;
    }
    return missing;
}

void RunCommand(Command command, const CommandContext &context)
{
    const CommandRow &row = CommandInfo(command);
    CommandContext resolved = context;
    if (row.scope == CommandScope::Document) {
        // A document the caller names comes first; the active one is only a fallback, so an item
        // can act on a document that isn't active.
        if (!resolved.document)
            resolved.document = context.frame.activeDocument();
        // Nothing to work on: the command ends quietly, before a handler could follow the null
        // pointer.
        if (!resolved.document)
            return;
    }
    // The table's handler comes before anything provided. FindReplace, with nullptr in its row,
    // goes to the providers, and if they have nothing for it a warning is all that happens.
    if (row.handler)
        row.handler(resolved);
    else if (!context.frame.providers().open(command, resolved))
        qWarning("quelm: no window is provided for the command \"%s\"", row.caption);
}

namespace {

// The property of an item that names the command it runs.
constexpr const char *kCommandProperty = "quelmCommand";

} // namespace

std::optional<Command> CommandOf(const QAction *item)
{
    // A property never set gives an invalid QVariant, which marks an item that AddCommandItem did
    // not make, such as a separator. The number itself can't tell, as the first command has the
    // value 0.
    const QVariant command = item->property(kCommandProperty);
    if (!command.isValid())
        return std::nullopt;
    return Command(command.toInt());
}

// Adds a command's item to a menu and connects it. The menu owns the item. It isn't made checkable
// here, which the commands that read c.checked need, so that is left to the caller. A name or
// caption passed in replaces the row's own.
QAction *AddCommandItem(QMenu *menu, Command command, DocumentFrame &frame,
                        const CommandTargetOf &target, const char *name, const QString &caption)
{
    const CommandRow &row = CommandInfo(command);
    // Only a null caption means the row's own; an empty string that isn't null is taken as it is.
    // The row's text is translated in the context "Menus", the one QT_TRANSLATE_NOOP marks it with
    // in the table, while a caption passed in isn't translated here.
    QAction *action = menu->addAction(
        caption.isNull() ? QCoreApplication::translate("Menus", row.caption) : caption);
    // Rows such as Strong have no object name; fromLatin1 makes a null string of a null pointer,
    // so such an item stays unnamed unless the caller names it.
    action->setObjectName(QString::fromLatin1(name ? name : row.objectName));
    if (row.shortcut != kNone)
        action->setShortcut(QKeySequence(row.shortcut));
    action->setProperty(kCommandProperty, int(command));
    // The menu is the connection's context, so the connection ends with it. The frame is captured
    // by reference and has to outlive the menu, while target is copied and may outlive the
    // caller's.
    QObject::connect(action, &QAction::triggered, menu, [&frame, target, command](bool checked) {
        // Asked at each trigger and not when the item is made, so the command meets the owner and
        // document of that moment.
        const CommandTarget to = target();
        // For a checkable item, checked is the state after the click, and for others it is false;
        // the switches store and apply it without inverting it.
        RunCommand(command, {frame, to.owner, to.document, checked});
    });
    return action;
}
