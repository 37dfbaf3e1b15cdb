// Reading and writing files as an ordinary user sees them: identity kept across a save,
// failures part-way through a write, files that are not files.
#include "platform/diskfile.h"

#include "actas.h"
#include "filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

using diskfile::WriteMethod;
// Saves real files below a temporary folder and compares content, owner, group, mode, links and
// inode before and after. A save either replaces the file with a new one or rewrites it in place;
// the rewrite first keeps a copy and a record in a backup folder, from which InterruptedSaves(),
// PutBack() and KeepAside() recover. init() makes the folders and names the backup folder, and
// cleanup() undoes both, so a test starts with neither copies nor records. An ActAs object lends a
// block the identity of an ordinary user. Saves that have to die midway run in a program of their
// own.
Q_DECLARE_METATYPE(diskfile::WriteMethod)

namespace {

// Writes bytes in pieces, as a document is written.
diskfile::Producer producing(const QByteArray &bytes)
{
    // The lambda holds its own copy of the bytes, so the producer may outlive the argument it was
    // made from.
    return [bytes](const diskfile::Sink &write) {
        // Pieces of 4096 bytes, the last one shorter: 1 MiB makes 256 pieces, ten bytes make one.
        // Empty content makes no call at all and still succeeds.
        for (qsizetype at = 0; at < bytes.size(); at += 4096) {
            // A sink that returns false has failed to write, and the producer passes that on at
            // once without offering the rest.
            if (!write(
                    QByteArrayView(bytes).sliced(at, std::min<qsizetype>(4096, bytes.size() - at))))
                return false;
        }
        return true;
    };
}

// Follows links, so it describes the file a link leads to. The result of the call is not looked
// at: for a file that is not there all fields stay zero.
struct stat statOf(const QString &path)
{
    struct stat st { };
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

// A file that cannot be opened reads as empty, so expecting some content also checks that the file
// can be read.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Cuts an existing file to nothing before writing. The content reaches the disk when f goes out of
// scope.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Only root can give a file away. For other users a failing chown is accepted, and the file then
// stays with the user who runs the test.
void own(const QString &path, uint user, uint group, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    QVERIFY(::chown(name.constData(), user, group) == 0 || ::geteuid() != 0);
    // The mode comes after the owner, because chown may clear the set-user-ID and set-group-ID
    // bits.
    QCOMPARE(::chmod(name.constData(), mode), 0);
}

} // namespace

// Each test gets a folder of its own: pages holds the files to save, and cache/saving receives the
// copies and records.
class TestDiskFile final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void saveKeepsTheFile_data();
    void saveKeepsTheFile();
    void failedWriteLeavesOldContent_data();
    void failedWriteLeavesOldContent();
    void readStopsAtTheLimit();
    void newFileTakesTheUmask();
    void accessListIsKept();
    void killedSaveLeavesOldOrNew_data();
    void killedSaveLeavesOldOrNew();
    void putBackLeavesAFileThatTookItsPlace();
    void keptContentIsPrivateUnderAnyUmask();
    void plantedRecordsAreNotTaken_data();
    void plantedRecordsAreNotTaken();

private:
    QString path(const QString &name) const { return m_folder + QLatin1Char('/') + name; }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder; // where the ordinary user's files are
    QString m_backups;
};

void TestDiskFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Open to the ordinary user, who must reach the files below.
    QCOMPARE(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755), 0);
    m_folder = m_dir->filePath(QStringLiteral("pages"));
    QVERIFY(QDir().mkdir(m_folder));
    // The folder belongs to the ordinary user, who can then make and rename files in it, as
    // replacing a file requires.
    own(m_folder, ActAs::userId(), ActAs::groupId(), 0755);
    // The backup folder is made by whichever user saves first, as it is in a home folder.
    const QString cache = m_dir->filePath(QStringLiteral("cache"));
    QVERIFY(QDir().mkdir(cache));
    // Like /tmp: anyone may make entries, but the sticky bit lets only an entry's owner, the
    // folder's owner or root remove them.
    own(cache, 0, 0, 01777);
    // Only the path is set here. The folder does not exist yet, and a save has to make it with the
    // right owner and mode.
    m_backups = cache + QStringLiteral("/saving");
    diskfile::UseBackupFolder(m_backups);
}

