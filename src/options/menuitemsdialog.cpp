/*
 * Builds a modeless dialog from a constant table and writes a flag setting whenever one of its
 * check boxes is clicked. Caption, object name and setting come from the same table row, so a new
 * box needs a row here and a larger array size both here and in the header. Boxes whose flag reads
 * on pass through the same write as a click while the dialog is being built. OK has nothing left
 * to store and just closes.
 */
#include "options/menuitemsdialog.h"

#include "platform/centerform.h"
#include "platform/pushbutton.h"
#include "settings/catalogue.h"
#include "settings/settings.h"
#include "settings/typed.h"

#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

// clang-format off
const std::array<MenuItemBox, 13> kMenuItemBoxes = {{
    {1,  "Head Tags", "mnuHead",    &settings::MenuHead},
    {2,  "Body Tags", "mnuBody",    &settings::MenuBody},
    {3,  "Headings",  "mnuHeading", &settings::MenuHeading},
    {4,  "Paragraph", "mnuP",       &settings::MenuP},
    {5,  "HT/HR",     "mnuHT",      &settings::MenuHT},
    {6,  "Link",      "mnuLink",    &settings::MenuLink},
    {7,  "Style",     "mnuStyle",   &settings::MenuStyle},
    {8,  "Elements",  "mnuE",       &settings::MenuElem},
    {9,  "Image",     "mnuImage",   &settings::MenuImage},
    {10, "List",      "mnuList",    &settings::MenuList},
    {11, "Fiqures",   "mnuFig",     &settings::MenuFig},
    {12, "Table",     "mnuTable",   &settings::MenuTable},
    {13, "Form",      "mnuform",    &settings::MenuForm},
}};
// clang-format on

MenuItemsDialog::MenuItemsDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(tr("Menu Items"));
    setModal(false);
    UseBoldFont(this);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Wide enough for its title.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) * 3);
    SettingsBatch load;
    for (const MenuItemBox &item : kMenuItemBoxes) {
        auto *box = new QCheckBox(tr(item.caption));
        box->setObjectName(QStringLiteral("Check1_%1").arg(item.index));
        layout->addWidget(box);
        // The handler keeps a reference to the table row, not to the loop's variable; the row has
        // static storage and so outlives the dialog.
        connect(box, &QCheckBox::clicked, this,
                [this, &item](bool checked) { boxClicked(item, checked); });
        // A box that reads on is ticked as by a click: the active window shows that menu.
        if (settings::ReadFlag(*item.setting)) {
            // setChecked does not emit clicked, so the write has to be called by hand. A box whose
            // flag reads off stays unticked and writes nothing.
            box->setChecked(true);
            boxClicked(item, true);
        }
    }
    QPushButton *ok = NamedButton(QStringLiteral("Command1"), tr("OK"));
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    adjustSize();
    CenterForm(this);
}

// Takes the state as an argument, so that the constructor can pass true for a box nobody has
// clicked.
void MenuItemsDialog::boxClicked(const MenuItemBox &item, bool checked)
{
    // The active document window shows or hides the menu as it learns of the setting.
    settings::WriteFlag(*item.setting, checked);
}
