/*
 * Assembles an HTML form piece by piece in an output box and hands it to a target at the end.
 * Stacked pages lead from the method to the element types and on to the group pages; their buttons
 * and boxes write fixed pieces at the caret, open dialogs that add their own text, or turn the
 * page. The output box is the state they share, so a piece must be written before the dialog whose
 * text follows it opens. The dialogs do not block: their results come back through callbacks.
 * Finishing asks for the target, adds the end tag and closes.
 */
#include "wizards/formwizard.h"

#include "app/conversation.h"
#include "editor/linebreaks.h"
#include "platform/centerform.h"
#include "platform/textbox.h"
#include "wizards/wizardparts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

using enum FormPage;
using enum FormElementKind;

// Puts an element on an indented line of its own; the dialog's text then follows right behind the
// blanks.
constexpr const char *kIndent = "\n     "; // a line break and five blanks

// clang-format off
// Top to bottom as the type page shows them.
constexpr FormTypeBox kTypeBoxes[] = {
    {0, "Radio",    RadioGroup,    std::nullopt},
    {1, "Checkbox", CheckBoxGroup, std::nullopt},
    {5, "List Box", List,          std::nullopt},
    {2, "TextArea", std::nullopt,  TextArea},
    {3, "Submit",   std::nullopt,  Submit},
    {4, "Reset",    std::nullopt,  Reset},
};

// Top to bottom on each page.
constexpr FormGroupStep kGroupSteps[] = {
    {RadioGroup,    "Command5", 0, "  Start Radio Group",                          "\n<MENU>",        std::nullopt, false},
    {RadioGroup,    "Command5", 1, "  Add Item, Keep adding until finished",       kIndent,           Radio,        false},
    {RadioGroup,    "Command5", 2, "  End Radio Group",                            "\n</MENU>",       std::nullopt, true},
    {CheckBoxGroup, "Command3", 0, "  Start Checkbox Group",                       "\n<MENU>",        std::nullopt, false},
    {CheckBoxGroup, "Command3", 1, "  Add Item, Keep adding until finished",       kIndent,           CheckBox,     false},
    {CheckBoxGroup, "Command3", 2, "  End Checkbox Group",                         "\n</MENU>",       std::nullopt, true},
    {List,          "Command2", 2, "  Select Begining Name",                       "\n",              ListName,     false},
    {List,          "Command2", 0, "  Add List Items, Add until done with list.",  kIndent,           ListItem,     false},
    {List,          "Command2", 1, "  Done with list",                             "\n</SELECT><BR>", std::nullopt, true},
};

// A null opening tag marks the separator, which gets no handler, so its null closing tag is never
// read. HR and BR have an empty closing text, so a selection ends up behind the tag.
constexpr FormStyleRow kStyleRows[] = {
    {0,  "Address",        "<ADDRESS>",    "</ADDRESS>"},
    {1,  "Anchors",        "<A>",          "</A>"},
    {2,  "Big",            "<BIG>",        "</BIG>"},
    {3,  "BlockQuote",     "<BLOCKQUOTE>", "</BLOCKQUOTE>"},
    {4,  "Boldface",       "<B>",          "</B>"},
    {5,  "Italic",         "<I>",          "</I>"},
    {6,  "Small",          "<SMALL>",      "</SMALL>"},
    {7,  "Strike Through", "<S>",          "</S>"},
    {8,  "Subscript",      "<SUB>",        "</SUB>"},
    {9,  "Superscript",    "<SUP>",        "</SUP>"},
    {10, "Teletype",       "<TT>",         "</TT>"},
    {11, "Underline",      "<U>",          "</U>"},
    {12, "-",              nullptr,        nullptr},
    {13, "P",              "<P>",          "</P>"},
    {14, "HR",             "<HR>",         ""},
    {15, "BR",             "<BR>",         ""},
};
// clang-format on

