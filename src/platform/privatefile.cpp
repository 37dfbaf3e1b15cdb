/*
 * Keeps folders and files to the current account, and asks the system what an existing one really
 * is before using it. Ownership checks compare what lstat or fstat reports with the effective
 * user, so a link counts as a link and not as its target. Whole files go through WholeFile: the
 * constructor opens a temporary file, writes fill it, and commit renames it into place. The first
 * failure is remembered, after which writes do nothing and commit returns false.
 */
#include "platform/privatefile.h"

#include "platform/descriptor.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace privatefile {

namespace {

QString Text(const char *sentence)
{
    return QCoreApplication::translate("PrivateFile", sentence);
}

// Reads errno, so it has to be called before another system call can overwrite the reason.
QString SystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool IsOwnFolder(const struct stat &st)
{
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

// Makes one folder 0700 where nothing is; true when it is there afterwards.
bool MakeOne(const QByteArray &name)
{
    // EEXIST counts as success whatever holds the name, even a file or a link; Prepare therefore
    // looks at its last folder again with lstat.
    return ::mkdir(name.constData(), 0700) == 0 || errno == EEXIST;
}

} // namespace

Folder Prepare(const QString &folder, InTheWay inTheWay)
{
    Folder result;
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // The missing parents first, each made 0700 (those already there are left as they are).
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path;
    // Stops one short of the end: for /a/b/c this makes /a and /a/b, and leaves c to the stricter
    // handling below.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        path += QLatin1Char('/') + parts[i];
        if (!MakeOne(QFile::encodeName(path))) {
            result.error = Text("The folder %1 cannot be made: %2")
                               .arg(QDir::toNativeSeparators(path), SystemError());
            return result;
        }
    }
    const QByteArray name = QFile::encodeName(clean);
    struct stat st;
    if (::lstat(name.constData(), &st) == 0 && !IsOwnFolder(st) && inTheWay == InTheWay::Refuse) {
        result.error = Text("%1 is not a folder of yours.").arg(QDir::toNativeSeparators(clean));
        return result;
    }
    // Reached with MoveAside only, as Refuse has returned above. When lstat fails because nothing
    // is there, the folder is simply made further down.
    if (::lstat(name.constData(), &st) == 0 && !IsOwnFolder(st)) {
        // Not ours to use: moved aside as it is, never followed.
        const QString aside = clean + QStringLiteral(".aside-")
                              + QString::number(QDateTime::currentSecsSinceEpoch());
        if (::rename(name.constData(), QFile::encodeName(aside).constData()) != 0) {
            result.error = Text("%1 is not a folder of yours, and cannot be moved aside: %2")
                               .arg(QDir::toNativeSeparators(clean), SystemError());
            return result;
        }
        // Stays in the result even if a later step fails, so the caller can still tell where the
        // old entry went.
        result.setAside = aside;
    }
    // Looks afresh after mkdir, since the name may have existed already; st then describes the
    // folder that the mode check below relies on.
    if (!MakeOne(name) || ::lstat(name.constData(), &st) != 0 || !IsOwnFolder(st)) {
        result.error = Text("The folder %1 cannot be made: %2")
                           .arg(QDir::toNativeSeparators(clean), SystemError());
        return result;
    }
    // The mask takes in the setuid, setgid and sticky bits too: a folder of mode 02700 is not
    // equal to 0700 and is narrowed.
    if ((st.st_mode & 07777) != 0700 && ::chmod(name.constData(), 0700) != 0) {
        result.error = Text("The folder %1 cannot be made private: %2")
                           .arg(QDir::toNativeSeparators(clean), SystemError());
        return result;
    }
    result.ok = true;
    return result;
}

bool MakeFolders(const QString &folder)
{
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path;
    for (const QString &part : parts) {
        path += QLatin1Char('/') + part;
        if (!MakeOne(QFile::encodeName(path)))
            return false;
    }
    return true;
}

bool IsOwn(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode)
           && st.st_uid == ::geteuid();
}

