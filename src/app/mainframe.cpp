#include "app/mainframe.h"

#include "app/session.h"

#include "app/captions.h"
#include "app/commands.h"
#include "app/conversation.h"
#include "app/documentmenus.h"
#include "app/documentwindow.h"
#include "app/fileops.h"
#include "app/framestatusbar.h"
#include "app/pageskeleton.h"
#include "app/sharedmenus.h"
#include "app/toolbar.h"
#include "document/recovery.h"
#include "editor/mimetext.h"
#include "platform/lastchance.h"
#include "platform/singlewindow.h"
#include "platform/twips.h"
#include "platform/windowlayers.h"
#include "settings/catalogue.h"
#include "settings/settings.h"
#include "settings/typed.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int kStripTwips = 55;

} // namespace

MainFrame::MainFrame(const WindowProviders &providers, QWidget *parent)
    : QMainWindow(parent)
    , m_providers(providers)
    , m_mdi(new QMdiArea)
    , m_toolBar(new QToolBar)
    , m_statusBar(nullptr)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QString::fromLatin1(kProgramCaption));
    setWindowIcon(QIcon(QStringLiteral(":/icons/quelm.svg")));
    setGeometry(twips::toPixels(705, 840, 11175, 6915));

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *strip = new QWidget;
    strip->setObjectName(QStringLiteral("Picture1"));
    strip->setFixedHeight(std::max(1, twips::toPixelsY(kStripTwips)));
    layout->addWidget(strip);

    m_toolBar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    BuildToolbar(m_toolBar, *this);
    layout->addWidget(m_toolBar);

    m_mdi->setObjectName(QStringLiteral("MDIArea"));
    m_mdi->setBackground(palette().brush(QPalette::Dark));
    ShowWindowsAsTabs(*m_mdi, settings::ReadFlag(settings::WindowsAsTabs));
    layout->addWidget(m_mdi, 1);
    setCentralWidget(central);

    m_statusBar = new FrameStatusBar([this] {
        const DocumentWindow *doc = activeWindow();
        return !doc || !doc->editor().overwriteMode();
    });
    setStatusBar(m_statusBar);

    buildOwnMenus();
    m_documentMenus = new DocumentMenus(*this, this);
    setAcceptDrops(true);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &MainFrame::updateMenus);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &MainFrame::scheduleDiskCheck);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive)
                    scheduleDiskCheck();
            });

    // The start-up document: slot 1, caption "Untitled", the page skeleton.
    m_slots.reset();
    m_recentFiles.refresh();
    InsertPageSkeleton(createDocumentWindow(1, Document::Untitled::Named)->document());
    updateMenus();
    fitMenuBar();
    // A settings file that could not be used, or written, is told once, over the frame.
    auto tellSettingsProblem = [this] {
        if (const QString problem = TakeSettingsProblem(); !problem.isEmpty())
            UserConversation().message(
                this, {problem, QString::fromLatin1(kMessageTitle), QMessageBox::Warning});
    };
    QMetaObject::invokeMethod(this, tellSettingsProblem, Qt::QueuedConnection);
    connect(&SettingsChanges::instance(), &SettingsChanges::written, this, tellSettingsProblem,
            Qt::QueuedConnection);
}

void ShowWindowsAsTabs(QMdiArea &area, bool tabs)
{
    area.setViewMode(tabs ? QMdiArea::TabbedView : QMdiArea::SubWindowView);
    area.setDocumentMode(true);
    area.setTabsClosable(true);
    area.setTabsMovable(true);
}

