/*
 * Assembles an image tag in pieces over a two-page dialog and writes it into a text target.
 * Choosing a file stores its path, starts the source part and unlocks the controls of the second
 * page; confirming the alternate text adds the middle part, and finishing adds the alignment. The
 * text box confirms its content on Return, on losing the focus, and just before the page is turned
 * back or the tag finished. The clipboard is rewritten at each of these confirmations.
 */
#include "wizards/imagewizard.h"

#include "app/conversation.h"
#include "platform/centerform.h"
#include "platform/folderlists.h"
#include "wizards/wizardparts.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The file list's pattern; names match it in any case (LOGO.GIF, photo.JPG).
const QStringList kPictureFilters = {QStringLiteral("*.gif"), QStringLiteral("*.jpg")};
// Entry 0 is five blanks and also fills the alignment box at the start, so a tag finished without
// a choice carries those blanks as its ALIGN value.
const char *const kAlignments[] = {"     ", "Top", "Bottom", "Middle", "Left", "Right"};

QLabel *note(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

QString quotedValue(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

// toEncoded() yields plain ASCII, with anything else percent-encoded, so reading the bytes as
// Latin-1 loses nothing.
QString PictureAddress(const QString &path)
{
    return QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
}

ImageWizard::ImageWizard(std::function<TextTarget()> target, QWidget *parent)
    : QDialog(parent, kWizardWindowFlags)
    , m_target(std::move(target))
    , m_pages(new QStackedWidget)
{
    setWindowTitle(tr("Image Wizard"));
    setModal(false);
    // The order of adding fixes the page numbers the buttons use: 0 is the choice, 1 the details.
    // Both builders also create controls that later lines of the constructor reach through
    // members.
    m_pages->addWidget(buildChoice());
    m_pages->addWidget(buildDetails());
    m_previous = WizardButton("Command1", tr("&Previous"));
    m_next = WizardButton("Command2", tr("&Next"));
    QPushButton *cancel = WizardButton("Cscmd2", tr("&Cancel"));
    m_finish = WizardButton("Cscmd1", tr("&Finish"));
    m_previous->setEnabled(false);
    m_finish->setEnabled(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {m_previous, m_next, cancel, m_finish})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Going on does not ask for a picture: without one the second page shows its controls
    // disabled, and finish() is where a missing picture is told.
    connect(m_next, &QPushButton::clicked, this, [this] {
        m_previous->setEnabled(true);
        m_finish->setEnabled(true);
        m_pages->setCurrentIndex(1);
        m_next->setEnabled(false);
    });
    // A shortcut for this button can leave the focus in the text box, so the text is confirmed
    // here before the page is hidden.
    connect(m_previous, &QPushButton::clicked, this, [this] {
        if (m_alternate->hasFocus())
            leaveAlternateText();
        m_pages->setCurrentIndex(0);
        m_next->setEnabled(true);
    });
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_finish, &QPushButton::clicked, this, &ImageWizard::finish);

    // The pictures are most likely in the user's own folders.
    m_lists->showDriveOf(QDir::homePath());
    adjustSize();
    CenterForm(this);
}

QWidget *ImageWizard::buildChoice()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("Picture2"));
    m_lists = new FolderLists(kPictureFilters, {}, this);
    m_lists->files()->setAccessibleName(tr("Pictures"));
    for (QListWidget *list : {m_lists->directories(), m_lists->files()})
        list->setFixedSize(200, 180);

    auto *grid = new QGridLayout(page);
    grid->addWidget(note(tr("Choose a Picture.  It must be a Gif or a JPEG ")), 0, 0, 1, 2);
    grid->addWidget(m_lists->drives(), 1, 0);
    grid->addWidget(m_lists->where(), 2, 0, 1, 2);
    grid->addWidget(m_lists->directories(), 3, 0);
    grid->addWidget(m_lists->files(), 1, 1, 3, 1, Qt::AlignBottom);

    connect(m_lists, &FolderLists::fileChosen, this, &ImageWizard::fileChosen);
    return page;
}

