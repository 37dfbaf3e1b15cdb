/*
 * Offers the documents whose recovery copies an earlier run left behind, and rebuilds or drops
 * them as the user answers. OfferRecovery collects the copies and shows the dialog only when there
 * are some; the constructor lists them and sets the damaged ones aside. Recover then turns the
 * readable copies into changed documents and hands them to the keeper, Discard deletes them, and
 * Later leaves them alone. What went wrong or needs a look is gathered along the way and told
 * after the dialog has closed.
 */
#include "app/recoverdialog.h"

#include "app/fileops.h"

#include "app/conversation.h"
#include "app/documentwindows.h"
#include "document/document.h"
#include "editor/editor.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString DocumentName(const RecoveryCopy &copy)
{
    return copy.path.isEmpty() ? RecoverDialog::tr("Untitled")
                               : QDir::toNativeSeparators(copy.path);
}

// Damage hides the other remarks, as nothing else about such a copy matters to the user. Otherwise
// both remarks can apply at once and are joined with a semicolon; an ordinary copy gets an empty
// note.
QString Note(const RecoveryCopy &copy)
{
    if (!copy.problem.isEmpty())
        return RecoverDialog::tr("Damaged, kept aside: %1").arg(copy.problem);
    QStringList notes;
    if (copy.fileChangedSince())
        notes << RecoverDialog::tr("The file changed on disk since");
    if (!copy.lostChanges.isEmpty())
        notes << RecoverDialog::tr("Its last changes cannot be read");
    return notes.join(QStringLiteral("; "));
}

} // namespace

