#include "app/documentwindow.h"

#include "app/commands.h"
#include "app/conversation.h"
#include "app/documentframe.h"
#include "app/fileops.h"
#include "app/menuparts.h"
#include "app/sharedmenus.h"
#include "editor/editor.h"
#include "platform/twips.h"
#include "settings/catalogue.h"
#include "settings/settings.h"
#include "settings/typed.h"
#include "tags/menubuilder.h"
#include "tags/tables.h"
#include "typing/typinghelp.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

constexpr int kStatusBarTwips = 220;

} // namespace

DocumentWindow::DocumentWindow(DocumentFrame &frame, int slot, Document::Untitled untitled)
    : m_frame(frame)
    , m_slot(slot)
    , m_statusBar(new QStatusBar(this))
    , m_statusText(new QLabel(m_statusBar))
    , m_document(std::make_unique<Document>(this, untitled))
{
    setObjectName(QStringLiteral("TextEditfrm"));
    setWindowTitle(m_document->caption());
    connect(m_document.get(), &Document::changed, this,
            [this] { setWindowTitle(m_document->caption()); });
    setWindowIcon(QIcon(QStringLiteral(":/icons/quelm.svg")));
    setProperty("tag", QString::number(slot));

    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setSizeGripEnabled(false);
    m_statusBar->setMinimumHeight(twips::toPixelsY(kStatusBarTwips));
    m_statusText->setObjectName(QStringLiteral("StatusText"));
    m_statusBar->addWidget(m_statusText, 1);
    // The encoding the document's file is read and saved in.
    auto *encoding = new QLabel(m_statusBar);
    encoding->setObjectName(QStringLiteral("lblEncoding"));
    encoding->setAccessibleDescription(tr("Encoding"));
    m_statusBar->addPermanentWidget(encoding);
    const auto showEncoding = [this, encoding] {
        encoding->setText(m_document->isRichText()
                              ? tr("Rich text")
                              : QString::fromLatin1(EncodingName(m_document->format())));
    };
    connect(m_document.get(), &Document::changed, encoding, showEncoding);
    showEncoding();
    // Lines that end in more than one way, which a save makes all alike.
    auto *lineBreaks = new QLabel(m_statusBar);
    lineBreaks->setObjectName(QStringLiteral("lblLineBreaks"));
    lineBreaks->setAccessibleDescription(tr("Line breaks"));
    m_statusBar->addPermanentWidget(lineBreaks);
    const auto showLineBreaks = [this, lineBreaks] {
        const QString mixed = MixedLineBreaks(m_document->format());
        lineBreaks->setText(mixed.isEmpty() ? QString() : tr("Mixed line breaks: %1").arg(mixed));
        lineBreaks->setToolTip(
            mixed.isEmpty() ? QString()
                            : tr("Saving writes every line break as %1, the kind most lines have.")
                                  .arg(LineBreakName(m_document->format().lineBreak)));
        lineBreaks->setVisible(!mixed.isEmpty());
    };
    connect(m_document.get(), &Document::changed, lineBreaks, showLineBreaks);
    showLineBreaks();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(editor().widget(), 1);
    layout->addWidget(m_statusBar);
    setFocusProxy(editor().widget());
    connect(m_document.get(), &Document::modifiedChanged, this,
            &DocumentWindow::modificationChanged);
    connect(&SettingsChanges::instance(), &SettingsChanges::written, this,
            &DocumentWindow::settingsWritten);

    buildMenus();
}

void DocumentWindow::load()
{
    InitSettings();
    applyPlacement();
    showPalettes();
    applyMenuSettings();
    applyFontSettings();
    applyTypingSettings();
}

QWidget *DocumentWindow::placedWidget()
{
    QMdiSubWindow *sub = subWindow();
    return sub ? static_cast<QWidget *>(sub) : this;
}

void DocumentWindow::applyPlacement()
{
    m_placementTwips = settings::ReadPlacement();
    const QRect t = m_placementTwips;
    m_placedPixels = twips::toPixels(t.x(), t.y(), t.width(), t.height());
    placedWidget()->setGeometry(m_placedPixels);
}

void DocumentWindow::showPalettes()
{
    const std::pair<const SettingKey &, Command> palettes[] = {
        {settings::ToolbarForm, Command::FormPalette},
        {settings::ToolbarTable, Command::TablePalette},
        {settings::ToolbarList, Command::ListPalette},
    };
    for (const auto &[setting, command] : palettes) {
        if (settings::ReadFlag(setting))
            RunCommand(command, {m_frame, this, m_document.get()});
    }
}

void DocumentWindow::applyMenuSettings(Reading how)
{
    for (const auto &[menu, setting] : m_tagMenus)
        menu->menuAction()->setVisible(settings::ReadFlag(*setting, how));
}

