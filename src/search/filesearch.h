#pragma once

#include "search/findtext.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

// Find in Files: a search of the files of a folder (and its sub-folders) off the main thread.

struct FileSearchRequest {
    QString folder;
    QStringList patterns; // file name patterns ("*.htm")
    bool subfolders = true;
    QString what;
    FindChoices choices;
};

// A match in a file: where it is in the file's text as the editor reads it (line breaks as
// one character each), and its line for the list.
struct FileHit {
    QString path;
    int line = 0;     // from 1
    int position = 0; // in the text, in UTF-16 units
    int length = 0;
    QString lineText; // the line, or as much of it around the match as a list shows
    int inLine = 0;   // where the match starts in lineText
};

struct FileSearchCount {
    int searched = 0; // files read and searched
    int skipped = 0;  // binary, special, unreadable or too large
    int matched = 0;  // files with a match
    int hits = 0;
};

// The largest file searched.
inline constexpr qint64 kLargestSearchedFile = qint64(200) << 20;

// "*.htm;*.html" as patterns; blanks and empty ones left out.
QStringList FilePatterns(const QString &text);

// Searches the files of the request, telling report what each file held (its hits, in order;
// none for a file without) and the counts so far. A link to a folder is followed unless it
// leads back into one already searched. cancel, when set meanwhile, ends the search at the
// next file. Runs on any thread; report is called on it.
FileSearchCount SearchFiles(
    const FileSearchRequest &request, const std::atomic_bool *cancel,
    const std::function<void(std::vector<FileHit> &&hits, const FileSearchCount &count)> &report);
