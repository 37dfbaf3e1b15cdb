#include "palettes/toolpalette.h"

#include "app/documentwindows.h"
#include "document/document.h"
#include "editor/editor.h"
#include "platform/colourscheme.h"
#include "platform/twips.h"
#include "platform/waitcursor.h"
#include "platform/windowlayers.h"
#include "tags/insertion.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The window of a palette: a title and no close box, minimise or maximise button, and no
// entry of its own in the task bar.
constexpr Qt::WindowFlags kPaletteFlags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

constexpr int kBoxHeightTwips = 315;
constexpr int kGapTwips = 45;
constexpr int kWidestTwips = 1369;

// How long after a choice a late activation of the palette is still taken back, and how often
// the palette looks whether it was.
constexpr int kLateActivationMs = 5000;
constexpr int kRecheckMs = 100;

QComboBox *makeBox(const PaletteBox &box, bool editable)
{
    auto *combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(box.name));
    for (const PaletteEntry &entry : box.entries)
        combo->addItem(QString::fromLatin1(entry.caption));
    combo->setEditable(editable);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Only a choice from the drop-down list writes: text typed into the box never completes to
    // an entry, and Enter does not choose what it matches.
    if (editable)
        combo->setCompleter(nullptr);
    combo->setAccessibleName(QString::fromLatin1(box.entries.front().caption));
    combo->setFixedSize(twips::toPixelsX(box.widthTwips), twips::toPixelsY(kBoxHeightTwips));
    // The choices may be wider than the box.
    combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 24);
    return combo;
}

// Beside the main window, right of it where the screen has room, else along the inside of its
// right edge; each palette in its own place.
void placeBeside(QWidget *palette, const QWidget *mainWindow, int place)
{
    if (!mainWindow || !WindowsArePlacedByProgram())
        return;
    const QRect frame = mainWindow->frameGeometry();
    // Places one widest palette apart, whatever the width of this one.
    const int step = twips::toPixelsX(kWidestTwips) + 24;
    const QScreen *screen = mainWindow->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    const int outside = frame.right() + 12 + step * place;
    const int x = outside + step <= room.right() ? outside : frame.right() - step * (place + 1);
    palette->move(x, frame.top() + 120);
}

} // namespace

ToolPalette::ToolPalette(const PaletteSpec &spec, DocumentWindows &windows, QWidget *mainWindow)
    : QWidget(spec.topmost ? nullptr : mainWindow, kPaletteFlags)
    , m_spec(spec)
    , m_windows(windows)
    , m_mainWindow(mainWindow)
    , m_list(new QListWidget)
{
    WaitCursor wait;
    setWindowTitle(tr(spec.caption));
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (spec.topmost) {
        PlaceOnTop(this);
        // Where the compositor places windows (and has no layer above all others), by the
        // frame and above it.
        KeepBy(this, mainWindow);
        // Not owned, but it acts on the main window's documents: it goes when that goes.
        if (mainWindow)
            connect(mainWindow, &QObject::destroyed, this, [this] { delete this; });
    }
    QFont small = font();
    small.setPointSizeF(8.25);
    small.setBold(spec.boldFont);
    setFont(small);
    useColours();
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    const int margin = twips::toPixelsX(75);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(twips::toPixelsY(kGapTwips));
    for (const PaletteBox &box : spec.boxes) {
        QComboBox *combo = makeBox(box, spec.editableBoxes);
        layout->addWidget(combo);
        connect(combo, &QComboBox::activated, this, [this, combo, &box](int index) {
            if (index < 0 || index >= int(box.entries.size()))
                return;
            choose(box.entries[index]);
            if (m_spec.boxesGoBack)
                combo->setCurrentIndex(0);
        });
    }

    std::vector<const PaletteEntry *> entries;
    for (const PaletteEntry &entry : spec.list)
        entries.push_back(&entry);
    if (spec.sortedList) {
        std::stable_sort(entries.begin(), entries.end(), [](const auto *a, const auto *b) {
            return QLatin1String(a->caption).compare(QLatin1String(b->caption), Qt::CaseInsensitive)
                   < 0;
        });
    }
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setAccessibleName(tr(spec.listName));
    for (const PaletteEntry *entry : entries) {
        auto *item = new QListWidgetItem(QString::fromLatin1(entry->caption), m_list);
        item->setData(Qt::UserRole, QVariant::fromValue(quintptr(entry)));
    }
    m_list->setCurrentRow(0);
    m_list->setFixedSize(twips::toPixelsX(spec.listWidthTwips),
                         twips::toPixelsY(spec.listHeightTwips));
    layout->addWidget(m_list);
    connect(m_list, &QListWidget::itemClicked, this, &ToolPalette::listChosen);
    // Keys and clicks on any part of the palette pass here first.
    const QList<QWidget *> parts = findChildren<QWidget *>();
    for (QWidget *part : parts)
        part->installEventFilter(this);
    installEventFilter(this);
    // While the guard lasts, a palette that the window system made active again is handed back,
    // however late that news comes.
    m_lateActivation.setInterval(kRecheckMs);
    connect(&m_lateActivation, &QTimer::timeout, this, [this] {
        if (!m_keyboardBackTo || m_guardEnds.hasExpired()) {
            m_keyboardBackTo = nullptr;
            m_lateActivation.stop();
        } else if (QApplication::activeWindow() == this) {
            giveKeyboardBack(m_keyboardBackTo, false);
        }
    });

    setFixedWidth(twips::toPixelsX(spec.widthTwips));
    setFixedHeight(layout->sizeHint().height());
}

