/*
 * Runs one document window from loading to closing, with the editor laid over a status bar whose
 * panels refresh on signals of the document and the editor. The constructor builds and connects;
 * load then applies the settings, and has to wait until the window sits in its sub-window, which
 * carries the placement. Later writes to the settings arrive through settingsWritten, which acts
 * only while this window's document is the active one. Closing goes through closeEvent, which asks
 * about changed text, stores the placement and then reports the slot to the frame.
 */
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
#include "tags/insertion.h"
#include "tags/livinghtml.h"
#include "tags/tables.h"
#include "typing/typinghelp.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

constexpr int kStatusBarTwips = 220;
// How much of a page's start is read for its DOCTYPE, in characters.
constexpr int kDoctypeReach = 4096;

// Shows text in a status label that changes with every key (the caret's place) without laying
// the window out again each time: its width only grows, and a label of fixed size asks for no
// new layout (without this each key cost a third of a millisecond more, in any document).
void ShowGrowingText(QLabel *label, const QString &text)
{
    label->setText(text);
    // Measured only when longer than any before (its digits are as wide as one another).
    const char *longest = "quelmLongestShown";
    // The property is unset on a new label and reads as 0, so the first text that is not empty
    // gets measured. After that length decides: following "Ln 9, Col 9" (11 characters), "Ln 9,
    // Col 10" (12) is measured, and a later "Ln 10, Col 9" (12) returns here.
    if (text.size() <= label->property(longest).toInt())
        return;
    label->setProperty(longest, int(text.size()));
    const QSize wanted = label->sizeHint();
    // setFixedSize sets the minimum too, so minimumWidth is the width fixed last time, and taking
    // the larger keeps the label from shrinking. The height follows the hint in either direction.
    if (wanted.width() > label->minimumWidth() || wanted.height() != label->minimumHeight())
        label->setFixedSize(std::max(wanted.width(), label->minimumWidth()), wanted.height());
}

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
    // Where the caret is, as Go to Line takes it.
    const auto showPlace = [this](QLabel *label) {
        const auto [line, column] = editor().lineAndColumn(editor().caretPosition());
        ShowGrowingText(label, tr("Ln %1, Col %2").arg(line).arg(column));
    };
    QLabel *place = addStatusLabel("lblPosition", tr("Line and column"), showPlace);
    // addStatusLabel refreshes a panel only on the document's changed signal, so caret moves need
    // a connection of their own. With the label as context, Qt drops the connection when the label
    // goes.
    connect(&editor(), &Editor::caretMoved, place, [place, showPlace] { showPlace(place); });
    // The encoding the document's file is read and saved in.
    addStatusLabel("lblEncoding", tr("Encoding"), [this](QLabel *label) {
        label->setText(m_document->isRichText()
                           ? tr("Rich text")
                           : QString::fromLatin1(EncodingName(m_document->format())));
    });
    // The HTML the page's DOCTYPE says it is written in, which the typing help and Check Page
    // follow; it follows the text's start as it is edited.
    const auto showHtml = [this](QLabel *label) {
        label->setText(
            livinghtml::PageHtmlName(livinghtml::PageHtmlOf(editor().textAt(0, kDoctypeReach))));
    };
    QLabel *html = addStatusLabel("lblHtml", tr("HTML of the page"), showHtml);
    connect(&editor(), &Editor::contentsChanged, html, [html, showHtml] { showHtml(html); });
    // Lines that end in more than one way, which a save makes all alike.
    addStatusLabel("lblLineBreaks", tr("Line breaks"), [this](QLabel *label) {
        const QString mixed = MixedLineBreaks(m_document->format());
        label->setText(mixed.isEmpty() ? QString() : tr("Mixed line breaks: %1").arg(mixed));
        label->setToolTip(
            mixed.isEmpty() ? QString()
                            : tr("Saving writes every line break as %1, the kind most lines have.")
                                  .arg(LineBreakName(m_document->format().lineBreak)));
        label->setVisible(!mixed.isEmpty());
    });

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
}

// show is copied into the connection, so what it captures has to last as long as the label does.
// It also runs once before this method returns, so it must be ready to fill the label by then.
QLabel *DocumentWindow::addStatusLabel(const char *name, const QString &description,
                                       const std::function<void(QLabel *)> &show)
{
    auto *label = new QLabel(m_statusBar);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleDescription(description);
    m_statusBar->addPermanentWidget(label);
    // Shown now, and again whenever the document's file, format or caption is another.
    connect(m_document.get(), &Document::changed, label, [label, show] { show(label); });
    show(label);
    return label;
}

