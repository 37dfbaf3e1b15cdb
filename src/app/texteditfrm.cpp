/*
 * Implements a document window: an editor above a status bar, a Document that ties the editor to a
 * file, and the menus shown for it. The constructor builds the widgets and menus, and load then
 * applies the stored settings to them. Menu items act on the editor directly or go through
 * RunCommand with the frame, this window and its document. Whether the text has changed is also
 * kept in the frame's state for this window's slot, which isDirty reads. Closing passes through
 * closeEvent, which may ask about unsaved text, then stores the placement and gives the slot back
 * to the frame.
 */
#include "app/texteditfrm.h"

#include "app/commands.h"
#include "app/conversation.h"
#include "app/documentframe.h"
#include "app/editcommands.h"
#include "app/fileops.h"
#include "app/menuitems.h"
#include "app/sharedmenus.h"
#include "editor/documenteditor.h"
#include "platform/twips.h"
#include "settings/catalogue.h"
#include "settings/settings.h"
#include "settings/typed.h"
#include "tags/menubuilder.h"
#include "tags/tables.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

constexpr int kStatusBarTwips = 220;

} // namespace

// The document is built on *m_editor and the label on m_statusBar, so those have to be initialised
// first. C++ follows the order of the members in the class, not the order written here.
TextEditfrm::TextEditfrm(DocumentFrame &frame, int slot)
    : m_frame(frame)
    , m_slot(slot)
    , m_statusBar(new QStatusBar(this))
    , m_statusText(new QLabel(m_statusBar))
    , m_editor(CreateDocumentEditor(this))
    , m_document(new Document(*m_editor, this))
{
    setObjectName(QStringLiteral("TextEditfrm"));
    // Connected before the first setCaption, so that "Untitled" reaches the window title as well.
    connect(m_document, &Document::captionChanged, this, &QWidget::setWindowTitle);
    m_document->setCaption(QStringLiteral("Untitled"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/quelm.svg")));
    setProperty("tag", QString::number(slot));

    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setSizeGripEnabled(false);
    m_statusBar->setMinimumHeight(twips::toPixelsY(kStatusBarTwips));
    m_statusText->setObjectName(QStringLiteral("StatusText"));
    m_statusBar->addWidget(m_statusText, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_editor->widget(), 1);
    layout->addWidget(m_statusBar);
    // Focus given to this window goes on to the editor, so typing works as soon as the window is
    // activated.
    setFocusProxy(m_editor->widget());
    connect(m_document, &Document::modifiedChanged, this, &TextEditfrm::modificationChanged);

    buildMenus();
}

// InitSettings comes first because the steps after it read settings. The window should already be
// in its sub-window by now, or applyPlacement would move this widget instead of the sub-window
// around it.
void TextEditfrm::load()
{
    InitSettings();
    applyPlacement();
    showPalettes();
    applyMenuSettings();
    applyFontSettings();
}

// Inside an MDI area the sub-window carries the position and size; without one the window is
// placed itself.
QWidget *TextEditfrm::placedWidget()
{
    QMdiSubWindow *sub = subWindow();
    return sub ? static_cast<QWidget *>(sub) : this;
}

// Keeps both the twips read and the pixels they became, so that storePlacement can tell whether
// the window has been moved or resized since.
void TextEditfrm::applyPlacement()
{
    m_placementTwips = settings::ReadPlacement();
    const QRect t = m_placementTwips;
    m_placedPixels = twips::toPixels(t.x(), t.y(), t.width(), t.height());
    placedWidget()->setGeometry(m_placedPixels);
}

void TextEditfrm::showPalettes()
{
    const std::pair<const SettingKey &, Command> palettes[] = {
        {settings::ToolbarForm, Command::FormPalette},
        {settings::ToolbarTable, Command::TablePalette},
        {settings::ToolbarList, Command::ListPalette},
    };
    for (const auto &[setting, command] : palettes) {
        if (settings::ReadFlag(setting))
            RunCommand(command, {m_frame, this, m_document});
    }
}

// Hiding the menu's action takes the whole menu off the bar. The menus stay built, so a later call
// can show them again. The setting pointers come from the tag menu tables and must not be null.
void TextEditfrm::applyMenuSettings()
{
    for (const auto &[menu, setting] : m_tagMenus)
        menu->menuAction()->setVisible(settings::ReadFlag(*setting));
}

void TextEditfrm::applyFontSettings()
{
    m_editor->setFont(settings::ReadEditorFont(m_editor->font()));
    m_editor->setHighlighting(settings::ReadFlag(settings::ShowHighlighting));
    m_editor->setLineNumbers(settings::ReadFlag(settings::ShowLineNumbers));
}

void TextEditfrm::storePlacement()
{
    const QWidget *placed = placedWidget();
    // A minimised window's icon is no placement for the next window.
    if (placed->isMinimized())
        return;
    // If the geometry is still what applyPlacement set, the twips originally read are written back
    // unchanged. At 96 dots per inch 100 twips are 6.67 pixels, which no whole pixel turns back
    // into 100. A change in a single coordinate has all four converted anew.
    const QRect g = placed->geometry();
    // Pixels are coarser than twips: converting back and forth would creep.
    const QRect t = g == m_placedPixels
                        ? m_placementTwips
                        : QRect(twips::fromPixelsX(g.x()), twips::fromPixelsY(g.y()),
                                twips::fromPixelsX(g.width()), twips::fromPixelsY(g.height()));
    settings::WritePlacement(t);
}

// Reads the frame's slot and not the document, so whatever changes the modified state has to keep
// the slot in step, as setDirty and modificationChanged do.
bool TextEditfrm::isDirty() const
{
    return m_frame.slotState(m_slot).Dirty;
}

// The slot is written here as well as in modificationChanged, so it is right even when the
// document already had this state and signals no change.
void TextEditfrm::setDirty(bool dirty)
{
    m_document->setModified(dirty);
    m_frame.slotState(m_slot).Dirty = dirty;
}

// Runs on the document's signal: it copies the state into the slot, and the status text goes blank
// again once the text counts as unmodified.
void TextEditfrm::modificationChanged(bool modified)
{
    m_frame.slotState(m_slot).Dirty = modified;
    setStatusText(modified ? QStringLiteral("Text Has Changed") : QString());
}

QString TextEditfrm::statusText() const
{
    return m_statusText->text();
}

void TextEditfrm::setStatusText(const QString &text)
{
    m_statusText->setText(text);
}

// QMdiArea makes the sub-window the parent of the widget it holds. The cast gives null while this
// window has no parent or another kind of parent.
QMdiSubWindow *TextEditfrm::subWindow() const
{
    return qobject_cast<QMdiSubWindow *>(parentWidget());
}

// A sub-window that is closed asks the widget inside it to close too, so closeEvent below still
// has its say either way.
void TextEditfrm::requestClose()
{
    if (QMdiSubWindow *sub = subWindow())
        sub->close();
    else
        close();
}

QString TextEditfrm::caption() const
{
    return m_document->caption();
}

void TextEditfrm::setCaption(const QString &caption)
{
    m_document->setCaption(caption);
}

QString TextEditfrm::path() const
{
    return m_document->path();
}

// The entries count from 0 and the actions from 1, since m_recentFiles[0] is the separator:
// entries[0] goes to m_recentFiles[1]. The separator appears with the first entry that is not
// empty, and an empty entry leaves its item as it was.
void TextEditfrm::showRecentFiles(const QStringList &entries)
{
    for (int n = 1; n <= int(entries.size()); ++n) {
        if (entries[n - 1].isEmpty())
            continue;
        m_recentFiles[0]->setVisible(true);
        ShowRecentFile(recentFileAction(n), entries[n - 1]);
    }
}

// Number 0 is the separator above the entries; a number outside the list gives null.
QAction *TextEditfrm::recentFileAction(int n) const
{
    return n >= 0 && n < m_recentFiles.size() ? m_recentFiles[n] : nullptr;
}

// True means the window may go. Unchanged text needs no question, and No gives up the changes.
// Cancel, like any answer other than Yes or No, keeps the window open.
bool TextEditfrm::queryClose()
{
    if (!isDirty())
        return true;
    const QString question = tr("The text in [") + caption() + tr("] has changed.")
                             + QStringLiteral("\r\n") + tr("Do you want to save the changes?");
    const QMessageBox::StandardButton answer = UserConversation().message(
        this, {question, QString::fromLatin1(kClosingQuestionTitle), QMessageBox::Warning,
               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel});
    switch (answer) {
    case QMessageBox::No:
        return true;
    // A save that fails, or a "Save As" that is given up, returns false and so keeps the window
    // and its text.
    case QMessageBox::Yes:
        // Only a document that really reached its file may go.
        return MustSaveAs(*m_document) ? SaveDocumentAs(m_frame, *m_document)
                                       : WriteDocumentFile(m_frame, *m_document, path());
    default:
        return false;
    }
}

void TextEditfrm::closeEvent(QCloseEvent *event)
{
    // With m_closeAgreed set the question is skipped. A refusal returns before anything is stored
    // or released, so the window carries on with its slot as before.
    if (!m_closeAgreed && !queryClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // Lives to the end of the function, so the settings written while storing the placement and
    // unloading fall into one batch.
    SettingsBatch unload;
    storePlacement();
    m_frame.documentUnloaded(m_slot);
}

// The order in which actions join m_menuBar is the order of the menus. The tag menus are also
// recorded with their visibility settings, which applyMenuSettings needs, so this has to run
// before load.
void TextEditfrm::buildMenus()
{
    m_menuBar << buildFileMenu()->menuAction();
    m_menuBar << buildEditMenu()->menuAction();

    // The first function fetches the editor when it is called. The second turns a window's name
    // from the tag tables into a command; a name that no command answers to does nothing.
    const TagMenuTarget target{
        [this]() -> Editor * { return m_editor.get(); },
        [run = commandRunner()](const QString &window) {
            if (const std::optional<Command> command = CommandForWindow(window))
                run(*command);
        }};
    for (const TagMenu *menu : DocumentTagMenus()) {
        QMenu *built = BuildTagMenu(*menu, target, this, MenuBuild::OnFirstShow);
        m_tagMenus.append({built, menu->visibility});
        m_menuBar << built->menuAction();
    }

    m_menuBar << buildOptionsMenu()->menuAction();
    m_menuBar << buildWindowMenu()->menuAction();
    m_menuBar << buildHelpMenu()->menuAction();
}

// The function returned holds this pointer and may be copied freely, but must not be called after
// the window is gone.
std::function<void(Command)> TextEditfrm::commandRunner()
{
    return [this](Command command) { RunCommand(command, {m_frame, this, m_document}); };
}

QMenu *TextEditfrm::buildFileMenu()
{
    QMenu *menu = BuildFileMenu(this, MenuOwner::Document, commandRunner());
    // Kept at index 0, so that entry n is found at m_recentFiles[n] without any shifting.
    m_recentFiles << AddSeparator(menu, "mnuRecentFile_0");
    for (int n = 1; n <= settings::kRecentCount; ++n) {
        const QByteArray name = "mnuRecentFile_" + QByteArray::number(n);
        // The path is read from the action's data when the item is triggered, so an entry that has
        // been given another file opens the new one.
        m_recentFiles << AddMenuItem(
            menu, name.constData(), QStringLiteral("RecentFile%1").arg(n), {}, this,
            [this, n] { OpenRecentFile(m_frame, m_recentFiles[n]->data().toString()); });
    }
    // The separator and all the entries stay hidden until showRecentFiles has something to put in
    // them.
    for (QAction *entry : std::as_const(m_recentFiles))
        entry->setVisible(false);
    return menu;
}

QMenu *TextEditfrm::buildEditMenu()
{
    QMenu *menu = AddNamedMenu(this, "mnuEdit", tr("&Edit"));
    Editor *edit = m_editor.get();
    QAction *undo = AddMenuItem(menu, "mnuUndo_0", tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                                edit, &Editor::undo);
    QAction *redo = AddMenuItem(menu, "mnuRedo", tr("&Redo"), QKeySequence(Qt::CTRL | Qt::Key_Y),
                                edit, &Editor::redo);
    // The signals connected below report later changes, so the starting state has to be asked for
    // here.
    undo->setEnabled(edit->canUndo());
    redo->setEnabled(edit->canRedo());
    connect(edit, &Editor::undoAvailable, undo, &QAction::setEnabled);
    connect(edit, &Editor::redoAvailable, redo, &QAction::setEnabled);
    AddSeparator(menu, "mnuUndo_1");
    Editor &editor = *m_editor;
    AddMenuItem(menu, "mnuECut", tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X), this,
                [&editor] { CutSelection(editor); });
    AddMenuItem(menu, "mnuECopy", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), this,
                [&editor] { CopySelection(editor); });
    AddMenuItem(menu, "mnuEPaste", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), this,
                [&editor] { PasteClipboard(editor); });
    // In the editor the Delete key stays the editor's own: it removes the selection, or the
    // character after the caret when nothing is selected.
    AddMenuItem(menu, "mnuEDelete", tr("De&lete"), QKeySequence(Qt::Key_Delete), this,
                [&editor] { DeleteSelection(editor); });
    AddSeparator(menu, "mnuESep1");
    AddMenuItem(menu, "mnuESelectAll", tr("Select &All"), {}, this,
                [&editor] { SelectAllText(editor); });
    AddMenuItem(menu, "mnuETime", tr("Time/&Date"), {}, this,
                [&editor] { InsertTimeDate(editor); });
    AddSeparator(menu, "mnuEdittab_0");
    AddMenuItem(menu, "mnuEdittab_1", tr("Insert File"), {}, this, [this] { InsertFile(m_frame); });
    AddSeparator(menu, "mnuEdittab_2");
    AddMenuItem(menu, "mnuEdittab_3", tr("Insert Authorship"), {}, this,
                [&editor] { InsertAuthorship(editor); });
    AddSeparator(menu, "mnuEdittab_5");
    const auto run = commandRunner();
    AddMenuItem(menu, "mnuSearch", tr("&Search"), {}, this, [run] { run(Command::FindReplace); });
    return menu;
}

