#include "search/filesearch.h"

#include "document/documentfile.h"
#include "document/rtfreader.h"
#include "editor/utf8.h"
#include "platform/diskfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

namespace {

constexpr int kLineShown = 240; // characters of a long line shown around its match
// Threads that read and search files, at most.
constexpr int kMostSearchers = 8;

// What searching one file came to.
struct FileOutcome {
    bool searched = false; // else skipped: binary, special, unreadable or too large
    std::vector<FileHit> hits;
};

// Whether a file's bytes may hold a match of a plain text, looked for in the bytes themselves:
// a file without them has none, and is never decoded. Only where that is sure: a text of ASCII
// characters with no line break, in a file with no zero byte (not UTF-16) that is not rich-text
// source, in whose every other encoding an ASCII character is its own byte. Without case, ASCII
// letters match either case; "k" and "s" also match the Kelvin sign and the long s, whose bytes
// are not theirs, so with those in the text a file with any byte past ASCII is decoded.
class BytePrefilter
{
public:
    BytePrefilter(const QString &what, const FindChoices &choices)
        : m_matchCase(choices.matchCase)
    {
        if (choices.pattern || what.isEmpty())
            return;
        for (const QChar c : what) {
            if (c.unicode() >= 0x80 || c == u'\n' || c == u'\r')
                return;
        }
        m_what = what.toLatin1();
        if (!m_matchCase) {
            m_what = m_what.toLower();
            m_foldsPastAscii = m_what.contains('k') || m_what.contains('s');
        }
        m_usable = true;
    }

    bool mayHold(QByteArrayView bytes) const
    {
        if (!m_usable || bytes.contains('\0') || rtf::IsRichText(bytes))
            return true;
        const std::string_view text(bytes.data(), std::size_t(bytes.size()));
        if (!m_matchCase && m_foldsPastAscii && !IsAscii(text))
            return true;
        return find(text, 0) != std::string_view::npos;
    }

    // Whether the matches in a UTF-8 text are found in its bytes alone, the same as in a UTF-16
    // copy of it: what mayHold rules out is ruled out there, and whole words are not asked for.
    bool findsIn(QByteArrayView utf8, bool wholeWords) const
    {
        return m_usable && !wholeWords
               && (m_matchCase || !m_foldsPastAscii
                   || IsAscii(std::string_view(utf8.data(), std::size_t(utf8.size()))));
    }

    qsizetype length() const { return m_what.size(); }