// The dialog owns the copies, but holds the windows and the keeper by reference, so both must
// outlive it.
RecoverDialog::RecoverDialog(DocumentWindows &windows, RecoveryKeeper &keeper,
                             std::unique_ptr<OrphanedCopies> copies, QWidget *parent)
    : QDialog(parent)
    , m_windows(windows)
    , m_keeper(keeper)
    , m_copies(std::move(copies))
{
    setObjectName(QStringLiteral("frmRecover"));
    setWindowTitle(tr("Recover Documents"));
    // The dialog is created with new and shown without waiting, so it has to delete itself once it
    // closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);

    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(
        tr("quelm ended without closing these documents. Their last changes were kept:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setWordWrap(true);
    layout->addWidget(label);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lstCopies"));
    m_list->setAccessibleName(tr("Documents to recover"));
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setHeaderLabels({tr("Document"), tr("Last change"), tr("Size"), tr("Note")});
    const QLocale locale;
    for (const RecoveryCopy &copy : m_copies->copies()) {
        auto *item = new QTreeWidgetItem(m_list);
        item->setText(0, DocumentName(copy));
        // A damaged copy leaves the date and size columns blank.
        if (copy.problem.isEmpty()) {
            item->setText(1, locale.toString(copy.changed.toLocalTime(), QLocale::ShortFormat));
            item->setText(2, locale.formattedDataSize(copy.bytes));
        }
        item->setText(3, Note(copy));
    }
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_list);
    if (m_copies->more() > 0) {
        auto *more = new QLabel(
            tr("%n older copies are kept for a later start.", nullptr, m_copies->more()), this);
        more->setObjectName(QStringLiteral("Label2"));
        layout->addWidget(more);
    }

    auto *buttons = new QDialogButtonBox(this);
    auto *recover = buttons->addButton(tr("&Recover"), QDialogButtonBox::AcceptRole);
    recover->setObjectName(QStringLiteral("cmdRecover"));
    recover->setDefault(true);
    auto *discard = buttons->addButton(tr("&Discard"), QDialogButtonBox::DestructiveRole);
    discard->setObjectName(QStringLiteral("cmdDiscard"));
    auto *later = buttons->addButton(tr("&Later"), QDialogButtonBox::RejectRole);
    later->setObjectName(QStringLiteral("cmdLater"));
    layout->addWidget(buttons);
    // The buttons are wired directly, not through the button box's accepted signal, so recover and
    // discard do their work first and close the dialog themselves.
    connect(recover, &QPushButton::clicked, this, &RecoverDialog::recover);
    connect(discard, &QPushButton::clicked, this, &RecoverDialog::discard);
    connect(later, &QPushButton::clicked, this, &QDialog::reject);
    resize(620, 300);

    // A damaged copy is kept aside at once, whatever the answer.
    for (const RecoveryCopy &copy : m_copies->copies())
        if (!copy.problem.isEmpty())
            OrphanedCopies::setAside(copy);
}

RecoverDialog::~RecoverDialog() = default;

void RecoverDialog::recover()
{
    // Results are collected per kind, so the user gets at most three messages at the end, not one
    // for each document. A copy can appear in both partly and moved.
    QStringList failed;
    QStringList partly;
    QStringList moved;
    for (const RecoveryCopy &copy : m_copies->copies()) {
        // The constructor has already set these aside.
        if (!copy.problem.isEmpty())
            continue;
        QByteArray text;
        QString problem;
        RebuiltText rebuilt;
        // Reading comes before any window is closed or opened, so a copy that cannot be read
        // leaves the open documents as they are. It is set aside and the loop goes on with the
        // next one.
        if (!ReadRecoveredText(copy, &text, &problem, &rebuilt)) {
            OrphanedCopies::setAside(copy);
            failed << tr("%1: %2").arg(DocumentName(copy), problem);
            continue;
        }
        // The file opened again at the start, as it is on the disk, gives way to the text that
        // was being typed into it: two windows on one file would let one save undo the other's.
        if (!copy.path.isEmpty()) {
            // Only an unchanged document is closed, as its text is still on the disk; one with
            // edits of its own stays open.
            if (Document *open = FindOpenDocument(m_windows, copy.path);
                open && !open->isModified())
                m_windows.closeDocument(*open);
        }
        // A changed document of its own file (or an untitled one); nothing is written to the
        // file until the user saves.
        Document &document = m_windows.NewDocument(
            [&](Document &recovered) { recovered.restore(copy, text, rebuilt); });
        // From here the keeper looks after the copy together with its new document, so it is
        // neither discarded nor set aside here.
        m_keeper.adopt(document, copy);
        if (!copy.lostChanges.isEmpty())
            partly << tr("%1: %2").arg(DocumentName(copy), copy.lostChanges);
        // With placedNear at 0 every change found its old place; with 2, the line says that 2
        // changes were put near theirs. The count is filled in by tr before arg inserts the name,
        // so a "%n" in a path stays as it is.
        if (rebuilt.onChangedFile)
            moved << (rebuilt.placedNear == 0
                          ? tr("%1: every change is where it was made.").arg(DocumentName(copy))
                          : tr("%1: %n changes were made where the file has changed since; "
                               "they were put near where they were made.",
                               nullptr, rebuilt.placedNear)
                                .arg(DocumentName(copy)));
    }
    // Closing only schedules the deletion, so the members can still be used below. The messages
    // take the parent widget because the dialog itself is hidden by now.
    accept();
    if (!partly.isEmpty()) {
        UserConversation().message(
            parentWidget(),
            {tr("The last changes of these documents could not be read; they were recovered as "
                "they were before them:\n\n%1")
                 .arg(partly.join(QLatin1Char('\n'))),
             tr("Recover Documents"), QMessageBox::Warning});
    }
    if (!moved.isEmpty()) {
        UserConversation().message(
            parentWidget(),
            {tr("The files of these documents changed since their last changes were made, or "
                "went. The changes were put back on the files as they are now; look over the "
                "text before you save it:\n\n%1")
                 .arg(moved.join(QLatin1Char('\n'))),
             tr("Recover Documents"), QMessageBox::Warning});
    }
    // The folder named here has to match the one setAside moves copies to.
    if (!failed.isEmpty()) {
        UserConversation().message(
            parentWidget(),
            {tr("These copies could not be recovered; they are kept in %1:\n\n%2")
                 .arg(QDir::toNativeSeparators(m_keeper.folder() + QStringLiteral("/damaged")),
                      failed.join(QLatin1Char('\n'))),
             tr("Recover Documents"), QMessageBox::Warning});
    }
}

// Damaged copies are passed over, so they stay where the constructor put them even when the user
// discards the rest.
void RecoverDialog::discard()
{
    for (const RecoveryCopy &copy : m_copies->copies())
        if (copy.problem.isEmpty())
            OrphanedCopies::discard(copy);
    accept();
}

// Returns null when there is nothing to offer. Otherwise it returns while the dialog is still
// open, and the pointer is good only until the dialog closes, so a caller should not keep it
// unguarded.
RecoverDialog *OfferRecovery(DocumentWindows &windows, RecoveryKeeper &keeper, QWidget *parent)
{
    auto copies = std::make_unique<OrphanedCopies>(keeper.folder(), keeper.instance());
    if (copies->copies().empty())
        return nullptr;
    auto *dialog = new RecoverDialog(windows, keeper, std::move(copies), parent);
    dialog->show();
    return dialog;
}
