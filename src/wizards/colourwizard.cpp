/*
 * Lets the user pick a colour and inserts it as "#" followed by hex digits. A stack holds three
 * panels: a start page that leads to the other two, a grid of ready-made swatches, and three
 * sliders with a sample. The swatches and the sliders each fill a text box of their own, and it is
 * the text in that box, hand edits included, that goes to insert when the panel's confirming
 * button is clicked. All the panels are built once in the constructor and kept, so their click
 * handlers may use widgets that a later builder creates.
 */
#include "wizards/colourwizard.h"

#include "platform/centerform.h"
#include "wizards/wizardparts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

// clang-format off
const std::array<ColorSwatch, 18> kColorSwatches = {{
    {0,  qRgb(0xC0, 0xC0, 0xC0), 12632256, "C0C0C0", "silver"},
    {1,  qRgb(0x80, 0x80, 0x80), 8421504,  "808080", "grey"},
    {2,  qRgb(0xFF, 0xFF, 0xFF), 16777215, "FFFFFF", "white"},
    {3,  qRgb(0x00, 0x00, 0x00), 0,        "000000", "black"},
    {4,  qRgb(0xFF, 0x00, 0x00), 255,      "FF0000", "red"},
    {5,  qRgb(0xFF, 0xFF, 0x66), 6750207,  "FFFF66", "light yellow"},
    {6,  qRgb(0xFF, 0xFF, 0x00), 65535,    "FFFF00", "yellow"},
    {7,  qRgb(0x80, 0xFF, 0x80), 8454016,  "80FF80", "light green"},
    {8,  qRgb(0x00, 0xFF, 0x00), 65280,    "00FF00", "green"},
    {9,  qRgb(0x00, 0xFF, 0xFF), 16776960, "00FFFF", "cyan"},
    {10, qRgb(0x00, 0x00, 0xFF), 16711680, "0000FF", "blue"},
    {11, qRgb(0x00, 0x00, 0x80), 8388608,  "000080", "navy"},
    {12, qRgb(0x00, 0x80, 0x80), 8421376,  "008080", "teal"},
    {13, qRgb(0xFF, 0x00, 0xFF), 16711935, "FF00FF", "magenta"},
    {14, qRgb(0x80, 0x00, 0x00), 128,      "800000", "maroon"},
    {15, qRgb(0x40, 0x00, 0x00), 64,       "400000", "dark red"},
    {17, qRgb(0x00, 0x00, 0xC0), 12582912, "0000C0", "medium blue"},
    {18, qRgb(0x80, 0x00, 0x80), 8388736,  "800080", "purple"},
}};
// clang-format on

namespace {

// The 18 swatches fill three rows of five and leave three in the fourth.
constexpr int kSwatchesPerRow = 5;
// The least side of a swatch in pixels.
constexpr int kSwatchSize = 28;

// The box has no parent yet; the caller must put it in a layout, which gives it an owner.
QLineEdit *textBox(const char *name, const QString &accessible)
{
    auto *box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(accessible);
    return box;
}

} // namespace

// Two upper-case hex digits for a value from 0 to 255: 10 gives "A", padded to "0A", and 255 gives
// "FF". The padding keeps each part two digits wide, so that three of them joined make six.
QString ColorPart(int value)
{
    return QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

ColourWizard::ColourWizard(std::function<TextTarget()> target, QWidget *parent)
    : QDialog(parent, kWizardWindowFlags)
    , m_target(std::move(target))
    , m_panels(new QStackedWidget)
{
    setWindowTitle(tr("Color Wizard"));
    setModal(false);
    // The order of these calls sets the panel numbers that the buttons switch to: 0 start, 1
    // basic, 2 custom. The first one added is also the one shown at the start.
    m_panels->addWidget(buildStart());
    m_panels->addWidget(buildBasic());
    m_panels->addWidget(buildCustom());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_panels);
    // The stack asks for room for its largest panel, so the fixed size holds for all three and the
    // dialog does not jump when they change.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    CenterForm(this);
}

