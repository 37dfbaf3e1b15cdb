/*
 * Searches and replaces text in whichever document is active when a button is pressed. A search
 * first asks target() for the editor, which also clears the status line, then patternUsable(),
 * which gets the Finder through finder() and reports a bad pattern, and only then searches with
 * that Finder. The buttons and boxes are the one source of the choices: finder() reads them
 * afresh, and storeChoices() writes them to the settings as they change. Replace All in a
 * selection relies on m_scope, which keepScope() records and followSelection() renews when the
 * dialog is shown or activated.
 */
#include "search/finddialog.h"

#include "app/conversation.h"
#include "editor/editor.h"
#include "platform/centerform.h"
#include "platform/pushbutton.h"
#include "platform/windowlayers.h"
#include "search/findtext.h"
#include "search/searchcontrols.h"
#include "settings/catalogue.h"
#include "settings/settings.h"
#include "settings/typed.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QPushButton *button(const char *name, const QString &caption)
{
    return NamedButton(QString::fromLatin1(name), caption);
}

} // namespace

FindDialog::FindDialog(std::function<Editor *()> editor, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , m_editor(std::move(editor))
    , m_whatBox(HistoryBox("cboFindWhat", "Text1", settings::FindHistory))
    , m_replacementBox(HistoryBox("cboReplaceWith", "Text2", settings::ReplaceHistory))
    , m_what(m_whatBox->lineEdit())
    , m_replacement(m_replacementBox->lineEdit())
    , m_find(button("cmdFind", tr("&Find")))
    , m_replace(button("Command2", tr("&Replace")))
    , m_up(new QRadioButton(tr("&Up")))
    , m_down(new QRadioButton(tr("D&own")))
    , m_wrap(ChoiceBox("chkWrap", tr("Wra&p around"),
                       settings::ReadFlag(settings::FindWrap, Reading::Peek)))
    , m_inSelection(ChoiceBox("chkInSelection", tr("In &selection"), false))
    , m_replaceAll(button("cmdReplaceAll", tr("Replace &All")))
    , m_status(new QLabel)
{
    setWindowTitle(tr("Find"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/find.svg")));
    setModal(false);
    UseBoldFont(this);
    PlaceOnTop(this);

    auto *whatCaption = new QLabel(tr("Fi&nd What:"));
    whatCaption->setObjectName(QStringLiteral("Label1"));
    whatCaption->setBuddy(m_what);
    auto *replacementCaption = new QLabel(tr("Replace With"));
    replacementCaption->setObjectName(QStringLiteral("Label2"));
    replacementCaption->setBuddy(m_replacement);
    m_what->setAccessibleName(tr("Find What:"));
    m_replacement->setAccessibleName(replacementCaption->text());
    m_whatBox->setAccessibleName(tr("Find What:"));
    m_replacementBox->setAccessibleName(replacementCaption->text());
    for (QComboBox *box : {m_whatBox, m_replacementBox})
        box->setMinimumWidth(300);

    QPushButton *next = button("Command1", tr("Find &Next"));
    next->setDefault(true);
    QPushButton *cancel = button("cmdcancel", tr("Cancel"));
    m_replace->setEnabled(false);

    m_up->setObjectName(QStringLiteral("optUp"));
    m_down->setObjectName(QStringLiteral("optDown"));
    // Any value other than "Up", in whatever case, means down, so an empty or unknown setting
    // still leaves one of the two buttons checked.
    const bool up = ReadSetting(settings::FindDirection, Reading::Peek)
                        .compare(QLatin1String("Up"), Qt::CaseInsensitive)
                    == 0;
    (up ? m_up : m_down)->setChecked(true);
    auto *direction = new QGroupBox(tr("Direction"));
    direction->setObjectName(QStringLiteral("fraDirection"));
    auto *directions = new QHBoxLayout(direction);
    directions->addWidget(m_up);
    directions->addWidget(m_down);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setAccessibleDescription(tr("What the last search or replacement found"));
    m_status->setMinimumWidth(200);

    auto *boxes = new QGridLayout;
    boxes->addWidget(whatCaption, 0, 0);
    boxes->addWidget(m_whatBox, 0, 1);
    boxes->addWidget(replacementCaption, 1, 0);
    boxes->addWidget(m_replacementBox, 1, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_find, next, m_replace, cancel})
        buttons->addWidget(b);
    auto *choices = new QGridLayout;
    choices->addWidget(m_choices.matchCase, 0, 0);
    choices->addWidget(m_choices.wholeWords, 0, 1);
    choices->addWidget(m_choices.pattern, 0, 2);
    choices->addWidget(direction, 1, 0, 2, 1);
    choices->addWidget(m_wrap, 1, 1);
    choices->addWidget(m_inSelection, 1, 2);
    auto *foot = new QHBoxLayout;
    foot->addWidget(m_status, 1);
    foot->addWidget(m_replaceAll);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(boxes);
    layout->addLayout(buttons);
    layout->addLayout(choices);
    layout->addLayout(foot);

    connect(m_what, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_find->setEnabled(!text.isEmpty()); });
    // Once there is a replacement, "Replace" stays available while the dialog is open.
    connect(m_replacement, &QLineEdit::textChanged, this, [this] { m_replace->setEnabled(true); });
    connect(m_find, &QPushButton::clicked, this, &FindDialog::findFirst);
    connect(next, &QPushButton::clicked, this, &FindDialog::findNext);
    connect(m_replace, &QPushButton::clicked, this, &FindDialog::replace);
    connect(m_replaceAll, &QPushButton::clicked, this, &FindDialog::replaceAll);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    // clicked comes from the user and not from setChecked(), so followSelection() has to call
    // keepScope() itself after ticking the box.
    connect(m_inSelection, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked)
            keepScope();
    });
    // Connected after the stored direction was put in, so that loading it does not write it back.
    // m_up speaks for m_down as well, since checking either one of the pair toggles both. "In
    // selection" is left out because it is not stored.
    for (QAbstractButton *choice : std::initializer_list<QAbstractButton *>{
             m_choices.matchCase, m_choices.wholeWords, m_choices.pattern, m_up, m_wrap})
        connect(choice, &QAbstractButton::toggled, this, &FindDialog::storeChoices);
    adjustSize();
    CenterForm(this);
}

