#include "app/toolbar.h"

#include "app/conversation.h"
#include "app/editcommands.h"
#include "app/fileops.h"
#include "app/mdiform1.h"
#include "app/outputcommands.h"
#include "app/texteditfrm.h"
#include "tags/insertion.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QToolBar>

#include <array>
#include <iterator>

namespace {

// Runs f on the active document's editor, when there is one.
template <typename F> void onEditor(MDIForm1 &frame, F f)
{
    if (Editor *editor = frame.ActiveEditor())
        f(*editor);
}

template <typename F> void onDocument(MDIForm1 &frame, F f)
{
    if (TextEditfrm *document = frame.activeDocument())
        f(*document);
}

void newDocument(MDIForm1 &frame)
{
    frame.newDocumentWithSkeleton();
}
void openDocument(MDIForm1 &frame)
{
    OpenDocument(frame);
}
void saveDocument(MDIForm1 &frame)
{
    onDocument(frame, [](TextEditfrm &d) { SaveDocument(d); });
}
void printDocument(MDIForm1 &frame)
{
    onDocument(frame, [](TextEditfrm &d) { PrintDocument(d); });
}
void cut(MDIForm1 &frame)
{
    onEditor(frame, CutSelection);
}
void copy(MDIForm1 &frame)
{
    onEditor(frame, CopySelection);
}
void paste(MDIForm1 &frame)
{
    onEditor(frame, PasteClipboard);
}
void deleteSelection(MDIForm1 &frame)
{
    onEditor(frame, DeleteSelection);
}
void strong(MDIForm1 &frame)
{
    onEditor(frame, [](Editor &e) {
        WrapSelection(e, QStringLiteral("<STRONG>"), QStringLiteral("</STRONG>"), 9);
    });
}
void emphasis(MDIForm1 &frame)
{
    onEditor(frame, [](Editor &e) {
        WrapSelection(e, QStringLiteral("<EM>"), QStringLiteral("</EM>"), 5);
    });
}
void lineBreak(MDIForm1 &frame)
{
    onEditor(frame, [](Editor &e) { ReplaceSelection(e, QStringLiteral("<BR>")); });
}
void horizontalLine(MDIForm1 &frame)
{
    onEditor(frame, [](Editor &e) { ReplaceSelection(e, QStringLiteral("<HR>")); });
}
void runViewer(MDIForm1 &frame)
{
    onDocument(frame, [](TextEditfrm &d) { RunViewer(d); });
}
// The image, colour and form wizards are not built yet: their buttons only guard.
void wizardToCome(MDIForm1 &)
{ }

constexpr ToolButton kSeparator{nullptr, nullptr, 0, ToolGuard::None, nullptr};

// clang-format off
constexpr ToolButton kButtons[] = {
    {"New",      "New HTML Document",     1,  ToolGuard::None,  newDocument},
    {"Open",     "Open HTML Document",    2,  ToolGuard::None,  openDocument},
    {"Save",     "Save Current Document", 3,  ToolGuard::Quiet, saveDocument},
    kSeparator,
    {"Print",    "Print Active Document", 12, ToolGuard::Warn,  printDocument},
    kSeparator,
    {"Cut",      "Cut",                   4,  ToolGuard::Quiet, cut},
    {"Copy",     "Copy",                  5,  ToolGuard::Quiet, copy},
    {"Paste",    "Paste",                 6,  ToolGuard::Quiet, paste},
    {"Delete",   "Delete",                7,  ToolGuard::Quiet, deleteSelection},
    kSeparator,
    {"Strong",   "Strong",                16, ToolGuard::Quiet, strong},
    {"Emphasis", "Emphasis",              13, ToolGuard::Quiet, emphasis},
    {"Break",    "Line Break",            15, ToolGuard::Quiet, lineBreak},
    {"Line",     "Horizontal Line",       14, ToolGuard::Quiet, horizontalLine},
    kSeparator,
    {"Image",    "Image Wizard",          8,  ToolGuard::Warn,  wizardToCome},
    {"Browser",  "Run Browser",           10, ToolGuard::Warn,  runViewer},
    {"Color",    "Color Wizard",          9,  ToolGuard::Warn,  wizardToCome},
    {"Form",     "Form Wizard",           11, ToolGuard::Warn,  wizardToCome},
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

void RunToolButton(MDIForm1 &frame, const ToolButton &button)
{
    if (!button.key)
        return;
    if (!frame.AnyDocumentOpen()) {
        if (button.guard == ToolGuard::Quiet)
            return;
        if (button.guard == ToolGuard::Warn) {
            UserConversation().message(
                &frame, {QCoreApplication::translate(
                             "Toolbar", "You Must Open or Create a New Document First!"),
                         QString::fromLatin1(kMessageTitle), QMessageBox::NoIcon, QMessageBox::Ok});
            return;
        }
    }
    button.action(frame);
}

void BuildToolbar(QToolBar *toolBar, MDIForm1 &frame)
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
        QObject::connect(action, &QAction::triggered, &frame,
                         [&frame, &button] { RunToolButton(frame, button); });
    }
}
