/*
 * Sorts pasted or dropped data into files and text; local files rule out text, and null data gives
 * nothing.
 */
#include "editor/mimetext.h"

#include <QMimeData>
#include <QUrl>

QStringList DroppedFiles(const QMimeData *data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    const QList<QUrl> urls = data->urls();
    for (const QUrl &url : urls) {
        // Web addresses are skipped and leave text pastable.
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

bool CarriesPastableText(const QMimeData *data)
{
    return data && data->hasText() && DroppedFiles(data).isEmpty();
}

QString PastableText(const QMimeData *data)
{
    return CarriesPastableText(data) ? data->text() : QString();
}
