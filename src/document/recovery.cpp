#include "document/recovery.h"

#include "document/document.h"
#include "document/recoverywriter.h"
#include "editor/editor.h"
#include "platform/privatefile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

// How long after a change it is written at the most.
constexpr int kFlushMs = 1000;
// How much text is read from the editor between two events for a copy, in bytes.
constexpr qint64 kReadPiece = 4 << 20;
// A file starts again from a copy once its changes come to more bytes than the text (and
// than this), or to this many.
constexpr qint64 kLeastCompaction = 1 << 20;
constexpr qint64 kMostChanges = 100000;
// Changes kept for a file not yet started, in bytes, before a copy is taken instead.
constexpr qint64 kMostHeld = 64 << 20;
// After a file could not be written (a full disk), how long until it is tried again: twice as
// long after each failure, up to the longest.
constexpr int kFirstRetryMs = 1000;
constexpr int kLongestRetryMs = 8000;

} // namespace

struct RecoveryKeeper::Watched {
    Document *document = nullptr;
    QString file;
    QTimer timer;
    bool started = false; // the file is on disk (or asked to be), changes go after it
    bool onFile = false;  // it starts on the document's file, which it depends on
    int failures = 0;     // writes of it that failed in a row
    // The text is not its file's with the changes held (starting on the file failed, or the
    // document was changed before it was watched): the file starts from a copy.
    bool mustCopy = false;
    qint64 written = 0;               // bytes of changes in the file since it started
    qint64 changeCount = 0;           // changes in the file since it started
    std::vector<RecoveryChange> held; // changes not yet handed to the writer
    qint64 heldBytes = 0;
    qint64 heldDelta = 0; // what the held changes did to the text's length
    QDateTime lastChange;
    RecoveryCopy adopted; // a file this document was recovered from, removed after its own

    // A copy being read from the editor, each piece handed to the writer as it is read.
    bool reading = false;
    quint64 startCount = 0;
    qint64 position = 0; // in bytes
    int interrupted = 0; // copies begun and given up since the last one written
};

RecoveryKeeper::RecoveryKeeper(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
{
    m_instance = QString::number(QCoreApplication::applicationPid()) + QLatin1Char('.')
                 + QString::number(QRandomGenerator::global()->generate(), 16);
    const privatefile::Folder prepared = privatefile::Prepare(folder);
    const QString why = takeFolder(prepared);
    m_thread = new QThread(this);
    m_writer = new RecoveryWriter;
    m_writer->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_writer, &QObject::deleteLater);
    connect(m_writer, &RecoveryWriter::done, this, [this] { --m_pending; });
    connect(m_writer, &RecoveryWriter::failed, this, &RecoveryKeeper::writeFailed);
    connect(m_writer, &RecoveryWriter::written, this, &RecoveryKeeper::written);
    connect(m_writer, &RecoveryWriter::fileRefused, this, [this](const QString &file) {
        for (auto &[document, watched] : m_watched) {
            if (watched->file == file && watched->started)
                startAgainFromCopy(*watched);
        }
    });
    // A file that the copies of changes start on, changed by another program: the changes
    // start again from a copy at once, before they can be lost with the bytes they go on.
    connect(&m_files, &QFileSystemWatcher::fileChanged, this, [this](const QString &path) {
        for (auto &[document, watched] : m_watched) {
            if (watched->onFile && watched->started && document->path() == path
                && diskfile::StampOf(path) != document->stamp())
                startAgainFromCopy(*watched);
        }
    });
    m_thread->start(QThread::LowPriority);
    if (!why.isEmpty())
        QMetaObject::invokeMethod(
            this, [this, why] { stopped(why); }, Qt::QueuedConnection);
    if (!prepared.setAside.isEmpty()) {
        const QString aside = prepared.setAside;
        QMetaObject::invokeMethod(
            this, [this, aside] { Q_EMIT setAside(aside); }, Qt::QueuedConnection);
    }
}

RecoveryKeeper::~RecoveryKeeper()
{
    // A normal end: no file of ours stays behind.
    for (auto &[document, watched] : m_watched) {
        if (watched->started) {
            const QString file = watched->file;
            QMetaObject::invokeMethod(m_writer,
                                      [writer = m_writer, file] { writer->remove(file); });
        }
    }
    m_thread->quit();
    m_thread->wait();
}

