/*
 * Runs a page check without holding up the window and shows what it finds for the document in
 * front. check() drops any check still running, then hands the text to a helper process in pieces
 * or, without an executable helper, as one copy to a pool thread. Both ways end in list(), which
 * keeps the result with the text's change count, or in ended() when there is none. m_process and
 * m_cancel stand for the current run, and answers that arrive late are compared with them and
 * dropped. The kept results let showDocument() bring a list back when its document becomes active
 * again, and textChanged() compares change counts to tell when one is out of date.
 */
#include "checks/pagecheckwindow.h"

#include "checks/checkmain.h"

#include "app/documentwindows.h"
#include "document/document.h"
#include "editor/editor.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QThreadPool>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// How much of the text is handed to the checker at a time.
constexpr qint64 kFedPiece = qint64(1) << 20;

QString KindName(PageProblem::Kind kind)
{
    switch (kind) {
    case PageProblem::Kind::Error:
        return PageCheckWindow::tr("Error");
    case PageProblem::Kind::Warning:
        return PageCheckWindow::tr("Warning");
    case PageProblem::Kind::Accessibility:
        return PageCheckWindow::tr("Accessibility");
    }
    // The kind of a problem from the helper is a number cast to the enum; one outside it gets here
    // and shows as an empty cell.
    return QString();
}

// Where column 0 of a row holds the problem's position in UTF-16 units: showList() writes it, go()
// reads it.
constexpr int kPositionRole = Qt::UserRole;

} // namespace