// Defined here, where Finder is a complete type, because the unique_ptr must be able to delete it.
FindDialog::~FindDialog() = default;

// Returns null once the user has been told there is no document, so callers need only give up. It
// empties the status line and must therefore run before anything that writes a result there.
Editor *FindDialog::target()
{
    m_status->clear();
    Editor *editor = m_editor ? m_editor() : nullptr;
    if (!editor)
        Tell(this, tr("You Must Open or Create a New Document First!"));
    return editor;
}

// Gives the Finder for what the dialog shows now. Searching "cat" twice uses the same object;
// ticking a choice or editing the text in between replaces it, which leaves references from
// earlier calls dangling. Callers therefore ask again for each use.
const Finder &FindDialog::finder()
{
    FindChoices choices;
    m_choices.readInto(choices);
    choices.up = m_up->isChecked();
    choices.wrap = m_wrap->isChecked();
    const QString what = m_what->text();
    // Must compare every choice filled in above: one left out would let a search go on with the
    // old setting after the user changed it.
    const auto same = [&](const FindChoices &kept) {
        return kept.matchCase == choices.matchCase && kept.wholeWords == choices.wholeWords
               && kept.pattern == choices.pattern && kept.up == choices.up
               && kept.wrap == choices.wrap;
    };
    // Kept while nothing changes, with the copy of the text a pattern was matched in.
    if (!m_finder || m_finder->what() != what || !same(m_finder->choices()))
        m_finder = std::make_unique<Finder>(what, choices);
    return *m_finder;
}

// Writes the error to the status line, or empties the line when there is none, so other messages
// have to be set after this call.
bool FindDialog::patternUsable()
{
    const QString error = finder().error();
    m_status->setText(error);
    return error.isEmpty();
}

void FindDialog::findFirst()
{
    Editor *editor = target();
    Remember(m_whatBox, settings::FindHistory);
    if (editor && patternUsable())
        FindFirst(*editor, finder());
}