void MainFrame::fitMenuBar()
{
    // The document window's menu bar is long: at the design width Window and Help would hide
    // behind the overflow arrow.
    // A bar laid out without limit shows where its last menu would end.
    QMenuBar probe;
    probe.setFont(menuBar()->font());
    probe.addActions(menuBar()->actions());
    probe.resize(QWIDGETSIZE_MAX / 2, menuBar()->sizeHint().height());
    const QList<QAction *> menus = probe.actions();
    if (menus.isEmpty())
        return;
    const int wanted = probe.actionGeometry(menus.last()).right()
                       + 2 * probe.style()->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, &probe)
                       + (frameGeometry().width() - geometry().width()) + 8;
    if (width() >= wanted)
        return;
    const QScreen *screen = this->screen();
    if (!screen) {
        resize(wanted, height());
        return;
    }
    // As wide as the screen at most, its frame included, and moved left as far as the new
    // width needs to stay on the screen (at 200% a wide bar reaches past its right edge).
    const QRect area = screen->availableGeometry();
    // Before the window manager has put its border round the frame (the frame is sized before
    // it first shows) room is left for a border of a few pixels each side.
    const int decoration = frameGeometry().width() > width() ? frameGeometry().width() - width()
                                                             : 2 * 8;
    resize(std::min(wanted, area.width() - decoration), height());
    const int over = frameGeometry().left() + width() + decoration - 1 - area.right();
    if (over > 0 && WindowsArePlacedByProgram())
        move(std::max(area.left(), pos().x() - over), pos().y());
}

void MainFrame::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The desktop turned dark or light: the ground behind the document windows follows.
    if (event->type() == QEvent::PaletteChange)
        m_mdi->setBackground(palette().brush(QPalette::Dark));
}

MainFrame::~MainFrame()
{
    // The document windows go first, while the frame they report to still exists.
    m_unloading = true;
    const QList<QMdiSubWindow *> windows = m_mdi->subWindowList();
    qDeleteAll(windows);
}

DocumentWindow *MainFrame::activeWindow() const
{
    QMdiSubWindow *sub = m_mdi->currentSubWindow();
    auto *doc = sub ? qobject_cast<DocumentWindow *>(sub->widget()) : nullptr;
    // A window that has unloaded but is not yet deleted is no longer a document.
    return doc && !m_slots.state(doc->slot()).Deleted ? doc : nullptr;
}

Editor *MainFrame::ActiveEditor() const
{
    DocumentWindow *doc = activeWindow();
    return doc ? &doc->editor() : nullptr;
}

DocumentWindow *MainFrame::createDocumentWindow(int slot, Document::Untitled untitled,
                                                const std::function<void(Document &)> &fill)
{
    SettingsBatch load;
    auto *window = new DocumentWindow(*this, slot, untitled);
    m_slots.setWindow(slot, window);
    QMdiSubWindow *sub = m_mdi->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    connect(sub, &QObject::destroyed, this, &MainFrame::updateMenus, Qt::QueuedConnection);
    window->load();
    if (fill)
        fill(window->document());
    if (m_recovery)
        m_recovery->watch(window->document());
    sub->show();
    m_mdi->setActiveSubWindow(sub);
    window->editor().focus();
    return window;
}

void MainFrame::activateDocument(Document &document)
{
    DocumentWindow *window = windowShowing(&document);
    for (QMdiSubWindow *sub : m_mdi->subWindowList()) {
        if (window && sub->widget() == window)
            m_mdi->setActiveSubWindow(sub);
    }
}

void MainFrame::scheduleDiskCheck()
{
    if (m_diskCheckDue || m_unloading)
        return;
    m_diskCheckDue = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_diskCheckDue = false;
            // Not over a dialog the user is answering; the next activation asks.
            if (QApplication::activeModalWidget())
                return;
            if (Document *document = activeDocument())
                CheckDiskChange(*this, *document);
        },
        Qt::QueuedConnection);
}

Document &MainFrame::NewDocument()
{
    const int slot = m_slots.FindFreeDocSlot();
    return createDocumentWindow(slot, Document::Untitled::Unnamed)->document();
}

Document &MainFrame::NewDocument(const std::function<void(Document &)> &fill)
{
    const int slot = m_slots.FindFreeDocSlot();
    return createDocumentWindow(slot, Document::Untitled::Unnamed, fill)->document();
}

void MainFrame::writeRecoveryCopiesNow()
{
    if (m_recovery)
        m_recovery->writeAllNow();
}

