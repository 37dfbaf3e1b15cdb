#pragma once

#include "document/documentfile.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

// A document's recovery file: a header that describes the document and the text its changes
// start from (a copy of that text, which follows the header, or the document's file as it is on
// disk), then the changes since, one record each. Every record carries a check that runs on
// from the one before it, so a record cut short or damaged ends what can be read, and whatever
// came before it is still whole.
struct RecoveryCopy {
    QString file;          // the recovery file itself
    QString path;          // the document's file; empty for an untitled document
    DocumentFormat format; // how that file is written
    bool richText = false; // the document was read from rich-text source
    diskfile::Stamp stamp; // the file as the document last read or wrote it
    bool onFile = false;   // the changes start from the document's file, not from a copy
    int caret = 0;
    QDateTime changed;   // when the text was last changed
    qint64 bytes = 0;    // the text's length in UTF-8, its changes made
    QString problem;     // why nothing can be recovered from it; empty when it can be
    QString lostChanges; // why its last changes cannot be read; those before them are whole

    // The document's file changed on disk (or went) since the document last read or wrote it.
    bool fileChangedSince() const;
};

// One change of a document's text, in UTF-8 bytes: removed bytes from at gave way to inserted.
struct RecoveryChange {
    qint64 at = 0;
    qint64 removed = 0;
    QByteArray inserted;
};

// Reads a recovery file's description, going through its changes; a file that is damaged
// says so in problem, one whose last changes are damaged or cut short in lostChanges. Only a
// file of this user's is read, never through a link.
RecoveryCopy ReadRecoveryCopy(const QString &file);
// How a text was recovered whose changes started on the document's file, when that file
// changed or went since: the changes were put back on what the file holds now.
struct RebuiltText {
    bool onChangedFile = false;
    int placedNear = 0;    // changes made where the file is no longer as it was, put near
    diskfile::Stamp stamp; // the file the changes were put back on, as it is now
};

// The text with every readable change made, checked against the sums the file carries; false
// and a reason when it cannot be had (the copy is damaged). Changes that started on the
// document's file when it has changed or gone since go on what it holds now: exactly where the
// file is as it was, near where it is not; rebuilt says so.
bool ReadRecoveredText(const RecoveryCopy &copy, QByteArray *utf8, QString *problem,
                       RebuiltText *rebuilt = nullptr);

// Starts copy.file anew, private to this user and whole or not at all: the description, then
// text, a copy of the document's text. With copy.onFile the text is instead the document's file
// as it is now, which must still be as copy.stamp says, and baseBytes its text's length in
// UTF-8. chain, when given, is what the changes appended next go on from.
bool WriteRecoveryCopy(const RecoveryCopy &copy, const std::vector<QByteArray> &text,
                       QString *error, quint64 *chain = nullptr, qint64 baseBytes = 0);
// Starts copy.file anew from a copy of a text bytes long handed over a piece at a time, so that
// the copy is never held whole: written as it comes under a hidden name, the file takes its
// name once all of it is there (its sum goes into the description then). Given up, or failed,
// it leaves nothing behind.
class RecoveryCopyWriter
{
public:
    RecoveryCopyWriter(const RecoveryCopy &copy, qint64 bytes);
    ~RecoveryCopyWriter();
    RecoveryCopyWriter(const RecoveryCopyWriter &) = delete;
    RecoveryCopyWriter &operator=(const RecoveryCopyWriter &) = delete;

    void add(QByteArrayView piece);
    // True once the file is whole and in place; chain is what the changes appended next go on
    // from.
    bool finish(quint64 *chain, QString *error);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Adds changes to a recovery file begun by WriteRecoveryCopy, then where the caret was and
// when the last of them was made; flushed to disk before it returns.
bool AppendRecoveryChanges(const QString &file, quint64 *chain,
                           const std::vector<RecoveryChange> &changes, int caret,
                           const QDateTime &changed, QString *error);

// Recovery files are named "<instance>-<number>.recovery", where the instance names the program
// that wrote them; each running program holds the lock "<instance>.lock" in the same folder.
extern const QString kRecoveryCopySuffix;
// The instance a copy's file belongs to: its name up to the last "-".
QString RecoveryInstanceOf(const QString &fileName);
// The lock of an instance's copies in folder.
QString RecoveryLockOf(const QString &folder, const QString &instance);
