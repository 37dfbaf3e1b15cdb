#include "platform/diskfile.h"

#include "platform/descriptor.h"
#include "platform/privatefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace diskfile {

namespace {

QString g_backupFolder;
std::function<void(const char *)> g_stepHook;

void step(const char *name)
{
    if (g_stepHook)
        g_stepHook(name);
}

// Temporary files of saves are named after the program that makes them, so that those of a
// program that is gone can be told from those of one still saving.
const QString kTemporaryPrefix = QStringLiteral(".quelm-save-");
// Beside a copy of old content while its file is rewritten in place.
const QString kRecordSuffix = QStringLiteral(".saving");
const QByteArray kRecordMagic = "quelm rewrite 1";

bool processGone(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// The process a temporary or record name carries after its prefix ("<pid>-..."); 0 if none.
qint64 pidIn(const QString &rest)
{
    bool ok = false;
    const qint64 pid = rest.section(QLatin1Char('-'), 0, 0).toLongLong(&ok);
    return ok ? pid : 0;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("diskfile", text);
}

// The system's own words for an error number ("No space left on device").
QString cause(int error)
{
    return qt_error_string(error);
}

QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1 << 20), 'f', bytes < (10 << 20) ? 1 : 0);
}

QString folderError()
{
    return tr("This is a folder, not a file.");
}

QString notRegularError()
{
    return tr("This is not a file but a pipe, a device or a socket.");
}

QString tooLargeError()
{
    return tr("The file is too large (%1 MB); the editor takes files up to %2 MB.");
}

Stamp stampFrom(const struct stat &st)
{
    Stamp stamp;
    stamp.exists = true;
    stamp.device = quint64(st.st_dev);
    stamp.inode = quint64(st.st_ino);
    stamp.size = qint64(st.st_size);
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.changeNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return stamp;
}

// Copies everything from one descriptor's start to the other's; false with errno set.
bool copyContent(int from, int to)
{
    if (::lseek(from, 0, SEEK_SET) < 0 || ::lseek(to, 0, SEEK_SET) < 0)
        return false;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return true;
        if (!WriteAll(to, buffer, n))
            return false;
    }
}

// Read where the system shows it (only new files need it); setting and restoring it would leave
// a moment in which another thread's new files get no mask at all.
mode_t processUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = status.readAll().split('\n');
        for (const QByteArray &line : lines) {
            bool ok = false;
            const uint value = line.startsWith("Umask:") ? line.mid(6).trimmed().toUInt(&ok, 8) : 0;
            if (ok)
                return mode_t(value);
        }
    }
    const mode_t current = ::umask(0);
    ::umask(current);
    return current;
}

// A link is written through to its target.
QString resolved(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty())
            return target;
    }
    return path;
}

QString backupFolder()
{
    if (!g_backupFolder.isEmpty())
        return g_backupFolder;
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
           + QStringLiteral("/saving");
}

// Runs produce into fd, counting what was written; false with errno set on a failed write.
bool produceInto(int fd, const Producer &produce, qint64 &written, int &error)
{
    written = 0;
    error = 0;
    const bool produced = produce([&](QByteArrayView bytes) {
        if (!WriteAll(fd, bytes.data(), bytes.size())) {
            error = errno;
            return false;
        }
        written += bytes.size();
        return true;
    });
    if (!produced && error == 0)
        error = EIO;
    return produced;
}

// Gives the file open as fd the extended attributes of the file at from (its access control
// list among them); false when one could not be given.
bool copyAttributes(const QByteArray &from, int fd)
{
    ssize_t size = ::listxattr(from.constData(), nullptr, 0);
    if (size < 0)
        return errno == ENOTSUP;
    if (size == 0)
        return true;
    QByteArray names(size, Qt::Uninitialized);
    size = ::listxattr(from.constData(), names.data(), size_t(names.size()));
    if (size < 0)
        return false;
    names.truncate(size);
    for (const QByteArray &name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        const ssize_t length = ::getxattr(from.constData(), name.constData(), nullptr, 0);
        if (length < 0)
            return false;
        QByteArray value(length, Qt::Uninitialized);
        const ssize_t got = ::getxattr(from.constData(), name.constData(), value.data(),
                                       size_t(value.size()));
        if (got < 0 || ::fsetxattr(fd, name.constData(), value.constData(), size_t(got), 0) != 0)
            return false;
    }
    return true;
}