QMenu *TextEditfrm::buildOptionsMenu()
{
    QMenu *menu = AddNamedMenu(this, "mnuOptions", tr("Options"));
    const auto run = commandRunner();
    // Hidden, though still in the menu under its name; it runs the same command as "Tool
    // Palettes..." below.
    AddMenuItem(menu, "mnutoolbar", tr("Toolbars"), {}, this, [run] {
        run(Command::Toolbars);
    })->setVisible(false);
    AddMenuItem(menu, "mnuOToolbar_3", tr("Menu Items"), {}, this,
                [run] { run(Command::MenuItems); });
    // The way to the palettes: "Toolbars" above stays hidden.
    AddMenuItem(menu, "mnuToolPalettes", tr("Tool Palettes..."), {}, this,
                [run] { run(Command::Toolbars); });
    AddSeparator(menu, "mnuMenu1_0");
    AddMenuItem(menu, "mnuback", tr("Options"), {}, this, [run] { run(Command::Options); });
    // How this window shows its text; windows opened later follow the choice.
    AddSeparator(menu, "mnuShowSep");
    const std::pair<const char *, const SettingKey *> shows[] = {
        {"mnuHighlight", &settings::ShowHighlighting},
        {"mnuLineNumbers", &settings::ShowLineNumbers},
    };
    // Matched to shows by index, so both arrays need the same order, and the loop's bound of 2 has
    // to grow with them.
    const QString captions[] = {tr("Highlight HTML"), tr("Line Numbers")};
    for (int i = 0; i < 2; ++i) {
        const SettingKey *setting = shows[i].second;
        // Stores the choice and then applies it to this window's editor. Which of the two switches
        // was used is told by the address of its setting, so a third row in shows would need a
        // case of its own here.
        QAction *item = AddMenuItem(
            menu, shows[i].first, captions[i], {}, this, [this, setting](bool on) {
                WriteSetting(*setting, on ? QStringLiteral("ON") : QStringLiteral("OFF"));
                if (setting == &settings::ShowHighlighting)
                    m_editor->setHighlighting(on);
                else
                    m_editor->setLineNumbers(on);
            });
        // The item must be checkable before the stored state can show as a check mark.
        item->setCheckable(true);
        item->setChecked(settings::ReadFlag(*setting));
    }
    return menu;
}