void RecoveryKeeper::watch(Document &document)
{
    if (m_watched.count(&document))
        return;
    auto watched = std::make_unique<Watched>();
    Watched *w = watched.get();
    w->document = &document;
    w->file = QDir(m_folder).filePath(m_instance + QLatin1Char('-')
                                      + QString::number(m_nextNumber++) + kRecoveryCopySuffix);
    w->mustCopy = document.isModified();
    w->timer.setSingleShot(true);
    connect(&w->timer, &QTimer::timeout, &w->timer, [this, w] { flush(*w); });
    m_watched[&document] = std::move(watched);
    // The timer lives as long as the document is watched: the connections go with it.
    connect(&document.editor(), &Editor::textReplaced, &w->timer,
            [this, w](qint64 at, qint64 removed, const QByteArray &inserted) {
                changed(*w, at, removed, inserted);
            });
    connect(&document, &Document::modifiedChanged, &w->timer, [this, w](bool modified) {
        if (!modified)
            forget(w->document, false);
        else if (!w->timer.isActive())
            w->timer.start(kFlushMs);
    });
    connect(&document, &QObject::destroyed, this, [this, d = &document] { forget(d, true); });
    if (document.isModified())
        w->timer.start(kFlushMs);
}

void RecoveryKeeper::adopt(Document &document, const RecoveryCopy &old)
{
    watch(document);
    Watched &w = *m_watched[&document];
    w.adopted = old;
    w.lastChange = old.changed;
    startCopy(w);
}

void RecoveryKeeper::changed(Watched &w, qint64 at, qint64 removed, const QByteArray &inserted)
{
    w.lastChange = QDateTime::currentDateTimeUtc();
    // Typing goes on where it was: one change for a run of it.
    if (!w.held.empty() && removed == 0) {
        RecoveryChange &last = w.held.back();
        if (at == last.at + last.inserted.size()) {
            last.inserted += inserted;
            w.heldBytes += inserted.size();
            w.heldDelta += inserted.size();
            if (!w.timer.isActive() && !w.reading)
                w.timer.start(kFlushMs);
            return;
        }
    }
    w.held.push_back({at, removed, inserted});
    w.heldBytes += inserted.size() + 24;
    w.heldDelta += inserted.size() - removed;
    if (w.heldBytes > kMostHeld && !w.started) {
        // More than is worth keeping apart: the file starts now.
        w.timer.start(0);
        return;
    }
    if (!w.timer.isActive() && !w.reading)
        w.timer.start(kFlushMs);
}

RecoveryCopy RecoveryKeeper::describe(const Watched &w) const
{
    const Document *document = w.document;
    RecoveryCopy copy;
    copy.file = w.file;
    copy.path = document->path();
    copy.format = document->format();
    copy.richText = document->isRichText();
    copy.stamp = document->stamp();
    copy.caret = document->editor().selectionStart();
    copy.changed = w.lastChange.isValid() ? w.lastChange : QDateTime::currentDateTimeUtc();
    return copy;
}

bool RecoveryKeeper::mayStartOnFile(const Watched &w) const
{
    // The document's text must be what its file reads as: a file of plain text, unchanged on
    // disk since the document read or saved it, in an encoding that reads back what was saved.
    const Document *document = w.document;
    return !w.mustCopy && w.adopted.file.isEmpty() && !document->differsFromFile()
           && !document->path().isEmpty() && !document->isRichText()
           && document->format().encoding != TextEncoding::Windows1252
           && document->format().encoding != TextEncoding::Named
           && diskfile::StampOf(document->path()) == document->stamp();
}

QString RecoveryKeeper::takeFolder(const privatefile::Folder &prepared)
{
    if (!prepared.ok)
        return prepared.error;
    m_lock = std::make_unique<QLockFile>(RecoveryLockOf(m_folder, m_instance));
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return {};
    m_lock.reset();
    return tr("The folder %1 cannot be written.").arg(QDir::toNativeSeparators(m_folder));
}

