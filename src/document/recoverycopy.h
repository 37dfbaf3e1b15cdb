#pragma once

#include "document/documentfile.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

// A recovery copy's file: a header that describes the document, then its text in UTF-8.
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

// Copies are named "<instance>-<number>.recovery", where the instance names the program that
// wrote them; each running program holds the lock "<instance>.lock" in the same folder.
extern const QString kRecoveryCopySuffix;
// The instance a copy's file belongs to: its name up to the last "-".
QString RecoveryInstanceOf(const QString &fileName);
// The lock of an instance's copies in folder.
QString RecoveryLockOf(const QString &folder, const QString &instance);