// Paragraph and line separators of the output box as the "\n" everything else uses.
QString withLineBreaks(QString text)
{
    // QTextCursor::selectedText() marks the end of a block with U+2029 instead of a line feed;
    // U+2028 is a line break inside a block.
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

QLabel *wrapped(const QString &text)
{
    auto *label = new QLabel(text);
    // Fixes the format, so Qt does not try to detect rich text in the string.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

// Views of the tables above, whose static storage keeps the spans valid for the whole run.
const std::span<const FormTypeBox> kFormTypeBoxes = kTypeBoxes;
const std::span<const FormGroupStep> kFormGroupSteps = kGroupSteps;
const std::span<const FormStyleRow> kFormStyleRows = kStyleRows;

FormWizard::FormWizard(std::function<TextTarget()> target, QWidget *parent)
    : QDialog(parent, kWizardWindowFlags)
    , m_target(std::move(target))
    , m_pages(new QStackedWidget)
    , m_output(new PlainTextBox)
{
    setWindowTitle(tr("Form Wizard"));
    // Other windows stay usable while the wizard is open, so a document can still be opened or
    // changed before finish() asks for the target.
    setModal(false);

    auto *bar = new QMenuBar;
    QMenu *style = bar->addMenu(tr("&Style"));
    style->setObjectName(QStringLiteral("mnuelements"));
    buildStyleMenu(style);

    // The order of these calls must match the enumerators of FormPage, because showPage and page()
    // convert between the enumerator and the stack index by a plain cast.
    m_pages->addWidget(buildAction());
    m_pages->addWidget(buildTypes());
    m_pages->addWidget(buildGroup(RadioGroup, "Picture3", "Check2"));
    m_pages->addWidget(buildGroup(CheckBoxGroup, "Picture4", "Check3"));
    m_pages->addWidget(buildGroup(List, "Picture5", "Check4"));
    // The pages share one place of one size, so the window keeps its size as they turn.
    constexpr int kPageWidth = 480;
    int pageHeight = 0;
    // Pages with wrapped text are measured at the fixed width, the others by their size hint, and
    // the tallest decides: 210, 340 and 180 give 340.
    for (int i = 0; i < m_pages->count(); ++i) {
        QWidget *page = m_pages->widget(i);
        pageHeight = std::max(pageHeight, page->hasHeightForWidth()
                                              ? page->heightForWidth(kPageWidth)
                                              : page->sizeHint().height());
    }
    m_pages->setFixedSize(kPageWidth, pageHeight);

    QPushButton *cancel = WizardButton("Command1", tr("&Cancel"));
    QPushButton *finish = WizardButton("Command4", tr("&Finish"));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(cancel);
    buttons->addWidget(finish);
    buttons->addStretch();
    auto *upper = new QHBoxLayout;
    upper->addWidget(m_pages);
    upper->addLayout(buttons);

    m_output->setObjectName(QStringLiteral("Text1"));
    m_output->setAccessibleName(tr("Form text"));
    m_output->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without wrapping, a row on the screen is exactly one line of the form.
    m_output->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_output->setTabChangesFocus(true);
    m_output->setFixedHeight(m_output->fontMetrics().lineSpacing() * 9 + 12);
    // The box starts with one blank and the caret in front of it, so pieces go in ahead of the
    // blank and it stays last. keyPressEvent takes exactly this text as the sign that nothing has
    // been assembled.
    m_output->setPlainText(QStringLiteral(" "));
    m_output->moveCursor(QTextCursor::Start);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(upper);
    layout->addWidget(m_output);

    // Closes without a question, even when the box holds a form; only Escape asks first.
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(finish, &QPushButton::clicked, this, &FormWizard::finish);
    adjustSize();
    CenterForm(this);
}

QWidget *FormWizard::buildAction()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("Picture1"));
    auto *heading = new QLabel(tr("Select ACTION"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto *post = new QCheckBox(tr("Post"));
    post->setObjectName(QStringLiteral("Check5"));
    auto *get = new QCheckBox(tr("Get"));
    get->setObjectName(QStringLiteral("Check6"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(heading);
    layout->addWidget(
        wrapped(tr("Action is form submision, the way the document will be handled.  ")));
    layout->addWidget(wrapped(tr("Get - When the submit button is pressed, the contents of the "
                                 "form will be assembled into a query URL that looks like this:  "
                                 "action?name=value&name=value&name=value")));
    layout->addWidget(wrapped(tr("Post - The contents of the form are encoded exactly as the GET "
                                 "method, but rather than appending them to the URL specified by "
                                 "the form's Action, the contents are sent in a data block as part "
                                 "of the POST operation")));
    layout->addWidget(post);
    layout->addWidget(get);
    layout->addStretch();
    // Ticking and unticking alike start the form with that method.
    connect(post, &QCheckBox::clicked, this, [this] { methodClicked("POST "); });
    connect(get, &QCheckBox::clicked, this, [this] { methodClicked("GET "); });
    return page;
}

QWidget *FormWizard::buildTypes()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("Picture2"));
    auto *frame = new QGroupBox(tr("Type"));
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *boxes = new QVBoxLayout(frame);
    for (const FormTypeBox &type : kTypeBoxes) {
        auto *box = new QCheckBox(tr(type.caption));
        // The index only makes the object name and is not the position: "List Box" stands third
        // but is "Check1_5".
        box->setObjectName(QStringLiteral("Check1_%1").arg(type.index));
        boxes->addWidget(box);
        // The capture refers to the table row itself, which outlives the loop and the wizard, so
        // the handler may use it at any later click. The group steps and style rows are captured
        // the same way.
        connect(box, &QCheckBox::clicked, this, [this, &type] { typeClicked(type); });
    }
    auto *notes = new QVBoxLayout;
    notes->addWidget(wrapped(tr("Choose Information Types.  Radio is Radio buttons, Checkbox is "
                                "Checkboxes and Text Area is Areas such as comments, etc.")));
    notes->addWidget(wrapped(tr("Choose a type and fill out the information prompted.  Choose as "
                                "many times as needed.  ")));
    notes->addStretch();
    auto *layout = new QHBoxLayout(page);
    layout->addWidget(frame, 0, Qt::AlignTop);
    layout->addLayout(notes, 1);
    return page;
}

QWidget *FormWizard::buildGroup(FormPage which, const char *name, const char *captions)
{
    auto *page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    auto *layout = new QVBoxLayout(page);
    for (const FormGroupStep &step : kGroupSteps) {
        // One table serves the three group pages. Buttons appear in table order, not by index: the
        // list page starts with "Command2_2", then "Command2_0" and "Command2_1".
        if (step.page != which)
            continue;
        const QString caption = tr(step.caption);
        QPushButton *button = NamedButton(
            QStringLiteral("%1_%2").arg(QLatin1String(step.button)).arg(step.index));
        button->setFixedSize(22, 22);
        button->setAccessibleName(caption);
        button->setToolTip(caption.trimmed());
        // The caption is a check box of its own, as on the other pages; ticking it does nothing.
        auto *label = new QCheckBox(caption);
        label->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(captions)).arg(step.index));
        auto *row = new QHBoxLayout;
        row->addWidget(button);
        row->addWidget(label, 1);
        layout->addLayout(row);
        connect(button, &QPushButton::clicked, this, [this, &step] { stepClicked(step); });
    }
    layout->addStretch();
    return page;
}