void DocumentWindow::applyFontSettings()
{
    editor().setFont(settings::ReadEditorFont(editor().font()));
    editor().setHighlighting(settings::ReadFlag(settings::ShowHighlighting));
    editor().setLineNumbers(settings::ReadFlag(settings::ShowLineNumbers));
}

void DocumentWindow::applyTypingSettings()
{
    TypingHelp *help = TypingHelp::of(editor());
    if (!help)
        help = new TypingHelp(editor());
    help->setCloseTags(settings::ReadFlag(settings::CloseTags));
    help->setCompleteNames(settings::ReadFlag(settings::CompleteNames));
    help->setMatchTags(settings::ReadFlag(settings::MatchTags));
}

void DocumentWindow::applyViewerCaption()
{
    const QString viewer = ReadSetting(settings::Viewer, Reading::Peek);
    QAction *item = findChild<QAction *>(
        QString::fromLatin1(CommandInfo(Command::Viewer).objectName));
    if (viewer.isEmpty() || !item)
        return;
    const QString name = QFileInfo(viewer).fileName().toUpper();
    item->setText(tr("Viewer - %1").arg(QString(name).replace(u'&', QLatin1String("&&"))));
}

void DocumentWindow::settingsWritten(const QStringList &sections)
{
    if (m_frame.activeDocument() != m_document.get())
        return;
    const auto wrote = [&sections](const char *section) {
        return sections.contains(QLatin1String(section), Qt::CaseInsensitive);
    };
    if (wrote(settings::MenuHead.section))
        applyMenuSettings(Reading::Peek);
    if (wrote(settings::Viewer.section))
        applyViewerCaption();
    if (wrote(settings::FontName.section)) {
        editor().setFont(settings::ReadEditorFont(editor().font(), Reading::Peek));
        editor().widget()->update();
    }
}

void DocumentWindow::storePlacement()
{
    const QWidget *placed = placedWidget();
    // A minimised window's icon is no placement for the next window.
    if (placed->isMinimized())
        return;
    const QRect g = placed->geometry();
    // Pixels are coarser than twips: converting back and forth would creep.
    const QRect t = g == m_placedPixels
                        ? m_placementTwips
                        : QRect(twips::fromPixelsX(g.x()), twips::fromPixelsY(g.y()),
                                twips::fromPixelsX(g.width()), twips::fromPixelsY(g.height()));
    settings::WritePlacement(t);
}

void DocumentWindow::modificationChanged(bool modified)
{
    setStatusText(modified ? QStringLiteral("Text Has Changed") : QString());
}

QString DocumentWindow::statusText() const
{
    return m_statusText->text();
}

void DocumentWindow::setStatusText(const QString &text)
{
    m_statusText->setText(text);
}

QMdiSubWindow *DocumentWindow::subWindow() const
{
    return qobject_cast<QMdiSubWindow *>(parentWidget());
}

void DocumentWindow::requestClose()
{
    if (QMdiSubWindow *sub = subWindow())
        sub->close();
    else
        close();
}

bool DocumentWindow::queryClose()
{
    if (!m_document->isModified())
        return true;
    const QString question = tr("The text in [%1] has changed.\r\nDo you want to save the changes?")
                                 .arg(m_document->caption());
    const QMessageBox::StandardButton answer = UserConversation().message(
        this, {question, QString::fromLatin1(kClosingQuestionTitle), QMessageBox::Warning,
               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel});
    switch (answer) {
    case QMessageBox::No:
        return true;
    case QMessageBox::Yes:
        // Only a document that really reached its file may go.
        return SaveDocument(m_frame, *m_document);
    default:
        return false;
    }
}

void DocumentWindow::closeEvent(QCloseEvent *event)
{
    if (!m_closeAgreed && !queryClose()) {
        event->ignore();
        return;
    }
    event->accept();
    SettingsBatch unload;
    storePlacement();
    m_frame.documentUnloaded(m_slot);
}