QMenu *TextEditfrm::buildWindowMenu()
{
    QMenu *menu = AddNamedMenu(this, "mnuWindow", tr("Window"));
    QMdiArea *area = m_frame.mdiArea();
    AddMenuItem(menu, "mnuWCascade_0", tr("Cascade"), {}, area, &QMdiArea::cascadeSubWindows);
    AddMenuItem(menu, "mnuWCascade_1", tr("Tile"), {}, this,
                [this] { m_frame.tileHorizontally(); });
    AddMenuItem(menu, "mnuWCascade_2", tr("Arrange Icons"), {}, this,
                [this] { m_frame.arrangeIcons(); });
    AddSeparator(menu, "mnuWCascade_3");
    AddDisabledItem(menu, "mnuWCascade_4", tr("Set Url Bookmark"));
    AddDisabledItem(menu, "mnuWCascade_5", tr("View Url Bookmarks"));
    AddSeparator(menu, "mnuWCascade_6");
    AddDisabledItem(menu, "mnuWCascade_7", tr("Set File Bookmark"));
    AddDisabledItem(menu, "mnuWCascade_8", tr("View File Bookmarks"));
    AddSeparator(menu, "mnuWCascade_9");
    AddMenuItem(menu, "mnuWCascade_10", tr("Special Characters"), {}, this,
                [run = commandRunner()] { run(Command::SpecialCharacters); });
    AddSeparator(menu, "mnuWCascade_11");
    QMenu *templates = AddNamedMenu(menu, "mnuTemplates", tr("Templates"));
    // The cast relies on One to Four having the values 0 to 3: i = 0 is captioned "Template 1" and
    // opens Template::One. Define, value 4, has its own item below.
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "mnuTemplates_" + QByteArray::number(i);
        AddMenuItem(templates, name.constData(), tr("Template %1").arg(i + 1), {}, this,
                    [this, i] { OpenTemplate(m_frame, Template(i)); });
    }
    AddSeparator(templates, "mnuTemplates_4");
    AddMenuItem(templates, "mnuTemplates_5", tr("Define Templates"), {}, this,
                [this] { OpenTemplate(m_frame, Template::Define); });
    // addMenu returns the submenu's action, which gets a name in the series of the Window menu's
    // items; the submenu itself keeps "mnuTemplates".
    menu->addMenu(templates)->setObjectName(QStringLiteral("mnuWCascade_12"));
    // The list of windows is made afresh whenever the menu is about to open, so nothing has to
    // follow windows being opened, closed or renamed.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { refreshWindowList(menu); });
    return menu;
}