void FindDialog::findNext()
{
    Editor *editor = target();
    Remember(m_whatBox, settings::FindHistory);
    if (!editor || !patternUsable())
        return;
    bool wrapped = false;
    if (!FindNext(*editor, finder(), &wrapped))
        Tell(this, NotFoundMessage(m_what->text()));
    else if (wrapped)
        m_status->setText(m_up->isChecked() ? tr("Went on from the end of the document")
                                            : tr("Went on from the start of the document"));
}

void FindDialog::seek(const QString &what)
{
    m_what->setText(what);
    m_what->selectAll();
    m_what->setFocus();
}

// The direction is turned by checking the other radio button, since finder() reads it from there,
// and turned back the same way. With Up checked, m_down is checked, the search runs downwards, and
// m_up is checked again. Each turn also runs storeChoices(), so the second one restores the stored
// direction too. True means there was something to search for, not that it was found.
bool FindDialog::findAgain(bool reverse)
{
    if (m_what->text().isEmpty())
        return false;
    if (reverse)
        (m_up->isChecked() ? m_down : m_up)->setChecked(true);
    findNext();
    if (reverse)
        (m_up->isChecked() ? m_down : m_up)->setChecked(true);
    return true;
}

void FindDialog::replace()
{
    Editor *editor = target();
    Remember(m_replacementBox, settings::ReplaceHistory);
    // The whole && expression decides the ?:, so a Finder goes along only for a ticked and usable
    // pattern; otherwise null is passed.
    if (editor)
        ReplaceFound(*editor, m_replacement->text(),
                     m_choices.pattern->isChecked() && patternUsable() ? &finder() : nullptr);
}

void FindDialog::replaceAll()
{
    Editor *editor = target();
    Remember(m_whatBox, settings::FindHistory);
    Remember(m_replacementBox, settings::ReplaceHistory);
    if (!editor || !patternUsable())
        return;
    const bool inSelection = m_inSelection->isChecked();
    // In the stretch that was selected when "In selection" was ticked, while the text is as it
    // was then: Find Next since has moved the selection, not the stretch searched in.
    if (inSelection && m_scope.editor == editor && editor->changeCount() == m_scope.changeCount)
        editor->select(m_scope.start, m_scope.length);
    const int count = ReplaceAll(*editor, finder(), m_replacement->text(), inSelection);
    // Replacing can change the change count, after which the kept stretch would fail the check
    // above. Recording the present selection gives the next Replace All a stretch that matches the
    // text again.
    if (inSelection)
        keepScope();
    m_status->setText(count == 1 ? tr("1 replaced") : tr("%1 replaced").arg(count));
}

void FindDialog::storeChoices()
{
    m_choices.store();
    WriteSetting(settings::FindDirection,
                 m_up->isChecked() ? QStringLiteral("Up") : QStringLiteral("Down"));
    settings::WriteFlag(settings::FindWrap, m_wrap->isChecked());
}

void FindDialog::followSelection()
{
    // A selection over more than a line is where Replace All is wanted, as other editors take
    // it; a smaller one is what is searched for, and changes nothing here.
    Editor *editor = m_editor ? m_editor() : nullptr;
    // This can tick the box but does not untick it: a selected "word" has no line break and leaves
    // box and stretch as they are, while a selection across two lines ticks it and replaces the
    // stretch.
    if (editor && editor->selectedText().contains(QLatin1Char('\n'))) {
        m_inSelection->setChecked(true);
        keepScope();
    }
}

// The change count is stored with the position because start and length may no longer fit once the
// text has been edited. Without a document the earlier stretch stays.
void FindDialog::keepScope()
{
    Editor *editor = m_editor ? m_editor() : nullptr;
    if (!editor)
        return;
    m_scope = {editor, editor->selectionStart(), editor->selectionLength(), editor->changeCount()};
}

void FindDialog::showEvent(QShowEvent *event)
{
    followSelection();
    QDialog::showEvent(event);
}

void FindDialog::changeEvent(QEvent *event)
{
    // The event also comes when the window loses activation; only on gaining it can the user be
    // back from making a new selection in the document.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        followSelection();
    QDialog::changeEvent(event);
}