    // Where the text is first found in text at or after from.
    std::size_t find(std::string_view text, std::size_t from) const
    {
        const std::string_view what(m_what.constData(), std::size_t(m_what.size()));
        if (m_matchCase) {
            const char *found = FindBytes(text.data() + from, text.data() + text.size(),
                                          what.data(), what.size());
            return found ? std::size_t(found - text.data()) : std::string_view::npos;
        }
        const std::boyer_moore_horspool_searcher searcher(
            what.begin(), what.end(), [](char c) { return std::hash<char>()(FoldAscii(c)); },
            [](char a, char b) { return FoldAscii(a) == FoldAscii(b); });
        const auto found = std::search(text.begin() + std::ptrdiff_t(from), text.end(), searcher);
        return found == text.end() ? std::string_view::npos : std::size_t(found - text.begin());
    }

private:
    static bool IsAscii(std::string_view text)
    {
        return std::none_of(text.begin(), text.end(),
                            [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    }

    bool m_usable = false;
    bool m_matchCase = true;
    bool m_foldsPastAscii = false;
    QByteArray m_what;
};

// The hits of the prefilter's text in a UTF-8 text found in its bytes, as they would be found
// in its UTF-16 copy: positions, lines and the part of a long line shown all in UTF-16 units.
std::vector<FileHit> HitsInUtf8(const QString &path, const QByteArray &utf8,
                                const BytePrefilter &filter)
{
    std::vector<FileHit> hits;
    const std::string_view text(utf8.constData(), std::size_t(utf8.size()));
    const char *data = text.data();
    const qint64 size = qint64(text.size());
    const qint64 length = filter.length();
    qint64 counted = 0; // the text before here is in units and line
    qint64 units = 0;
    int line = 1;
    qint64 lineStart = -1; // the line of the last hit: where it starts, in bytes and units
    qint64 lineStartUnits = 0;
    qint64 lineUnits = 0; // its length in units, when more than a list shows
    for (std::size_t found = filter.find(text, 0); found != std::string_view::npos;
         found = filter.find(text, found + std::size_t(length))) {
        const qint64 at = qint64(found);
        const utf8::Counts before = utf8::Count(data + counted, at - counted);
        units += before.units;
        line += int(before.breaks);
        counted = at;
        const auto *start = static_cast<const char *>(memrchr(data, '\n', std::size_t(at)));
        const qint64 thisLineStart = start ? start - data + 1 : 0;
        const auto *end = static_cast<const char *>(
            std::memchr(data + at, '\n', std::size_t(size - at)));
        const qint64 lineEnd = end ? end - data : size;
        if (thisLineStart != lineStart) {
            lineStart = thisLineStart;
            lineStartUnits = units - utf8::Units(data + lineStart, at - lineStart);
            lineUnits = lineEnd - lineStart > kLineShown
                            ? utf8::Units(data + lineStart, lineEnd - lineStart)
                            : lineEnd - lineStart;
        }
        qint64 from = lineStart;
        qint64 fromUnits = lineStartUnits;
        if (lineUnits > kLineShown) {
            // A third of what is shown before the match, counted back from it.
            fromUnits = std::max(lineStartUnits, units - kLineShown / 3);
            from = at;
            for (qint64 back = units - fromUnits; back > 0 && from > lineStart;) {
                --from;
                back -= utf8::UnitsOf(data[from]);
            }
            fromUnits = units - utf8::Units(data + from, at - from);
        }
        const qint64 to = from + utf8::ByteAfterUnits(data + from, lineEnd - from, kLineShown);
        hits.push_back({path, line, int(units), int(length),
                        QString::fromUtf8(data + from, to - from), int(units - fromUnits)});
    }
    return hits;
}

FileOutcome SearchFile(const QString &path, const Finder &finder, const BytePrefilter &prefilter)
{
    FileOutcome outcome;
    // Only regular files are read (a pipe would never end, a device never should be), and none
    // over the largest searched.
    diskfile::ReadBytes bytes = diskfile::ReadRegularFile(path, kLargestSearchedFile);
    if (!bytes.ok)
        return outcome;
    if (!prefilter.mayHold(bytes.bytes)) {
        outcome.searched = true;
        return outcome;
    }
    const ReadResult read = DecodeDocument(std::move(bytes.bytes), TextForm::Utf8WhenPossible);
    if (!read.ok)
        return outcome;
    outcome.searched = true;
    if (!read.utf8.isEmpty() && prefilter.findsIn(read.utf8, finder.choices().wholeWords)) {
        outcome.hits = HitsInUtf8(path, read.utf8, prefilter);
        return outcome;
    }
    const QString text = read.plainText();
    const std::vector<Match> matches = finder.matchesIn(text);
    outcome.hits.reserve(matches.size());
    int line = 1;
    qsizetype counted = 0; // the line breaks before here are in line
    for (const Match &match : matches) {
        line += int(QStringView(text).mid(counted, match.start - counted).count(u'\n'));
        counted = match.start;
        // (lastIndexOf from -1 would look from the end.)
        const qsizetype lineStart = match.start > 0 ? text.lastIndexOf(u'\n', match.start - 1) + 1
                                                    : 0;
        qsizetype lineEnd = text.indexOf(u'\n', match.start);
        if (lineEnd < 0)
            lineEnd = text.size();
        // Of a long line, its part around the match, never half a surrogate pair at its ends.
        qsizetype from = lineStart;
        if (lineEnd - lineStart > kLineShown)
            from = std::max(lineStart, qsizetype(match.start) - kLineShown / 3);
        if (from > lineStart && text.at(from).isLowSurrogate())
            --from;
        qsizetype to = std::min(lineEnd, from + kLineShown);
        if (to < lineEnd && text.at(to - 1).isHighSurrogate())
            --to;
        outcome.hits.push_back({path, line, match.start, match.length, text.mid(from, to - from),
                                int(match.start - from)});
    }
    return outcome;
}

// The search: one thread walks the folders and lists the files in order, a few search them, and
// the thread that asked hands on what each file held in the order of the list, as soon as that
// file and every one before it are done.
class Search
{
public:
    Search(const FileSearchRequest &request, const std::atomic_bool *cancel)
        : m_request(request)
        , m_finder(request.what, request.choices)
        , m_prefilter(request.what, request.choices)
        , m_cancel(cancel)
    { }

    bool searchable() const { return !m_request.what.isEmpty() && m_finder.error().isEmpty(); }

    FileSearchCount
    run(const std::function<void(std::vector<FileHit> &&, const FileSearchCount &)> &report)
    {
        FileSearchCount count;
        // As many as the processors the program may run on, less the one the walk takes.
        // Reading files waits on the system as much as it works: a few more threads than
        // processors keep them busy.
        const int searchers = std::clamp(2 * QThread::idealThreadCount(), 2, kMostSearchers);
        std::vector<std::thread> threads;
        threads.emplace_back([this] { walk(); });
        for (int i = 0; i < searchers; ++i)
            threads.emplace_back([this] { searchFiles(); });
        for (std::size_t i = 0;; ++i) {
            std::unique_lock lock(m_mutex);
            waitUntil(m_done, lock, [&] {
                return cancelled() || (i < m_outcomes.size() && m_outcomes[i])
                       || (m_walked && i >= m_paths.size());
            });
            if (cancelled() || i >= m_outcomes.size() || !m_outcomes[i])
                break;
            FileOutcome outcome = std::move(*m_outcomes[i]);
            m_outcomes[i].reset();
            lock.unlock();
            if (outcome.searched) {
                ++count.searched;
                if (!outcome.hits.empty()) {
                    ++count.matched;
                    count.hits += int(outcome.hits.size());
                }
            } else {
                ++count.skipped;
            }
            report(std::move(outcome.hits), count);
        }
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_listed.notify_all();
        m_done.notify_all();
        for (std::thread &thread : threads)
            thread.join();
        return count;
    }

private:
    bool cancelled() const { return m_stopping || (m_cancel && m_cancel->load()); }

    // Waits with the lock held for done to hold, looking again now and then: a search given up
    // tells no one.
    template <typename Done>
    static void waitUntil(std::condition_variable &told, std::unique_lock<std::mutex> &lock,
                          Done done)
    {
        while (!done())
            told.wait_for(lock, std::chrono::milliseconds(50));
    }

    void walk()
    {
        folder(m_request.folder);
        const std::lock_guard lock(m_mutex);
        m_walked = true;
        m_listed.notify_all();
        m_done.notify_all();
    }

    void folder(const QString &path)
    {
        struct stat status { };
        if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
            return;
        const QPair<quint64, quint64> id{quint64(status.st_dev), quint64(status.st_ino)};
        if (m_folders.contains(id))
            return; // a link back into a folder already walked
        m_folders.insert(id);
        const QDir dir(path);
        const QFileInfoList files = dir.entryInfoList(
            m_request.patterns, QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
        {
            const std::lock_guard lock(m_mutex);
            if (cancelled())
                return;
            for (const QFileInfo &file : files) {
                m_paths.push_back(file.filePath());
                m_outcomes.emplace_back();
            }
        }
        if (!files.isEmpty())
            m_listed.notify_all();
        if (!m_request.subfolders)
            return;
        const QFileInfoList subfolders = dir.entryInfoList(
            QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
        for (const QFileInfo &sub : subfolders) {
            if (m_cancel && m_cancel->load())
                return;
            folder(sub.filePath());
        }
    }

    void searchFiles()
    {
        for (;;) {
            std::unique_lock lock(m_mutex);
            waitUntil(m_listed, lock,
                      [&] { return cancelled() || m_next < m_paths.size() || m_walked; });
            if (cancelled() || m_next >= m_paths.size())
                return;
            const std::size_t i = m_next++;
            const QString path = m_paths[i];
            lock.unlock();
            FileOutcome outcome = SearchFile(path, m_finder, m_prefilter);
            lock.lock();
            m_outcomes[i] = std::move(outcome);
            lock.unlock();
            m_done.notify_one(); // only the thread that hands the outcomes on waits for them
        }
    }

    const FileSearchRequest &m_request;
    const Finder m_finder;
    const BytePrefilter m_prefilter;
    const std::atomic_bool *m_cancel;
    QSet<QPair<quint64, quint64>> m_folders; // the walker's: device and inode of each folder

    std::mutex m_mutex;
    std::condition_variable m_listed; // more files listed, the walk over, or the search given up
    std::condition_variable m_done;   // a file searched, or the search given up
    std::deque<QString> m_paths;      // in the walk's order
    std::deque<std::optional<FileOutcome>> m_outcomes;
    std::size_t m_next = 0; // the next file to search
    bool m_walked = false;
    bool m_stopping = false;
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
    Search search(request, cancel);
    if (!search.searchable())
        return {};
    return search.run(report);
}
