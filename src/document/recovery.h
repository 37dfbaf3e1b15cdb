#pragma once

#include "document/recoverycopy.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>

class Document;
class QLockFile;
class QThread;
class RecoveryWriter;

// Keeps a recovery copy of each document with unsaved changes in folder: written a moment
// after the last change (at most a few seconds while typing goes on), read from the editor in
// pieces between events so that typing never waits, and written on a thread of its own. The
// copy goes when the document is saved, undone to its saved text or closed, and every copy of
// this program goes when it ends normally. A folder that cannot be written is told once.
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
    // A document made from a recovered copy: its own copy is written at once, and only then
    // is the old one removed.
    void adopt(Document &document, const RecoveryCopy &old);

    // Tests and the benchmark: waits until every copy due has been written.
    bool waitUntilWritten(int milliseconds);
    // Writes the copy of every document whose latest changes have none, and returns once
    // they are on disk: the program is about to end, or to ask whether it may.
    void writeAllNow();

Q_SIGNALS:
    // The copies cannot be kept (the folder cannot be written); told once.
    void unavailable(const QString &why);

private:
    struct Watched;
    void schedule(Watched &watched);
    void snapshotStep(Document *document);
    RecoveryCopy copyRead(Watched &watched);
    void forget(Document *document, bool removeCopy);
    void writerFailed(const QString &error);

    QString m_folder;
    QString m_instance;
    std::unique_ptr<QLockFile> m_lock;
    QThread *m_thread = nullptr;
    RecoveryWriter *m_writer = nullptr;
    std::map<Document *, std::unique_ptr<Watched>> m_watched;
    int m_nextNumber = 1;
    bool m_failed = false;
    int m_pending = 0; // writes handed to the thread and not done
};
