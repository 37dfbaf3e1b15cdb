/*
 * A small find and replace dialog that stays open beside the documents. Each button first asks
 * target() for the editor of the active document, then hands the text of its boxes to the
 * functions of findtext, which do the searching and change the selection. No Finder or match is
 * kept between clicks: the editor's selection is the only state that carries over, so Find Next
 * goes on from wherever the selection is by then.
 */
#include "search/frmfind.h"

#include "app/conversation.h"
#include "editor/editor.h"
#include "platform/centerform.h"
#include "platform/pushbutton.h"
#include "platform/windowlayers.h"
#include "search/findtext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *button(const char *name, const QString &caption)
{
    return NamedButton(QString::fromLatin1(name), caption);
}

} // namespace

frmFind::frmFind(std::function<Editor *()> editor, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , m_editor(std::move(editor))
    , m_what(new QLineEdit)
    , m_replacement(new QLineEdit)
    , m_find(button("cmdFind", tr("&Find")))
    , m_replace(button("Command2", tr("&Replace")))
{
    setWindowTitle(tr("Find"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/find.svg")));
    // Not modal, so that the documents can be edited, and another one made active, while the
    // dialog is open.
    setModal(false);
    UseBoldFont(this);
    PlaceOnTop(this);

    m_what->setObjectName(QStringLiteral("Text1"));
    m_replacement->setObjectName(QStringLiteral("Text2"));
    auto *whatCaption = new QLabel(tr("Fi&nd What:"));
    whatCaption->setObjectName(QStringLiteral("Label1"));
    whatCaption->setBuddy(m_what);
    auto *replacementCaption = new QLabel(tr("Replace With"));
    replacementCaption->setObjectName(QStringLiteral("Label2"));
    replacementCaption->setBuddy(m_replacement);
    // The visible caption holds the "&" of its shortcut, so the accessible name is written out
    // without it; the other caption has none and can be reused.
    m_what->setAccessibleName(tr("Find What:"));
    m_replacement->setAccessibleName(replacementCaption->text());
    for (QLineEdit *box : {m_what, m_replacement})
        box->setMinimumWidth(300);

    QPushButton *next = button("Command1", tr("Find &Next"));
    // Return in either box presses Find Next.
    next->setDefault(true);
    QPushButton *cancel = button("cmdcancel", tr("Cancel"));
    m_replace->setEnabled(false);

    auto *boxes = new QGridLayout;
    boxes->addWidget(whatCaption, 0, 0);
    boxes->addWidget(m_what, 0, 1);
    boxes->addWidget(replacementCaption, 1, 0);
    boxes->addWidget(m_replacement, 1, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_find, next, m_replace, cancel})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    // Ties the dialog's size to what its contents need, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(boxes);
    layout->addLayout(buttons);

    connect(m_what, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_find->setEnabled(!text.isEmpty()); });
    // Once there is a replacement, "Replace" stays available while the dialog is open.
    connect(m_replacement, &QLineEdit::textChanged, this, [this] { m_replace->setEnabled(true); });
    connect(m_find, &QPushButton::clicked, this, &frmFind::findFirst);
    connect(next, &QPushButton::clicked, this, &frmFind::findNext);
    connect(m_replace, &QPushButton::clicked, this, &frmFind::replace);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    // The size has to be settled before the form is placed, so this comes ahead of CenterForm.
    adjustSize();
    CenterForm(this);
}

// Asked anew for each click and never stored, since the document may have been closed or changed
// in between. With no editor the user has already been told when null comes back, so callers just
// do nothing.
Editor *frmFind::target()
{
    Editor *editor = m_editor ? m_editor() : nullptr;
    if (!editor)
        Tell(this, tr("You Must Open or Create a New Document First!"));
    return editor;
}

void frmFind::findFirst()
{
    if (Editor *editor = target())
        FindFirst(*editor, m_what->text());
}

// Uses the default choices: forward, capitals distinct, no wrapping around. At the end of the text
// the selection stays and the message appears; clicking again gives the same result until the
// caret is moved.
void frmFind::findNext()
{
    Editor *editor = target();
    if (editor && !FindNext(*editor, m_what->text()))
        Tell(this, NotFoundMessage(m_what->text()));
}

// Does no search of its own: whatever is selected is replaced, or the text goes in at the caret.
// No Finder is passed, so "\1" in the replacement is inserted as typed.
void frmFind::replace()
{
    if (Editor *editor = target())
        ReplaceFound(*editor, m_replacement->text());
}
