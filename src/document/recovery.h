#pragma once

#include "document/recoverycopy.h"
#include "platform/privatefile.h"

#include <QFileSystemWatcher>

#include <QObject>
#include <QString>

#include <map>
#include <memory>

class Document;
class QLockFile;
class QThread;
class RecoveryWriter;

// Keeps a recovery file of each document with unsaved changes in folder, written on a thread of
// its own: it starts from the document's file as the document read or saved it (or, for an
// untitled or recovered document, or one whose file changed, from a copy of the text read from
// the editor in pieces between events so that typing never waits), then each change is added
// at most a second after it was made. It starts again from a copy when its changes outgrow the
// text. The file goes when the document is saved, undone to its saved text or closed, and every
// file of this program goes when it ends normally. The folder is private to the user; one that
// cannot be used is told once, as is anything not the user's found in its place and set aside.
class RecoveryKeeper : public QObject
{
    Q_OBJECT
public:
    explicit RecoveryKeeper(const QString &folder, QObject *parent = nullptr);
    ~RecoveryKeeper() override;

    QString folder() const { return m_folder; }
    // This program's name among the copies: its own copies begin with it.
    QString instance() const { return m_instance; }

    // Keeps a copy of document while it has unsaved changes, until it goes.
    void watch(Document &document);
    // A document made from a recovered file: its own file is written at once, and only then
    // is the old one removed.
    void adopt(Document &document, const RecoveryCopy &old);

    // Tests and the benchmark: waits until every change due has been written.
    bool waitUntilWritten(int milliseconds);
    // Writes what every document's file lacks of its changes, and returns once it is on disk:
    // the program is about to end, or to ask whether it may.
    void writeAllNow();

    // Why copies cannot be kept now (the folder cannot be written, the disk is full); empty
    // while they are kept.
    QString unavailableWhy() const { return m_stoppedWhy; }

Q_SIGNALS:
    // The files cannot be kept (the folder cannot be written, the disk is full): told once,
    // until they are kept again. They are tried again a few seconds later, and again.
    void unavailable(const QString &why);
    // Every changed document's copy is kept again.
    void resumed();
    // Something that was not the user's own stood where the folder goes and was moved aside.
    void setAside(const QString &what);

private:
    struct Watched;
    void changed(Watched &w, qint64 at, qint64 removed, const QByteArray &inserted);
    void flush(Watched &w);     // due changes: to the file, or a new start from a copy
    void writeHeld(Watched &w); // the changes held, after the file's start if it has none
    void startCopy(Watched &w);
    // A copy being read is given up, and the writer leaves nothing of it.
    void abandonCopy(Watched &w);
    // The file starts again from a copy of the text as it is: returns the recovered file that
    // copy replaces, if any.
    QString startFromCopy(Watched &w);
    void snapshotStep(Document *document);
    RecoveryCopy describe(const Watched &w) const;
    bool mayStartOnFile(const Watched &w) const;
    void forget(Document *document, bool gone);
    // The changes go on a copy of the text from now on, not on the document's file.
    void startAgainFromCopy(Watched &w);
    // The file could not be written: a copy is tried again a little later.
    void retryLater(Watched &w, const QString &why);
    QString takeFolder(const privatefile::Folder &prepared);
    void writeFailed(const QString &file, const QString &error);
    void written(const QString &file);
    void stopped(const QString &why);

    QString m_folder;
    QString m_instance;
    std::unique_ptr<QLockFile> m_lock;
    QThread *m_thread = nullptr;
    RecoveryWriter *m_writer = nullptr;
    std::map<Document *, std::unique_ptr<Watched>> m_watched;
    int m_nextNumber = 1;
    QString m_stoppedWhy;
    QFileSystemWatcher m_files; // the files that copies start on
    int m_pending = 0;          // writes handed to the thread and not done
};