void TestDiskFile::cleanup()
{
    // Done before the temporary folder goes, so the module does not go on pointing into a deleted
    // folder.
    diskfile::UseBackupFolder(QString());
    // One row takes away write permission on the folder, and without it an ordinary user could not
    // delete the files inside.
    QCOMPARE(::chmod(QFile::encodeName(m_folder).constData(), 0755), 0);
    m_dir.reset();
}

// Replacing is expected where the new file can take over all that the old one had. Where a link,
// an owner or a group would be lost, or no file can be made beside the old one, the save has to
// rewrite in place.
void TestDiskFile::saveKeepsTheFile_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<WriteMethod>("method");
    QTest::addColumn<bool>("needsRoot"); // for files of another user or group
    QTest::newRow("a file of one's own is replaced") << "plain" << WriteMethod::Replaced << false;
    // A file put in its place would take over one name only, and link.htm would go on showing the
    // old text.
    QTest::newRow("a second link stays a link") << "second link" << WriteMethod::InPlace << false;
    // The name has 250 characters, where common Linux file systems allow 255 bytes. A temporary
    // name made by adding more than five characters to it would not fit.
    QTest::newRow("a name as long as names can be")
        << "long name" << WriteMethod::Replaced << false;
    QTest::newRow("a folder the user may not write")
        << "closed folder" << WriteMethod::InPlace << false;
    // A new file does not have this bit by itself, so the save must set it again.
    QTest::newRow("set-group-ID bit kept") << "setgid" << WriteMethod::Replaced << false;
    QTest::newRow("another user's file keeps its owner")
        << "other owner" << WriteMethod::InPlace << true;
    QTest::newRow("a group the user is not in is kept")
        << "other group" << WriteMethod::InPlace << true;
}

void TestDiskFile::saveKeepsTheFile()
{
    QFETCH(QString, setting);
    QFETCH(WriteMethod, method);
    QFETCH(bool, needsRoot);
    // Without root, own() could not hand the files to another account, and these rows would test
    // an ordinary file.
    if (needsRoot && !ActAs::canMakeOtherUsersFiles())
        QSKIP("files of another user can only be made by root");

    const QString file = path(setting == QLatin1String("long name") ? QString(250, QLatin1Char('n'))
                                                                    : QStringLiteral("page.htm"));
    writeBytes(file, "old\r\n");
    const uint user = ActAs::userId();
    const uint group = ActAs::groupId();
    own(file, user, group, 0644);
    if (setting == QLatin1String("second link"))
        QCOMPARE(::link(QFile::encodeName(file).constData(),
                        QFile::encodeName(path(QStringLiteral("link.htm"))).constData()),
                 0);
    // The folder is closed only after the file is in it, since nothing can be added afterwards.
    if (setting == QLatin1String("closed folder"))
        own(m_folder, user, group, 0555);
    if (setting == QLatin1String("setgid")) {
        own(file, user, group, 02664);
        // The mode is read back because a file system may drop the bit without an error.
        if ((statOf(file).st_mode & 07777) != 02664)
            QSKIP("this file system does not keep the set-group-ID bit");
    }
    // In a sticky folder of root's the ordinary user may add files but not replace root's. Mode
    // 0666 still lets him write into this one, so rewriting is the way left.
    if (setting == QLatin1String("other owner")) {
        own(m_folder, 0, 0, 01777);
        own(file, 0, 0, 0666);
    }
    // The user owns the file, but its group is 0. He cannot give a new file a group he is not in,
    // so replacing would lose it.
    if (setting == QLatin1String("other group"))
        own(file, user, 0, 0664);
    // Taken after the arrangements above, so it shows the file just as the save finds it.
    const struct stat before = statOf(file);

    diskfile::WriteOutcome outcome;
    {
        // Only the save runs as the ordinary user. The identity returns at the end of the block,
        // before the checks.
        ActAs ordinaryUser;
        outcome = diskfile::WriteFile(file, producing("new text\r\n"));
    }
    QVERIFY2(outcome.ok, qPrintable(outcome.error));
    QCOMPARE(outcome.method, method);
    QCOMPARE(readBytes(file), QByteArray("new text\r\n"));
    const struct stat after = statOf(file);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_nlink, before.st_nlink);
    // Rewriting in place means the same inode. For a replaced file the number is not compared.
    if (method == WriteMethod::InPlace)
        QCOMPARE(after.st_ino, before.st_ino);
    if (setting == QLatin1String("second link"))
        QCOMPARE(readBytes(path(QStringLiteral("link.htm"))), QByteArray("new text\r\n"));
    // The stamp in the outcome has to describe the file as it finally lies on the disk, not a
    // state before the last change to it.
    QCOMPARE(outcome.stamp, diskfile::StampOf(file));
    // After a finished save neither a copy nor a record may remain.
    QVERIFY(QDir(m_backups).isEmpty());
}