void MainFrame::setRecovery(RecoveryKeeper *keeper)
{
    m_recovery = keeper;
    // Losing the display ends the program at once: the copies are written first.
    m_lastChance.reset();
    if (!keeper)
        return;
    m_lastChance = std::make_unique<LastChance>([this] { writeRecoveryCopiesNow(); });
    for (Document *document : all())
        keeper->watch(*document);
    auto tellStopped = [this](const QString &why) {
        if (m_toldCopiesStopped)
            return;
        m_toldCopiesStopped = true;
        const QString text = tr("Copies of your changes for recovery after a crash cannot be "
                                "kept:\n%1\n\nquelm works on without them, and tries again; "
                                "you are told when they are kept again.")
                                 .arg(why);
        UserConversation().message(
            this, {text, QString::fromLatin1(kMessageTitle), QMessageBox::Warning});
    };
    connect(keeper, &RecoveryKeeper::unavailable, this, tellStopped);
    connect(keeper, &RecoveryKeeper::resumed, this, [this] {
        if (!m_toldCopiesStopped)
            return;
        m_toldCopiesStopped = false;
        UserConversation().message(
            this, {tr("Copies of your changes for recovery after a crash are kept again."),
                   QString::fromLatin1(kMessageTitle), QMessageBox::Information});
    });
    // Copies that stopped before the frame was there (while the splash window showed).
    if (const QString why = keeper->unavailableWhy(); !why.isEmpty())
        QMetaObject::invokeMethod(
            this, [tellStopped, why] { tellStopped(why); }, Qt::QueuedConnection);
    connect(keeper, &RecoveryKeeper::setAside, this, [this](const QString &what) {
        const QString text
            = tr("The folder for copies of your changes was not a folder of yours. What stood in "
                 "its place was not opened; it was moved aside to %1, and a new folder made.")
                  .arg(QDir::toNativeSeparators(what));
        UserConversation().message(
            this, {text, QString::fromLatin1(kMessageTitle), QMessageBox::Warning});
    });
}

Document *MainFrame::activeDocument() const
{
    DocumentWindow *doc = activeWindow();
    return doc ? &doc->document() : nullptr;
}

QList<Document *> MainFrame::all() const
{
    QList<Document *> documents;
    for (int slot = 1; slot <= m_slots.upperBound(); ++slot) {
        DocumentWindow *window = m_slots.window(slot);
        if (window && !m_slots.state(slot).Deleted)
            documents << &window->document();
    }
    return documents;
}

DocumentWindow *MainFrame::windowShowing(const Document *document) const
{
    for (int slot = 1; document && slot <= m_slots.upperBound(); ++slot) {
        DocumentWindow *window = m_slots.window(slot);
        if (window && !m_slots.state(slot).Deleted && &window->document() == document)
            return window;
    }
    return nullptr;
}

void MainFrame::followActiveDocument(QObject *context, const std::function<void()> &changed)
{
    connect(m_mdi, &QMdiArea::subWindowActivated, context, [changed] { changed(); });
}

void MainFrame::closeDocument(Document &document)
{
    if (DocumentWindow *window = windowShowing(&document))
        window->requestClose();
}

QWidget *MainFrame::windowOf(const Document *document) const
{
    if (DocumentWindow *window = windowShowing(document))
        return window;
    return const_cast<MainFrame *>(this);
}

void MainFrame::documentUnloaded(int slot)
{
    m_slots.release(slot);
    updateMenus();
}

void MainFrame::arrangeIcons()
{
    // Minimised document windows line up along the bottom edge of the area.
    const int areaHeight = m_mdi->viewport()->height();
    int x = 0;
    const QList<QMdiSubWindow *> windows = m_mdi->subWindowList();
    for (QMdiSubWindow *sub : windows) {
        if (!sub->isMinimized())
            continue;
        const QSize size = sub->size();
        sub->move(x, areaHeight - size.height());
        x += size.width();
    }
}

