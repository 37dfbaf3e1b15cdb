/*
 * Searches the files of a folder on a pool thread and lists the matches, each of which opens its
 * document when activated. start() copies the widgets' values into a request; the worker gathers
 * hits into batches and posts them to the main thread, where add() turns them into rows and
 * showCount() updates the status. m_cancel is shared by both sides: it is set while a search runs,
 * its value asks the worker to end, and its identity tells whether a batch belongs to the current
 * search. A search ends either in add() with the last batch or in stop(), and both put the buttons
 * back and emit finished.
 */
#include "search/findinfilesdialog.h"

#include "app/conversation.h"
#include "app/documentwindows.h"
#include "app/fileops.h"
#include "document/document.h"
#include "editor/editor.h"
#include "platform/pushbutton.h"
#include "search/searchcontrols.h"
#include "settings/catalogue.h"
#include "settings/settings.h"
#include "settings/typed.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QThreadPool>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Path and position are kept on column 0 of a result row, length and start in the line on column
// 2, where the delegate can read them from the index it paints. Readers must ask the same column
// that add() wrote.
constexpr int kPathRole = Qt::UserRole;
constexpr int kPositionRole = Qt::UserRole + 1;
constexpr int kLengthRole = Qt::UserRole + 2;
constexpr int kInLineRole = Qt::UserRole + 3;

// The line of a hit with its match marked as selected text is.
class MarkedLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Has the style draw the cell without its text, then draws the text in three pieces from left
    // to right. For "a cat sat" with a match at 2 of length 3 these are "a ", "cat" and " sat",
    // each placed by the measured width of what comes before it.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        const QString text = plain.text;
        plain.text.clear();
        QStyle *style = plain.widget ? plain.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);
        const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &plain, plain.widget)
                               .adjusted(2, 0, -2, 0);
        const int at = index.data(kInLineRole).toInt();
        const int length = index.data(kLengthRole).toInt();
        const QFontMetrics metrics(plain.font);
        const QString before = text.left(at);
        // If a match runs past the text shown in the list, mid() stops at its end and the
        // remainder drawn last is empty.
        const QString match = text.mid(at, length);
        const int x = room.left() + metrics.horizontalAdvance(before);
        const QRect marked(x, room.top(), metrics.horizontalAdvance(match), room.height());
        // A selected row already has the highlight as its background, so the match swaps to the
        // base colours to stay visible.
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->setPen(plain.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(room, Qt::AlignVCenter | Qt::TextSingleLine, before);
        painter->fillRect(marked,
                          plain.palette.color(selected ? QPalette::Base : QPalette::Highlight));
        painter->setPen(plain.palette.color(selected ? QPalette::Text : QPalette::HighlightedText));
        painter->drawText(marked, Qt::AlignVCenter | Qt::TextSingleLine, match);
        painter->setPen(plain.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(room.adjusted(x - room.left() + marked.width(), 0, 0, 0),
                          Qt::AlignVCenter | Qt::TextSingleLine, text.mid(at + length));
        painter->restore();
    }
};

QLineEdit *namedEdit(const char *name, const QString &accessibleName)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(accessibleName);
    return edit;
}

} // namespace

