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
    std::vector<QString> found;
    for (const QString &name : files) {
        const QString instance = RecoveryInstanceOf(name);
        if (instance.isEmpty() || instance == ownInstance || alive.contains(instance))
            continue;
        if (!gone.contains(instance)) {
            // A program still running holds its lock; one that is gone left none, or a stale
            // one. The lock is looked at, not kept: the offering lock keeps others away.
            QLockFile lock(RecoveryLockOf(folder, instance));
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