void RecoveryKeeper::flush(Watched &w)
{
    if (w.reading)
        return;
    if (!w.document->isModified() && w.adopted.file.isEmpty()) {
        w.held.clear();
        w.heldBytes = w.heldDelta = 0;
        return;
    }
    // Nothing is written without the lock that tells other programs these files are in use:
    // the folder could not be had at the start (a full disk), and is tried again.
    if (!m_lock) {
        const QString why = takeFolder(privatefile::Prepare(m_folder));
        if (!why.isEmpty()) {
            retryLater(w, why);
            return;
        }
    }
    const Editor &editor = w.document->editor();
    // The file the changes go on changed since: they go on a copy from now on.
    if (w.started && w.onFile && diskfile::StampOf(w.document->path()) != w.document->stamp()) {
        startAgainFromCopy(w);
        return;
    }
    if (!w.started && !mayStartOnFile(w)) {
        startCopy(w);
        return;
    }
    const bool outgrown = w.written + w.heldBytes > std::max(kLeastCompaction, editor.utf8Length())
                          || w.changeCount + qint64(w.held.size()) > kMostChanges;
    if (w.started && outgrown) {
        startCopy(w);
        return;
    }
    writeHeld(w);
}

void RecoveryKeeper::writeHeld(Watched &w)
{
    const Editor &editor = w.document->editor();
    if (!w.started) {
        RecoveryCopy copy = describe(w);
        copy.onFile = true;
        const qint64 baseBytes = editor.utf8Length() - w.heldDelta;
        ++m_pending;
        QMetaObject::invokeMethod(m_writer, [writer = m_writer, copy, baseBytes] {
            writer->start(copy, {}, baseBytes, QString());
        });
        m_files.addPath(copy.path);
        w.onFile = true;
        w.started = true;
        w.written = 0;
        w.changeCount = 0;
    }
    if (w.held.empty())
        return;
    std::vector<RecoveryChange> changes;
    changes.swap(w.held);
    w.written += w.heldBytes;
    w.changeCount += qint64(changes.size());
    w.heldBytes = w.heldDelta = 0;
    ++m_pending;
    QMetaObject::invokeMethod(m_writer,
                              [writer = m_writer, file = w.file, changes = std::move(changes),
                               caret = editor.selectionStart(), when = w.lastChange] {
                                  writer->append(file, changes, caret, when);
                              });
}

void RecoveryKeeper::startCopy(Watched &w)
{
    w.timer.stop();
    abandonCopy(w);
    w.reading = true;
    w.startCount = w.document->editor().changeCount();
    w.position = 0;
    ++m_pending;
    QMetaObject::invokeMethod(
        m_writer, [writer = m_writer, copy = describe(w),
                   bytes = w.document->editor().utf8Length()] { writer->beginCopy(copy, bytes); });
    snapshotStep(w.document);
}

void RecoveryKeeper::abandonCopy(Watched &w)
{
    if (!w.reading)
        return;
    w.reading = false;
    ++m_pending;
    QMetaObject::invokeMethod(m_writer,
                              [writer = m_writer, file = w.file] { writer->abandonCopy(file); });
}

void RecoveryKeeper::snapshotStep(Document *document)
{
    const auto found = m_watched.find(document);
    if (found == m_watched.end() || !found->second->reading)
        return;
    Watched &w = *found->second;
    Editor &editor = document->editor();
    if (editor.changeCount() != w.startCount) {
        // Changed meanwhile: read again, once the change is in.
        ++w.interrupted;
        startCopy(w);
        return;
    }
    // Typing that goes on faster than a large text is read in pieces would keep the copy
    // from ever being written: after two tries the rest is read at once.
    const qint64 length = editor.utf8Length();
    const qint64 most = w.interrupted >= 2 ? length - w.position : kReadPiece;
    QByteArray piece = editor.utf8At(w.position, std::min(most, length - w.position));
    w.position += piece.size();
    ++m_pending;
    QMetaObject::invokeMethod(m_writer,
                              [writer = m_writer, file = w.file, piece = std::move(piece)] {
                                  writer->copyPiece(file, piece);
                              });
    if (w.position < length) {
        QTimer::singleShot(0, this, [this, document] { snapshotStep(document); });
        return;
    }
    const QString replaces = startFromCopy(w);
    ++m_pending;
    QMetaObject::invokeMethod(m_writer, [writer = m_writer, file = w.file, replaces] {
        writer->finishCopy(file, replaces);
    });
}