// The handler for custom colours uses m_sample and m_text2, which buildCustom sets later; that
// works because it runs only on a click, after the constructor is done.
QWidget *ColourWizard::buildStart()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("Picture1"));
    auto *note = new QLabel(tr("Not all viewer support all colors.  Custom colors will be viewed "
                               "according to your video setup."));
    note->setWordWrap(true);
    // Makes the note wrap instead of widening the whole dialog.
    note->setMaximumWidth(260);
    QPushButton *basic = WizardButton("Command1", tr("Basic Colors"));
    QPushButton *custom = WizardButton("Command2", tr("Custom Colors"));
    QPushButton *cancel = WizardButton("Command4", tr("Cancel"));
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(note);
    layout->addWidget(basic);
    layout->addWidget(custom);
    layout->addWidget(cancel);
    layout->addStretch();
    connect(basic, &QPushButton::clicked, this, [this] { m_panels->setCurrentIndex(1); });
    connect(custom, &QPushButton::clicked, this, [this] {
        m_panels->setCurrentIndex(2);
        // Both boxes start empty each time the panel is entered; the sliders and the sample's
        // colour stay as they were last left.
        m_sample->setText(QString());
        m_text2->setText(QString());
    });
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    return panel;
}

QWidget *ColourWizard::buildBasic()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("Picture2"));
    auto *grid = new QGridLayout;
    grid->setSpacing(4);
    // Counts positions apart from swatch.index, which skips 16. The swatch with index 17 is at
    // place 16, so it goes to row 3, column 1, with no hole before it.
    int place = 0;
    for (const ColorSwatch &swatch : kColorSwatches) {
        auto *cell = new QToolButton;
        cell->setObjectName(QStringLiteral("Label13_%1").arg(swatch.index));
        cell->setText(QStringLiteral(" "));
        // The button shows only a colour, so its name is given in words for screen readers and as
        // a tooltip.
        cell->setAccessibleName(tr(swatch.name));
        cell->setToolTip(tr(swatch.name));
        // Sized from the font as the text beside it is: 28 pixels at 96 dpi.
        const int side = std::max(kSwatchSize, cell->fontMetrics().height() + 11);
        cell->setFixedSize(side, side);
        // QColor's name() yields the form a style sheet takes, such as "#c0c0c0" for silver.
        cell->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; border: 1px solid "
                                           "palette(dark); } QToolButton:focus { border: 2px "
                                           "solid palette(highlight); }")
                                .arg(QColor(swatch.shown).name()));
        // The reference is to an element of the global table, so it is still valid when the click
        // comes.
        connect(cell, &QToolButton::clicked, this, [this, &swatch] { swatchClicked(swatch); });
        grid->addWidget(cell, place / kSwatchesPerRow, place % kSwatchesPerRow);
        ++place;
    }
    // Finish reads this box alone; the one below it shows the number for the same swatch and is
    // not read back.
    m_text6 = textBox("Text6", tr("Colour text"));
    m_text7 = textBox("Text7", tr("Colour value"));
    QPushButton *back = WizardButton("Command3_0", tr("&Back"));
    QPushButton *cancel = WizardButton("Command3_1", tr("&Cancel"));
    QPushButton *finish = WizardButton("Command3_2", tr("&Finish"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(cancel);
    buttons->addWidget(finish);
    // The swatches keep their grid, whatever width the other panels give this one.
    auto *swatches = new QHBoxLayout;
    swatches->addStretch();
    swatches->addLayout(grid);
    swatches->addStretch();
    auto *layout = new QVBoxLayout(panel);
    layout->addLayout(swatches);
    layout->addWidget(m_text6);
    layout->addWidget(m_text7);
    layout->addLayout(buttons);
    // Only the page changes, so a colour already picked is still in the boxes on return.
    connect(back, &QPushButton::clicked, this, [this] { m_panels->setCurrentIndex(0); });
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(finish, &QPushButton::clicked, this, [this] { insert(m_text6->text()); });
    return panel;
}

// Makes the three colour columns in one loop, then the sample and the hex box. The sample can be
// painted only after the sliders and m_sample exist, hence the call at the end.
QWidget *ColourWizard::buildCustom()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("Picture3"));
    auto *sliders = new QGridLayout;
    const char *names[] = {"hsbRed", "hsbGreen", "hsbBlue"};
    const QString captions[] = {tr("Red"), tr("Green"), tr("Blue")};
    const char *parts[] = {"Label14", "Label15", "Label16"};
    // Addresses of the members, so that the loop can store each new slider and label in the right
    // one.
    QSlider **sliderSlots[] = {&m_red, &m_green, &m_blue};
    QLabel **partSlots[] = {&m_redPart, &m_greenPart, &m_bluePart};
    for (int i = 0; i < 3; ++i) {
        auto *slider = new QSlider(Qt::Vertical);
        slider->setObjectName(QString::fromLatin1(names[i]));
        // Matches the two hex digits of a part. It is set before the signals are connected, so it
        // cannot call a handler while m_sample is still unset.
        slider->setRange(0, 255);
        // One page step moves the first hex digit by one, for example from 20 to 30.
        slider->setPageStep(16);
        slider->setAccessibleName(captions[i]);
        auto *caption = new QLabel(captions[i]);
        caption->setAlignment(Qt::AlignCenter);
        // Must agree with the slider's starting value of 0, as an untouched slider never reports a
        // change: moving red alone to 255 has to give "FF" + "00" + "00".
        auto *part = new QLabel(QStringLiteral("00"));
        part->setObjectName(QString::fromLatin1(parts[i]));
        // Never seen: the label only stores its part's digits, for partChanged to join.
        part->hide();
        sliders->addWidget(slider, 0, i, Qt::AlignHCenter);
        sliders->addWidget(caption, 1, i);
        *sliderSlots[i] = slider;
        *partSlots[i] = part;
        // Sent only while the handle is dragged. Keys and the wheel come through valueChanged,
        // which also updates the digits.
        connect(slider, &QSlider::sliderMoved, this, &ColourWizard::UpdateColorSample);
        connect(slider, &QSlider::valueChanged, this,
                [this, part](int value) { partChanged(part, value); });
    }
    auto *heading = new QLabel(tr("RGB Color"));
    QFont bigger = heading->font();
    bigger.setBold(true);
    bigger.setPointSizeF(bigger.pointSizeF() * 1.4);
    heading->setFont(bigger);
    sliders->addWidget(heading, 2, 0, 1, 3, Qt::AlignCenter);

    m_sample = textBox("Text1", tr("Sample"));
    m_sample->setText(tr("This is some text"));
    m_sample->setAutoFillBackground(true);
    m_text2 = textBox("Text2", tr("HEX"));
    auto *hex = new QLabel(tr("HEX"));
    hex->setBuddy(m_text2);
    QPushButton *ok = WizardButton("Command3D1", tr("&OK"));
    QPushButton *cancel = WizardButton("Command3D3", tr("Ca&ncel"));

    auto *right = new QVBoxLayout;
    right->addWidget(m_sample);
    auto *hexRow = new QHBoxLayout;
    hexRow->addWidget(hex);
    hexRow->addWidget(m_text2);
    right->addLayout(hexRow);
    right->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    right->addLayout(buttons);
    auto *layout = new QHBoxLayout(panel);
    layout->addLayout(sliders);
    layout->addLayout(right);
    // Puts the hidden labels under the panel's ownership; being hidden, they take no room in the
    // row.
    for (QLabel *part : {m_redPart, m_greenPart, m_bluePart})
        layout->addWidget(part);
    connect(ok, &QPushButton::clicked, this, [this] { insert(m_text2->text()); });
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    // Gives the sample its first colour, black, since no slider has sent a change yet.
    UpdateColorSample();
    return panel;
}