void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A new file beside the old one takes its name once complete. Sets fallBack and writes nothing
// when the new file could not have the old one's owner, group and mode.
WriteOutcome replace(const QString &target, const struct stat *old, const Producer &produce,
                     Readers readers, bool &fallBack)
{
    WriteOutcome outcome;
    outcome.method = WriteMethod::Replaced;
    fallBack = false;
    const QString folder = QFileInfo(target).absolutePath();
    RemoveLeftoverTemporaries(folder);
    // A short name of its own, so that a file whose name is as long as a name can be still
    // has room for one beside it.
    QByteArray temporary = QFile::encodeName(folder + QLatin1Char('/') + kTemporaryPrefix
                                             + QString::number(QCoreApplication::applicationPid())
                                             + QStringLiteral("-XXXXXX"));
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    step("temporary made");
    if (!fd.valid()) {
        fallBack = old != nullptr;
        outcome.error = cause(errno);
        return outcome;
    }
    auto giveUp = [&](int error) {
        ::unlink(temporary.constData());
        outcome.error = cause(error);
        return outcome;
    };
    if (readers == Readers::OwnerOnly) {
        // The user's alone, whatever the old file or the umask allowed (an access control
        // list of the old one included).
        struct stat made;
        if (::fchmod(fd.get(), 0600) != 0 || ::fstat(fd.get(), &made) != 0)
            return giveUp(errno);
        if (old && (made.st_uid != old->st_uid || made.st_gid != old->st_gid)) {
            fallBack = true;
            return giveUp(EPERM);
        }
    } else if (old) {
        const mode_t wanted = old->st_mode & 07777;
        auto sameOwner = [&](const struct stat &made) {
            return made.st_uid == old->st_uid && made.st_gid == old->st_gid;
        };
        struct stat made;
        // The owner first: a change of owner clears the set-group-ID bit. The system may also
        // drop that bit quietly, so the result is looked at, not assumed.
        // The extended attributes last: an access control list sets the mode's group bits.
        const bool same = ::fstat(fd.get(), &made) == 0
                          && (sameOwner(made) || ::fchown(fd.get(), old->st_uid, old->st_gid) == 0)
                          && ::fchmod(fd.get(), wanted) == 0
                          && copyAttributes(QFile::encodeName(target), fd.get())
                          && ::fstat(fd.get(), &made) == 0 && sameOwner(made)
                          && (made.st_mode & 07777) == wanted;
        if (!same) {
            fallBack = true;
            return giveUp(EPERM);
        }
    } else if (::fchmod(fd.get(), 0666 & ~processUmask()) != 0) {
        return giveUp(errno);
    }

    qint64 written = 0;
    int error = 0;
    if (!produceInto(fd.get(), produce, written, error))
        return giveUp(error);
    if (::fsync(fd.get()) != 0 || !fd.close())
        return giveUp(errno);
    if (::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0)
        return giveUp(errno);
    syncFolder(folder);
    outcome.ok = true;
    outcome.stamp = StampOf(target);
    return outcome;
}

// A copy of old content that the user is told of: without the program's number in front, it is
// no longer taken for a save's copy and swept away at the next start. Its new name.
QString keptAside(const QString &copy)
{
    const QFileInfo info(copy);
    const QString kept = info.dir().filePath(QStringLiteral("kept-") + info.fileName());
    return QFile::rename(copy, kept) ? kept : copy;
}

