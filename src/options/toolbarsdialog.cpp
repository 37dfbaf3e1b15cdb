/*
 * Lays out a button and a label for each row of a constant table, and lets a click switch that
 * row's palette. The dialog keeps no record of what is open: a click looks the palette's window up
 * by name, acts on what it finds and then writes the new state to the row's setting. OK only
 * closes the dialog.
 */
#include "options/toolbarsdialog.h"

#include "app/commands.h"
#include "platform/centerform.h"
#include "platform/pushbutton.h"
#include "platform/singlewindow.h"
#include "platform/waitcursor.h"
#include "platform/windowlayers.h"
#include "settings/catalogue.h"
#include "settings/settings.h"
#include "settings/typed.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Ties a button to the window name used to find its palette, the command that opens it and the
// flag that remembers it.
struct ToolbarRow {
    const char *button;
    const char *caption;
    const char *palette; // the palette's window
    Command open;
    const SettingKey *setting;
};

// clang-format off
constexpr ToolbarRow kRows[] = {
    {"Command3", "  Form Toolbar",  "frmformtool",  Command::FormPalette,  &settings::ToolbarForm},
    {"Command4", "  Table Toolbar", "frmtabletool", Command::TablePalette, &settings::ToolbarTable},
    {"Command5", "List Toolbar",    "frmlisttool",  Command::ListPalette,  &settings::ToolbarList},
};
// clang-format on

} // namespace

ToolbarsDialog::ToolbarsDialog(DocumentFrame &frame, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_frame(frame)
{
    setWindowTitle(tr("Toolbars"));
    setModal(false);
    UseBoldFont(this);
    auto *rows = new QGridLayout;
    int at = 0;
    for (const ToolbarRow &row : kRows) {
        const QString caption = tr(row.caption);
        QPushButton *button = NamedButton(QString::fromLatin1(row.button));
        button->setFixedSize(22, 22);
        // The button has no text of its own, so screen readers get the caption. The tooltip drops
        // the leading blanks some captions carry.
        button->setAccessibleName(caption);
        button->setToolTip(caption.trimmed());
        auto *label = new QLabel(caption);
        label->setBuddy(button);
        rows->addWidget(button, at, 0);
        // The row number moves on only here, after the button and its label have both used it.
        rows->addWidget(label, at++, 1);
        connect(button, &QPushButton::clicked, this, [this, &row] {
            WaitCursor wait;
            // Each click turns the palette the other way; the button shows no state.
            QWidget *palette = singlewindow::find(QString::fromLatin1(row.palette));
            // A palette that is missing or hidden gives true and is opened. False therefore means
            // that a palette was found, so the close below never meets a null pointer.
            const bool open = !(palette && palette->isVisible());
            if (open)
                RunCommand(row.open, {m_frame, this});
            else
                palette->close();
            // Stores the state worked out before the palette was touched: true after opening,
            // false after closing.
            settings::WriteFlag(*row.setting, open);
        });
    }
    QPushButton *ok = NamedButton(QStringLiteral("Command1"), tr("OK"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    adjustSize();
    // Its rows are narrow: wide enough that a window manager's title bar shows the whole
    // caption beside its icon and buttons.
    setMinimumWidth(std::max(width(), TitleBarWidth(this)));
    // Takes up the new minimum width before the dialog is centred, so that the centring works with
    // the final size.
    resize(minimumWidth(), height());
    CenterForm(this);
    PlaceOnTop(this);
}
