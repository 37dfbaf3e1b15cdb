/*
 * Builds a four-tab dialog over the stored settings and writes changes back along two paths. A
 * click on a format, a font choice or a chosen program writes its setting in the handler itself,
 * while the two authorship texts wait in their line edits until confirm reads them. The
 * constructor runs the four page builders, which also set the member pointers that the handlers
 * use later, so a handler may rely on them once construction is over.
 */
#include "options/optionsdialog.h"

#include "app/conversation.h"
#include "app/documentwindows.h"
#include "app/editcommands.h"
#include "app/helpcommands.h"
#include "document/document.h"
#include "editor/editor.h"
#include "platform/blanks.h"
#include "platform/centerform.h"
#include "platform/elidedlabel.h"
#include "platform/folderlists.h"
#include "platform/pushbutton.h"
#include "settings/catalogue.h"
#include "settings/settings.h"
#include "settings/typed.h"

#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A date or time option: its button, the sample label it fills and the setting it writes.
struct MomentOption {
    // Becomes the radio button's object name.
    const char *button;
    const char *name; // the format's name, the button's caption and the value stored
    bool date;        // else time
};

// The names do three jobs at once, so rewording one also changes what is stored and which format
// is asked for when the sample is rendered.
constexpr MomentOption kMomentOptions[] = {
    {"Option1", "Long Date", true},    {"Option2", "Medium Date", true},
    {"Option3", "Short Date", true},   {"Option4", "Long Time", false},
    {"Option5", "Medium Time", false}, {"Option6", "Short Time", false},
};

// A bordered label that screen readers read as it shows; description says what it stands for.
template <class Label = QLabel> Label *bordered(const char *name, const QString &description)
{
    // Made without a parent; the widget whose layout takes the label in becomes its owner. The
    // same goes for the group boxes made by frame.
    auto *label = new Label;
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(200);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAccessibleDescription(description);
    return label;
}

