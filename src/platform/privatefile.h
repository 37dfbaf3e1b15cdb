#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

// Files holding text the user has not saved, kept from every other account on the machine:
// their folders 0700 and the files 0600 whatever the umask; a symbolic link, or a file or
// folder of another user, is never followed, read or written.
namespace privatefile {

struct Folder {
    bool ok = false;
    QString error;    // why it cannot be used, as a sentence for the user
    QString setAside; // what stood in its place (a link, another user's) and was moved here
};
// Makes folder, and its missing parents, 0700; an existing folder of this user is narrowed to
// 0700. A link or anything not this user's folder in its place is renamed aside (itself, not
// what it points to) and a new folder made, or with Refuse left as it is, and the folder is not
// to be used.
enum class InTheWay { MoveAside, Refuse };
Folder Prepare(const QString &folder, InTheWay inTheWay = InTheWay::MoveAside);

// Makes folder and its missing parents 0700 whatever the umask; what is there already stays as
// it is (a link to a folder of the user's own is the user's choice). False when it cannot be.
bool MakeFolders(const QString &folder);

// Whether path is itself a regular file of this user (not a link to one).
bool IsOwn(const QString &path);
// Opens such a file for reading: a descriptor for the caller to close, or -1 and why.
int OpenOwn(const QString &path, QString *why);

// The whole of path written a piece at a time: a new 0600 file under a name of its own beside
// path, flushed to disk and renamed to path once complete (what was there, a link too, is
// replaced, not followed). Nothing is left behind when it fails or is given up (destroyed
// before it is committed).
class WholeFile
{
public:
    explicit WholeFile(const QString &path);
    ~WholeFile();
    WholeFile(const WholeFile &) = delete;
    WholeFile &operator=(const WholeFile &) = delete;

    // False once anything failed: error() tells why, and the rest is not written.
    bool write(QByteArrayView bytes);
    // Writes over bytes already written, at offset from the start.
    bool writeAt(qint64 offset, QByteArrayView bytes);
    bool commit();
    const QString &error() const { return m_error; }

private:
    bool failed();

    QString m_path;
    QByteArray m_temporary;
    int m_fd = -1;
    bool m_ok = false;
    QString m_error;
};

// Writes pieces as the whole of path, as WholeFile does.
bool WriteWhole(const QString &path, const std::vector<QByteArray> &pieces, QString *error);
// Adds bytes at the end of path, a file of this user's, and flushes them to disk.
bool Append(const QString &path, const QByteArray &bytes, QString *error);

} // namespace privatefile