void TestDiskFile::failedWriteLeavesOldContent_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("error");
    // EFBIG is the error the system gives for writing past the file size limit; its text must
    // reach the user's message.
    QTest::newRow("replacing") << "plain" << qt_error_string(EFBIG);
    QTest::newRow("rewriting in place") << "second link" << qt_error_string(EFBIG);
    QTest::newRow("no room for the old content")
        << "no copy" << QStringLiteral("no copy of its old content could be kept");
}

void TestDiskFile::failedWriteLeavesOldContent()
{
    QFETCH(QString, setting);
    QFETCH(QString, error);
    const QString file = path(QStringLiteral("page.htm"));
    const QByteArray old = "old text\r\n";
    writeBytes(file, old);
    // A second name forces the rewrite in place, so only the plain row tests a failing
    // replacement.
    if (setting != QLatin1String("plain"))
        QCOMPARE(::link(QFile::encodeName(file).constData(),
                        QFile::encodeName(path(QStringLiteral("link.htm"))).constData()),
                 0);
    // A rewrite needs a copy of the old content first. With no folder to put it in, the save has
    // to give up before it touches the file.
    if (setting == QLatin1String("no copy"))
        diskfile::UseBackupFolder(file); // a file where the folder should be

    diskfile::WriteOutcome outcome;
    {
        // The new text is far larger than the limit; the old content fits.
        FileSizeLimit limit(64 * 1024);
        // 1 MiB against a limit of 64 KiB: sixteen pieces of 4096 bytes fill the limit exactly, so
        // the failure comes partway through the text.
        outcome = diskfile::WriteFile(file, producing(QByteArray(1 << 20, 'x')));
    }
    QVERIFY(!outcome.ok);
    QVERIFY2(outcome.error.contains(error), qPrintable(outcome.error));
    // The old content is back in the file itself, so there is no kept copy to tell the user about.
    QVERIFY(outcome.keptCopy.isEmpty());
    QCOMPARE(readBytes(file), old);
    // One file, or two with the link: a leftover temporary, even a hidden one, would raise the
    // count.
    QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden).size(),
             setting == QLatin1String("plain") ? 1 : 2);
    QVERIFY(QDir(m_backups).isEmpty());
}

void TestDiskFile::readStopsAtTheLimit()
{
    // Files under /proc claim a size of 0 and go on.
    const diskfile::ReadBytes read = diskfile::ReadRegularFile(QStringLiteral("/proc/self/maps"),
                                                               16);
    // The limit is 16 bytes. A check of the claimed size would let this file through, so the bytes
    // have to be counted as they are read.
    QVERIFY(!read.ok);
    QVERIFY2(read.error.contains(QStringLiteral("too large")), qPrintable(read.error));
    // What was read up to the limit is not handed out with the error.
    QVERIFY(read.bytes.isEmpty());
}

void TestDiskFile::newFileTakesTheUmask()
{
    // The umask belongs to the whole process, so it is put back right after the save, before a
    // check can leave the function.
    const mode_t old = ::umask(027);
    const diskfile::WriteOutcome outcome = diskfile::WriteFile(path(QStringLiteral("new.htm")),
                                                               producing("new\r\n"));
    ::umask(old);
    QVERIFY2(outcome.ok, qPrintable(outcome.error));
    // 0666 without the bits of 027 is 0640: the group may read, others get nothing.
    QCOMPARE(statOf(path(QStringLiteral("new.htm"))).st_mode & 07777, mode_t(0640));
}

