/*
 * Builds HTML form element text from what the user types into small modal dialogs. A table pairs
 * each element kind with its window name, title, boxes and a function that turns the boxes' texts
 * into markup; one dialog class lays itself out from such a row, collects the texts in box order
 * and passes the result to InsertViaClipboard. A second dialog makes the ACTION attribute from a
 * typed URL and a ticked prefix, and uses two callbacks to have its owner turn pages or start
 * over. The order of a row's boxes and the indexes its function reads must stay in step.
 */
#include "wizards/formelements.h"

#include "app/conversation.h"
#include "platform/blanks.h"
#include "platform/centerform.h"
#include "platform/textbox.h"
#include "wizards/wizardparts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

constexpr QChar kQuote = u'"';

QString quoted(const QString &text)
{
    return kQuote + text + kQuote;
}

QString checkInput(const QStringList &box, const char *type)
{
    // Box 0 is the name, box 1 the value and box 2 the label behind the tag: "size", "L" and
    // "Large" for a check box give NAME="size" VALUE="L" TYPE="CHECKBOX", then Large and a line
    // break tag.
    return QStringLiteral("<INPUT NAME=") + quoted(TrimBlanks(box[0])) + QStringLiteral(" VALUE=")
           + quoted(TrimBlanks(box[1])) + QStringLiteral(" TYPE=")
           + quoted(QString::fromLatin1(type)) + QLatin1Char('>') + TrimBlanks(box[2])
           + QStringLiteral("<BR>");
}

QString checkBoxText(const QStringList &box)
{
    return checkInput(box, "CHECKBOX");
}

QString radioText(const QStringList &box)
{
    return checkInput(box, "RADIO");
}

QString textAreaText(const QStringList &box)
{
    return QStringLiteral("<TEXTAREA NAME=") + quoted(TrimBlanks(box[0])) + QStringLiteral(" ROWS=")
           + TrimBlanks(box[1]) + QStringLiteral(" COLS=") + TrimBlanks(box[2])
           + QStringLiteral("></TEXTAREA><BR>");
}

// The sized form serves a list that is not a drop-down: it needs a whole number of columns.
// 0 columns still gives the sized form; so does any other number unless "Rows" was emptied.
bool sizedList(const QString &cols, const QString &rows)
{
    // Text that toInt cannot read as a whole number, such as an empty one, "abc" or "2.5", leaves
    // whole false, and the list is written without a size.
    bool whole = false;
    const int columns = TrimBlanks(cols).toInt(&whole);
    // rows is tested as typed, without trimming, so the single blank the box starts with counts as
    // not empty. Cols "20" with Rows "5" is sized, "20" with Rows emptied is not.
    return whole && (columns == 0 || !rows.isEmpty());
}

QString listNameText(const QStringList &box)
{
    // "size", "20" and "5" give NAME="size" COLS=20 ROWS=5; with Cols left blank only the name
    // goes in. The end tag is not written here, because the list items must still follow.
    QString text = QStringLiteral("<SELECT NAME=") + quoted(TrimBlanks(box[0]));
    if (sizedList(box[1], box[2]))
        text += QStringLiteral(" COLS=") + TrimBlanks(box[1]) + QStringLiteral(" ROWS=")
                + TrimBlanks(box[2]);
    return text + QStringLiteral(" >");
}

QString listItemText(const QStringList &box)
{
    // The option gets no end tag, which HTML allows: the next option or the end of the list closes
    // it.
    return QStringLiteral("<OPTION VALUE=") + quoted(TrimBlanks(box[0])) + QStringLiteral(" >")
           + TrimBlanks(box[1]);
}

QString submitText(const QStringList &box)
{
    return QStringLiteral("<INPUT TYPE=\"SUBMIT\" VALUE=") + quoted(TrimBlanks(box[0]))
           + QLatin1Char('>');
}

QString resetText(const QStringList &box)
{
    return QStringLiteral("<INPUT TYPE=\"RESET\" VALUE=") + quoted(TrimBlanks(box[0]))
           + QStringLiteral(" >");
}