void ToolPalette::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    // A document window's load shows its palettes just before the main window itself shows:
    // they are placed once it stands where it will be.
    QTimer::singleShot(0, this, [this] { placeBeside(this, m_mainWindow, m_spec.place); });
}

void ToolPalette::useColours()
{
    // The light grey of a tool palette, in a light scheme; in a dark one the scheme's own.
    QPalette colours = QApplication::palette(this);
    if (!IsDark(colours))
        colours.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(colours);
}

bool ToolPalette::event(QEvent *event)
{
    if (event->type() == QEvent::ApplicationPaletteChange)
        useColours();
    if (event->type() == QEvent::WindowActivate && m_keyboardBackTo)
        giveKeyboardBack(m_keyboardBackTo, false);
    return QWidget::event(event);
}

bool ToolPalette::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress) {
        m_keyboardBackTo = nullptr; // the user turns to the palette again
        m_keysToDocument = false;
        m_pointerChoice = true;
    }
    // Keys typed after a choice, before the window system has moved the keyboard to the
    // document, belong to the document.
    QWidget *document = m_keyboardBackTo;
    if (!document && m_keysToDocument && m_windows.activeDocument())
        document = m_windows.activeDocument()->editor().widget();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && document) {
        const std::unique_ptr<QEvent> forwarded(event->clone());
        QCoreApplication::sendEvent(document, forwarded.get());
        return true;
    }
    if (type != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    m_pointerChoice = false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // The keyboard chooses as a click does; a double click is one choice, not two.
    if (watched == m_list && (enter || key == Qt::Key_Space)) {
        listChosen();
        return true;
    }
    // Enter in an editable box's text chooses nothing.
    if (enter && qobject_cast<QLineEdit *>(watched))
        return true;
    return QWidget::eventFilter(watched, event);
}

void ToolPalette::listChosen()
{
    const QListWidgetItem *item = m_list->currentItem();
    if (item)
        choose(*reinterpret_cast<const PaletteEntry *>(item->data(Qt::UserRole).value<quintptr>()));
}

void ToolPalette::choose(const PaletteEntry &entry)
{
    Document *document = m_windows.activeDocument();
    if (!entry.text || !document)
        return;
    Editor &editor = document->editor();
    PutMarkup(editor, {entry.text, entry.close});
    if (entry.close || entry.focus == PaletteFocus::Editor) {
        giveKeyboardBack(editor.widget(), m_pointerChoice);
        m_keysToDocument = !WindowsArePlacedByProgram();
    }
}

void ToolPalette::giveKeyboardBack(QWidget *editor, bool guard)
{
    // The document's window is activated now, whatever this palette's state, so that the keys
    // typed next reach the editor; and, after a click, again should the click's own activation
    // of the palette arrive late. A choice made with the keyboard has no such activation behind
    // it: the palette stays reachable by the keyboard.
    editor->window()->activateWindow();
    editor->setFocus(Qt::OtherFocusReason);
    if (!guard)
        return;
    m_keyboardBackTo = editor;
    m_guardEnds.setRemainingTime(kLateActivationMs);
    m_lateActivation.start();
}