// InitSettings goes first because each step after it reads settings. The menu state is filled here
// without emitting menuStateChanged, so whoever shows it has to read menuState once load is done.
void DocumentWindow::load()
{
    InitSettings();
    applyPlacement();
    showPalettes();
    readMenuSettings();
    readViewerCaption();
    applyFontSettings();
    applyTypingSettings();
}

// The sub-window carries the position and size, while this widget only fills it. Placing and
// storing both go through here, so they deal with the geometry of the same widget.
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

void DocumentWindow::readMenuSettings(Reading how)
{
    // The flags are matched to DocumentTagMenus() by position, and settingsWritten reads them
    // again. Without clearing, a second reading would append and leave the old flags in front.
    m_menuState.tagMenus.clear();
    for (const TagMenu *menu : DocumentTagMenus())
        m_menuState.tagMenus << settings::ReadFlag(*menu->visibility, how);
}

// Puts the viewer's file name, not its path, into the menu caption: /apps/view&edit.exe gives
// "Viewer - VIEW&&EDIT.EXE". The ampersand is doubled because a menu takes a single one as the
// mark of the shortcut letter. With no viewer set, the command's own caption serves.
void DocumentWindow::readViewerCaption()
{
    const QString viewer = ReadSetting(settings::Viewer, Reading::Peek);
    if (viewer.isEmpty()) {
        m_menuState.viewer = QCoreApplication::translate("Menus",
                                                         CommandInfo(Command::Viewer).caption);
        return;
    }
    const QString name = QFileInfo(viewer).fileName().toUpper();
    m_menuState.viewer = tr("Viewer - %1").arg(QString(name).replace(u'&', QLatin1String("&&")));
}

void DocumentWindow::applyFontSettings()
{
    editor().setFont(settings::ReadEditorFont(editor().font()));
    editor().setHighlighting(settings::ReadFlag(settings::ShowHighlighting));
    editor().setLineNumbers(settings::ReadFlag(settings::ShowLineNumbers));
    editor().setFolding(settings::ReadFlag(settings::ShowFolding));
}

void DocumentWindow::applyTypingSettings()
{
    TypingHelp *help = TypingHelp::of(editor());
    if (!help) {
        help = new TypingHelp(editor());
        // Given as a function and not as a string, so the path is asked for when it is needed and
        // follows a document saved under another name.
        help->setPagePath([this] { return m_document->path(); });
    }
    help->setCloseTags(settings::ReadFlag(settings::CloseTags));
    help->setCompleteNames(settings::ReadFlag(settings::CompleteNames));
    help->setMatchTags(settings::ReadFlag(settings::MatchTags));
    help->setAddEndTags(settings::ReadFlag(settings::AddEndTags));
    editor().setAutoIndent(settings::ReadFlag(settings::AutoIndent));
    SetLowerCaseMarkup(settings::ReadFlag(settings::LowerCaseMarkup));
}

void DocumentWindow::settingsWritten(const QStringList &sections)
{
    if (m_frame.activeDocument() != m_document.get())
        return;
    const auto wrote = [&sections](const char *section) {
        return sections.contains(QLatin1String(section), Qt::CaseInsensitive);
    };
    if (wrote(settings::MenuHead.section))
        readMenuSettings(Reading::Peek);
    if (wrote(settings::Viewer.section))
        readViewerCaption();
    // Emitted once and after both readings, so a listener finds the flags and the viewer's caption
    // up to date together.
    if (wrote(settings::MenuHead.section) || wrote(settings::Viewer.section))
        Q_EMIT menuStateChanged();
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
    // The rectangle is compared as a whole, so moving one edge converts all four values. With 15
    // twips to the pixel, a stored 1000 falls between pixels 66 and 67 and would come back as 990
    // or 1005; an unmoved window therefore writes its old twips.
    const QRect g = placed->geometry();
    // Pixels are coarser than twips: converting back and forth would creep.
    const QRect t = g == m_placedPixels
                        ? m_placementTwips
                        : QRect(twips::fromPixelsX(g.x()), twips::fromPixelsY(g.y()),
                                twips::fromPixelsX(g.width()), twips::fromPixelsY(g.height()));
    settings::WritePlacement(t);
}

// Writes to the same label as setStatusText, so a change of the modified state replaces whatever
// message stood there.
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

// QMdiSubWindow passes its close on to the widget inside it, so both branches reach closeEvent,
// and an event ignored there keeps the sub-window open as well.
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
    // With m_closeAgreed set, queryClose is not reached and the user is not asked twice. Nothing
    // has been stored or reported yet when the event is ignored, so the window simply goes on.
    if (!m_closeAgreed && !queryClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // Lives until the method returns, so its scope covers both the placement and the call to
    // documentUnloaded. The placement is stored before the frame hears that the slot is given up.
    SettingsBatch unload;
    storePlacement();
    m_frame.documentUnloaded(m_slot);
}
