/*
 * Builds the tool bar from a constant table and runs a button's command when it is triggered.
 * BuildToolbar turns each row into an action or a separator, and the action's handler passes its
 * row to RunToolButton, which applies the no-document guard before handing the command to
 * RunCommand. Icons are made through ToolbarPicture, whose engine renders an SVG resource on
 * demand in colours suited to the current palette. Rendered pixmaps are shared through the
 * application's pixmap cache.
 */
#include "app/toolbar.h"

#include "app/commands.h"
#include "app/conversation.h"
#include "app/documentframe.h"

#include "platform/colourscheme.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QToolBar>

#include <array>
#include <iterator>

namespace {

// The null key alone marks a separator; the other fields only fill the struct. Command::New here
// is not run, because both BuildToolbar and RunToolButton test the key first.
constexpr ToolButton kSeparator{nullptr, nullptr, 0, ToolGuard::None, Command::New};

// clang-format off
constexpr ToolButton kButtons[] = {
    {"New",      "New HTML Document",     1,  ToolGuard::None,  Command::New},
    {"Open",     "Open HTML Document",    2,  ToolGuard::None,  Command::Open},
    {"Save",     "Save Current Document", 3,  ToolGuard::Quiet, Command::Save},
    kSeparator,
    {"Print",    "Print Active Document", 12, ToolGuard::Warn,  Command::Print},
    kSeparator,
    {"Cut",      "Cut",                   4,  ToolGuard::Quiet, Command::Cut},
    {"Copy",     "Copy",                  5,  ToolGuard::Quiet, Command::Copy},
    {"Paste",    "Paste",                 6,  ToolGuard::Quiet, Command::Paste},
    {"Delete",   "Delete",                7,  ToolGuard::Quiet, Command::Delete},
    kSeparator,
    {"Strong",   "Strong",                16, ToolGuard::Quiet, Command::Strong},
    {"Emphasis", "Emphasis",              13, ToolGuard::Quiet, Command::Emphasis},
    {"Break",    "Line Break",            15, ToolGuard::Quiet, Command::LineBreak},
    {"Line",     "Horizontal Line",       14, ToolGuard::Quiet, Command::HorizontalLine},
    kSeparator,
    {"Image",    "Image Wizard",          8,  ToolGuard::Warn,  Command::ImageWizard},
    {"Browser",  "Run Browser",           10, ToolGuard::Warn,  Command::Viewer},
    {"Color",    "Color Wizard",          9,  ToolGuard::Warn,  Command::ColorWizard},
    {"Form",     "Form Wizard",           11, ToolGuard::Warn,  Command::FormWizard},
};
// clang-format on

constexpr std::array<const char *, 16> kPictures = {
    "new",   "open",    "save", "cut",   "copy",     "paste", "delete", "image",
    "color", "browser", "form", "print", "emphasis", "line",  "break",  "strong",
};

} // namespace

namespace {

// A picture drawn from its SVG each time it is asked for, its dark ink made light while the
// palette is dark (the pictures are drawn for a light ground), so that a change of scheme
// shows at the next repaint.
class InkedPicture final : public QIconEngine
{
public:
    explicit InkedPicture(QString path)
        : m_path(std::move(path))
    { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The picture is rendered in device pixels and then tagged with the ratio, so it stays
        // sharp on scaled screens: a 16 by 16 rectangle at ratio 2 gives a 32 by 32 pixmap that
        // still covers 16 by 16.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        // Drawn once for each size, mode and scheme; a repaint of the tool bar finds it kept.
        const bool dark = IsDark(QApplication::palette());
        // Whatever changes the drawing has to be in the key. Without the dark flag, a picture
        // cached under a light palette would be drawn again after a switch to a dark one.
        const QString key = QStringLiteral("quelm-toolbar:%1:%2x%3:%4:%5")
                                .arg(m_path)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(int(mode))
                                .arg(dark);
        QPixmap picture;
        if (QPixmapCache::find(key, &picture))
            return picture;
        picture = QPixmap(size);
        // A new QPixmap has undefined content, so it is cleared before the SVG is drawn over it.
        picture.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is handed to the style or the
            // cache; a pixmap should not be copied while it is being painted on.
            QPainter painter(&picture);
            QSvgRenderer(svg(dark)).render(&painter);
        }
        // The style derives the disabled look from the finished normal drawing, so this has to
        // follow the rendering.
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        QPixmapCache::insert(key, picture);
        return picture;
    }

    QIconEngine *clone() const override { return new InkedPicture(m_path); }

private:
    QByteArray svg(bool dark) const
    {
        // An unreadable picture yields empty data, from which the renderer draws nothing, leaving
        // the pixmap transparent.
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        QByteArray text = file.readAll();
        // The replacement is by exact text, so only these two spellings of the ink colours change;
        // other colours in the SVG stay as they are.
        if (dark) {
            text.replace("#2b3a4a", "#dfe6ee");
            text.replace("#5a6a7a", "#b6c2ce");
        }
        return text;
    }

    QString m_path;
};

} // namespace

QIcon ToolbarPicture(int index)
{
    // Indexes count from 1, as in the table: 12 takes kPictures[11], "print". Anything outside 1
    // to 16 gives a null icon.
    if (index < 1 || index > int(kPictures.size()))
        return QIcon();
    // QIcon takes ownership of the engine.
    return QIcon(new InkedPicture(
        QStringLiteral(":/toolbar/%1.svg").arg(QLatin1String(kPictures[index - 1]))));
}

void RunToolButton(DocumentFrame &frame, const ToolButton &button)
{
    if (!button.key)
        return;
    // Guards matter only while no document is open. ToolGuard::None falls through both tests to
    // the command, which is how New and Open work in an empty frame.
    if (frame.all().isEmpty()) {
        if (button.guard == ToolGuard::Quiet)
            return;
        if (button.guard == ToolGuard::Warn) {
            UserConversation().message(
                frame.windowOf(nullptr),
                {QCoreApplication::translate("Toolbar",
                                             "You Must Open or Create a New Document First!"),
                 QString::fromLatin1(kMessageTitle), QMessageBox::NoIcon, QMessageBox::Ok});
            return;
        }
    }
    RunCommand(button.command, {frame, frame.windowOf(nullptr)});
}

void BuildToolbar(QToolBar *toolBar, DocumentFrame &frame)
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
        // The handler keeps a reference to the table row, which holds because kButtons has static
        // storage and the loop variable is itself a reference; with a copy it would dangle. The
        // frame must outlive the tool bar's connections.
        QObject::connect(action, &QAction::triggered, toolBar,
                         [&frame, &button] { RunToolButton(frame, button); });
    }
}