void TestDiskFile::accessListIsKept()
{
    const QString file = path(QStringLiteral("shared.htm"));
    writeBytes(file, "old\r\n");
    QProcess setfacl;
    setfacl.start(QStringLiteral("setfacl"),
                  {QStringLiteral("-m"), QStringLiteral("u:nobody:rw"), file});
    // Covers a missing tool, one that crashed and one that refused; any of these leaves nothing to
    // test.
    if (!setfacl.waitForFinished(10000) || setfacl.exitStatus() != QProcess::NormalExit
        || setfacl.exitCode() != 0)
        QSKIP("no access control lists here (setfacl missing, or the file system has none)");
    // The options leave out the header lines and keep the absolute path, so two outputs can be
    // compared as a whole.
    auto accessList = [&file] {
        QProcess getfacl;
        getfacl.start(QStringLiteral("getfacl"), {QStringLiteral("-cp"), file});
        getfacl.waitForFinished(10000);
        return getfacl.readAllStandardOutput();
    };
    const QByteArray before = accessList();
    // Proves that the entry was really made; otherwise two equal plain lists would pass.
    QVERIFY(before.contains("user:nobody:rw-"));
    const diskfile::WriteOutcome outcome = diskfile::WriteFile(file, producing("new\r\n"));
    QVERIFY2(outcome.ok, qPrintable(outcome.error));
    // A new file starts without the old one's entries, so here the save had to carry the list
    // over.
    QCOMPARE(outcome.method, WriteMethod::Replaced);
    QCOMPARE(readBytes(file), QByteArray("new\r\n"));
    QCOMPARE(accessList(), before);
}

void TestDiskFile::killedSaveLeavesOldOrNew_data()
{
    QTest::addColumn<bool>("linked"); // a second name makes the save rewrite in place
    QTest::addColumn<QString>("step");
    // The words are step names that killedsave understands. No kill happens at "never", so that
    // row shows a complete save by the same program.
    for (const char *step :
         {"copy kept", "record written", "part written", "written", "record removed", "never"})
        QTest::newRow(qPrintable(QStringLiteral("in place, killed at ") + QLatin1String(step)))
            << true << QString::fromLatin1(step);
    QTest::newRow("replaced, killed at temporary made") << false << "temporary made";
    QTest::newRow("replaced, never killed") << false << "never";
}

void TestDiskFile::killedSaveLeavesOldOrNew()
{
    QFETCH(bool, linked);
    QFETCH(QString, step);
    const QString file = path(QStringLiteral("page.htm"));
    // Old and new content differ in length and in letter: 2 MiB of o and 3 MiB of n. A mixture or
    // a cut text equals neither.
    const QByteArray before(2 << 20, 'o');
    const QByteArray after(3 << 20, 'n');
    writeBytes(file, before);
    const QString link = path(QStringLiteral("link.htm"));
    if (linked)
        QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(link).constData()),
                 0);
    const ino_t inode = statOf(file).st_ino;

    QProcess save;
    // The kill would end the test as well, so the save runs in a program beside it, which is told
    // the step, the file and the backup folder.
    save.start(QCoreApplication::applicationDirPath() + QStringLiteral("/killedsave"),
               {step, file, m_backups});
    QVERIFY(save.waitForFinished(30000));
    // A crash exit proves that the step was reached. If its name were not known, the save would
    // finish normally and the row would prove nothing.
    QCOMPARE(save.exitStatus(),
             step == QLatin1String("never") ? QProcess::NormalExit : QProcess::CrashExit);

    // What the next start finds: an unfinished rewrite is put back.
    const QList<diskfile::InterruptedSave> interrupted = diskfile::InterruptedSaves();
    // One save leaves at most one record; a kill while no record exists leaves none, and the loop
    // then does nothing.
    QVERIFY(interrupted.size() <= 1);
    for (const diskfile::InterruptedSave &save : interrupted) {
        QCOMPARE(save.target, file);
        QString error;
        QVERIFY2(diskfile::PutBack(save, &error), qPrintable(error));
    }
    const QByteArray now = readBytes(file);
    // Either text is right as long as it is whole; on failure the length shows how far the write
    // came.
    QVERIFY2(now == before || now == after, qPrintable(QString::number(now.size())));
    if (step == QLatin1String("never"))
        QCOMPARE(now, after);
    // Putting the content back must go into the same file too, or the two names would part.
    if (linked) {
        QCOMPARE(statOf(file).st_ino, inode);
        QCOMPARE(readBytes(link), now);
    }
    // Nothing of the save is left behind once the next one has looked.
    diskfile::RemoveLeftoverTemporaries(m_folder);
    QVERIFY(diskfile::InterruptedSaves().isEmpty());
    // Covers a copy whose save died before or after its record was there: that must be gone as
    // well.
    QCOMPARE(QDir(m_backups).entryList(QDir::Files | QDir::Hidden), QStringList());
    QStringList left = QDir(m_folder).entryList(QDir::Files | QDir::Hidden);
    // The link exists in some rows only; without it the expected list is the same for all.
    left.removeAll(QStringLiteral("link.htm"));
    QCOMPARE(left, QStringList{QStringLiteral("page.htm")});
}

