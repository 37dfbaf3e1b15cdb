#pragma once

#include "document/documentfile.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class Document;
class QLockFile;
class QThread;
class QTimer;
class RecoveryWriter;

// What a recovery copy says of the document it was taken from.
struct RecoveryCopy {
    QString file;          // the copy's own file
    QString path;          // the document's file; empty for an untitled document
    DocumentFormat format; // how that file is written
    bool richText = false; // the document was read from rich-text source
    diskfile::Stamp stamp; // the file as the document last read or wrote it
    int caret = 0;
    QDateTime changed; // when the text was last changed
    qint64 bytes = 0;  // the text's length in UTF-8
    QString problem;   // why the copy cannot be used; empty when it is whole

    // The document's file changed on disk (or went) since the document last read or wrote it.
    bool fileChangedSince() const;
};

// Reads a copy's description; a copy that is damaged or cut short says so in problem.
RecoveryCopy ReadRecoveryCopy(const QString &file);
// The copy's text in UTF-8, checked against the sum the copy carries; false and a reason when
// it is damaged.
bool ReadRecoveredText(const RecoveryCopy &copy, QByteArray *utf8, QString *problem);
// Writes a copy in one piece under its name (a new file takes the name once complete).
bool WriteRecoveryCopy(const RecoveryCopy &copy, const std::vector<QByteArray> &text,
                       QString *error);

// The copies left by programs that are no longer running: the newest kMostOffered of them,
// oldest change first. Holds the folder's one offering lock while it lives (one open file,
// however many copies), so that a second program starting meanwhile offers none of them.
class OrphanedCopies
{
public:
    static constexpr int kMostOffered = 100;

    OrphanedCopies(const QString &folder, const QString &ownInstance);
    ~OrphanedCopies();
    OrphanedCopies(const OrphanedCopies &) = delete;
    OrphanedCopies &operator=(const OrphanedCopies &) = delete;

    const std::vector<RecoveryCopy> &copies() const { return m_copies; }
    // How many more copies there are than those offered; they are left for a later start.
    int more() const { return m_more; }
    // Removes a copy that is done with (recovered or discarded).
    static void discard(const RecoveryCopy &copy);
    // Moves a damaged copy into the folder's "damaged" folder, where it is kept.
    static void setAside(const RecoveryCopy &copy);

private:
    std::vector<RecoveryCopy> m_copies;
    std::unique_ptr<QLockFile> m_offering;
    int m_more = 0;
};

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