// The record of a rewrite in place: the file it is of, and the file's identity, on disk before
// the rewrite begins.
bool writeRecord(const QString &record, const QString &target)
{
    const Stamp stamp = StampOf(target);
    const QByteArray text = kRecordMagic + '\n' + QUrl::toPercentEncoding(target) + '\n'
                            + QByteArray::number(stamp.device) + ' '
                            + QByteArray::number(stamp.inode) + '\n';
    Descriptor fd(::open(QFile::encodeName(record).constData(),
                         O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    return fd.valid() && WriteAll(fd.get(), text.constData(), text.size()) && ::fsync(fd.get()) == 0
           && fd.close();
}

// Rewrites the old file itself, after keeping a copy of its content; a failure puts the old
// content back.
WriteOutcome rewriteInPlace(const QString &target, const Producer &produce, Readers readers)
{
    WriteOutcome outcome;
    outcome.method = WriteMethod::InPlace;
    Descriptor fd(::open(QFile::encodeName(target).constData(), O_RDWR | O_CLOEXEC | O_NOCTTY));
    struct stat old;
    if (!fd.valid() || ::fstat(fd.get(), &old) != 0) {
        outcome.error = cause(errno);
        return outcome;
    }

    if (readers == Readers::OwnerOnly && (old.st_mode & 077) != 0
        && ::fchmod(fd.get(), old.st_mode & 07700) != 0) {
        outcome.error = cause(errno);
        return outcome;
    }
    const QString folder = backupFolder();
    // The old content is the user's alone while it waits here.
    const privatefile::Folder prepared = privatefile::Prepare(folder,
                                                              privatefile::InTheWay::Refuse);
    if (!prepared.ok) {
        outcome.error = tr("The file has to be rewritten in place, and no copy of its old "
                           "content could be kept first (%1), so it was left as it was.")
                            .arg(prepared.error);
        return outcome;
    }
    QByteArray copyName = QFile::encodeName(
        folder + QLatin1Char('/') + QString::number(QCoreApplication::applicationPid())
        + QLatin1Char('-') + QFileInfo(target).fileName().left(40) + QStringLiteral("-XXXXXX"));
    Descriptor copy(::mkostemp(copyName.data(), O_CLOEXEC));
    if (!copy.valid() || !copyContent(fd.get(), copy.get()) || ::fsync(copy.get()) != 0) {
        const int error = errno;
        if (copy.valid())
            ::unlink(copyName.constData());
        outcome.error = tr("The file has to be rewritten in place, and no copy of its old "
                           "content could be kept in %1 first (%2), so it was left as it was.")
                            .arg(QDir::toNativeSeparators(folder), cause(error));
        return outcome;
    }
    step("copy kept");
    // Until the new content is all on disk, a record beside the copy says which file it
    // belongs to: a program killed in between leaves it for the next start to put back.
    const QString record = QFile::decodeName(copyName) + kRecordSuffix;
    if (!writeRecord(record, target)) {
        const int error = errno;
        ::unlink(copyName.constData());
        outcome.error = tr("The file has to be rewritten in place, and no copy of its old "
                           "content could be kept in %1 first (%2), so it was left as it was.")
                            .arg(QDir::toNativeSeparators(folder), cause(error));
        return outcome;
    }
    syncFolder(folder);
    step("record written");

    qint64 written = 0;
    int error = 0;
    bool ok = ::lseek(fd.get(), 0, SEEK_SET) == 0;
    if (!ok)
        error = errno;
    bool first = true;
    ok = ok
         && produceInto(
             fd.get(),
             [&](const Sink &write) {
                 return produce([&](QByteArrayView bytes) {
                     const bool done = write(bytes);
                     if (first && done) {
                         first = false;
                         step("part written");
                     }
                     return done;
                 });
             },
             written, error);
    if (ok && (::ftruncate(fd.get(), written) != 0 || ::fsync(fd.get()) != 0)) {
        ok = false;
        error = errno;
    }
    if (ok) {
        if (!fd.close()) {
            // The data may not have landed; the copy stays where the user can find it.
            outcome.error = cause(errno);
            QFile::remove(record);
            outcome.keptCopy = keptAside(QFile::decodeName(copyName));
            return outcome;
        }
        step("written");
        // The record goes first: a copy without one is known to be done with.
        QFile::remove(record);
        syncFolder(folder);
        step("record removed");
        ::unlink(copyName.constData());
        outcome.ok = true;
        outcome.stamp = StampOf(target);
        return outcome;
    }

    outcome.error = cause(error);
    const bool restored = copyContent(copy.get(), fd.get())
                          && ::ftruncate(fd.get(), old.st_size) == 0 && ::fsync(fd.get()) == 0;
    if (restored) {
        QFile::remove(record);
        ::unlink(copyName.constData());
    } else {
        QFile::remove(record); // told now: the message names the copy
        outcome.keptCopy = keptAside(QFile::decodeName(copyName));
        outcome.error += QLatin1Char('\n')
                         + tr("The old content is kept in %1.")
                               .arg(QDir::toNativeSeparators(outcome.keptCopy));
    }
    return outcome;
}

} // namespace

Stamp StampOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return stampFrom(st);
}

bool SameFile(const QString &a, const QString &b)
{
    const Stamp first = StampOf(a);
    const Stamp second = StampOf(b);
    if (first.exists && second.exists)
        return first.device == second.device && first.inode == second.inode;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath())
           == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

