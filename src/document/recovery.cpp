#include "document/recovery.h"

#include "document/document.h"
#include "editor/editor.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace {

const QByteArray kMagic = "quelm recovery 1";
const QString kSuffix = QStringLiteral(".recovery");

// How long after the last change a copy is written, and how long typing may put it off.
constexpr int kQuietMs = 1000;
constexpr int kLongestMs = 4000;
// How much text is read from the editor between two events, in bytes.
constexpr qint64 kPiece = 4 << 20;
// More than any header: a longer one is damage.
constexpr qint64 kMostHeader = 64 * 1024;

QByteArray Sum(const std::vector<QByteArray> &text)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QByteArray &piece : text)
        hash.addData(piece);
    return hash.result().toHex();
}

QByteArray Header(const RecoveryCopy &copy, const QByteArray &sum)
{
    QByteArray header = kMagic + '\n';
    header += "path " + QUrl::toPercentEncoding(copy.path) + '\n';
    header += "encoding " + QByteArray::number(int(copy.format.encoding)) + '\n';
    header += "final-line-break " + QByteArray::number(int(copy.format.finalLineBreak)) + '\n';
    header += "line-break " + QByteArray::number(int(copy.format.lineBreak)) + '\n';
    header += "rich-text " + QByteArray::number(int(copy.richText)) + '\n';
    header += "stamp " + QByteArray::number(int(copy.stamp.exists)) + ' '
              + QByteArray::number(copy.stamp.device) + ' ' + QByteArray::number(copy.stamp.inode)
              + ' ' + QByteArray::number(copy.stamp.size) + ' '
              + QByteArray::number(copy.stamp.modifiedNs) + ' '
              + QByteArray::number(copy.stamp.changeNs) + '\n';
    header += "caret " + QByteArray::number(copy.caret) + '\n';
    header += "changed " + QByteArray::number(copy.changed.toMSecsSinceEpoch()) + '\n';
    header += "bytes " + QByteArray::number(copy.bytes) + '\n';
    header += "sha256 " + sum + "\n\n";
    return header;
}

// The instance a copy's file belongs to: its name up to the last "-".
QString InstanceOf(const QString &fileName)
{
    return fileName.section(QLatin1Char('-'), 0, -2);
}

QString LockOf(const QString &folder, const QString &instance)
{
    return QDir(folder).filePath(instance + QStringLiteral(".lock"));
}

} // namespace

bool RecoveryCopy::fileChangedSince() const
{
    return !path.isEmpty() && diskfile::StampOf(path) != stamp;
}

RecoveryCopy ReadRecoveryCopy(const QString &file)
{
    RecoveryCopy copy;
    copy.file = file;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        copy.problem = QCoreApplication::translate("Recovery", "It cannot be read: %1")
                           .arg(in.errorString());
        return copy;
    }
    const QByteArray start = in.read(kMostHeader);
    const qsizetype end = start.indexOf("\n\n");
    const QList<QByteArray> lines = start.left(std::max<qsizetype>(end, 0)).split('\n');
    std::map<QByteArray, QList<QByteArray>> fields;
    for (const QByteArray &line : lines.mid(1)) {
        QList<QByteArray> words = line.split(' ');
        const QByteArray key = words.takeFirst();
        fields[key] = words;
    }
    bool ok = end > 0 && lines.value(0) == kMagic;
    auto number = [&fields, &ok](const char *key, int index = 0) {
        bool good = false;
        const qint64 value = fields[key].value(index).toLongLong(&good);
        ok = ok && good;
        return value;
    };
    if (ok) {
        copy.path = QUrl::fromPercentEncoding(fields["path"].value(0));
        const qint64 encoding = number("encoding");
        ok = ok && encoding >= 0 && encoding <= int(TextEncoding::Utf16BE);
        copy.format.encoding = TextEncoding(encoding);
        copy.format.finalLineBreak = number("final-line-break") != 0;
        // Copies written before line breaks and change times were kept have neither.
        if (fields.count("line-break")) {
            const qint64 lineBreak = number("line-break");
            ok = ok && lineBreak >= 0 && lineBreak <= int(LineBreak::Cr);
            copy.format.lineBreak = LineBreak(lineBreak);
        }
        copy.richText = fields["rich-text"].value(0) == "1";
        copy.stamp.exists = number("stamp", 0) != 0;
        copy.stamp.device = quint64(number("stamp", 1));
        copy.stamp.inode = quint64(number("stamp", 2));
        copy.stamp.size = number("stamp", 3);
        copy.stamp.modifiedNs = number("stamp", 4);
        if (fields["stamp"].size() > 5)
            copy.stamp.changeNs = number("stamp", 5);
        copy.caret = int(std::clamp<qint64>(number("caret"), 0, INT_MAX));
        copy.changed = QDateTime::fromMSecsSinceEpoch(number("changed"), Qt::UTC);
        copy.bytes = number("bytes");
        ok = ok && copy.bytes >= 0 && fields["sha256"].value(0).size() == 64;
    }
    if (!ok) {
        copy.problem = QCoreApplication::translate("Recovery", "It is damaged.");
        return copy;
    }
    if (in.size() != end + 2 + copy.bytes)
        copy.problem = QCoreApplication::translate("Recovery", "It was cut short.");
    else if (copy.bytes > kMaxDocumentBytes)
        copy.problem = QCoreApplication::translate("Recovery",
                                                   "It is too large to open (%1 MB; quelm opens "
                                                   "documents up to %2 MB).")
                           .arg(copy.bytes >> 20)
                           .arg(kMaxDocumentBytes >> 20);
    return copy;
}