constexpr const char *kNameNote
    = "The name attribute is a symbolic name used for tracking purposes";

// clang-format off
constexpr ElementBox kCheckBoxes[] = {
    {"Name",         "", EnterKey::NextBox, false, kNameNote},
    {"Value",        "", EnterKey::NextBox, false, "Value is the text value that returns"},
    {"Message Text", "", EnterKey::Done,    true,  "The message text is what the user sees as a label"},
};
constexpr ElementBox kRadioBoxes[] = {
    {"Name",         " ", EnterKey::NextBox, false, kNameNote},
    {"Value",        " ", EnterKey::NextBox, false, "Value is the text value that returns"},
    {"Message Text", " ", EnterKey::Done,    true,  "The message text is what the user sees as a label"},
};
constexpr ElementBox kTextAreaBoxes[] = {
    {"Name", " ", EnterKey::Nothing, false, kNameNote},
    {"Rows", " ", EnterKey::Nothing},
    {"Cols", " ", EnterKey::Nothing},
};
// Own leaves Enter in Cols and Rows to the line edit, while in the name box the key is swallowed.
constexpr ElementBox kListNameBoxes[] = {
    {"Enter Name for List", " ", EnterKey::Nothing},
    {"Cols", " ", EnterKey::Own, false,
     "If not a dropdown list use the Cols and           Rows properties below."},
    {"Rows", " ", EnterKey::Own},
};
constexpr ElementBox kListItemBoxes[] = {
    {"List Value", "", EnterKey::NextBox},
    {"Text ",      "", EnterKey::Done},
};
// Shared by Submit and Reset: both read box 0 as the button's caption, and the text function of
// each row supplies the differing tag.
constexpr ElementBox kButtonBoxes[] = {
    {"Button Name", " ", EnterKey::Done, false, "This is what the Web page button will say"},
};

// In the order of FormElementKind.
constexpr FormElement kFormElements[] = {
    {"frmcheck",  "Check Box",    kCheckBoxes,    checkBoxText},
    {"frmradio",  "Radio Button", kRadioBoxes,    radioText},
    {"frmtext",   "Text Area",    kTextAreaBoxes, textAreaText},
    {"frmname",   "Name",         kListNameBoxes, listNameText},
    {"frmlist",   "List",         kListItemBoxes, listItemText},
    {"frmsubmit", "Submit",       kButtonBoxes,   submitText},
    {"frmreset",  "Reset",        kButtonBoxes,   resetText},
};
// clang-format on