QString RecoveryKeeper::startFromCopy(Watched &w)
{
    // The copy holds every change so far.
    const QString replaces = w.adopted.file;
    w.adopted = RecoveryCopy();
    w.reading = false;
    w.interrupted = 0;
    w.held.clear();
    w.heldBytes = w.heldDelta = 0;
    w.started = true;
    w.onFile = false;
    w.written = 0;
    w.changeCount = 0;
    return replaces;
}

void RecoveryKeeper::startAgainFromCopy(Watched &w)
{
    w.started = false;
    w.mustCopy = true;
    if (!w.reading)
        startCopy(w);
}

void RecoveryKeeper::retryLater(Watched &w, const QString &why)
{
    w.started = false;
    w.mustCopy = true;
    abandonCopy(w);
    w.timer.start(std::min(kLongestRetryMs, kFirstRetryMs << std::min(w.failures, 8)));
    ++w.failures;
    stopped(why);
}

void RecoveryKeeper::writeFailed(const QString &file, const QString &error)
{
    for (auto &[document, watched] : m_watched) {
        if (watched->file == file && watched->started) {
            retryLater(*watched, error);
            return;
        }
    }
    stopped(error);
}

void RecoveryKeeper::written(const QString &file)
{
    for (auto &[document, watched] : m_watched) {
        if (watched->file == file)
            watched->failures = 0;
    }
    // Every document that could not be kept is kept again before copies are told to resume.
    for (const auto &[document, watched] : m_watched) {
        if (watched->failures > 0)
            return;
    }
    if (!m_stoppedWhy.isEmpty()) {
        m_stoppedWhy.clear();
        Q_EMIT resumed();
    }
}

void RecoveryKeeper::stopped(const QString &why)
{
    if (!m_stoppedWhy.isEmpty())
        return;
    m_stoppedWhy = why;
    Q_EMIT unavailable(why);
}

void RecoveryKeeper::writeAllNow()
{
    QString error;
    for (auto &[document, watched] : m_watched) {
        Watched &w = *watched;
        const bool due = document->isModified() || !w.adopted.file.isEmpty();
        if (!due || (w.started && w.held.empty() && !w.reading))
            continue;
        w.timer.stop();
        if (!m_lock && !takeFolder(privatefile::Prepare(m_folder)).isEmpty())
            return;
        Editor &editor = document->editor();
        const bool fileChanged = w.started && w.onFile
                                 && diskfile::StampOf(document->path()) != document->stamp();
        if (w.reading || fileChanged || (!w.started && !mayStartOnFile(w))) {
            // A copy of the text, read at once.
            abandonCopy(w);
            const std::vector<QByteArray> text{editor.utf8At(0, editor.utf8Length())};
            const RecoveryCopy copy = describe(w);
            const QString replaces = startFromCopy(w);
            ++m_pending;
            if (m_thread->isRunning())
                QMetaObject::invokeMethod(
                    m_writer,
                    [writer = m_writer, &copy, &text, &replaces] {
                        writer->start(copy, text, 0, replaces);
                    },
                    Qt::BlockingQueuedConnection);
            else
                WriteRecoveryCopy(copy, text, &error);
            continue;
        }
        writeHeld(w);
        // After whatever the writer has still to do, and before this returns.
        if (m_thread->isRunning())
            QMetaObject::invokeMethod(
                m_writer, [] {}, Qt::BlockingQueuedConnection);
    }
}

void RecoveryKeeper::forget(Document *document, bool gone)
{
    const auto found = m_watched.find(document);
    if (found == m_watched.end())
        return;
    Watched &w = *found->second;
    w.timer.stop();
    abandonCopy(w);
    w.mustCopy = false;
    w.onFile = false;
    w.failures = 0;
    w.held.clear();
    w.heldBytes = w.heldDelta = 0;
    if (w.started) {
        ++m_pending;
        QMetaObject::invokeMethod(m_writer,
                                  [writer = m_writer, file = w.file] { writer->remove(file); });
        w.started = false;
    }
    if (gone)
        m_watched.erase(found);
}

bool RecoveryKeeper::waitUntilWritten(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    for (;;) {
        // Changes told but not yet seen come first.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        bool busy = m_pending > 0;
        // A file that could not be written is not due until it is tried again.
        for (const auto &[document, watched] : m_watched)
            busy = busy || (watched->timer.isActive() && watched->failures == 0)
                   || watched->reading;
        if (!busy)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
}