QWidget *ImageWizard::buildDetails()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("Picture1"));
    // The single blank marks a box nobody has edited; leaveAlternateText() compares with exactly
    // this text, so both must change together.
    m_alternate = new QLineEdit(QStringLiteral(" "));
    m_alternate->setObjectName(QStringLiteral("Text5"));
    m_alternate->installEventFilter(this);
    auto *alternateCaption = new QLabel(tr("Alternate Text"));
    alternateCaption->setBuddy(m_alternate);
    m_alignments = new QComboBox;
    m_alignments->setObjectName(QStringLiteral("Combo1"));
    for (const char *alignment : kAlignments)
        m_alignments->addItem(QString::fromLatin1(alignment));
    // finish() reads this box, not the combo box, so a value typed here by hand goes into the tag
    // as well.
    m_alignment = new QLineEdit(m_alignments->itemText(0));
    m_alignment->setObjectName(QStringLiteral("Text4"));
    m_alignment->setAccessibleName(tr("Alignment"));
    auto *alignmentCaption = new QLabel(tr("Choose Alignment"));
    alignmentCaption->setBuddy(m_alignments);
    for (QWidget *w : std::initializer_list<QWidget *>{m_alternate, m_alignments, m_alignment})
        w->setEnabled(false);

    auto *grid = new QGridLayout(page);
    grid->addWidget(note(tr("Choose Alternate Text for your Image.  If you leave this blank then "
                            "the default [IMAGE] will show up in place of your image, when viewed "
                            "with a viewer that does not support images.")),
                    0, 0, 1, 2);
    grid->addWidget(alternateCaption, 1, 0);
    grid->addWidget(m_alternate, 1, 1);
    grid->addWidget(note(tr("The alignment is for the text that is shown with the image.  Top is "
                            "align the text at top.  Bottom is align the text at the bottom.  "
                            "Center is align the text in the center")),
                    2, 0, 1, 2);
    grid->addWidget(alignmentCaption, 3, 0);
    auto *alignmentRow = new QHBoxLayout;
    alignmentRow->addWidget(m_alignments);
    alignmentRow->addWidget(m_alignment);
    grid->addLayout(alignmentRow, 3, 1);
    page->setMaximumWidth(420);

    // Return confirms whatever the box holds, even the single blank that leaving the box would
    // pass over.
    connect(m_alternate, &QLineEdit::returnPressed, this,
            [this] { setAlternateText(m_alternate->text()); });
    // This signal comes from a user's choice, also of the entry already current, and overwrites
    // what was typed in the alignment box.
    connect(m_alignments, &QComboBox::activated, this,
            [this](int index) { m_alignment->setText(m_alignments->itemText(index)); });
    return page;
}

// Only listens: the event goes on to the base class, so the text box still handles its own loss of
// focus.
bool ImageWizard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_alternate && event->type() == QEvent::FocusOut)
        leaveAlternateText();
    return QDialog::eventFilter(watched, event);
}

void ImageWizard::leaveAlternateText()
{
    // Leaving the box confirms its text, unless it still holds the single blank it starts with.
    if (m_alternate->text() != QLatin1String(" "))
        setAlternateText(m_alternate->text());
}

void ImageWizard::showDirectory(const QString &path)
{
    m_lists->showDirectory(path);
}

QString ImageWizard::directory() const
{
    return m_lists->directory();
}

// Runs for each chosen file. The text box keeps its words, so confirming it again puts them into
// the new tag.
void ImageWizard::fileChosen(const QString &path)
{
    m_reference = path;
    for (QWidget *w : std::initializer_list<QWidget *>{m_alternate, m_alignments, m_alignment})
        w->setEnabled(true);
    // A new picture starts the tag again: an alternate text set before is dropped.
    m_srcPart = QStringLiteral("<IMG SRC=") + quotedValue(PictureAddress(m_reference))
                + QLatin1Char(' ');
    m_altPart.clear();
}

// With the text Logo the middle part becomes a blank followed by ALT="Logo". The clipboard then
// holds source and alternate text, still without an alignment.
void ImageWizard::setAlternateText(const QString &text)
{
    m_altPart = QStringLiteral(" ALT=") + quotedValue(text);
    QGuiApplication::clipboard()->setText(m_srcPart + m_altPart);
}

// The order matters: the picture is checked, the text box confirmed and the clipboard filled
// before the target is asked for, so without an open document the tag is already on the clipboard
// and the user can finish again.
void ImageWizard::finish()
{
    if (m_reference == QLatin1String(" ")) {
        Tell(this, tr("Enter in a Image"));
        return;
    }
    // A button's shortcut leaves the focus where it is: finishing leaves the box as a click on
    // the button would.
    if (m_alternate->hasFocus())
        leaveAlternateText();
    const QString tag = m_srcPart + m_altPart + QStringLiteral(" ALIGN=")
                        + quotedValue(m_alignment->text());
    QGuiApplication::clipboard()->setText(tag);
    const TextTarget target = m_target ? m_target() : TextTarget();
    if (!target) {
        // Nothing to write into: the wizard stays, so the choice is not lost.
        Tell(this, tr("You Must Open or Create a New Document First!"));
        return;
    }
    target(tag + QStringLiteral(" >"));
    // The box loses the focus as the window closes; the clipboard keeps the whole tag.
    m_alternate->removeEventFilter(this);
    close();
}