bool isEnter(QEvent *event)
{
    // Only the press counts, so releasing the same key does not act a second time. The check also
    // makes the cast below valid.
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QLabel *note(const char *text)
{
    auto *label = new QLabel(QString::fromLatin1(text));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// "&Cancel" and "&Done", the button array every element dialog has.
QHBoxLayout *cancelAndDone(QPushButton **cancel, QPushButton **done)
{
    *cancel = WizardButton("Command1_0", QDialog::tr("&Cancel"));
    *done = WizardButton("Command1_1", QDialog::tr("&Done"));
    // The row has no parent yet: the caller's addLayout takes it over and makes the buttons
    // children of the dialog.
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(*cancel);
    row->addWidget(*done);
    return row;
}

} // namespace

const FormElement &FormElementOf(FormElementKind kind)
{
    // The enumerator is the index, with no range check, so a new kind needs its row at the same
    // position in the table. The row lives for the whole run, which FormElementDialog relies on
    // because it keeps a reference.
    return kFormElements[static_cast<int>(kind)];
}

FormElementDialog::FormElementDialog(const FormElement &element, TextTarget target, QWidget *parent)
    : QDialog(parent, kWizardWindowFlags)
    , m_element(element)
    , m_target(std::move(target))
{
    setWindowTitle(tr(element.title));
    auto *grid = new QGridLayout;
    int row = 0;
    int number = 1;
    for (const ElementBox &spec : element.boxes) {
        // A note takes a grid line of its own across both columns, so the row counter moves on
        // before the label and box are placed.
        if (spec.note)
            grid->addWidget(note(spec.note), row++, 0, 1, 2);
        const QString caption = tr(spec.caption);
        QWidget *box;
        if (spec.multiLine) {
            auto *edit = new PlainTextBox(QString::fromLatin1(spec.initial));
            edit->setTabChangesFocus(true);
            // Room for three lines plus 12 pixels: a line spacing of 15 gives 57.
            edit->setFixedHeight(edit->fontMetrics().lineSpacing() * 3 + 12);
            box = edit;
        } else {
            box = new QLineEdit(QString::fromLatin1(spec.initial));
        }
        // Object names count from 1, so the box at index 2 of m_boxes is "Text3".
        box->setObjectName(QStringLiteral("Text%1").arg(number++));
        box->setAccessibleName(TrimBlanks(caption));
        box->setMinimumWidth(220);
        // Lets eventFilter see the box's keys first. It looks up the behaviour by position in
        // m_boxes, so the boxes must be appended in the order of the row.
        box->installEventFilter(this);
        auto *label = new QLabel(caption);
        label->setBuddy(box);
        grid->addWidget(label, row, 0,
                        Qt::AlignLeft | (spec.multiLine ? Qt::AlignTop : Qt::AlignVCenter));
        grid->addWidget(box, row++, 1);
        m_boxes.append(box);
    }
    QPushButton *cancel;
    QPushButton *done;
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(grid);
    layout->addLayout(cancelAndDone(&cancel, &done));
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(done, &QPushButton::clicked, this, &FormElementDialog::confirm);
    adjustSize();
    CenterForm(this);
}

bool FormElementDialog::eventFilter(QObject *watched, QEvent *event)
{
    const qsizetype at = m_boxes.indexOf(qobject_cast<QWidget *>(watched));
    if (at < 0 || !isEnter(event))
        return QDialog::eventFilter(watched, event);
    switch (m_element.boxes[at].enter) {
    case EnterKey::Own:
        // false lets the key go on to the box. The true at the end of the method stops it, so
        // neither the box nor a default button of the dialog reacts.
        return false;
    case EnterKey::Nothing:
        break;
    case EnterKey::NextBox:
        // A last box has no successor; the key is swallowed all the same.
        if (at + 1 < m_boxes.size())
            m_boxes[at + 1]->setFocus(Qt::TabFocusReason);
        break;
    case EnterKey::Done:
        // This holds for the multi-line message box too, where Enter confirms instead of starting
        // a new line.
        confirm();
        break;
    }
    return true;
}

void FormElementDialog::confirm()
{
    // Gathered in box order and untrimmed, because the row's function addresses the texts by index
    // and does its own trimming.
    QStringList texts;
    for (QWidget *box : std::as_const(m_boxes)) {
        // The constructor makes just two kinds of box, so whatever is not a line edit is the
        // multi-line one and the static_cast holds.
        if (auto *line = qobject_cast<QLineEdit *>(box))
            texts.append(line->text());
        else
            texts.append(static_cast<QPlainTextEdit *>(box)->toPlainText());
    }
    InsertViaClipboard(m_element.text(texts), m_target, this);
}

FormActionDialog::FormActionDialog(TextTarget target, WizardPages wizard, QWidget *parent)
    : QDialog(parent, kWizardWindowFlags)
    , m_target(std::move(target))
    , m_wizard(std::move(wizard))
    , m_url(new QLineEdit)
    , m_otherCaption(new QLabel(tr("Enter other Type:")))
    , m_other(new QLineEdit)
{
    setWindowTitle(tr("Action Type"));
    auto *about = note("Action is the URL that tells the location to which the contents of the "
                       "form is submitted to elicit a response.");
    const QString urlCaption = tr("Enter in URL (ex. webmaster@example.com)");
    auto *urlLabel = new QLabel(urlCaption);
    urlLabel->setBuddy(m_url);
    m_url->setObjectName(QStringLiteral("Text1"));
    m_url->setAccessibleName(urlCaption);
    // Disabled until a type is clicked; typeClicked enables it.
    m_url->setEnabled(false);
    m_url->installEventFilter(this);
    m_other->setObjectName(QStringLiteral("Text2"));
    m_other->setAccessibleName(m_otherCaption->text());
    m_otherCaption->setObjectName(QStringLiteral("Label3"));
    m_otherCaption->setBuddy(m_other);
    m_otherCaption->hide();
    m_other->hide();

    auto *typeFrame = new QGroupBox(tr("Type"));
    typeFrame->setObjectName(QStringLiteral("Frame1"));
    auto *types = new QVBoxLayout(typeFrame);
    const char *captions[] = {"Mailto", "Http", "Other"};
    for (int i = 0; i < 3; ++i) {
        auto *box = new QCheckBox(tr(captions[i]));
        box->setObjectName(QStringLiteral("Option1_%1").arg(i));
        types->addWidget(box);
        m_types.append(box);
        // clicked is emitted for unticking too, so typeClicked runs whatever the new state is. i
        // is captured by value because the loop variable is gone by then.
        connect(box, &QCheckBox::clicked, this, [this, i] { typeClicked(i); });
    }

    QPushButton *cancel;
    QPushButton *done;
    auto *fields = new QVBoxLayout;
    fields->addWidget(about);
    fields->addWidget(urlLabel);
    fields->addWidget(m_url);
    fields->addWidget(m_otherCaption);
    fields->addWidget(m_other);
    fields->addStretch();
    auto *upper = new QHBoxLayout;
    upper->addLayout(fields, 1);
    upper->addWidget(typeFrame, 0, Qt::AlignTop);
    auto *layout = new QVBoxLayout(this);
    // The window follows its layout's size hint, so it grows by itself when typeClicked shows the
    // two hidden fields.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    about->setMinimumWidth(300);
    layout->addLayout(upper);
    layout->addLayout(cancelAndDone(&cancel, &done));
    connect(cancel, &QPushButton::clicked, this, &FormActionDialog::reject);
    connect(done, &QPushButton::clicked, this, &FormActionDialog::confirm);
    adjustSize();
    CenterForm(this);
}

void FormActionDialog::typeClicked(int index)
{
    // Must come before the setFocus below, as a disabled widget cannot take the focus.
    m_url->setEnabled(true);
    Tell(this, tr("Enter in URL Information"));
    if (index == 2) {
        m_otherCaption->show();
        m_other->show();
    }
    m_url->setFocus(Qt::OtherFocusReason);
}

bool FormActionDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only the URL box is filtered. Returning true keeps the key from also reaching the box or the
    // dialog after confirm has run.
    if (watched == m_url && isEnter(event)) {
        confirm();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FormActionDialog::confirm()
{
    if (m_wizard.showTypes)
        m_wizard.showTypes();
    const QString url = m_url->text();
    QString action;
    // The order of the tests decides when several boxes are ticked: "Mailto" with "Other" gives
    // the mailto prefix. The URL is joined as typed, while the other type is trimmed first.
    if (m_types[0]->isChecked())
        action = QStringLiteral("mailto:") + url;
    else if (m_types[1]->isChecked())
        action = QStringLiteral("http://") + url;
    else if (m_types[2]->isChecked())
        action = TrimBlanks(m_other->text()) + url;
    else
        return; // no type yet: the dialog stays
    // Set before the insertion, because closing ends in reject(), which would otherwise call
    // backToStart and throw the form away.
    m_finished = true;
    // Completes the tag the form wizard left open: after METHOD=POST and its blank come
    // ACTION="mailto:me" and the closing bracket.
    InsertViaClipboard(QStringLiteral("ACTION=") + quoted(action) + QLatin1Char('>'), m_target,
                       this);
}

void FormActionDialog::reject()
{
    // Cancelling would leave a half-written form tag in the output, so the owner is told to start
    // again.
    if (!m_finished && m_wizard.backToStart)
        m_wizard.backToStart();
    m_finished = true; // closing the dialog comes back here
    QDialog::reject();
}
