/*
 * Walks a folder depth first, its own files before its subfolders, and looks for one search text
 * in each regular file it meets. SearchFiles sets up a Walk, which carries the compiled Finder,
 * the folders seen and the running counts through the recursion. Each file ends in one call of
 * report, with no hits if it was skipped or held none.
 */
#include "search/filesearch.h"

#include "document/documentfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <sys/stat.h>

namespace {

constexpr int kLineShown = 240; // characters of a long line shown around its match

struct Walk {
    const FileSearchRequest &request;
    const Finder finder;
    const std::atomic_bool *cancel;
    const std::function<void(std::vector<FileHit> &&, const FileSearchCount &)> &report;
    QSet<QPair<quint64, quint64>> folders; // device and inode of each folder walked
    FileSearchCount count;

    bool cancelled() const { return cancel && cancel->load(); }

    void folder(const QString &path)
    {
        struct stat status { };
        if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
            return;
        const QPair<quint64, quint64> id{quint64(status.st_dev), quint64(status.st_ino)};
        if (folders.contains(id))
            return; // a link back into a folder already walked
        // Noted before the subfolders are walked, so that a link further down that leads back here
        // is recognised.
        folders.insert(id);
        const QDir dir(path);
        // QDir::System also lists pipes, devices and broken links; searchFile counts those as
        // skipped.
        const QFileInfoList files = dir.entryInfoList(
            request.patterns, QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
        for (const QFileInfo &file : files) {
            if (cancelled())
                return;
            searchFile(file.filePath());
        }
        if (!request.subfolders)
            return;
        const QFileInfoList subfolders = dir.entryInfoList(
            QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
        for (const QFileInfo &sub : subfolders) {
            if (cancelled())
                return;
            folder(sub.filePath());
        }
    }

    void searchFile(const QString &path)
    {
        // Only regular files are opened: a pipe would never end, a device never should be.
        struct stat status { };
        // stat follows links, so a link to a regular file is searched like the file itself. The
        // size is tested before anything is read.
        if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode)
            || status.st_size > kLargestSearchedFile) {
            ++count.skipped;
            report({}, count);
            return;
        }
        const ReadResult read = ReadDocumentFile(path, kLargestSearchedFile);
        if (!read.ok) {
            ++count.skipped;
            report({}, count);
            return;
        }
        ++count.searched;
        const QString text = read.plainText();
        const std::vector<Match> matches = finder.matchesIn(text);
        std::vector<FileHit> hits;
        hits.reserve(matches.size());
        int line = 1;
        qsizetype counted = 0; // the line breaks before here are in line
        for (const Match &match : matches) {
            line += int(QStringView(text).mid(counted, match.start - counted).count(u'\n'));
            counted = match.start;
            const qsizetype lineStart = text.lastIndexOf(u'\n', match.start - 1) + 1;
            qsizetype lineEnd = text.indexOf(u'\n', match.start);
            if (lineEnd < 0)
                lineEnd = text.size();
            qsizetype from = lineStart;
            // A long line is shown from 80 units before the match: with the line at 500 to 1400
            // and a match at 1000, from is 920, to is 1160 and the match starts at 80 in the shown
            // text.
            if (lineEnd - lineStart > kLineShown)
                from = std::max(lineStart, qsizetype(match.start) - kLineShown / 3);
            const qsizetype to = std::min(lineEnd, from + kLineShown);
            hits.push_back({path, line, match.start, match.length, text.mid(from, to - from),
                            int(match.start - from)});
        }
        if (!hits.empty()) {
            ++count.matched;
            count.hits += int(hits.size());
        }
        // Called after the counts are raised, so they already include this file.
        report(std::move(hits), count);
    }
};

} // namespace

QStringList FilePatterns(const QString &text)
{
    QStringList patterns;
    for (const QString &part : text.split(QLatin1Char(';'))) {
        const QString pattern = part.trimmed();
        if (!pattern.isEmpty())
            patterns << pattern;
    }
    return patterns;
}

FileSearchCount SearchFiles(
    const FileSearchRequest &request, const std::atomic_bool *cancel,
    const std::function<void(std::vector<FileHit> &&hits, const FileSearchCount &count)> &report)
{
    Walk walk{request, Finder(request.what, request.choices), cancel, report, {}, {}};
    // With nothing to look for, or a pattern that does not compile, no folder is opened, report is
    // not called and the counts stay 0.
    if (!request.what.isEmpty() && walk.finder.error().isEmpty())
        walk.folder(request.folder);
    return walk.count;
}
