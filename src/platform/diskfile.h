#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>

// Reading and writing whole files on a POSIX file system without hanging on a pipe or a device,
// without reading past a limit, and without losing the old content when a write fails.
namespace diskfile {

// What identifies a file's content on disk, to notice that another program changed it: the
// change time too, since a program may write the same number of bytes and set the modification
// time back, which no program can do to the change time.
struct Stamp {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0; // modification time in nanoseconds since the epoch
    qint64 changeNs = 0;   // status change time in nanoseconds since the epoch

    friend bool operator==(const Stamp &, const Stamp &) = default;
};

// The stamp of the file at path (its target, when path is a link).
Stamp StampOf(const QString &path);

// Whether two paths name one file: the same file on disk (through links and other spellings),
// or for files that are not there, the same absolute path.
bool SameFile(const QString &a, const QString &b);

// Whether the user may change the file at path: write it, or make it where it is missing.
bool MayWrite(const QString &path);

// Whether the file at path is marked read-only: nobody has the right to write it (its mode has
// no write bit), though its folder may let it be replaced.
bool IsReadOnly(const QString &path);

struct ReadBytes {
    bool ok = false;
    QByteArray bytes;
    Stamp stamp;   // of the file as it was read
    QString error; // why it could not be read, as a sentence for the user
};

// Reads a regular file whole. Pipes, devices and sockets are refused without waiting on them,
// and no more than maxBytes are ever read, whatever size the file claims.
ReadBytes ReadRegularFile(const QString &path, qint64 maxBytes);
// The same, handing the bytes to take a piece at a time (every piece pieceBytes long but the
// last) instead of holding them: the result's bytes stay empty. take returns false to give up,
// which fails the read.
ReadBytes ReadRegularFileInPieces(const QString &path, qint64 maxBytes, qsizetype pieceBytes,
                                  const std::function<bool(QByteArrayView piece)> &take);

// Hands the new content to the writer piece by piece; returns false to give up.
using Sink = std::function<bool(QByteArrayView bytes)>;
using Producer = std::function<bool(const Sink &write)>;

// How a save reached the file.
enum class WriteMethod {
    Replaced, // a new file took the old one's name, with its owner, group and mode
    InPlace,  // the old file was rewritten, after a copy of its content was kept aside
};

struct WriteOutcome {
    bool ok = false;
    WriteMethod method = WriteMethod::Replaced;
    Stamp stamp;      // of the file as written
    QString error;    // the system's cause, as a sentence for the user
    QString keptCopy; // after a failed write in place that could not be undone: the old content
};

// Writes the produced bytes to path (to the target of a link). A new file is written beside the
// old one and takes its name only when complete, keeping the old file's owner, group, mode and
// extended attributes (its access control list among them).
// Where that would change the file's identity (a folder the user may not write, another user's
// file, a group or an attribute that cannot be kept, more than one link) the file is rewritten in
// place after a copy of its old content is kept in the backup folder; a failure then puts the old
// content back. Either way a failed save leaves the old content whole.
// Who may read the file written: whoever could read the old one (a new file as the umask says),
// or only its user (0600 whatever the umask), for files that hold the user's settings.
enum class Readers { AsBefore, OwnerOnly };
WriteOutcome WriteFile(const QString &path, const Producer &produce,
                       Readers readers = Readers::AsBefore);

// Where copies of old content wait while a file is rewritten in place: the user's cache folder
// unless set here (tests); empty goes back.
void UseBackupFolder(const QString &folder);

// A rewrite in place that a program ended before it was done (killed, or a power cut): the
// file may hold part of the new content; the copy holds its content from before. The backup
// folder is the user's alone (0700); a record or copy is taken only when it, its copy and the
// folder are the user's, the folder writable by no one else, and neither is a link.
struct InterruptedSave {
    QString target;     // the file that was being rewritten
    QString copy;       // its content from before the save
    QString record;     // what tells of the unfinished save
    quint64 device = 0; // the file's identity when the save began
    quint64 inode = 0;
};

// The unfinished rewrites left in the backup folder by programs that are gone. Copies left
// without their record (the rewrite was done) are removed on the way.
QList<InterruptedSave> InterruptedSaves();
// Puts the content from before back into the file, in place (its links stay), and removes
// the copy; false with the reason when it could not (the file is gone, or another took its
// place).
bool PutBack(const InterruptedSave &save, QString *error);
// Leaves the file as it is; the copy stays, under the name returned, and is not offered again.
QString KeepAside(const InterruptedSave &save);

// Removes the temporary files that saves of programs that are gone left in folder.
void RemoveLeftoverTemporaries(const QString &folder);

// Tests: called at each step of a save, with the step's name ("copy kept", "record written",
// "part written", "written", "record removed"; "temporary made" for a replacement).
void SetStepHook(std::function<void(const char *step)> hook);

} // namespace diskfile