int OpenOwn(const QString &path, QString *why)
{
    // O_NONBLOCK keeps the open from waiting for a writer when path is a pipe. The checks then use
    // fstat on the descriptor, so they concern the very file opened, even if path is renamed
    // meanwhile.
    Descriptor fd(::open(QFile::encodeName(path).constData(),
                         O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st;
    if (!fd.valid()) {
        *why = errno == ELOOP ? Text("It is a link, which is not followed.") : SystemError();
        return -1;
    }
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        *why = Text("It is not a file of yours.");
        return -1;
    }
    return fd.release();
}

WholeFile::WholeFile(const QString &path)
    : m_path(path)
{
    // In the same directory as path, so that the rename in commit stays within one file system.
    // For notes.txt and the random number 255 the name is .notes.txt.ff; O_EXCL makes the open
    // fail if that name is taken.
    const QFileInfo info(path);
    m_temporary = QFile::encodeName(
        info.dir().filePath(QStringLiteral(".") + info.fileName() + QLatin1Char('.')
                            + QString::number(QRandomGenerator::global()->generate(), 16)));
    m_fd = ::open(m_temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  0600);
    // The umask can take bits away from the mode given to open; fchmod sets exactly 0600.
    m_ok = m_fd >= 0 && ::fchmod(m_fd, 0600) == 0;
    if (!m_ok)
        failed();
}

WholeFile::~WholeFile()
{
    // Still open only when commit never took the descriptor: the unfinished file is then removed.
    if (m_fd >= 0) {
        ::close(m_fd);
        ::unlink(m_temporary.constData());
    }
}

bool WholeFile::failed()
{
    if (m_error.isEmpty())
        m_error = SystemError();
    m_ok = false;
    return false;
}

bool WholeFile::write(QByteArrayView bytes)
{
    if (!m_ok)
        return false;
    return WriteAll(m_fd, bytes.data(), bytes.size()) || failed();
}

bool WholeFile::writeAt(qint64 offset, QByteArrayView bytes)
{
    if (!m_ok)
        return false;
    // Remembers the write position and returns to it, so the next write goes on at the end: after
    // 100 bytes, 8 bytes written at offset 4 cover 4 to 11, and the position is 100 again.
    const qint64 end = ::lseek(m_fd, 0, SEEK_CUR);
    const bool ok = end >= 0 && ::lseek(m_fd, offset, SEEK_SET) == offset
                    && WriteAll(m_fd, bytes.data(), bytes.size())
                    && ::lseek(m_fd, end, SEEK_SET) == end;
    return ok || failed();
}

bool WholeFile::commit()
{
    if (!m_ok)
        return false;
    // Takes the descriptor out of the object, so the destructor neither closes it again nor
    // unlinks the name. The flush and close come before the rename, so path is not given to a file
    // whose data failed to reach the disk.
    Descriptor fd(std::exchange(m_fd, -1));
    const bool ok = ::fsync(fd.get()) == 0 && fd.close()
                    && ::rename(m_temporary.constData(), QFile::encodeName(m_path).constData())
                           == 0;
    if (!ok) {
        // Before the unlink, which could change errno.
        failed();
        ::unlink(m_temporary.constData());
    }
    return ok;
}

bool WriteWhole(const QString &path, const std::vector<QByteArray> &pieces, QString *error)
{
    WholeFile file(path);
    // Results need no check here: after a failed write the rest are skipped and commit reports it.
    for (const QByteArray &piece : pieces)
        file.write(piece);
    if (file.commit())
        return true;
    *error = file.error();
    return false;
}

bool Append(const QString &path, const QByteArray &bytes, QString *error)
{
    // Without O_CREAT a missing file is an error, not a new file; O_APPEND puts each write at the
    // current end.
    Descriptor fd(
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC));
    struct stat st;
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0) {
        *error = SystemError();
        return false;
    }
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        *error = Text("It is not a file of yours.");
        return false;
    }
    if (!WriteAll(fd.get(), bytes.constData(), bytes.size()) || ::fdatasync(fd.get()) != 0
        || !fd.close()) {
        *error = SystemError();
        return false;
    }
    return true;
}

} // namespace privatefile