void FormWizard::buildStyleMenu(QMenu *menu)
{
    for (const FormStyleRow &row : kStyleRows) {
        QAction *item = row.open ? menu->addAction(tr(row.caption)) : menu->addSeparator();
        item->setObjectName(QStringLiteral("mnustyle_%1").arg(row.index));
        if (row.open)
            connect(item, &QAction::triggered, this, [this, &row] { styleChosen(row); });
    }
}

QString FormWizard::assembled() const
{
    QString text;
    // Reads the blocks themselves, because toPlainText() would turn no-break spaces into ordinary
    // ones.
    for (QTextBlock block = m_output->document()->begin(); block.isValid(); block = block.next()) {
        // The break goes before each block but the first, so none is added at the end: blocks "a",
        // "" and "b" give "a\n\nb".
        if (block != m_output->document()->begin())
            text += u'\n';
        text += block.text();
    }
    return withLineBreaks(text);
}

FormPage FormWizard::page() const
{
    // The inverse of showPage, valid as long as the pages were added in enumerator order.
    return static_cast<FormPage>(m_pages->currentIndex());
}

void FormWizard::write(const QString &text)
{
    // Replaces a selection, if there is one, and leaves the caret behind the new text. Pieces
    // written in turn therefore follow one another unless the user moves the caret.
    m_output->insertPlainText(NormaliseLineBreaks(text));
    m_output->ensureCursorVisible();
}

void FormWizard::showPage(FormPage page)
{
    m_pages->setCurrentIndex(static_cast<int>(page));
}