QGroupBox *frame(const char *name, const QString &caption)
{
    auto *box = new QGroupBox(caption);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// WriteSetting is given text, so the bold and italic flags are stored as these words.
QString trueOrFalse(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Where the viewer list starts: the folder of the viewer chosen before, or where programs are.
QString startFolder(const QString &viewer)
{
    // Only the folder has to exist, not the program: with "/opt/web/view" stored, the list starts
    // at "/opt/web" even if view is gone. An empty setting names no folder and goes straight to
    // the fallback.
    const QFileInfo chosen(viewer);
    if (!viewer.isEmpty() && chosen.absoluteDir().exists())
        return chosen.absolutePath();
    return QFileInfo::exists(QStringLiteral("/usr/bin")) ? QStringLiteral("/usr/bin")
                                                         : QDir::homePath();
}

} // namespace

OptionsDialog::OptionsDialog(DocumentWindows &windows, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , m_windows(windows)
    , m_tabs(new QTabWidget)
{
    setWindowTitle(tr("Options"));
    setModal(false);
    // Lives to the end of the constructor, so it spans the reads made by all four page builders.
    SettingsBatch load;
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->addTab(buildTimeDate(), tr("Time/Date"));
    m_tabs->addTab(buildFonts(), tr("Fonts"));
    m_tabs->addTab(buildBrowser(), tr("Browser"));
    m_tabs->addTab(buildAuthorship(), tr("Authorship"));
    // Tabs count from 0, so 3 is Authorship, the last one added. A tab put in before it would
    // shift this number.
    m_tabs->setCurrentIndex(3);

    // Names, captions and buttons go together by index: 0 confirms, 1 closes, 2 shows the help.
    const char *names[] = {"Command1_0", "Command1_1", "Command1_2"};
    const QString captions[] = {tr("&OK"), tr("&Cancel"), tr("&Help")};
    QPushButton *buttons[3];
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (int i = 0; i < 3; ++i) {
        buttons[i] = NamedButton(QString::fromLatin1(names[i]), captions[i]);
        row->addWidget(buttons[i]);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_tabs);
    layout->addLayout(row);
    connect(buttons[0], &QPushButton::clicked, this, &OptionsDialog::confirm);
    // Closes without confirm, so only edits to the name and company are dropped; a format, font or
    // viewer chosen before is already stored.
    connect(buttons[1], &QPushButton::clicked, this, &QWidget::close);
    connect(buttons[2], &QPushButton::clicked, this,
            [this] { ShowHelp(this, HelpTopic::Options); });
    adjustSize();
    CenterForm(this);
}

QWidget *OptionsDialog::buildTimeDate()
{
    auto *page = new QWidget;
    m_dateSample = bordered("Label1", tr("Date sample"));
    m_timeSample = bordered("Label2", tr("Time sample"));
    // At load the labels show the stored names themselves; a click shows a sample.
    m_dateSample->setText(ReadSetting(settings::DateFormat));
    m_timeSample->setText(ReadSetting(settings::TimeFormat));
    QGroupBox *date = frame("Frame1", tr("Date"));
    QGroupBox *time = frame("Frame2", tr("Time"));
    auto *dateButtons = new QVBoxLayout;
    auto *timeButtons = new QVBoxLayout;
    // No button is checked at load; the stored choice shows only as the name in the sample label.
    for (const MomentOption &option : kMomentOptions) {
        auto *button = new QRadioButton(tr(option.name));
        button->setObjectName(QString::fromLatin1(option.button));
        (option.date ? dateButtons : timeButtons)->addWidget(button);
        // clicked also comes when the button is already checked, so clicking it again renders the
        // sample anew with the current time. The reference to option holds because the table has
        // static storage.
        connect(button, &QRadioButton::clicked, this, [this, &option] {
            const QString name = QString::fromLatin1(option.name);
            QLabel *sample = option.date ? m_dateSample : m_timeSample;
            // A click on Option4 renders "Long Time" into the time label and writes that same
            // name, not the rendered text, to TimeFormat.
            sample->setText(RenderMoment(name, QDateTime::currentDateTime()));
            WriteSetting(option.date ? settings::DateFormat : settings::TimeFormat, name);
        });
    }
    // Joining the group box's layout makes the box the parent of its buttons. Radio buttons
    // exclude each other within one parent, so choosing a date format leaves the time choice
    // alone.
    auto *dateRow = new QHBoxLayout(date);
    dateRow->addLayout(dateButtons);
    dateRow->addWidget(m_dateSample, 1, Qt::AlignVCenter);
    auto *timeRow = new QHBoxLayout(time);
    timeRow->addLayout(timeButtons);
    timeRow->addWidget(m_timeSample, 1, Qt::AlignVCenter);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(date);
    layout->addWidget(time);
    layout->addStretch();
    return page;
}

QWidget *OptionsDialog::buildFonts()
{
    auto *page = new QWidget;
    QGroupBox *control = frame("Frame6", tr("Font Control"));
    QPushButton *fonts = NamedButton(QStringLiteral("Command2"), tr("&Fonts"));
    auto *inside = new QHBoxLayout(control);
    inside->addWidget(fonts);
    inside->addStretch();
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(control);
    layout->addStretch();
    connect(fonts, &QPushButton::clicked, this, &OptionsDialog::chooseFont);
    return page;
}

QWidget *OptionsDialog::buildBrowser()
{
    auto *page = new QWidget;
    m_viewer = bordered<ElidedLabel>("Label3", tr("Viewer"));
    m_viewer->setFullText(ReadSetting(settings::Viewer));
    // Programs have no extension here: the file list shows the files the user may run.
    m_lists = new FolderLists({}, QDir::Executable, this);
    m_lists->files()->setAccessibleName(tr("Programs"));
    // Equal heights matter for the grid below, where the two lists stand side by side.
    for (QListWidget *list : {m_lists->directories(), m_lists->files()})
        list->setFixedSize(200, 180);
    auto *grid = new QGridLayout(page);
    grid->addWidget(m_viewer, 0, 0, 1, 2);
    grid->addWidget(m_lists->drives(), 1, 0);
    grid->addWidget(m_lists->where(), 2, 0, 1, 2);
    grid->addWidget(m_lists->directories(), 3, 0);
    // Spans rows 1 to 3 but sits at the bottom, so that it stands level with the directory list in
    // row 3 and leaves the space above it free.
    grid->addWidget(m_lists->files(), 1, 1, 3, 1, Qt::AlignBottom);
    connect(m_lists, &FolderLists::fileChosen, this, &OptionsDialog::viewerChosen);
    // Comes last, when the lists are in place and the label already holds the stored path that
    // decides the folder.
    m_lists->showDriveOf(startFolder(m_viewer->fullText()));
    return page;
}

QWidget *OptionsDialog::buildAuthorship()
{
    auto *page = new QWidget;
    QGroupBox *authorship = frame("Frame3", tr("Authorship"));
    QGroupBox *name = frame("Frame4", tr("Name"));
    QGroupBox *company = frame("Frame5", tr("Company Name"));
    // Edits to this field and the company field stay in the widgets until confirm; closing the
    // dialog any other way leaves both settings as they were.
    m_name = new QLineEdit(ReadSetting(settings::AuthorName));
    m_name->setObjectName(QStringLiteral("Text1"));
    m_name->setAccessibleName(tr("Name"));
    m_company = new QLineEdit(ReadSetting(settings::AuthorCompany));
    m_company->setObjectName(QStringLiteral("Text2"));
    m_company->setAccessibleName(tr("Company Name"));
    (new QVBoxLayout(name))->addWidget(m_name);
    (new QVBoxLayout(company))->addWidget(m_company);
    auto *inside = new QVBoxLayout(authorship);
    inside->addWidget(name);
    inside->addWidget(company);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(authorship);
    layout->addStretch();
    return page;
}

void OptionsDialog::showDirectory(const QString &path)
{
    m_lists->showDirectory(path);
}

void OptionsDialog::chooseFont()
{
    // The dialog starts at the active document's font; without a document at the stored font,
    // so that cancelling keeps it. The active document window takes the font as it learns of
    // the setting.
    const Document *document = m_windows.activeDocument();
    QFont font = document ? document->editor().font() : settings::ReadEditorFont(this->font());
    // The font goes in as the starting point and is what gets stored afterwards. No result is
    // looked at, so the four settings are written after a cancel too.
    UserConversation().chooseFont(this, font);
    // Begun only after the font has been chosen, so that it covers the four writes and not the
    // wait for the user.
    SettingsBatch store;
    WriteSetting(settings::FontName, font.family());
    // Keeps fractions of a point: 10.5 is stored as "10.5", 12 as "12".
    WriteSetting(settings::FontSize, QString::number(font.pointSizeF()));
    WriteSetting(settings::FontBold, trueOrFalse(font.bold()));
    WriteSetting(settings::FontItalic, trueOrFalse(font.italic()));
}

void OptionsDialog::viewerChosen(const QString &path)
{
    // The label follows the choice at once, and Cancel does not take it back.
    m_viewer->setFullText(path);
    // The active document window names the viewer in its File menu as it learns of it.
    WriteSetting(settings::Viewer, path);
}

void OptionsDialog::confirm()
{
    SettingsBatch store;
    // Written whether or not the text was changed, so emptying the field replaces the stored name
    // as well.
    WriteSetting(settings::AuthorName, TrimBlanks(m_name->text()));
    WriteSetting(settings::AuthorCompany, TrimBlanks(m_company->text()));
    close();
}