void DocumentWindow::buildMenus()
{
    m_menuBar << buildFileMenu()->menuAction();
    m_menuBar << buildEditMenu()->menuAction();

    const TagMenuTarget target{[this]() -> Editor * { return &editor(); },
                               [this](Command command) {
                                   RunCommand(command, {m_frame, this, m_document.get()});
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

QAction *DocumentWindow::addCommand(QMenu *menu, Command command)
{
    return AddCommandItem(menu, command, m_frame, this, m_document.get());
}

QMenu *DocumentWindow::buildFileMenu()
{
    QMenu *menu = BuildFileMenu(m_frame, this, m_document.get(), MenuOwner::Document);
    m_recentFiles = m_frame.recentFiles().addTo(
        menu, true, QStringLiteral("RecentFile%1"), [this](int n) {
            RunCommand(Command(int(Command::RecentFile1) + n - 1),
                       {m_frame, this, m_document.get()});
        });
    return menu;
}

QMenu *DocumentWindow::buildEditMenu()
{
    QMenu *menu = AddNamedMenu(this, "mnuEdit", tr("&Edit"));
    Editor *edit = &editor();
    QAction *undo = addCommand(menu, Command::Undo);
    QAction *redo = addCommand(menu, Command::Redo);
    undo->setEnabled(edit->canUndo());
    redo->setEnabled(edit->canRedo());
    connect(edit, &Editor::undoAvailable, undo, &QAction::setEnabled);
    connect(edit, &Editor::redoAvailable, redo, &QAction::setEnabled);
    AddSeparator(menu, "mnuUndo_1");
    for (Command command : {Command::Cut, Command::Copy, Command::Paste, Command::Delete})
        addCommand(menu, command);
    AddSeparator(menu, "mnuESep1");
    addCommand(menu, Command::SelectAll);
    addCommand(menu, Command::TimeDate);
    AddSeparator(menu, "mnuEdittab_0");
    addCommand(menu, Command::InsertFile);
    AddSeparator(menu, "mnuEdittab_2");
    addCommand(menu, Command::InsertAuthorship);
    AddSeparator(menu, "mnuEdittab_5");
    addCommand(menu, Command::FindReplace);
    addCommand(menu, Command::FindInFiles);
    addCommand(menu, Command::CheckPage);
    addCommand(menu, Command::CompleteName);
    addCommand(menu, Command::MatchingTag);
    return menu;
}

QMenu *DocumentWindow::buildOptionsMenu()
{
    QMenu *menu = AddNamedMenu(this, "mnuOptions", tr("Options"));
    addCommand(menu, Command::Toolbars)->setVisible(false);
    addCommand(menu, Command::MenuItems);
    // The way to the palettes: "Toolbars" above stays hidden.
    AddCommandItem(menu, Command::Toolbars, m_frame, this, m_document.get(), "mnuToolPalettes",
                   tr("Tool Palettes..."));
    AddSeparator(menu, "mnuMenu1_0");
    addCommand(menu, Command::Options);
    // How this window shows its text; windows opened later follow the choice.
    AddSeparator(menu, "mnuShowSep");
    const std::pair<Command, const SettingKey &> shows[] = {
        {Command::Highlight, settings::ShowHighlighting},
        {Command::LineNumbers, settings::ShowLineNumbers},
    };
    for (const auto &[command, setting] : shows) {
        QAction *item = addCommand(menu, command);
        item->setCheckable(true);
        item->setChecked(settings::ReadFlag(setting));
    }
    // The help given while markup is typed; every window follows the choice.
    AddSeparator(menu, "mnuTypingSep");
    const std::pair<Command, const SettingKey &> helps[] = {
        {Command::CloseTags, settings::CloseTags},
        {Command::CompleteNames, settings::CompleteNames},
        {Command::MatchTags, settings::MatchTags},
    };
    for (const auto &[command, setting] : helps) {
        QAction *item = addCommand(menu, command);
        item->setCheckable(true);
        item->setChecked(settings::ReadFlag(setting));
    }
    return menu;
}

QMenu *DocumentWindow::buildWindowMenu()
{
    QMenu *menu = AddNamedMenu(this, "mnuWindow", tr("Window"));
    for (Command command : {Command::Cascade, Command::Tile, Command::ArrangeIcons})
        addCommand(menu, command);
    AddSeparator(menu, "mnuWCascade_3");
    AddDisabledItem(menu, "mnuWCascade_4", tr("Set Url Bookmark"));
    AddDisabledItem(menu, "mnuWCascade_5", tr("View Url Bookmarks"));
    AddSeparator(menu, "mnuWCascade_6");
    AddDisabledItem(menu, "mnuWCascade_7", tr("Set File Bookmark"));
    AddDisabledItem(menu, "mnuWCascade_8", tr("View File Bookmarks"));
    AddSeparator(menu, "mnuWCascade_9");
    addCommand(menu, Command::SpecialCharacters);
    AddSeparator(menu, "mnuWCascade_11");
    QMenu *templates = AddNamedMenu(menu, "mnuTemplates", tr("Templates"));
    for (Command command :
         {Command::Template1, Command::Template2, Command::Template3, Command::Template4})
        addCommand(templates, command);
    AddSeparator(templates, "mnuTemplates_4");
    addCommand(templates, Command::DefineTemplates);
    menu->addMenu(templates)->setObjectName(QStringLiteral("mnuWCascade_12"));
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { refreshWindowList(menu); });
    return menu;
}
void DocumentWindow::refreshWindowList(QMenu *menu)
{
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
        QAction *action = menu->addAction((i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QString())
                                          + shown);
        action->setCheckable(true);
        action->setChecked(sub == current);
        connect(action, &QAction::triggered, sub,
                [area = m_frame.mdiArea(), sub] { area->setActiveSubWindow(sub); });
        m_windowList << action;
    }
}

QMenu *DocumentWindow::buildHelpMenu()
{
    return BuildHelpMenu(m_frame, this, m_document.get(), MenuOwner::Document);
}