FindInFilesDialog::FindInFilesDialog(DocumentWindows &windows, const QString &folder,
                                     QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_windows(windows)
    , m_whatBox(HistoryBox("cboFindWhat", "txtFindWhat", settings::FindHistory))
    , m_folder(namedEdit("txtFolder", tr("Folder:")))
    , m_patterns(namedEdit("txtPatterns", tr("File types:")))
    , m_subfolders(ChoiceBox("chkSubfolders", tr("Sub-fol&ders"), true))
    , m_find(NamedButton(QStringLiteral("cmdFindFiles"), tr("&Find")))
    , m_stop(NamedButton(QStringLiteral("cmdStop"), tr("&Stop")))
    , m_status(new QLabel)
    , m_results(new QTreeWidget)
{
    setWindowTitle(tr("Find in Files"));
    setModal(false);
    m_what = m_whatBox->lineEdit();
    m_what->setAccessibleName(tr("Find what:"));
    m_whatBox->setAccessibleName(tr("Find what:"));
    m_folder->setText(QDir::toNativeSeparators(folder));
    m_patterns->setText(QStringLiteral("*.htm;*.html;*.tpl;*.txt"));

    auto *whatCaption = new QLabel(tr("Fi&nd what:"));
    whatCaption->setBuddy(m_what);
    auto *folderCaption = new QLabel(tr("F&older:"));
    folderCaption->setBuddy(m_folder);
    auto *patternsCaption = new QLabel(tr("File &types:"));
    patternsCaption->setBuddy(m_patterns);
    QPushButton *browse = NamedButton(QStringLiteral("cmdBrowse"), tr("&Browse..."));
    QPushButton *close = NamedButton(QStringLiteral("cmdClose"), tr("Close"));
    m_find->setDefault(true);
    m_stop->setEnabled(false);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setAccessibleDescription(tr("How far the search has come"));

    m_results->setObjectName(QStringLiteral("lstResults"));
    m_results->setAccessibleName(tr("Matches"));
    m_results->setRootIsDecorated(false);
    m_results->setUniformRowHeights(true);
    m_results->setHeaderLabels({tr("File"), tr("Line"), tr("Text")});
    m_results->header()->setStretchLastSection(true);
    // The view does not take ownership of a delegate, so the tree is made its parent to have it
    // deleted.
    m_results->setItemDelegateForColumn(2, new MarkedLineDelegate(m_results));
    m_results->setColumnWidth(0, 260);
    m_results->setColumnWidth(1, 50);

    auto *form = new QGridLayout;
    form->addWidget(whatCaption, 0, 0);
    form->addWidget(m_whatBox, 0, 1, 1, 2);
    form->addWidget(folderCaption, 1, 0);
    form->addWidget(m_folder, 1, 1);
    form->addWidget(browse, 1, 2);
    form->addWidget(patternsCaption, 2, 0);
    form->addWidget(m_patterns, 2, 1, 1, 2);
    auto *choices = new QHBoxLayout;
    for (QCheckBox *box :
         {m_subfolders, m_choices.matchCase, m_choices.wholeWords, m_choices.pattern})
        choices->addWidget(box);
    choices->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_status, 1);
    for (QPushButton *b : {m_find, m_stop, close})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(choices);
    layout->addLayout(buttons);
    layout->addWidget(m_results, 1);
    resize(760, 480);

    connect(m_find, &QPushButton::clicked, this, &FindInFilesDialog::start);
    connect(m_stop, &QPushButton::clicked, this, &FindInFilesDialog::stop);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(browse, &QPushButton::clicked, this, &FindInFilesDialog::browse);
    connect(m_results, &QTreeWidget::itemActivated, this, &FindInFilesDialog::go);
}

// The worker may outlive the dialog: it holds its own share of the flag, and the QPointer in its
// messages turns null. Setting the flag keeps it from searching on for nobody.
FindInFilesDialog::~FindInFilesDialog()
{
    stop();
}

void FindInFilesDialog::browse()
{
    // Through the conversation, as every dialog the program opens.
    const QString folder = UserConversation().fileName(
        this, {FileDialogMode::Folder, QString(), tr("Find in Files"), m_folder->text()});
    if (!folder.isEmpty())
        m_folder->setText(QDir::toNativeSeparators(folder));
}

// Runs on the main thread and copies what the widgets hold, because the worker must not touch
// them. Each check that fails returns before m_cancel is set, so no search then counts as running.
void FindInFilesDialog::start()
{
    stop();
    m_results->clear();
    FileSearchRequest request;
    request.folder = QDir::fromNativeSeparators(m_folder->text().trimmed());
    request.patterns = FilePatterns(m_patterns->text());
    request.subfolders = m_subfolders->isChecked();
    request.what = m_what->text();
    Remember(m_whatBox, settings::FindHistory);
    m_choices.readInto(request.choices);
    if (request.what.isEmpty()) {
        m_status->setText(tr("Type what to find."));
        return;
    }
    // This Finder is made only for its error, so a bad pattern is reported before any file is
    // read.
    if (const QString error = Finder(request.what, request.choices).error(); !error.isEmpty()) {
        m_status->setText(error);
        return;
    }
    if (!QFileInfo(request.folder).isDir()) {
        m_status->setText(tr("There is no folder %1.").arg(m_folder->text()));
        return;
    }
    // Each search gets a new flag, shared so that it lasts as long as the dialog, the worker or a
    // queued batch still refers to it.
    auto cancel = std::make_shared<std::atomic_bool>(false);
    m_cancel = cancel;
    m_find->setEnabled(false);
    m_stop->setEnabled(true);
    showCount({}, true);
    QPointer<FindInFilesDialog> self(this);
    // What each file held goes to the list in batches, a few times a second at most.
    QThreadPool::globalInstance()->start([self, cancel, request] {
        std::vector<FileHit> batch;
        QElapsedTimer sinceSent;
        sinceSent.start();
        const auto send = [&](const FileSearchCount &count, bool last) {
            QCoreApplication *application = QCoreApplication::instance();
            if (!application)
                return;
            // Posted to the application object, which lives on the main thread, and not to the
            // dialog, which could be destroyed while the worker is using it. self is thus followed
            // only on the main thread.
            QMetaObject::invokeMethod(
                application,
                [self, cancel, hits = std::move(batch), count, last]() mutable {
                    // Compares the pointers, not the flags' values: after stop() or a new start(),
                    // m_cancel is null or another pointer, and batches still queued from the old
                    // search are dropped.
                    if (self && self->m_cancel == cancel)
                        self->add(std::move(hits), count, last);
                },
                Qt::QueuedConnection);
            // A moved-from vector has no promised content, so it is emptied before reuse.
            batch.clear();
            sinceSent.restart();
        };
        const FileSearchCount count = SearchFiles(
            request, cancel.get(), [&](std::vector<FileHit> &&hits, const FileSearchCount &now) {
                std::move(hits.begin(), hits.end(), std::back_inserter(batch));
                // With files done at 40, 80 and 120 ms, the first two only fill the batch and the
                // third sends all three together.
                if (sinceSent.elapsed() >= 100)
                    send(now, false);
            });
        // Sent even when no hits are left over, since the last flag is what makes add() close the
        // search.
        send(count, true);
    });
}

