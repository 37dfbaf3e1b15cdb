#include "document/orphanedcopies.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSet>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

OrphanedCopies::OrphanedCopies(const QString &folder, const QString &ownInstance)
{
    // One program offers at a time; another starting meanwhile offers nothing.
    m_offering = std::make_unique<QLockFile>(
        QDir(folder).filePath(QStringLiteral("offering.lock")));
    m_offering->setStaleLockTime(0);
    if (!m_offering->tryLock(0))
        return;
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*") + kRecoveryCopySuffix},
                                            QDir::Files, QDir::Name);
    QSet<QString> gone;
    QSet<QString> alive;
    // A program still running holds its lock; one that is gone left none, or a stale one. The
    // lock is looked at, not kept: the offering lock keeps others away.
    auto isGone = [&](const QString &instance) {
        if (instance.isEmpty() || instance == ownInstance || alive.contains(instance))
            return false;
        if (gone.contains(instance))
            return true;
        QLockFile lock(RecoveryLockOf(folder, instance));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0)) {
            alive.insert(instance);
            return false;
        }
        lock.unlock();
        gone.insert(instance);
        return true;
    };
    std::vector<QString> found;
    for (const QString &name : files) {
        if (isGone(RecoveryInstanceOf(name)))
            found.push_back(dir.filePath(name));
    }
    // A new start of a recovery file is written under a hidden name and renamed when whole;
    // one that a program gone left unfinished is of no use.
    const QStringList unfinished = dir.entryList(
        {QStringLiteral(".*") + kRecoveryCopySuffix + QStringLiteral(".*")},
        QDir::Files | QDir::Hidden);
    for (const QString &name : unfinished) {
        if (isGone(RecoveryInstanceOf(name.mid(1))))
            QFile::remove(dir.filePath(name));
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