void TestDiskFile::putBackLeavesAFileThatTookItsPlace()
{
    const QString file = path(QStringLiteral("page.htm"));
    writeBytes(file, QByteArray(2 << 20, 'o'));
    // The second name makes the save rewrite in place, which leaves a record when it is killed
    // partway.
    QCOMPARE(::link(QFile::encodeName(file).constData(),
                    QFile::encodeName(path(QStringLiteral("link.htm"))).constData()),
             0);
    QProcess save;
    save.start(QCoreApplication::applicationDirPath() + QStringLiteral("/killedsave"),
               {QStringLiteral("part written"), file, m_backups});
    QVERIFY(save.waitForFinished(30000));
    // Another program puts a new file in its place before quelm starts again.
    const QString other = path(QStringLiteral("other.htm"));
    writeBytes(other, "theirs");
    // Removes one name only; the half-written file lives on as link.htm. The new page.htm has the
    // same path but another inode.
    QVERIFY(QFile::remove(file));
    QVERIFY(QFile::rename(other, file));

    const QList<diskfile::InterruptedSave> interrupted = diskfile::InterruptedSaves();
    // The save is still reported, since its record is sound. It is PutBack() that has to notice
    // the other file and refuse.
    QCOMPARE(interrupted.size(), 1);
    QString error;
    QVERIFY(!diskfile::PutBack(interrupted[0], &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readBytes(file), QByteArray("theirs"));
    // Kept aside, the copy outlives the next look.
    const QString kept = diskfile::KeepAside(interrupted[0]);
    // Once set aside, the copy no longer counts as an interrupted save, and it still holds all 2
    // MiB of the old text.
    QVERIFY(diskfile::InterruptedSaves().isEmpty());
    QCOMPARE(readBytes(kept), QByteArray(2 << 20, 'o'));
}

// Under a umask that lets everyone write, the folder that holds old content while a file is
// rewritten in place is the user's alone, and so is the copy in it: an ordinary user's save.
void TestDiskFile::keptContentIsPrivateUnderAnyUmask()
{
    const QString file = path(QStringLiteral("page.htm"));
    writeBytes(file, "old\r\n");
    own(file, ActAs::userId(), ActAs::groupId(), 0644);
    // Only a rewrite in place keeps a copy, and the second link brings that about.
    QCOMPARE(::link(QFile::encodeName(file).constData(),
                    QFile::encodeName(path(QStringLiteral("link.htm"))).constData()),
             0);
    mode_t copyMode = 0;
    // The hook is called with the name of the step the save has reached. At this one both the copy
    // and the record are in the folder; after the save they are gone.
    diskfile::SetStepHook([&](const char *step) {
        if (qstrcmp(step, "record written") != 0)
            return;
        // The modes are joined with OR, so one file with 0644 among others with 0600 shows up as
        // 0644. If no file was seen the value stays 0, which fails as well.
        for (const QFileInfo &kept : QDir(m_backups).entryInfoList(QDir::Files | QDir::Hidden))
            copyMode |= statOf(kept.filePath()).st_mode & 0777;
    });
    // With a umask of 0 nothing is taken away from the mode asked for, so 0600 and 0700 must come
    // from the save itself.
    const mode_t old = ::umask(0);
    diskfile::WriteOutcome outcome;
    {
        ActAs ordinaryUser;
        outcome = diskfile::WriteFile(file, producing("new\r\n"));
    }
    ::umask(old);
    // The hook refers to a local variable, so it has to be gone before this function can return.
    diskfile::SetStepHook({});
    QVERIFY2(outcome.ok, qPrintable(outcome.error));
    QCOMPARE(outcome.method, WriteMethod::InPlace);
    QCOMPARE(statOf(m_backups).st_mode & 07777, mode_t(0700));
    QCOMPARE(statOf(m_backups).st_uid, uid_t(ActAs::userId()));
    QCOMPARE(copyMode, mode_t(0600));
}

void TestDiskFile::plantedRecordsAreNotTaken_data()
{
    QTest::addColumn<QString>("planted");
    QTest::addColumn<bool>("needsRoot");
    // The one row that must be accepted. Without it, a record refused for its form alone would
    // make the other rows pass for the wrong reason.
    QTest::newRow("the user's own, in a private folder") << "own" << false;
    QTest::newRow("a folder others may write") << "open folder" << false;
    QTest::newRow("a record of another account") << "their record" << true;
    QTest::newRow("a copy of another account") << "their copy" << true;
    QTest::newRow("a record that is a link") << "linked record" << false;
    QTest::newRow("a copy that is a link") << "linked copy" << false;
}

// A record of an unfinished save names the file its copy is put back into: one that another
// account could have planted, or that leads elsewhere through a link, is never taken.
void TestDiskFile::plantedRecordsAreNotTaken()
{
    QFETCH(QString, planted);
    QFETCH(bool, needsRoot);
    if (needsRoot && !ActAs::canMakeOtherUsersFiles())
        QSKIP("files of another user can only be made by root");
    const QString file = path(QStringLiteral("page.htm"));
    writeBytes(file, "the owner's text");
    QVERIFY(QDir().mkdir(m_backups));
    // Set explicitly, since the mode given by mkdir depends on the umask.
    QCOMPARE(::chmod(QFile::encodeName(m_backups).constData(), 0700), 0);
    // Named after a program that is gone.
    const QString copy = m_backups + QStringLiteral("/2147483646-page.htm-AbCdEf");
    // The record has the name of its copy with an ending added, which is how the two belong
    // together.
    const QString record = copy + QStringLiteral(".saving");
    // The true device and inode go into the record, so that only the planted difference can be the
    // reason to refuse it.
    const struct stat target = statOf(file);
    // Three lines: a heading, the path and the two numbers. Percent encoding keeps a line break in
    // a file name from splitting the record.
    const QByteArray recordText = "quelm rewrite 1\n" + QUrl::toPercentEncoding(file) + '\n'
                                  + QByteArray::number(quint64(target.st_dev)) + ' '
                                  + QByteArray::number(quint64(target.st_ino)) + '\n';
    // Lies outside the backup folder and holds valid content for whichever of the two is a link,
    // so the link itself has to be the reason for refusing.
    const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
    writeBytes(elsewhere, planted == QLatin1String("linked copy") ? "someone else's text"
                                                                  : recordText.constData());
    if (planted == QLatin1String("linked copy"))
        QVERIFY(QFile::link(elsewhere, copy));
    else
        writeBytes(copy, "someone else's text");
    if (planted == QLatin1String("linked record"))
        QVERIFY(QFile::link(elsewhere, record));
    else
        writeBytes(record, recordText);
    // Opened only after the files are in place; their own owner and mode stay as in the accepted
    // row.
    if (planted == QLatin1String("open folder"))
        QCOMPARE(::chmod(QFile::encodeName(m_backups).constData(), 0777), 0);
    // The test runs as root in this row and the next, so the ordinary user is the other account
    // here.
    if (planted == QLatin1String("their record"))
        own(record, ActAs::userId(), ActAs::groupId(), 0644);
    if (planted == QLatin1String("their copy"))
        own(copy, ActAs::userId(), ActAs::groupId(), 0644);

    const QList<diskfile::InterruptedSave> found = diskfile::InterruptedSaves();
    if (planted == QLatin1String("own")) {
        QCOMPARE(found.size(), 1); // what a save of the user's own leaves is taken
        QCOMPARE(found[0].target, file);
        return;
    }
    // Nothing is offered for putting back, and the search itself must not have written to the
    // file.
    QVERIFY(found.isEmpty());
    QCOMPARE(readBytes(file), QByteArray("the owner's text"));
}

// Runs without a display, as no widgets are used. It still makes the application object that
// applicationDirPath() needs to find killedsave.
QTEST_GUILESS_MAIN(TestDiskFile)
#include "tst_diskfile.moc"