// Only fills the two boxes; nothing is inserted until Finish.
void ColourWizard::swatchClicked(const ColorSwatch &swatch)
{
    // The packed number has red in its lowest byte, the reverse of the hex text: red is 255 beside
    // "FF0000", and blue is 16711680 beside "0000FF".
    m_text7->setText(QString::number(swatch.packed));
    m_text6->setText(QString::fromLatin1(swatch.text));
}

// Stores the changed part first, then joins all three in the order red, green, blue: sliders at
// 255, 128 and 0 give "FF8000".
void ColourWizard::partChanged(QLabel *part, int value)
{
    part->setText(ColorPart(value));
    UpdateColorSample();
    // The colour text follows the parts; a hand edit stands until the next slider change.
    m_text2->setText(m_redPart->text() + m_greenPart->text() + m_bluePart->text());
}

// Reads the sliders, not the hex box, so digits typed by hand leave the sample as it is.
void ColourWizard::UpdateColorSample()
{
    // Starts from the box's own palette, so only Base, the background of a line edit, changes and
    // the other roles are kept.
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::Base, QColor(m_red->value(), m_green->value(), m_blue->value()));
    m_sample->setPalette(palette);
}

// Takes the digits without the "#", so "FF0000" goes in as "#FF0000". The target is asked for at
// this moment; when there is none, an empty one is passed on, and InsertViaClipboard has to deal
// with it.
void ColourWizard::insert(const QString &digits)
{
    InsertViaClipboard(QLatin1Char('#') + digits, m_target ? m_target() : TextTarget(), this);
}
