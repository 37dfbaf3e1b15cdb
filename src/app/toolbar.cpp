#include "app/toolbar.h"

#include "app/commands.h"
#include "app/conversation.h"
#include "app/documentwindows.h"
#include "app/editcommands.h"
#include "app/fileops.h"
#include "app/outputcommands.h"
#include "document/document.h"
#include "tags/insertion.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QToolBar>

#include <array>
#include <iterator>

namespace {

// A button's action: Op on the active document's editor, or on the document itself, when
// there is one.
template <auto Op> void onEditor(DocumentWindows &windows)
{
    if (Document *document = windows.active())
        Op(document->editor());
}

template <auto Op> void onDocument(DocumentWindows &windows)
{
    if (Document *document = windows.active())
        Op(windows, *document);
}

template <Command C> void onCommand(DocumentWindows &windows)
{
    RunCommand(C, {windows, windows.windowOf(nullptr)});
}

// Tags the markup buttons write.
void strong(Editor &e)
{
    WrapSelection(e, QStringLiteral("<STRONG>"), QStringLiteral("</STRONG>"), 9);
}
void emphasis(Editor &e)
{
    WrapSelection(e, QStringLiteral("<EM>"), QStringLiteral("</EM>"), 5);
}
void lineBreak(Editor &e)
{
    ReplaceSelection(e, QStringLiteral("<BR>"));
}
void horizontalLine(Editor &e)
{
    ReplaceSelection(e, QStringLiteral("<HR>"));
}

constexpr ToolButton kSeparator{nullptr, nullptr, 0, ToolGuard::None, nullptr};

// clang-format off
constexpr ToolButton kButtons[] = {
    {"New",      "New HTML Document",     1,  ToolGuard::None,  NewPage},
    {"Open",     "Open HTML Document",    2,  ToolGuard::None,  OpenDocument},
    {"Save",     "Save Current Document", 3,  ToolGuard::Quiet, onDocument<SaveDocument>},
    kSeparator,
    {"Print",    "Print Active Document", 12, ToolGuard::Warn,  onDocument<PrintDocument>},
    kSeparator,
    {"Cut",      "Cut",                   4,  ToolGuard::Quiet, onEditor<CutSelection>},
    {"Copy",     "Copy",                  5,  ToolGuard::Quiet, onEditor<CopySelection>},
    {"Paste",    "Paste",                 6,  ToolGuard::Quiet, onEditor<PasteClipboard>},
    {"Delete",   "Delete",                7,  ToolGuard::Quiet, onEditor<DeleteSelection>},
    kSeparator,
    {"Strong",   "Strong",                16, ToolGuard::Quiet, onEditor<strong>},
    {"Emphasis", "Emphasis",              13, ToolGuard::Quiet, onEditor<emphasis>},
    {"Break",    "Line Break",            15, ToolGuard::Quiet, onEditor<lineBreak>},
    {"Line",     "Horizontal Line",       14, ToolGuard::Quiet, onEditor<horizontalLine>},
    kSeparator,
    {"Image",    "Image Wizard",          8,  ToolGuard::Warn,  onCommand<Command::ImageWizard>},
    {"Browser",  "Run Browser",           10, ToolGuard::Warn,  onDocument<RunViewer>},
    {"Color",    "Color Wizard",          9,  ToolGuard::Warn,  onCommand<Command::ColorWizard>},
    {"Form",     "Form Wizard",           11, ToolGuard::Warn,  onCommand<Command::FormWizard>},
};
// clang-format on

constexpr std::array<const char *, 16> kPictures = {
    "new",   "open",    "save", "cut",   "copy",     "paste", "delete", "image",
    "color", "browser", "form", "print", "emphasis", "line",  "break",  "strong",
};

} // namespace

QIcon ToolbarPicture(int index)
{
    if (index < 1 || index > int(kPictures.size()))
        return QIcon();
    return QIcon(QStringLiteral(":/toolbar/%1.svg").arg(QLatin1String(kPictures[index - 1])));
}

void RunToolButton(DocumentWindows &windows, const ToolButton &button)
{
    if (!button.key)
        return;
    if (windows.all().isEmpty()) {
        if (button.guard == ToolGuard::Quiet)
            return;
        if (button.guard == ToolGuard::Warn) {
            UserConversation().message(
                windows.windowOf(nullptr),
                {QCoreApplication::translate("Toolbar",
                                             "You Must Open or Create a New Document First!"),
                 QString::fromLatin1(kMessageTitle), QMessageBox::NoIcon, QMessageBox::Ok});
            return;
        }
    }
    button.action(windows);
}

void BuildToolbar(QToolBar *toolBar, DocumentWindows &windows)
{
    for (const ToolButton &button : kButtons) {
        if (!button.key) {
            toolBar->addSeparator();
            continue;
        }
        const QString tip = QCoreApplication::translate("Toolbar", button.tip);
        QAction *action = toolBar->addAction(ToolbarPicture(button.picture), tip);
        action->setObjectName(QString::fromLatin1(button.key));
        action->setToolTip(tip);
        QObject::connect(action, &QAction::triggered, toolBar,
                         [&windows, &button] { RunToolButton(windows, button); });
    }
}