bool ReadRecoveredText(const RecoveryCopy &copy, QByteArray *utf8, QString *problem)
{
    QFile in(copy.file);
    if (!in.open(QIODevice::ReadOnly)) {
        *problem = QCoreApplication::translate("Recovery", "It cannot be read: %1")
                       .arg(in.errorString());
        return false;
    }
    const QByteArray start = in.read(kMostHeader);
    const qsizetype end = start.indexOf("\n\n");
    const QByteArray sumLine = start.left(end).split('\n').last();
    if (end < 0 || !in.seek(end + 2)) {
        *problem = QCoreApplication::translate("Recovery", "It is damaged.");
        return false;
    }
    *utf8 = in.read(copy.bytes + 1);
    if (utf8->size() != copy.bytes || Sum({*utf8}) != sumLine.mid(7)) {
        *problem = QCoreApplication::translate("Recovery", "Its text is damaged.");
        utf8->clear();
        return false;
    }
    return true;
}

bool WriteRecoveryCopy(const RecoveryCopy &copy, const std::vector<QByteArray> &text,
                       QString *error)
{
    RecoveryCopy described = copy;
    described.bytes = 0;
    for (const QByteArray &piece : text)
        described.bytes += piece.size();
    QSaveFile out(copy.file);
    bool ok = out.open(QIODevice::WriteOnly);
    ok = ok && out.write(Header(described, Sum(text))) >= 0;
    for (const QByteArray &piece : text)
        ok = ok && out.write(piece) == piece.size();
    ok = ok && out.commit();
    if (!ok)
        *error = out.errorString();
    return ok;
}

OrphanedCopies::OrphanedCopies(const QString &folder, const QString &ownInstance)
{
    // One program offers at a time; another starting meanwhile offers nothing.
    m_offering = std::make_unique<QLockFile>(
        QDir(folder).filePath(QStringLiteral("offering.lock")));
    m_offering->setStaleLockTime(0);
    if (!m_offering->tryLock(0))
        return;
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*") + kSuffix}, QDir::Files,
                                            QDir::Name);
    QSet<QString> gone;
    QSet<QString> alive;
    std::vector<QString> found;
    for (const QString &name : files) {
        const QString instance = InstanceOf(name);
        if (instance.isEmpty() || instance == ownInstance || alive.contains(instance))
            continue;
        if (!gone.contains(instance)) {
            // A program still running holds its lock; one that is gone left none, or a stale
            // one. The lock is looked at, not kept: the offering lock keeps others away.
            QLockFile lock(LockOf(folder, instance));
            lock.setStaleLockTime(0);
            if (!lock.tryLock(0)) {
                alive.insert(instance);
                continue;
            }
            lock.unlock();
            gone.insert(instance);
        }
        found.push_back(dir.filePath(name));
    }
    // Read one at a time, no file kept open.
    for (const QString &file : found)
        m_copies.push_back(ReadRecoveryCopy(file));
    std::stable_sort(
        m_copies.begin(), m_copies.end(),
        [](const RecoveryCopy &a, const RecoveryCopy &b) { return a.changed < b.changed; });
    if (m_copies.size() > std::size_t(kMostOffered)) {
        m_more = int(m_copies.size()) - kMostOffered;
        m_copies.erase(m_copies.begin(), m_copies.begin() + m_more);
    }
}

OrphanedCopies::~OrphanedCopies() = default;

void OrphanedCopies::discard(const RecoveryCopy &copy)
{
    QFile::remove(copy.file);
}

void OrphanedCopies::setAside(const RecoveryCopy &copy)
{
    const QFileInfo info(copy.file);
    const QByteArray damaged = QFile::encodeName(info.dir().filePath(QStringLiteral("damaged")));
    // Only into a folder of our own: a link put there by anything else is not followed.
    struct stat st;
    if (::lstat(damaged.constData(), &st) == 0 && !S_ISDIR(st.st_mode))
        ::unlink(damaged.constData());
    ::mkdir(damaged.constData(), 0700);
    const int folder = ::open(damaged.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return;
    const QByteArray name = QFile::encodeName(info.fileName());
    ::renameat(AT_FDCWD, QFile::encodeName(copy.file).constData(), folder, name.constData());
    ::close(folder);
}

// Writes and removes copies on its own thread, in the order asked.
class RecoveryWriter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    void write(const RecoveryCopy &copy, const std::vector<QByteArray> &text,
               const QString &replaces)
    {
        QString error;
        if (WriteRecoveryCopy(copy, text, &error)) {
            if (!replaces.isEmpty())
                QFile::remove(replaces);
        } else {
            Q_EMIT failed(error);
        }
        Q_EMIT done();
    }

    void remove(const QString &file)
    {
        QFile::remove(file);
        Q_EMIT done();
    }

Q_SIGNALS:
    void done();
    void failed(const QString &error);
};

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
        m_lock = std::make_unique<QLockFile>(LockOf(folder, m_instance));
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
                                      + QString::number(m_nextNumber++) + kSuffix);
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
    const qint64 most = w.interrupted >= 2 ? length - w.position : kPiece;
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

#include "recovery.moc"
