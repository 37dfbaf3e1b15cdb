#pragma once

#include <QString>
#include <QStringList>

class QMimeData;

// What pasted and dropped data means to a document: plain text to write, or files to open.

// The local files a drag carries (files dropped on the program open as documents).
QStringList DroppedFiles(const QMimeData *data);

// Whether data carries text a paste or a drop may write into a document, without fetching it:
// plain text, and no files. A clipboard whose owner has gone offers data with no formats at all.
bool CarriesPastableText(const QMimeData *data);
// That text, or nothing.
QString PastableText(const QMimeData *data);
