#include "document/recovery.h"

#include "document/document.h"
#include "document/recoverywriter.h"
#include "editor/editor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

// How long after the last change a copy is written, and how long typing may put it off.
constexpr int kQuietMs = 1000;
constexpr int kLongestMs = 4000;
// How much text is read from the editor between two events, in bytes.
constexpr qint64 kReadPiece = 4 << 20;

} // namespace

struct RecoveryKeeper::Watched {
    Document *document = nullptr;
    QString file;
    QTimer timer;
    qint64 firstPending = -1; // when the oldest change not in a copy was made; -1: none
    bool hasCopy = false;
    quint64 copiedCount = 0; // the editor's change count the last copy was read at
    QDateTime changed;
    RecoveryCopy adopted; // a copy this document was recovered from, removed after our own

    // A copy being read from the editor.
    bool reading = false;
    quint64 startCount = 0;
    qint64 position = 0; // in bytes
    int interrupted = 0; // copies begun and given up since the last one written
    std::shared_ptr<std::vector<QByteArray>> pieces;
};

RecoveryKeeper::RecoveryKeeper(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
{
    m_instance = QString::number(QCoreApplication::applicationPid()) + QLatin1Char('.')
                 + QString::number(QRandomGenerator::global()->generate(), 16);
    QString why;
    if (!QDir().mkpath(folder)) {
        why = tr("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder));
    } else {
        m_lock = std::make_unique<QLockFile>(RecoveryLockOf(folder, m_instance));
        m_lock->setStaleLockTime(0);
        if (!m_lock->tryLock(0))
            why = tr("The folder %1 cannot be written.").arg(QDir::toNativeSeparators(folder));
    }
    m_thread = new QThread(this);
    m_writer = new RecoveryWriter;
    m_writer->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_writer, &QObject::deleteLater);
    connect(m_writer, &RecoveryWriter::done, this, [this] { --m_pending; });
    connect(m_writer, &RecoveryWriter::failed, this, &RecoveryKeeper::writerFailed);
    m_thread->start(QThread::LowPriority);
    if (!why.isEmpty())
        QMetaObject::invokeMethod(
            this, [this, why] { writerFailed(why); }, Qt::QueuedConnection);
}

RecoveryKeeper::~RecoveryKeeper()
{
    // A normal end: no copy of ours stays behind.
    for (auto &[document, watched] : m_watched) {
        if (watched->hasCopy) {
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
    w->timer.setSingleShot(true);
    connect(&w->timer, &QTimer::timeout, &w->timer, [this, w] {
        if (!w->document->isModified() && w->adopted.file.isEmpty())
            return;
        w->reading = true;
        w->startCount = w->document->editor().changeCount();
        w->position = 0;
        w->pieces = std::make_shared<std::vector<QByteArray>>();
        snapshotStep(w->document);
    });
    m_watched[&document] = std::move(watched);
    // The timer lives as long as the document is watched: the connections go with it.
    connect(&document.editor(), &Editor::contentsChanged, &w->timer, [this, w] {
        w->changed = QDateTime::currentDateTimeUtc();
        if (w->document->isModified())
            schedule(*w);
    });
    connect(&document, &Document::modifiedChanged, &w->timer, [this, w](bool modified) {
        if (!modified)
            forget(w->document, false);
    });
    connect(&document, &QObject::destroyed, this, [this, d = &document] { forget(d, true); });
}

void RecoveryKeeper::adopt(Document &document, const RecoveryCopy &old)
{
    watch(document);
    Watched &w = *m_watched[&document];
    w.adopted = old;
    w.changed = old.changed;
    w.timer.start(0);
}

void RecoveryKeeper::schedule(Watched &watched)
{
    if (watched.reading)
        return; // the copy being read notices the change and starts again
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (watched.firstPending < 0)
        watched.firstPending = now;
    const qint64 due = std::min(now + kQuietMs, watched.firstPending + kLongestMs);
    watched.timer.start(int(std::max<qint64>(0, due - now)));
}

void RecoveryKeeper::snapshotStep(Document *document)
{
    const auto found = m_watched.find(document);
    if (found == m_watched.end() || !found->second->reading)
        return;
    Watched &w = *found->second;
    Editor &editor = document->editor();
    if (editor.changeCount() != w.startCount) {
        w.reading = false;
        ++w.interrupted;
        schedule(w);
        return;
    }
    // Typing that goes on faster than a large text is read in pieces would keep the copy
    // from ever being written: after two tries the rest is read at once.
    const qint64 length = editor.utf8Length();
    const qint64 most = w.interrupted >= 2 ? length - w.position : kReadPiece;
    QByteArray piece = editor.utf8At(w.position, std::min(most, length - w.position));
    w.position += piece.size();
    w.pieces->push_back(std::move(piece));
    if (w.position < length) {
        QTimer::singleShot(0, this, [this, document] { snapshotStep(document); });
        return;
    }
    const RecoveryCopy copy = copyRead(w);
    const QString replaces = w.adopted.file;
    w.adopted = RecoveryCopy();
    ++m_pending;
    QMetaObject::invokeMethod(m_writer, [writer = m_writer, copy, pieces = w.pieces, replaces] {
        writer->write(copy, *pieces, replaces);
    });
    w.pieces.reset();
}

RecoveryCopy RecoveryKeeper::copyRead(Watched &w)
{
    const Document *document = w.document;
    RecoveryCopy copy;
    copy.file = w.file;
    copy.path = document->path();
    copy.format = document->format();
    copy.richText = document->isRichText();
    copy.stamp = document->stamp();
    copy.caret = document->editor().selectionStart();
    copy.changed = w.changed.isValid() ? w.changed : QDateTime::currentDateTimeUtc();
    w.reading = false;
    w.interrupted = 0;
    w.firstPending = -1;
    w.hasCopy = true;
    w.copiedCount = w.startCount;
    return copy;
}

void RecoveryKeeper::writeAllNow()
{
    for (auto &[document, watched] : m_watched) {
        Watched &w = *watched;
        const bool due = document->isModified() || !w.adopted.file.isEmpty();
        if (!due
            || (w.hasCopy && w.copiedCount == document->editor().changeCount()
                && !w.timer.isActive() && !w.reading))
            continue;
        w.timer.stop();
        w.startCount = document->editor().changeCount();
        Editor &editor = document->editor();
        const std::vector<QByteArray> text{editor.utf8At(0, editor.utf8Length())};
        const RecoveryCopy copy = copyRead(w);
        const QString replaces = w.adopted.file;
        w.adopted = RecoveryCopy();
        w.pieces.reset();
        // After whatever the writer has still to do, and before this returns.
        ++m_pending;
        if (m_thread->isRunning()) {
            QMetaObject::invokeMethod(
                m_writer,
                [writer = m_writer, &copy, &text, &replaces] {
                    writer->write(copy, text, replaces);
                },
                Qt::BlockingQueuedConnection);
        } else {
            QString error;
            WriteRecoveryCopy(copy, text, &error);
        }
    }
}

void RecoveryKeeper::forget(Document *document, bool gone)
{
    const auto found = m_watched.find(document);
    if (found == m_watched.end())
        return;
    Watched &w = *found->second;
    w.timer.stop();
    w.reading = false;
    w.firstPending = -1;
    if (w.hasCopy) {
        ++m_pending;
        QMetaObject::invokeMethod(m_writer,
                                  [writer = m_writer, file = w.file] { writer->remove(file); });
        w.hasCopy = false;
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
        for (const auto &[document, watched] : m_watched)
            busy = busy || watched->timer.isActive() || watched->reading;
        if (!busy)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
}

void RecoveryKeeper::writerFailed(const QString &error)
{
    if (m_failed)
        return;
    m_failed = true;
    Q_EMIT unavailable(error);
}