// Dropping m_cancel makes the worker's closing message fail the comparison in start(), so the
// buttons and the finished signal have to be dealt with here. Does nothing when no search runs,
// which lets start() and the destructor call it unconditionally.
void FindInFilesDialog::stop()
{
    if (!m_cancel)
        return;
    m_cancel->store(true);
    m_cancel.reset();
    m_find->setEnabled(true);
    m_stop->setEnabled(false);
    m_status->setText(m_status->text() + QStringLiteral(" ") + tr("(stopped)"));
    Q_EMIT finished();
}

void FindInFilesDialog::add(std::vector<FileHit> hits, const FileSearchCount &count, bool last)
{
    const QDir folder(QDir::fromNativeSeparators(m_folder->text().trimmed()));
    QList<QTreeWidgetItem *> items;
    for (const FileHit &hit : hits) {
        auto *item = new QTreeWidgetItem(
            {QDir::toNativeSeparators(folder.relativeFilePath(hit.path)), QString::number(hit.line),
             hit.lineText});
        item->setData(0, kPathRole, hit.path);
        item->setData(0, kPositionRole, hit.position);
        item->setData(2, kLengthRole, hit.length);
        item->setData(2, kInLineRole, hit.inLine);
        item->setToolTip(0, QDir::toNativeSeparators(hit.path));
        items << item;
    }
    // Only the first batch with hits sets the current row; later ones leave the user's place in
    // the list alone.
    const bool wasEmpty = m_results->topLevelItemCount() == 0;
    m_results->addTopLevelItems(items);
    if (wasEmpty && !items.isEmpty())
        m_results->setCurrentItem(items.first());
    showCount(count, !last);
    if (last) {
        // Without this a later stop() would mark a completed search as stopped.
        m_cancel.reset();
        m_find->setEnabled(true);
        m_stop->setEnabled(false);
        Q_EMIT finished();
    }
}

// One hit in one file out of 12 gives "1 match in 1 file; 12 files searched"; skipped files are
// mentioned only when there are some.
void FindInFilesDialog::showCount(const FileSearchCount &count, bool searching)
{
    const QString matches = count.hits == 1 ? tr("1 match") : tr("%1 matches").arg(count.hits);
    const QString files = count.matched == 1 ? tr("1 file") : tr("%1 files").arg(count.matched);
    const QString searched = count.searched == 1 ? tr("1 file searched")
                                                 : tr("%1 files searched").arg(count.searched);
    QString text = tr("%1 in %2; %3").arg(matches, files, searched);
    if (count.skipped > 0)
        text += tr(", %1 skipped (binary, special, unreadable or too large)").arg(count.skipped);
    if (searching)
        text = tr("Searching... ") + text;
    m_status->setText(text);
}

void FindInFilesDialog::go(QTreeWidgetItem *item)
{
    if (!item)
        return;
    Document *document = OpenDocumentFile(m_windows, item->data(0, kPathRole).toString());
    if (!document)
        return;
    m_windows.activateDocument(*document);
    Editor &editor = document->editor();
    const int position = item->data(0, kPositionRole).toInt();
    // The document may have changed since it was searched, so both values are held to its present
    // length. With a text of 900 and a match of length 5, one at 950 selects nothing at 900, and
    // one at 898 selects the last 2 characters.
    editor.select(
        std::min(position, editor.length()),
        std::min(item->data(2, kLengthRole).toInt(), std::max(0, editor.length() - position)));
    editor.focus();
}