void FormWizard::methodClicked(const char *method)
{
    // The tag stays open here. method ends in a blank, which separates it from the ACTION= text
    // that the dialog adds together with the closing bracket.
    write(QStringLiteral("<FORM METHOD=") + QLatin1String(method));
    // The callbacks are stored outside the wizard. The pointer turns null when the wizard is
    // destroyed, so a late call does nothing instead of touching a dead object.
    const QPointer<FormWizard> self(this);
    auto *dialog = new FormActionDialog(
        [self](const QString &text) {
            if (self)
                self->write(text);
        },
        {[self] {
             if (self)
                 self->showPage(Types);
         },
         [self] {
             if (!self)
                 return;
             self->showPage(Action);
             // Takes the unfinished form tag away with everything else in the box, since the next
             // click on a method writes a new one.
             self->m_output->clear();
         }},
        this);
    dialog->setObjectName(QStringLiteral("frmAction"));
    showModal(dialog);
}

void FormWizard::typeClicked(const FormTypeBox &box)
{
    // Each row of kTypeBoxes has either a page or an element. Grouped types only turn the page
    // here and write nothing until a step is clicked; the tick state of the box is not looked at.
    if (box.page)
        showPage(*box.page);
    if (box.element) {
        write(QString::fromLatin1(kIndent));
        openElement(*box.element);
    }
}

void FormWizard::stepClicked(const FormGroupStep &step)
{
    // Written first, so that the dialog's text lands behind it: "Add Item" puts in the line break
    // and five blanks, and the element follows when its dialog is confirmed. In kGroupSteps the
    // steps that go back to the type page are the closing ones, and they open no dialog.
    write(QString::fromLatin1(step.written));
    if (step.backToTypes)
        showPage(Types);
    if (step.element)
        openElement(*step.element);
}

void FormWizard::styleChosen(const FormStyleRow &row)
{
    // The selection is read here and then replaced by write() with its wrapped form: "abc" with
    // Boldface becomes "abc" between the B tags. With nothing selected, the bare pair of tags goes
    // in at the caret and the caret ends up behind it.
    const QString selected = withLineBreaks(m_output->textCursor().selectedText());
    write(QLatin1String(row.open) + selected + QLatin1String(row.close));
}

void FormWizard::openElement(FormElementKind kind)
{
    const FormElement &element = FormElementOf(kind);
    const QPointer<FormWizard> self(this);
    auto *dialog = new FormElementDialog(
        element,
        [self](const QString &text) {
            if (self)
                self->write(text);
        },
        this);
    dialog->setObjectName(QString::fromLatin1(element.name));
    showModal(dialog);
}

// The wizard waits for its dialogs: while one is open, no other window takes input.
void FormWizard::showModal(QDialog *dialog)
{
    // No pointer to the dialog is kept, so it must delete itself on closing; otherwise each one
    // opened would stay a child of the wizard until the wizard goes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Must be set before show(), since a change of modality on a visible window takes no effect
    // until it is hidden and shown again.
    dialog->setWindowModality(Qt::ApplicationModal);
    // show() returns at once, unlike exec(), so the callers finish while the dialog is still open.
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void FormWizard::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the wizard as "&Cancel" does, but a form assembled is not lost to one key.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier
        && m_output->toPlainText() != QLatin1String(" ")) {
        const MessageRequest question{tr("Discard the form you assembled?"),
                                      QString::fromLatin1(kMessageTitle),
                                      QMessageBox::Question,
                                      QMessageBox::Yes | QMessageBox::No,
                                      {},
                                      QMessageBox::No};
        // Any answer but Yes leaves the wizard and its text as they are.
        if (UserConversation().message(this, question) == QMessageBox::Yes)
            close();
        // Returns for both answers, because QDialog's own handling of Escape would reject the
        // dialog even after a No.
        return;
    }
    // Escape also comes here while the box holds only its first blank, and QDialog then closes the
    // wizard without a question.
    QDialog::keyPressEvent(event);
}

void FormWizard::finish()
{
    // The target is fetched only now, so it is the one current at this click, not at the opening
    // of the wizard. An empty m_target is checked first, since calling an empty std::function
    // throws.
    const TextTarget target = m_target ? m_target() : TextTarget();
    if (!target) {
        // Nothing to write into: the wizard stays open, so the assembled form is not lost.
        Tell(this, tr("You Must Open or Create a New Document First!"));
        return;
    }
    // The end tag is added only to the text handed over and never shows in the output box, so the
    // user can keep adding elements right up to this click.
    target(assembled() + QStringLiteral("\n</FORM>"));
    close();
}