PageCheckWindow::PageCheckWindow(DocumentWindows &windows, QWidget *parent, const QString &helper)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_windows(windows)
    , m_helper(helper.isEmpty()
                   ? QCoreApplication::applicationDirPath() + QStringLiteral("/quelm-check")
                   : helper)
    , m_status(new QLabel(this))
    , m_list(new QTreeWidget(this))
{
    setWindowTitle(tr("Page Check"));
    setModal(false);
    m_status->setObjectName(QStringLiteral("Label1"));
    m_status->setWordWrap(true);
    m_list->setObjectName(QStringLiteral("lstProblems"));
    m_list->setAccessibleName(tr("Problems"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({tr("Line"), tr("Column"), tr("Kind"), tr("Problem")});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_list, 1);
    resize(620, 320);
    // Beside the documents, at the right of the frame.
    if (parent) {
        const QRect frame = parent->frameGeometry();
        // With a frame from 0 to 1919 and a width of 620 the left edge lands at 1919 - 620 - 24 =
        // 1275. In a frame too narrow for that, the window starts at the frame's left edge.
        move(std::max(frame.left(), frame.right() - width() - 24), frame.top() + 96);
    }
    connect(m_list, &QTreeWidget::itemActivated, this, &PageCheckWindow::go);
    m_windows.followActiveDocument(this, [this] { followActive(); });
}

PageCheckWindow::~PageCheckWindow()
{
    // A process still running is a child of this window, and QProcess's destructor would block
    // until it has ended; cancel() lets go of it first.
    cancel();
}

// Gives up whichever kind of check is running and does nothing when there is none. The thread is
// asked through its flag, the process is killed. Dropping both members is what makes answers
// already on their way fail their comparison. It shows no message: the callers do that.
void PageCheckWindow::cancel()
{
    if (m_cancel)
        m_cancel->store(true);
    m_cancel.reset();
    if (m_process) {
        // Stopped at once, wherever Tidy is. A large page's process takes a while to give its
        // memory back as it ends: that is not waited for, and the process outlives this window.
        QProcess *process = m_process;
        m_process = nullptr;
        process->disconnect(this);
        // Without this the window would delete the process along with itself. From here the
        // process deletes itself once it has finished.
        process->setParent(nullptr);
        connect(process, &QProcess::finished, process, &QObject::deleteLater);
        process->kill();
    }
}

// Being kept or being m_checked is taken to mean that the document is connected already. So
// check() must call this before it sets m_checked, or a first check would connect nothing.
void PageCheckWindow::follow(Document &document)
{
    if (m_kept.contains(&document) || &document == m_checked)
        return;
    // By the time destroyed is emitted the Document part is gone, so the pointer serves as a key
    // and is not followed.
    const Document *gone = &document;
    connect(&document, &QObject::destroyed, this, [this, gone] { m_kept.remove(gone); });
    connect(&document.editor(), &Editor::contentsChanged, this,
            [this, doc = QPointer<Document>(&document)] { textChanged(doc); });
}

void PageCheckWindow::followActive()
{
    Document *active = m_windows.activeDocument();
    if (active != m_document)
        showDocument(active);
}

void PageCheckWindow::showDocument(Document *document)
{
    m_document = document;
    m_list->clear();
    // Stays false until showList() has filled the list, so that textChanged() adds its note to a
    // list's status and not to another message.
    m_listed = false;
    const QString caption = !document                         ? QString()
                            : IsUntitled(document->caption()) ? tr("Untitled")
                                                              : document->caption();
    setWindowTitle(document ? tr("Page Check - %1").arg(caption) : tr("Page Check"));
    if (!document) {
        m_status->setText(tr("No document is open."));
    } else if (document == m_checked && isChecking()) {
        m_status->setText(tr("Checking %1").arg(caption));
    } else if (const auto kept = m_kept.constFind(document); kept != m_kept.constEnd()) {
        showList(*kept);
    } else {
        m_status->setText(tr("This document has not been checked: Edit > Check Page (F7) "
                             "checks it."));
    }
}

// Adds to what the list holds, so callers clear it first. Expects the result to belong to
// m_document, whose change count decides whether the note about changed text is added.
void PageCheckWindow::showList(const Kept &kept)
{
    QList<QTreeWidgetItem *> items;
    for (const PageProblem &problem : kept.result.problems) {
        auto *item = new QTreeWidgetItem({QString::number(problem.line),
                                          QString::number(problem.column), KindName(problem.kind),
                                          problem.message});
        item->setData(0, kPositionRole, problem.position);
        items << item;
    }
    m_list->addTopLevelItems(items);
    m_listed = true;
    if (!items.isEmpty())
        m_list->setCurrentItem(items.first());
    QString status = kept.status;
    if (m_document && m_document->editor().changeCount() != kept.changeCount)
        status += QStringLiteral(". ") + tr("The text has changed since the check.");
    m_status->setText(status);
}

// The order matters: the old run is cancelled before m_checked moves on, and the old result is
// removed before showDocument(), which would otherwise list it again.
void PageCheckWindow::check(Document &document)
{
    cancel();
    follow(document);
    m_checked = &document;
    m_kept.remove(&document);
    showDocument(&document);
    document.editor().markProblems({});
    if (document.isRichText()) {
        ended(tr("This document was read from rich-text source: Check Page reads HTML pages."));
        return;
    }
    m_checking = document.caption();
    showProgress(0);
    Editor &editor = document.editor();
    // Taken before any text is read. Feeding stops when the count moves on, and the result is kept
    // under this one.
    m_checkedCount = editor.changeCount();
    if (QFileInfo(m_helper).isExecutable())
        checkInHelper(m_helper, editor);
    else
        checkInThread(editor.utf8At(0, editor.utf8Length()));
}

// Called once at the start and again whenever the process has taken some bytes, so a large page is
// never copied whole. A page of 2.5 MiB goes in pieces of 1, 1 and 0.5 MiB. After the first, 1 MiB
// is waiting, which is not below kFedPiece, so the loop leaves until the pipe has drained a
// little.
void PageCheckWindow::feedHelper(QProcess *process, Editor &editor)
{
    // A few pieces waiting in the pipe at most; a change has given the check up by now.
    const qint64 length = editor.utf8Length();
    while (process == m_process && m_fed < length && process->bytesToWrite() < kFedPiece
           && editor.changeCount() == m_checkedCount) {
        const QByteArray piece = editor.utf8At(m_fed, std::min(kFedPiece, length - m_fed));
        m_fed += piece.size();
        process->write(piece);
    }
    // The end of input tells the helper that the text is complete. QProcess still writes what is
    // waiting before it closes the channel. An empty page gets here at once.
    if (process == m_process && m_fed >= length)
        process->closeWriteChannel();
}

// The helper reads the page from standard input, reports progress as numbers on standard error and
// writes the problems to standard output. Its exit code tells why there is no result.
void PageCheckWindow::checkInHelper(const QString &helper, Editor &editor)
{
    auto *process = new QProcess(this);
    m_process = process;
    m_fed = 0;
    const quint64 count = m_checkedCount;
    connect(process, &QProcess::finished, this,
            [this, process, count](int code, QProcess::ExitStatus status) {
                if (process != m_process)
                    return;
                m_process = nullptr;
                // Deleted later because this runs inside the process's own signal, and its output
                // is still read below.
                process->deleteLater();
                PageCheck result;
                if (status == QProcess::NormalExit && code == checkhelper::kTooLong) {
                    ended(tr("The page could not be checked: the check took longer than it "
                             "may (a tag with a great many attributes can make it so), and was "
                             "stopped."));
                    return;
                }
                if (status == QProcess::NormalExit && code == checkhelper::kTooDeep) {
                    ended(tr("The page could not be checked: it nests elements more deeply "
                             "than the check can follow."));
                    return;
                }
                if (status != QProcess::NormalExit || code != 0) {
                    ended(tr("The page could not be checked: the checker stopped."));
                    return;
                }
                const QList<QByteArray> lines = process->readAllStandardOutput().split('\n');
                for (const QByteArray &line : lines) {
                    const QList<QByteArray> cells = line.split('\t');
                    if (cells.size() == 5) {
                        result.problems.push_back({cells[0].toInt(), cells[1].toInt(),
                                                   PageProblem::Kind(cells[2].toInt()),
                                                   QUrl::fromPercentEncoding(cells[4]),
                                                   cells[3].toLongLong()});
                    } else if (line.startsWith("more ")) {
                        // "more 1" says that problems were left out. Other lines, such as the
                        // empty one after a last line break, are skipped.
                        result.more = line.endsWith('1');
                    }
                }
                list(result, count);
            });
    connect(process, &QProcess::readyReadStandardError, this, [this, process] {
        if (process != m_process)
            return;
        // How far it has come, a line at a time; the last line read tells.
        const QList<QByteArray> lines = process->readAllStandardError().trimmed().split('\n');
        bool number = false;
        const int percent = lines.last().toInt(&number);
        if (number)
            showProgress(percent);
    });
    const qint64 bytes = editor.utf8Length();
    // The editor is the context here, so the connection goes with it and feedHelper() is not
    // called on a deleted editor.
    connect(process, &QProcess::bytesWritten, &editor,
            [this, process, editor = &editor] { feedHelper(process, *editor); });
    // A document closed while its text is handed over leaves the check waiting for the rest.
    connect(&editor, &QObject::destroyed, process, [this, process] {
        if (process == m_process)
            cancel();
    });
    process->start(helper,
                   {QStringLiteral("--seconds"), QString::number(checkhelper::SecondsFor(bytes)),
                    QStringLiteral("--bytes"), QString::number(bytes)},
                   QIODevice::ReadWrite);
    // Must follow start(), which opens the process for writing. Later pieces are sent from
    // bytesWritten.
    feedHelper(process, editor);
}

// The shared flag does two jobs: it tells the worker to stop, and its address identifies the run.
// The worker holds its own reference, so the flag outlives a window that has dropped it.
void PageCheckWindow::checkInThread(const QByteArray &text)
{
    auto cancelled = std::make_shared<std::atomic_bool>(false);
    m_cancel = cancelled;
    QPointer<PageCheckWindow> self(this);
    // On the shared pool, which the program waits for as it ends: Tidy cannot be stopped
    // halfway, so a check given up runs to its end unseen.
    QThreadPool::globalInstance()->start([self, cancelled, count = m_checkedCount, text] {
        const auto progress = [self, cancelled](int percent) {
            QCoreApplication *application = QCoreApplication::instance();
            if (!application)
                return;
            // Widgets may be touched on the main thread only, so the call is queued there. It is
            // addressed to the application because the window may be gone; self is looked at when
            // the call runs.
            QMetaObject::invokeMethod(
                application,
                [self, cancelled, percent] {
                    if (self && self->m_cancel == cancelled)
                        self->showProgress(percent);
                },
                Qt::QueuedConnection);
        };
        const PageCheck result = CheckPage(text, cancelled.get(), progress);
        if (QCoreApplication *application = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                application,
                [self, cancelled, count, result] {
                    // After a second F7 m_cancel holds another flag, so the first run's result is
                    // dropped here. Progress queued earlier by the same run has been delivered
                    // before this.
                    if (self && self->m_cancel == cancelled)
                        self->list(result, count);
                },
                Qt::QueuedConnection);
    });
}

// Both ways of checking end here on the main thread. The result is kept even when another document
// is in front; showDocument() lists it once its own is active.
void PageCheckWindow::list(const PageCheck &result, quint64 changeCount)
{
    m_cancel.reset();
    Document *document = m_checked;
    if (result.cancelled || !document) {
        if (document == m_document)
            ended(tr("The check was given up."));
        return;
    }
    const std::size_t count = result.problems.size();
    QString status = count == 0   ? tr("No problems found")
                     : count == 1 ? tr("1 problem found")
                                  : tr("%1 problems found").arg(count);
    if (result.more)
        status += tr(" (the first %1 are listed)").arg(kMostProblems);
    const Kept &kept = *m_kept.insert(document, {result, changeCount, status});
    // The positions fit the text that was checked. If it has changed since, marks would land in
    // the wrong places, so there is just the list, with its note.
    if (document->editor().changeCount() == changeCount)
        markInText(*document, result);
    m_windows.showStatus(QString());
    if (document == m_document) {
        m_list->clear();
        showList(kept);
    }
    Q_EMIT checked();
}

void PageCheckWindow::showProgress(int percent)
{
    const QString text = tr("Checking %1: %2%").arg(m_checking).arg(percent);
    m_status->setText(text);
    m_windows.showStatus(text);
}

// Closes a check that has no list to show. checked() is emitted here as well, so it does not by
// itself mean that there is a result.
void PageCheckWindow::ended(const QString &status)
{
    m_status->setText(status);
    m_windows.showStatus(QString());
    Q_EMIT checked();
}

void PageCheckWindow::markInText(Document &document, const PageCheck &result)
{
    // Under a tag the whole tag, elsewhere the character.
    Editor &editor = document.editor();
    std::vector<Editor::Mark> marks;
    for (const PageProblem &problem : result.problems) {
        // Looks no further than 200 UTF-16 units. A tag that is longer, or broken over lines
        // before its '>', gets one character marked.
        const QString after = editor.textAt(int(problem.position), 200);
        const qsizetype close = after.indexOf(QLatin1Char('>'));
        const bool tag = after.startsWith(QLatin1Char('<')) && close > 0
                         && !after.left(close).contains(QLatin1Char('\n'));
        // A br tag of four characters has its '>' at index 3, giving a mark 4 long.
        marks.push_back({int(problem.position), tag ? int(close) + 1 : 1});
    }
    editor.markProblems(marks);
}

void PageCheckWindow::closeEvent(QCloseEvent *event)
{
    // The marks go with the list.
    if (isChecking())
        m_windows.showStatus(QString());
    // Comes after the question whether a check is running, since this ends it.
    cancel();
    // m_kept tells which documents may bear marks, so it is cleared after this loop.
    for (Document *each : m_windows.all()) {
        if (m_kept.contains(each))
            each->editor().markProblems({});
    }
    m_kept.clear();
    QDialog::closeEvent(event);
}

void PageCheckWindow::textChanged(Document *document)
{
    if (!document)
        return;
    // Told after the change: one made before the check read the text is no news.
    if (document == m_checked && isChecking()) {
        // If the count was 7 when the check began and is 7 now, the check has read the changed
        // text already and goes on.
        if (document->editor().changeCount() == m_checkedCount)
            return;
        cancel();
        if (document == m_document)
            ended(tr("The check was given up: the text changed."));
        else
            m_windows.showStatus(QString());
        return;
    }
    // For a finished check: the note is added to the status at the first change and not repeated
    // with each further one.
    const auto kept = m_kept.constFind(document);
    if (document == m_document && m_listed && kept != m_kept.constEnd()
        && document->editor().changeCount() != kept->changeCount
        && !m_status->text().contains(tr("The text has changed")))
        m_status->setText(m_status->text() + QStringLiteral(". ")
                          + tr("The text has changed since the check."));
}

void PageCheckWindow::go(QTreeWidgetItem *item)
{
    if (!item || !m_document)
        return;
    Editor &editor = m_document->editor();
    const qint64 position = item->data(0, kPositionRole).toLongLong();
    // The text may have become shorter since the check: position 500 in a text of 420 puts the
    // caret at 420, its end.
    editor.setCaret(int(std::min<qint64>(position, editor.length())));
    m_windows.activateDocument(*m_document);
    editor.focus();
}

// While a check runs, Escape gives it up and the window stays. Otherwise the key goes on to
// QDialog, which dismisses the window.
void PageCheckWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && isChecking()) {
        cancel();
        ended(tr("The check was given up."));
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