bool MayWrite(const QString &path)
{
    // With the effective user's rights, as the write itself will have.
    if (QFileInfo::exists(path))
        return ::eaccess(QFile::encodeName(path).constData(), W_OK) == 0;
    const QString folder = QFileInfo(path).absolutePath();
    return ::eaccess(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

bool IsReadOnly(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode)
           && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

namespace {

// Opens path for reading when it is a regular file of at most maxBytes; the descriptor, and
// its status in st; else -1 and why in error.
int OpenRegular(const QString &path, qint64 maxBytes, struct stat &st, QString &error)
{
    const QByteArray name = QFile::encodeName(path);
    // Looked at before it is opened: opening a pipe waits for a writer, a device may act.
    if (::stat(name.constData(), &st) != 0) {
        error = errno == ENOENT ? tr("The file does not exist.") : cause(errno);
        return -1;
    }
    if (S_ISDIR(st.st_mode)) {
        error = folderError();
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        error = notRegularError();
        return -1;
    }
    Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0) {
        error = cause(errno);
        return -1;
    }
    // The name may have been given to something else in between.
    if (!S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? folderError() : notRegularError();
        return -1;
    }
    if (st.st_size > maxBytes) {
        error = tooLargeError().arg(megabytes(st.st_size), megabytes(maxBytes));
        return -1;
    }
    return fd.release();
}

// Reads into room until it is full or the file ends; the bytes read, or -1 on an error.
qsizetype ReadFully(int fd, char *room, qsizetype size)
{
    qsizetype got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, room + got, size_t(size - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

} // namespace

ReadBytes ReadRegularFile(const QString &path, qint64 maxBytes)
{
    ReadBytes result;
    struct stat st;
    const Descriptor fd(OpenRegular(path, maxBytes, st, result.error));
    if (!fd.valid())
        return result;

    // Read to the end, not to the size the file claims (files under /proc claim none), and
    // stop one byte past the limit.
    QByteArray bytes;
    bytes.reserve(qsizetype(st.st_size) + 1);
    constexpr qsizetype kPiece = qsizetype(1) << 16;
    for (;;) {
        const qsizetype at = bytes.size();
        const qsizetype want = std::min<qint64>(kPiece, maxBytes + 1 - at);
        bytes.resize(at + want);
        const ssize_t n = ::read(fd.get(), bytes.data() + at, size_t(want));
        if (n < 0 && errno == EINTR) {
            bytes.resize(at);
            continue;
        }
        if (n < 0) {
            result.error = cause(errno);
            return result;
        }
        bytes.resize(at + n);
        if (bytes.size() > maxBytes) {
            result.error = tooLargeError().arg(tr("over %1").arg(megabytes(maxBytes)),
                                               megabytes(maxBytes));
            return result;
        }
        if (n == 0)
            break;
    }
    result.ok = true;
    result.bytes = std::move(bytes);
    result.stamp = stampFrom(st);
    return result;
}

ReadBytes ReadRegularFileInPieces(const QString &path, qint64 maxBytes, qsizetype pieceBytes,
                                  const std::function<bool(QByteArrayView piece)> &take)
{
    ReadBytes result;
    struct stat st;
    const Descriptor fd(OpenRegular(path, maxBytes, st, result.error));
    if (!fd.valid())
        return result;
    QByteArray room(std::max<qsizetype>(pieceBytes, 1), Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qsizetype got = ReadFully(fd.get(), room.data(), room.size());
        if (got < 0) {
            result.error = cause(errno);
            return result;
        }
        total += got;
        if (total > maxBytes) {
            result.error = tooLargeError().arg(tr("over %1").arg(megabytes(maxBytes)),
                                               megabytes(maxBytes));
            return result;
        }
        if (got > 0 && !take(QByteArrayView(room.constData(), got))) {
            result.error = tr("The file could not be read.");
            return result;
        }
        if (got < room.size())
            break;
    }
    result.ok = true;
    result.stamp = stampFrom(st);
    return result;
}

WriteOutcome WriteFile(const QString &path, const Producer &produce, Readers readers)
{
    const QString target = resolved(path);
    struct stat old;
    const bool exists = ::stat(QFile::encodeName(target).constData(), &old) == 0;
    if (!exists && errno != ENOENT) {
        WriteOutcome outcome;
        outcome.error = cause(errno);
        return outcome;
    }
    if (exists && !S_ISREG(old.st_mode)) {
        WriteOutcome outcome;
        outcome.error = S_ISDIR(old.st_mode) ? folderError() : notRegularError();
        return outcome;
    }

    // A file with other names keeps them only when it is rewritten; so does a file in a folder
    // where no new file may be made.
    const QString folder = QFileInfo(target).absolutePath();
    const bool replaceable = !exists
                             || (old.st_nlink == 1
                                 && ::eaccess(QFile::encodeName(folder).constData(), W_OK | X_OK)
                                        == 0);
    if (replaceable) {
        bool fallBack = false;
        WriteOutcome outcome = replace(target, exists ? &old : nullptr, produce, readers, fallBack);
        if (!fallBack)
            return outcome;
    }
    return rewriteInPlace(target, produce, readers);
}

void UseBackupFolder(const QString &folder)
{
    g_backupFolder = folder;
}

void SetStepHook(std::function<void(const char *step)> hook)
{
    g_stepHook = std::move(hook);
}

void RemoveLeftoverTemporaries(const QString &folder)
{
    const QDir dir(folder);
    const QStringList found = dir.entryList({kTemporaryPrefix + QLatin1Char('*')},
                                            QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : found) {
        const QString path = dir.filePath(name);
        struct stat st;
        // Only plain files of this user, of a program that is gone.
        if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode)
            && st.st_uid == ::geteuid() && processGone(pidIn(name.mid(kTemporaryPrefix.size()))))
            ::unlink(QFile::encodeName(path).constData());
    }
}

QList<InterruptedSave> InterruptedSaves()
{
    QList<InterruptedSave> saves;
    const QDir dir(backupFolder());
    // A record another account could have put there would write its content into the user's
    // files: only a folder that no one else may write is looked in.
    struct stat folder;
    if (::lstat(QFile::encodeName(dir.path()).constData(), &folder) != 0 || !S_ISDIR(folder.st_mode)
        || folder.st_uid != ::geteuid() || (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return saves;
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if (name.endsWith(kRecordSuffix) || !processGone(pidIn(name)))
            continue;
        const QString copy = dir.filePath(name);
        const QString record = copy + kRecordSuffix;
        if (!privatefile::IsOwn(copy))
            continue;
        struct stat st;
        if (::lstat(QFile::encodeName(record).constData(), &st) != 0 && errno == ENOENT) {
            // Done with, or kept aside (those carry no number of a program).
            QFile::remove(copy);
            continue;
        }
        QString why;
        const int fd = privatefile::OpenOwn(record, &why);
        QFile in;
        if (fd < 0)
            continue;
        if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            continue;
        }
        const QList<QByteArray> lines = in.read(64 * 1024).split('\n');
        const QList<QByteArray> identity = lines.value(2).split(' ');
        if (lines.value(0) != kRecordMagic || lines.value(1).isEmpty() || identity.size() != 2)
            continue;
        saves.push_back({QUrl::fromPercentEncoding(lines.value(1)), copy, record,
                         identity[0].toULongLong(), identity[1].toULongLong()});
    }
    return saves;
}

bool PutBack(const InterruptedSave &save, QString *error)
{
    QFile copy;
    const int copyFd = privatefile::OpenOwn(save.copy, error);
    if (copyFd < 0)
        return false;
    if (!copy.open(copyFd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(copyFd);
        *error = copy.errorString();
        return false;
    }
    Descriptor fd(
        ::open(QFile::encodeName(save.target).constData(), O_RDWR | O_CLOEXEC | O_NOCTTY));
    struct stat st;
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        *error = fd.valid() ? notRegularError() : cause(errno);
        return false;
    }
    // Only into the file the copy was taken of: another program may have put a new one there.
    if (quint64(st.st_dev) != save.device || quint64(st.st_ino) != save.inode) {
        *error = tr("Another file has taken its place since; it was left as it is.");
        return false;
    }
    // In place, so that the file keeps its links; the record stays until this is done.
    if (!copyContent(copy.handle(), fd.get()) || ::ftruncate(fd.get(), copy.size()) != 0
        || ::fsync(fd.get()) != 0 || !fd.close()) {
        *error = cause(errno);
        return false;
    }
    QFile::remove(save.record);
    QFile::remove(save.copy);
    return true;
}

QString KeepAside(const InterruptedSave &save)
{
    const QString kept = keptAside(save.copy);
    QFile::remove(save.record);
    return kept;
}

} // namespace diskfile