void TextEditfrm::refreshWindowList(QMenu *menu)
{
    // Deleting an action also takes it out of the menu. m_windowList holds the separator too, so
    // repeated openings do not pile up separators, and the fixed items above are not touched.
    qDeleteAll(m_windowList);
    m_windowList.clear();
    const QList<QMdiSubWindow *> windows = m_frame.mdiArea()->subWindowList();
    if (windows.isEmpty())
        return;
    m_windowList << menu->addSeparator();
    QMdiSubWindow *current = m_frame.mdiArea()->currentSubWindow();
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow *sub = windows[i];
        const QString title = sub->widget() ? sub->widget()->windowTitle() : QString();
        const QString shown = IsUntitled(title) ? tr("Untitled") : title;
        // The first nine windows get a digit as their access key: i = 0 gives "&1 " before the
        // title, while the tenth and later ones show the title alone.
        QAction *action = menu->addAction((i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QString())
                                          + shown);
        action->setCheckable(true);
        action->setChecked(sub == current);
        // With sub as the context object, Qt drops the connection if that window is destroyed, so
        // the action cannot activate a window that is gone.
        connect(action, &QAction::triggered, sub,
                [area = m_frame.mdiArea(), sub] { area->setActiveSubWindow(sub); });
        m_windowList << action;
    }
}

QMenu *TextEditfrm::buildHelpMenu()
{
    return BuildHelpMenu(this, MenuOwner::Document, commandRunner());
}