void MainFrame::tileHorizontally()
{
    QList<QMdiSubWindow *> windows;
    const QList<QMdiSubWindow *> all = m_mdi->subWindowList();
    for (QMdiSubWindow *sub : all) {
        if (sub->isVisible() && !sub->isMinimized())
            windows << sub;
    }
    if (windows.isEmpty())
        return;
    const QRect area = m_mdi->viewport()->rect();
    const int count = int(windows.size());
    int top = 0;
    for (int i = 0; i < count; ++i) {
        // The last one takes what the division leaves over.
        const int height = i + 1 < count ? area.height() / count : area.height() - top;
        windows[i]->showNormal();
        windows[i]->setGeometry(0, top, area.width(), height);
        top += height;
    }
}

void MainFrame::buildOwnMenus()
{
    const CommandTargetOf frame = [this] { return CommandTarget{this, nullptr}; };
    QMenu *file = BuildFileMenu(*this, this, frame, MenuOwner::Frame);
    m_recentFileItems = m_recentFiles.addTo(file, false, QString(), [this](int n) {
        RunCommand(Command(int(Command::RecentFile1) + n - 1), {*this, this});
    });

    auto *options = new QAction(tr("&Options"), this);
    options->setObjectName(QStringLiteral("mnuOptions"));
    connect(options, &QAction::triggered, this, [this] {
        RunCommand(Command::Options, {*this, this});
    });

    QMenu *help = BuildHelpMenu(*this, this, frame, MenuOwner::Frame);

    m_ownMenuBar = {file->menuAction(), options, help->menuAction()};
}

void MainFrame::updateMenus()
{
    if (m_unloading)
        return;
    DocumentWindow *doc = activeWindow();
    m_documentMenus->bind(doc);
    const QList<QAction *> wanted = doc ? m_documentMenus->menuBarActions() : m_ownMenuBar;
    QMenuBar *bar = menuBar();
    if (bar->actions() == wanted)
        return;
    bar->clear();
    bar->addActions(wanted);
}

void MainFrame::closeEvent(QCloseEvent *event)
{
    // A second request while the first one asks its questions (a signal from the session)
    // leaves the answer to the first.
    if (m_closing) {
        event->ignore();
        return;
    }
    const QScopedValueRollback closing(m_closing, true);
    SettingsBatch batch;
    // Every window with changes is asked before any closes, so that Cancel keeps them all.
    const QList<QMdiSubWindow *> windows = m_mdi->subWindowList();
    QList<DocumentWindow *> agreed;
    for (QMdiSubWindow *sub : windows) {
        auto *document = qobject_cast<DocumentWindow *>(sub->widget());
        // A window closed a moment ago may still be in the list; its slot is no longer its own.
        if (!document || m_slots.window(document->slot()) != document
            || m_slots.state(document->slot()).Deleted)
            continue;
        if (!document->queryClose()) {
            event->ignore();
            return;
        }
        agreed << document;
    }
    for (DocumentWindow *document : std::as_const(agreed))
        document->setCloseAgreed(true);
    // What is open, as it is before the windows go, for the next start.
    const session::Session open = session::Of(*this);
    for (QMdiSubWindow *sub : windows) {
        if (!sub->close()) {
            // Whatever stays open asks again the next time.
            for (const QMdiSubWindow *other : windows) {
                if (auto *document = qobject_cast<DocumentWindow *>(other->widget()))
                    document->setCloseAgreed(false);
            }
            event->ignore();
            return;
        }
    }
    event->accept();
    session::Remember(open);
    // The palettes float outside the frame: they go with it.
    for (const char *palette : {"frmlisttool", "frmtabletool", "frmformtool"}) {
        QWidget *window = singlewindow::find(QString::fromLatin1(palette));
        if (window && window->isVisible())
            window->close();
    }
    if (!AnyDocumentOpen())
        Q_EMIT unloaded();
}

void MainFrame::dragEnterEvent(QDragEnterEvent *event)
{
    if (!DroppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainFrame::dropEvent(QDropEvent *event)
{
    const QStringList files = DroppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    SettingsBatch command;
    for (const QString &file : files)
        OpenNamedDocument(*this, file);
}

void MainFrame::showStatus(const QString &text)
{
    // The status bar's first panel is otherwise unused.
    m_statusBar->panel(1)->setText(text);
}
