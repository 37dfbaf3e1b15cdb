// Measures the editor on generated documents and prints a table for people, then a
// tab-separated one for scripts (case, seconds, floor_seconds, ratio, peak_rss_mb).
//
// Each document size runs in processes of its own (the program starts itself with --size): one
// times the commands on warm memory, one (--memory) does each command once with the allocator
// as the editor has it and reports the peak memory, so that a row's memory is that size's
// alone.

#include "htmlgen.h"

#include "app/commands.h"
#include "app/documentwindow.h"
#include "app/fileops.h"
#include "app/mainframe.h"
#include "app/pageskeleton.h"
#include "app/session.h"
#include "checks/pagecheck.h"
#include "checks/pagecheckwindow.h"
#include "document/document.h"
#include "document/documentfile.h"
#include "document/recovery.h"
#include "editor/linebreaks.h"
#include "search/filesearch.h"
#include "search/findtext.h"
#include "settings/settings.h"
#include "tags/insertion.h"
#include "typing/typinghelp.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <malloc.h>
#include <sys/resource.h>
#include <tidy/tidy.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

enum class Page {
    Lines,    // a hand-written page
    Minified, // the whole page on one line
    Picture,  // one line that is mostly a picture's data in base64
    Mixed,    // a hand-written page with a picture's data on one line of its own in the middle
};

struct Size {
    const char *name;
    qsizetype bytes;
    Page page = Page::Lines;
    bool oneLine() const { return page == Page::Minified || page == Page::Picture; }
};
constexpr Size kSizes[] = {{"10KB", 10 * 1024},
                           {"1MB", 1 << 20},
                           {"10MB", 10 << 20},
                           {"50MB", 50 << 20},
                           {"200MB", qsizetype(200) << 20},
                           {"1GB", qsizetype(1) << 30},
                           {"line5MB", 5 << 20, Page::Minified},
                           {"data5MB", 5 << 20, Page::Picture},
                           {"line20MB", 20 << 20, Page::Minified},
                           {"line50MB", 50 << 20, Page::Minified},
                           {"mixed50MB", 50 << 20, Page::Mixed}};

struct Place {
    const char *name;
    double where;
};
constexpr Place kPlaces[] = {{"start", 0.0}, {"middle", 0.5}, {"end", 1.0}};

struct Row {
    QString name;
    double seconds = 0;
    double floorSeconds = 0;
    double peakRssMb = 0;
};

double peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// The memory the process holds now.
double currentRssMb()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The median of runs of work; before each, prepare runs untimed.
double timeRuns(int runs, const std::function<void()> &work,
                const std::function<void()> &prepare = {})
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e9);
    }
    return median(times);
}

// Which widgets have been painted since the last mark: a step is timed until the screen shows
// it, not only until the call returns.
class PaintLog : public QObject
{
public:
    static PaintLog &instance()
    {
        static PaintLog log;
        return log;
    }
    void mark() { m_painted.clear(); }
    // Handles events until the editor's text area has been painted since the mark (at most
    // ten seconds: a step that shows nothing new is not waited for longer).
    void waitForPaint(QWidget *editor)
    {
        auto *area = qobject_cast<QAbstractScrollArea *>(editor);
        QWidget *surface = area ? area->viewport() : editor;
        QCoreApplication::processEvents();
        QElapsedTimer waited;
        waited.start();
        while (!m_painted.contains(surface) && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted.insert(watched);
        return false;
    }

private:
    PaintLog() { qApp->installEventFilter(this); }
    QSet<QObject *> m_painted;
};

// Runs step, then handles events until editor's text is on the screen.
void shown(QWidget *editor, const std::function<void()> &step)
{
    PaintLog::instance().mark();
    step();
    PaintLog::instance().waitForPaint(editor);
}

void sendKey(QWidget *widget, int key, Qt::KeyboardModifiers modifiers, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &release);
}

// Ctrl+End from the start, and a key typed at the end, each with the screen brought up to
// date after it.
std::pair<double, double> timeKeys(Document &document, int runs)
{
    Editor &editor = document.editor();
    QWidget *view = editor.widget();
    const double ctrlEnd = timeRuns(
        runs, [view] { shown(view, [view] { sendKey(view, Qt::Key_End, Qt::ControlModifier); }); },
        [&editor] {
            editor.setCaret(0);
            QCoreApplication::processEvents();
        });
    const double key = timeRuns(
        runs,
        [view] {
            shown(view, [view] { sendKey(view, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")); });
        },
        [&editor] {
            editor.setCaret(editor.length());
            QCoreApplication::processEvents();
        });
    return {ctrlEnd, key};
}

void sendMouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// From the end of the text with the screen showing it: Home, Shift+Left, a click in the middle
// of the text area and a selection by dragging the mouse across it, each until it shows.
std::vector<std::pair<const char *, double>> timeMoves(Document &document, int runs)
{
    Editor &editor = document.editor();
    auto *view = qobject_cast<QAbstractScrollArea *>(editor.widget());
    if (!view)
        qFatal("the text view is no scroll area");
    QWidget *area = view->viewport();
    const QPoint middle(area->width() / 2, area->height() / 3);
    const QPoint right(area->width() * 3 / 4, area->height() / 3);
    auto atEnd = [&editor] {
        editor.setCaret(editor.length());
        QCoreApplication::processEvents();
    };
    std::vector<std::pair<const char *, double>> times;
    times.emplace_back(
        "home",
        timeRuns(
            runs, [view] { shown(view, [view] { sendKey(view, Qt::Key_Home, Qt::NoModifier); }); },
            atEnd));
    times.emplace_back(
        "shift_left",
        timeRuns(
            runs,
            [view] { shown(view, [view] { sendKey(view, Qt::Key_Left, Qt::ShiftModifier); }); },
            atEnd));
    times.emplace_back(
        "click", timeRuns(
                     runs,
                     [view, area, middle] {
                         shown(view, [area, middle] {
                             sendMouse(area, QEvent::MouseButtonPress, middle, Qt::LeftButton);
                             sendMouse(area, QEvent::MouseButtonRelease, middle, Qt::NoButton);
                         });
                     },
                     atEnd));
    times.emplace_back(
        "drag", timeRuns(
                    runs,
                    [view, area, middle, right] {
                        shown(view, [area, middle, right] {
                            sendMouse(area, QEvent::MouseButtonPress, middle, Qt::LeftButton);
                            sendMouse(area, QEvent::MouseMove, right, Qt::LeftButton);
                            sendMouse(area, QEvent::MouseButtonRelease, right, Qt::NoButton);
                        });
                    },
                    atEnd));
    return times;
}

// "Find Next" from the start for a word that occurs only at the end, and the floor: a plain
// search of the same text held in memory.
std::pair<double, double> timeFindNext(Document &document, int runs)
{
    Editor &editor = document.editor();
    const QString word = QStringLiteral("quelmFindsThisOnce");
    editor.setCaret(editor.length());
    ReplaceSelection(editor, word);
    const QString text = editor.text();
    const qsizetype expected = text.size() - word.size();
    const double floor = timeRuns(runs, [&text, &word, expected] {
        if (QStringView(text).indexOf(word, 1) != expected)
            qFatal("the floor search missed");
    });
    const double find = timeRuns(
        runs,
        [&editor, &word, expected] {
            if (!FindNext(editor, word) || editor.selectionStart() != expected)
                qFatal("Find Next missed");
        },
        [&editor] { editor.setCaret(0); });
    return {find, floor};
}

// Replace All of a tag that list pages hold many of, until the screen shows it, each run
// undone (untimed); beside the same replacement made in one pass over a copy of the text held
// in memory (the copy made untimed). With is "<LI CLASS=item>" (an attribute added: what the
// editor changes is an insertion) or "<DT>" (another tag: a deletion and an insertion).
const std::pair<const char *, QString> kReplacements[] = {
    {"replace_all", QStringLiteral("<LI CLASS=item>")},
    {"replace_tag", QStringLiteral("<DT>")},
};

std::pair<double, double> timeReplaceAll(Document &document, const QString &with, int runs)
{
    Editor &editor = document.editor();
    const QString what = QStringLiteral("<LI>");
    const Finder finder(what, FindChoices());
    int count = 0;
    const double replaced = timeRuns(
        runs,
        [&] {
            shown(editor.widget(), [&] { count = ReplaceAll(editor, finder, with, false); });
            if (count <= 0)
                qFatal("Replace All replaced nothing");
        },
        [&] {
            while (editor.isModified() && editor.canUndo())
                editor.undo();
            editor.setCaret(editor.length() / 2);
            QCoreApplication::processEvents();
        });
    while (editor.isModified() && editor.canUndo())
        editor.undo();
    // The floor: one pass over a copy held in memory, building the replaced text.
    const QString copy = editor.text();
    const double floor = timeRuns(runs, [&] {
        QString replacedCopy;
        replacedCopy.reserve(copy.size() + copy.size() / 8);
        qsizetype from = 0;
        int replacedCount = 0;
        for (qsizetype at = copy.indexOf(what); at >= 0; at = copy.indexOf(what, from)) {
            replacedCopy += QStringView(copy).mid(from, at - from);
            replacedCopy += with;
            from = at + what.size();
            ++replacedCount;
        }
        replacedCopy += QStringView(copy).mid(from);
        if (replacedCount != count)
            qFatal("the floor replaced %d, the editor %d", replacedCount, count);
    });
    return {replaced, floor};
}

// The least any editor must do to open the file: read its bytes and decode them.
double readFloor(const QString &path, int runs)
{
    return timeRuns(runs, [&path] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        const QByteArray bytes = file.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes);
        if (text.isEmpty())
            qFatal("empty");
    });
}

// The least a save that survives a crash must do: write the bytes and flush them to disk.
double writeFloor(const QString &path, const QByteArray &bytes, int runs)
{
    return timeRuns(runs, [&path, &bytes] {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(path));
        file.write(bytes);
        file.flush();
        ::fsync(file.handle());
    });
}

// One tag command on a selection at a place in the document, with the screen brought up to
// date after it; the median of many commands, each undone (untimed) so all see the same text.
double timeWrap(Document &document, double where, int runs)
{
    Editor &editor = document.editor();
    const int place = int((editor.length() - 20) * where);
    return timeRuns(
        runs,
        [&editor] {
            shown(editor.widget(), [&editor] {
                WrapSelection(editor, QStringLiteral("<STRONG>"), QStringLiteral("</STRONG>"), 9);
            });
        },
        [&editor, place] {
            if (editor.canUndo())
                editor.undo();
            editor.select(place, 20);
            QCoreApplication::processEvents();
        });
}

// The typing help the document window gave its editor.
TypingHelp *typingHelpOf(Editor &editor)
{
    TypingHelp *help = TypingHelp::of(editor);
    if (!help)
        qFatal("the document has no typing help");
    return help;
}

// The list closed and the text as it was loaded, for the next run of the typing help.
void backToTheLoadedText(Editor &editor, QWidget *view, TypingHelp *help)
{
    if (help->shownList())
        sendKey(view, Qt::Key_Escape, Qt::NoModifier);
    while (editor.isModified() && editor.canUndo())
        editor.undo();
}

// Just after a tag at a fraction of the page's text (at its end for 1).
int placeAfterATag(const Editor &editor, double where)
{
    int place = int(editor.length() * where);
    if (place < editor.length())
        place = editor.find(QStringLiteral(">"), place, {}) + 1;
    return place;
}

// The typing help at a place: "/" typed after "<" (the name of the element left open goes in,
// looked for as far back as the help looks) and "t" typed after "<" (the list of names shows),
// each until handled and shown; and the caret put in the name of a tag with no partner in the
// middle of the page. Each beside the same with the help switched off, and each undone
// (untimed) so all see the same text. Medians of runs: the closed tag's, its floor's, the
// list's, its floor's, the boxed tag's, its floor's.
std::array<double, 6> timeTypingHelp(Document &document, double where, int runs)
{
    Editor &editor = document.editor();
    QWidget *view = editor.widget();
    TypingHelp *help = typingHelpOf(editor);
    const auto typeAfterOpening = [&](const QString &letter, bool on) {
        help->setCloseTags(on);
        help->setCompleteNames(on);
        return timeRuns(
            runs,
            [&] {
                shown(view, [&] {
                    sendKey(view, letter.at(0).unicode(), Qt::NoModifier, letter);
                    if (on && letter == QLatin1String("t") && !help->shownList())
                        qFatal("no list of names showed");
                });
            },
            [&] {
                backToTheLoadedText(editor, view, help);
                editor.setCaret(placeAfterATag(editor, where));
                sendKey(view, Qt::Key_Less, Qt::NoModifier, QStringLiteral("<"));
                QCoreApplication::processEvents();
            });
    };
    // A start tag with no end tag after it: the caret put in its name, the tag boxed once the
    // help has looked a million characters on for its partner.
    const auto matchUnclosed = [&](bool on) {
        help->setMatchTags(on);
        const int middle = editor.find(QStringLiteral(">"), editor.length() / 2, {}) + 1;
        editor.setCaret(middle);
        editor.replaceSelection(QStringLiteral("<BANNER>"));
        const double seconds = timeRuns(
            runs, [&] { shown(view, [&] { editor.setCaret(middle + 3); }); },
            [&] {
                editor.setCaret(middle);
                QCoreApplication::processEvents();
            });
        editor.undo();
        return seconds;
    };
    const double matched = matchUnclosed(true);
    const double matchedFloor = matchUnclosed(false);
    help->setMatchTags(true);

    const double closed = typeAfterOpening(QStringLiteral("/"), true);
    const double closedFloor = typeAfterOpening(QStringLiteral("/"), false);
    const double listed = typeAfterOpening(QStringLiteral("t"), true);
    const double listedFloor = typeAfterOpening(QStringLiteral("t"), false);
    help->setCloseTags(true);
    help->setCompleteNames(true);
    while (editor.isModified() && editor.canUndo())
        editor.undo();
    return {closed, closedFloor, listed, listedFloor, matched, matchedFloor};
}

// The list of an attribute's values at a place of a page of today's HTML (a DOCTYPE put first
// where the page has none): the quote typed after TARGET= (values of its own) and after
// CLASS= (the class names the page and its style sheets use, read from the page), each until
// the list shows, beside the same with the list switched off. Medians: the values', their
// floor's, the class names', their floor's.
std::array<double, 4> timeValueLists(Document &document, double where, int runs)
{
    Editor &editor = document.editor();
    QWidget *view = editor.widget();
    TypingHelp *help = typingHelpOf(editor);
    const bool living
        = editor.textAt(0, 15).compare(QLatin1String("<!DOCTYPE html>"), Qt::CaseInsensitive) == 0;
    const auto typeQuote = [&](const QString &tag, bool on, bool listed) {
        help->setCompleteNames(on);
        return timeRuns(
            runs,
            [&] {
                shown(view, [&] {
                    sendKey(view, Qt::Key_QuoteDbl, Qt::NoModifier, QStringLiteral("\""));
                    if (on && listed && !help->shownList())
                        qFatal("no list of values showed");
                });
            },
            [&] {
                backToTheLoadedText(editor, view, help);
                if (!living) {
                    editor.setCaret(0);
                    editor.replaceSelection(QStringLiteral("<!DOCTYPE html>\r\n"));
                }
                editor.setCaret(placeAfterATag(editor, where));
                editor.replaceSelection(tag);
                QCoreApplication::processEvents();
            });
    };
    // A page of HTML 3.0 has no class names to list: the page is read for them all the same.
    const double values = typeQuote(QStringLiteral("<A TARGET="), true, true);
    const double valuesFloor = typeQuote(QStringLiteral("<A TARGET="), false, false);
    const double classes = typeQuote(QStringLiteral("<DIV CLASS="), true, living);
    const double classesFloor = typeQuote(QStringLiteral("<DIV CLASS="), false, false);
    help->setCompleteNames(true);
    while (editor.isModified() && editor.canUndo())
        editor.undo();
    return {values, valuesFloor, classes, classesFloor};
}

// The benchmark opens no window of a command's own.
const WindowProviders &noWindows()
{
    static const WindowProviders none;
    return none;
}

void closeAll(MainFrame &frame)
{
    const QList<QMdiSubWindow *> windows = frame.mdiArea()->subWindowList();
    for (QMdiSubWindow *sub : windows) {
        if (auto *document = qobject_cast<DocumentWindow *>(sub->widget()))
            document->document().setModified(false);
        sub->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QByteArray generate(const Size &size)
{
    if (size.page == Page::Mixed) {
        // The page's lines, and in their middle a picture's data of 200 KB on a line.
        QByteArray page = GenerateHtml(size.bytes - (200 << 10));
        const qsizetype middle = page.indexOf('\n', page.size() / 2) + 1;
        page.insert(middle, GeneratePictureLine(200 << 10) + "\r\n");
        return page;
    }
    return size.page == Page::Minified  ? GenerateMinifiedHtml(size.bytes)
           : size.page == Page::Picture ? GeneratePictureLine(size.bytes)
                                        : GenerateHtml(size.bytes);
}

QString writeDocument(const QTemporaryDir &dir, const Size &size, QByteArray *bytes)
{
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    *bytes = generate(size);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The frame on the screen with path open as its only document.
Document &openAlone(MainFrame &frame, const QString &path)
{
    frame.resize(1000, 700);
    frame.show();
    closeAll(frame);
    Document *document = OpenDocumentFile(frame, path);
    if (!document)
        qFatal("cannot open %s", qPrintable(path));
    return *document;
}

// A settings file of its own in dir, and a generated document of size there; its path (the
// bytes are not kept, so that they count in no one's memory).
QString settingsAndDocument(const QTemporaryDir &dir, const Size &size)
{
    UseSettingsFile(dir.filePath(QStringLiteral("quelm.ini")));
    QByteArray bytes;
    return writeDocument(dir, size, &bytes);
}

// A generated page in a file of its own, open alone in a frame on the screen, with a settings
// file of its own (set before the frame reads it).
struct PageOpenAlone {
    explicit PageOpenAlone(const Size &size)
        : path(writtenPage(dir, size))
    {
        document = &openAlone(frame, path);
    }
    static QString writtenPage(const QTemporaryDir &dir, const Size &size)
    {
        QByteArray bytes;
        return writeDocument(dir, size, &bytes);
    }

    QTemporaryDir dir;
    bool settings = (UseSettingsFile(dir.filePath(QStringLiteral("quelm.ini"))), true);
    QString path;
    MainFrame frame{noWindows()};
    Document *document = nullptr;
};

// Open, save and a tag command at each place, once each; prints the peak memory.
int measureMemory(const Size &size)
{
    QTemporaryDir dir;
    const QString path = settingsAndDocument(dir, size);
    MainFrame frame(noWindows());
    Document *document = &openAlone(frame, path);
    QCoreApplication::processEvents();
    if (!WriteDocumentFile(frame, *document, dir.filePath(QStringLiteral("saved.htm"))))
        qFatal("cannot save");
    for (const Place &place : kPlaces) {
        document->editor().select(int((document->editor().length() - 20) * place.where), 20);
        WrapSelection(document->editor(), QStringLiteral("<STRONG>"), QStringLiteral("</STRONG>"),
                      9);
        QCoreApplication::processEvents();
    }
    std::printf("peak\t%.1f\n", peakRssMb());
    return 0;
}

// Replace All alone on one generated document, to look at it closely (under a profiler).
int runReplaceAll(const Size &size)
{
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    QTemporaryDir dir;
    const QString path = settingsAndDocument(dir, size);
    MainFrame frame(noWindows());
    Document &document = openAlone(frame, path);
    QCoreApplication::processEvents();
    for (const auto &[name, with] : kReplacements) {
        const auto [replaced, replaceFloor] = timeReplaceAll(document, with, 3);
        std::printf("%s_%s\t%.6f\t%.6f\n", name, size.name, replaced, replaceFloor);
    }
    return 0;
}

// Open, save and tag commands on one generated document; rows as tab-separated lines.
int runSize(const Size &size)
{
    // Large blocks are taken from the heap and kept there when freed, so that every run after
    // the first (floors included) reuses memory instead of paying the system for fresh pages;
    // otherwise whether a buffer crosses the allocator's threshold decides the figures.
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    QTemporaryDir dir;
    UseSettingsFile(dir.filePath(QStringLiteral("quelm.ini")));
    QByteArray bytes;
    const QString path = writeDocument(dir, size, &bytes);
    const int runs = size.bytes > (10 << 20) ? 3 : 5;
    std::vector<Row> rows;

    MainFrame frame(noWindows());
    frame.resize(1000, 700);
    frame.show();
    closeAll(frame);
    QCoreApplication::processEvents();

    const double openFloor = readFloor(path, runs);
    const double open = timeRuns(
        runs,
        [&frame, &path] {
            PaintLog::instance().mark();
            const Document *opened = OpenDocumentFile(frame, path);
            if (!opened)
                qFatal("cannot open %s", qPrintable(path));
            PaintLog::instance().waitForPaint(opened->editor().widget());
        },
        [&frame] { closeAll(frame); });
    rows.push_back({QStringLiteral("open_%1").arg(QLatin1String(size.name)), open, openFloor});

    Document *document = frame.activeDocument();
    const QString savePath = dir.filePath(QStringLiteral("saved.htm"));
    const double saveFloor = writeFloor(savePath, bytes, runs);
    const double save = timeRuns(runs, [&frame, document, &savePath] {
        if (!WriteDocumentFile(frame, *document, savePath))
            qFatal("cannot save %s", qPrintable(savePath));
    });
    rows.push_back({QStringLiteral("save_%1").arg(QLatin1String(size.name)), save, saveFloor});

    for (const Place &place : kPlaces) {
        const double seconds = timeWrap(*document, place.where, size.oneLine() ? 3 : 101);
        rows.push_back(
            {QStringLiteral("tag_%1_%2").arg(QLatin1String(place.name), QLatin1String(size.name)),
             seconds, 0});
    }

    const auto [ctrlEnd, key] = timeKeys(*document, size.oneLine() ? 3 : 11);
    rows.push_back({QStringLiteral("ctrl_end_%1").arg(QLatin1String(size.name)), ctrlEnd, 0});
    rows.push_back({QStringLiteral("key_end_%1").arg(QLatin1String(size.name)), key, 0});
    // The same with the window's word wrap on, where the view wraps (the usual one); and the
    // fold levels of the whole page read, as folding does when it is switched on and again
    // once typing pauses.
    {
        Editor &editor = document->editor();
        editor.setWrapping(true);
        QCoreApplication::processEvents();
        const auto [wrappedEnd, wrappedKey] = timeKeys(*document, size.oneLine() ? 3 : 11);
        editor.setWrapping(false);
        QCoreApplication::processEvents();
        rows.push_back(
            {QStringLiteral("ctrl_end_wrap_%1").arg(QLatin1String(size.name)), wrappedEnd, 0});
        rows.push_back(
            {QStringLiteral("key_end_wrap_%1").arg(QLatin1String(size.name)), wrappedKey, 0});
    }
    if (!size.oneLine()) {
        Editor &editor = document->editor();
        const double folded = timeRuns(
            3, [&editor] { editor.setFolding(true); },
            [&editor] {
                editor.setFolding(false);
                QCoreApplication::processEvents();
            });
        editor.setFolding(false);
        rows.push_back({QStringLiteral("fold_levels_%1").arg(QLatin1String(size.name)), folded, 0});
    }
    for (const auto &[name, seconds] : timeMoves(*document, size.oneLine() ? 3 : 11))
        rows.push_back({QStringLiteral("%1_%2").arg(QLatin1String(name), QLatin1String(size.name)),
                        seconds, 0});

    // At the end of a page, where no element is open and the help looks back as far as it
    // goes; in the middle of a page on one line. Then at the other place, the rows named for
    // it.
    const int helpRuns = size.oneLine() ? 3 : 11;
    const double helpAt = size.oneLine() ? 0.5 : 1.0;
    const auto [closed, closedFloor, listed, listedFloor, matched, matchedFloor] = timeTypingHelp(
        *document, helpAt, helpRuns);
    rows.push_back(
        {QStringLiteral("close_tag_%1").arg(QLatin1String(size.name)), closed, closedFloor});
    rows.push_back(
        {QStringLiteral("name_list_%1").arg(QLatin1String(size.name)), listed, listedFloor});
    rows.push_back(
        {QStringLiteral("match_tag_%1").arg(QLatin1String(size.name)), matched, matchedFloor});
    {
        const char *other = size.oneLine() ? "end" : "middle";
        const auto [otherClosed, otherClosedFloor, otherListed, otherListedFloor, unused,
                    unusedFloor]
            = timeTypingHelp(*document, 1.5 - helpAt, helpRuns);
        rows.push_back(
            {QStringLiteral("close_tag_%1_%2").arg(QLatin1String(other), QLatin1String(size.name)),
             otherClosed, otherClosedFloor});
        rows.push_back(
            {QStringLiteral("name_list_%1_%2").arg(QLatin1String(other), QLatin1String(size.name)),
             otherListed, otherListedFloor});
    }
    for (const double at : {0.5, 1.0}) {
        const char *place = at < 1.0 ? "middle" : "end";
        const auto [values, valuesFloor, classes, classesFloor] = timeValueLists(*document, at,
                                                                                 helpRuns);
        rows.push_back(
            {QStringLiteral("value_list_%1_%2").arg(QLatin1String(place), QLatin1String(size.name)),
             values, valuesFloor});
        rows.push_back(
            {QStringLiteral("class_list_%1_%2").arg(QLatin1String(place), QLatin1String(size.name)),
             classes, classesFloor});
    }

    if (size.bytes >= (50 << 20) && !size.oneLine()) {
        for (const auto &[name, with] : kReplacements) {
            const auto [replaced, replaceFloor] = timeReplaceAll(*document, with, runs);
            rows.push_back(
                {QStringLiteral("%1_%2").arg(QLatin1String(name), QLatin1String(size.name)),
                 replaced, replaceFloor});
        }
    }

    const auto [find, findFloor] = timeFindNext(*document, runs);
    rows.push_back({QStringLiteral("find_%1").arg(QLatin1String(size.name)), find, findFloor});
    closeAll(frame);

    for (const Row &r : rows)
        std::printf("%s\t%.6f\t%.6f\n", qPrintable(r.name), r.seconds, r.floorSeconds);
    return 0;
}

// The processor time this thread has used, in seconds.
double threadCpu()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The first key typed into a document just opened from its file, with its recovery file kept as
// the program keeps it, beside a key typed afterwards at another place: until the screen shows
// it; the main thread's processor time from the key until 1.5 s later (whatever the key set
// going for later); and the memory the process holds then beyond what it held before the key.
int runFirstKey(const Size &size)
{
    QTemporaryDir dir;
    const QString path = settingsAndDocument(dir, size);
    RecoveryKeeper keeper(dir.filePath(QStringLiteral("recovery")));
    MainFrame frame(noWindows());
    Document &document = openAlone(frame, path);
    keeper.watch(document);
    Editor &editor = document.editor();
    QWidget *view = editor.widget();
    const auto settle = [](int milliseconds) {
        QElapsedTimer waited;
        waited.start();
        // Seldom enough that handling events costs next to nothing of the time measured.
        while (waited.elapsed() < milliseconds) {
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
    };
    settle(500);
    struct Key {
        double seconds = 0;
        double cpu = 0;
        double grownMb = 0;
    };
    const auto typeAt = [&](double where) {
        editor.setCaret(int(editor.length() * where));
        settle(200);
        Key key;
        const double rssBefore = currentRssMb();
        const double cpuBefore = threadCpu();
        QElapsedTimer timer;
        timer.start();
        shown(view, [view] { sendKey(view, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")); });
        key.seconds = timer.nsecsElapsed() / 1e9;
        settle(1500);
        keeper.waitUntilWritten(60000);
        key.cpu = threadCpu() - cpuBefore;
        key.grownMb = currentRssMb() - rssBefore;
        return key;
    };
    const Key first = typeAt(0.5);
    const Key later = typeAt(0.6);
    const char *name = size.name;
    std::printf("first_key_%s\t%.6f\t%.6f\n", name, first.seconds, later.seconds);
    std::printf("first_key_cpu_%s\t%.6f\t%.6f\n", name, first.cpu, later.cpu);
    std::printf("first_key_grown_mb_%s\t%.3f\t%.3f\n", name, first.grownMb, later.grownMb);
    document.setModified(false);
    closeAll(frame);
    return 0;
}

// A hundred new documents (File > New) in one frame: the time and the memory each one costs.
int runNewDocuments()
{
    constexpr int kWindows = 100;
    QTemporaryDir dir;
    UseSettingsFile(dir.filePath(QStringLiteral("quelm.ini")));
    MainFrame frame(noWindows());
    frame.resize(1000, 700);
    frame.show();
    QCoreApplication::processEvents();
    const double before = currentRssMb();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kWindows; ++i) {
        NewPage(frame);
        QCoreApplication::processEvents();
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double after = currentRssMb();
    std::printf("new_document\t%.6f\t%.3f\n", seconds / kWindows, (after - before) / kWindows);
    closeAll(frame);
    return 0;
}

// Keys typed into the middle of a 50 MB document, one every 30 ms for 8 s: how long after its
// moment each one has been handled and shown (what the user waits for), first with no
// recovery copy kept, then with copies being written. Prints the median and the longest wait
// of each run, and how many copies were written.
// The bytes this process has handed to write() so far, and the processor time it has used.
std::pair<qint64, double> writtenAndCpu()
{
    qint64 written = 0;
    QFile io(QStringLiteral("/proc/self/io"));
    if (io.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : io.readAll().split('\n')) {
            if (line.startsWith("wchar: "))
                written = line.mid(7).toLongLong();
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
                       + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return {written, cpu};
}

// Twenty documents of a session (pages of 20 KB to 2 MB, one of 10 MB) opened again as at a
// start, until the frame has shown the active one, beside opening the same files one after
// another without a session.
int runSession()
{
    QTemporaryDir dir;
    UseSettingsFile(dir.filePath(QStringLiteral("quelm.ini")));
    QStringList files;
    for (int i = 0; i < 20; ++i) {
        const qsizetype bytes = i == 7 ? (10 << 20) : (20 << 10) << (i % 7);
        const QString path = dir.filePath(QStringLiteral("page%1.htm").arg(i));
        QFile file(path);
        const QByteArray text = GenerateHtml(bytes);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(path));
        files << path;
    }
    // In a new frame on the screen: the seconds from opening until the active document
    // has been painted.
    const auto timeOpening = [](const std::function<void(MainFrame &)> &open) {
        MainFrame frame(noWindows());
        frame.resize(1000, 700);
        frame.show();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        PaintLog::instance().mark();
        open(frame);
        if (Document *active = frame.activeDocument())
            PaintLog::instance().waitForPaint(active->editor().widget());
        const double seconds = timer.nsecsElapsed() / 1e9;
        closeAll(frame);
        return seconds;
    };
    const auto openAll = [&files](MainFrame &frame) {
        for (const QString &file : files)
            OpenDocumentFile(frame, file);
    };
    std::vector<double> reopened;
    std::vector<double> opened;
    for (int run = 0; run < 3; ++run) {
        {
            // The session the next start reopens.
            MainFrame frame(noWindows());
            frame.resize(1000, 700);
            frame.show();
            openAll(frame);
            frame.activeDocument()->editor().setCaret(100);
            frame.close();
        }
        const session::Session remembered = session::Remembered();
        reopened.push_back(
            timeOpening([&remembered](MainFrame &frame) { session::Reopen(frame, remembered); }));
        opened.push_back(timeOpening(openAll));
    }
    std::printf("session_20\t%.6f\t%.6f\n", median(reopened), median(opened));
    return 0;
}

int runRecovery()
{
    constexpr int kEveryMs = 30;
    constexpr int kRunMs = 30000;
    QTemporaryDir dir;
    UseSettingsFile(dir.filePath(QStringLiteral("quelm.ini")));
    for (const Size &size : {Size{"50MB", 50 << 20}, Size{"200MB", qsizetype(200) << 20}}) {
        QByteArray bytes;
        const QString path = writeDocument(dir, size, &bytes);
        bytes.clear();
        const QString folder = dir.filePath(QStringLiteral("recovery"));
        RecoveryKeeper keeper(folder);
        MainFrame frame(noWindows());

        // A key every 30 ms into the middle of the page just opened, for 30 s: how late each
        // key was handled and shown (after the 30 ms mark it fell in), the bytes written and
        // the processor time taken.
        struct Typed {
            double median = 0;
            double longest = 0;
            double megabytesPerMinute = 0;
            double cpuPerMinute = 0;
        };
        auto type = [&](bool kept) {
            Document *document = &openAlone(frame, path);
            if (kept)
                keeper.watch(*document);
            Editor &editor = document->editor();
            editor.setCaret(editor.length() / 2);
            QCoreApplication::processEvents();
            std::vector<double> waits;
            const auto [writtenBefore, cpuBefore] = writtenAndCpu();
            QElapsedTimer clock;
            clock.start();
            QEventLoop loop;
            QTimer tick;
            tick.setTimerType(Qt::PreciseTimer);
            QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
                const qint64 mark = clock.elapsed() / kEveryMs * kEveryMs;
                sendKey(editor.widget(), Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
                QCoreApplication::processEvents();
                waits.push_back(double(clock.nsecsElapsed()) / 1e9 - double(mark) / 1000);
                if (mark >= kRunMs)
                    loop.quit();
            });
            tick.start(kEveryMs);
            loop.exec();
            tick.stop();
            if (kept)
                keeper.waitUntilWritten(60000);
            const auto [writtenAfter, cpuAfter] = writtenAndCpu();
            std::sort(waits.begin(), waits.end());
            const double perMinute = 60000.0 / kRunMs;
            Typed typed{waits[waits.size() / 2], waits.back(),
                        double(writtenAfter - writtenBefore) / (1 << 20) * perMinute,
                        (cpuAfter - cpuBefore) * perMinute};
            document->setModified(false);
            closeAll(frame);
            return typed;
        };
        const Typed plain = type(false);
        const Typed kept = type(true);
        const char *name = size.name;
        std::printf("recovery_key_median_%s\t%.6f\t%.6f\n", name, kept.median, plain.median);
        std::printf("recovery_key_longest_%s\t%.6f\t%.6f\n", name, kept.longest, plain.longest);
        std::printf("recovery_written_mb_per_min_%s\t%.3f\t%.3f\n", name, kept.megabytesPerMinute,
                    plain.megabytesPerMinute);
        std::printf("recovery_cpu_s_per_min_%s\t%.3f\t%.3f\n", name, kept.cpuPerMinute,
                    plain.cpuPerMinute);
        QFile::remove(path);
    }
    return 0;
}

// Keys while a page of 50 MB is checked in the Page Check window: a caret key every 30 ms
// until the check ends, each timed from its 30 ms mark until handled and shown (how late a
// key is), beside the same keys with no check running; then a letter typed during a check,
// which gives the check up, beside a letter typed with none.
int runKeysWhileChecking()
{
    constexpr int kEveryMs = 30;
    PageOpenAlone page(Size{"50MB", 50 << 20});
    MainFrame &frame = page.frame;
    Document &document = *page.document;
    Editor &editor = document.editor();
    QWidget *view = editor.widget();
    PageCheckWindow window(frame, &frame);
    window.show();

    // Waits of caret keys sent while going() holds (at most 60 s).
    const auto caretKeys = [&](const std::function<bool()> &going) {
        editor.setCaret(editor.length() / 2);
        QCoreApplication::processEvents();
        std::vector<double> waits;
        QElapsedTimer clock;
        clock.start();
        QEventLoop loop;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        int sent = 0;
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            const qint64 mark = clock.elapsed() / kEveryMs * kEveryMs;
            const int key = (sent++ / 20) % 2 == 0 ? Qt::Key_Down : Qt::Key_Up;
            shown(view, [&] { sendKey(view, key, Qt::NoModifier); });
            waits.push_back(double(clock.nsecsElapsed()) / 1e9 - double(mark) / 1000);
            if (!going() || mark >= 60000)
                loop.quit();
        });
        tick.start(kEveryMs);
        loop.exec();
        std::sort(waits.begin(), waits.end());
        return std::pair{waits[waits.size() / 2], waits.back()};
    };
    window.check(document);
    const auto [checkingMedian, checkingLongest] = caretKeys([&] { return window.isChecking(); });
    int left = 200; // as many keys with no check as it took to check the page, at most 200
    const auto [idleMedian, idleLongest] = caretKeys([&] { return --left > 0; });
    std::printf("check_caret_key_median_50MB\t%.6f\t%.6f\n", checkingMedian, idleMedian);
    std::printf("check_caret_key_longest_50MB\t%.6f\t%.6f\n", checkingLongest, idleLongest);

    const auto letter = [&] {
        QElapsedTimer clock;
        clock.start();
        shown(view, [&] { sendKey(view, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")); });
        return clock.nsecsElapsed() / 1e9;
    };
    letter(); // the first change of a text costs more than those after it, check or none
    window.check(document);
    {
        QEventLoop wait;
        QTimer::singleShot(2000, &wait, &QEventLoop::quit);
        wait.exec();
    }
    if (!window.isChecking())
        qFatal("the check ended before the letter");
    const double givingUp = letter();
    if (window.isChecking())
        qFatal("the letter did not give the check up");
    const double plain = letter();
    std::printf("check_typed_key_50MB\t%.6f\t%.6f\n", givingUp, plain);
    document.setModified(false);
    return 0;
}

// Find in Files over a folder of 2,000 small pages (twenty folders of a hundred, each page a
// different stretch of generated text), beside reading each file and looking for the word in
// it; both after a first run has brought the files into the system's cache.
int runFindInFiles()
{
    QTemporaryDir dir;
    const QByteArray text = GenerateHtml(16 << 20);
    constexpr int kPages = 2000;
    qsizetype at = 0;
    for (int page = 0; page < kPages; ++page) {
        const qsizetype end = page + 1 == kPages
                                  ? text.size()
                                  : text.indexOf('\n', (text.size() / kPages) * (page + 1));
        const QString folder = dir.filePath(QStringLiteral("f%1").arg(page / 100));
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/page%1.htm").arg(page));
        const QByteArray bytes = "<HTML><BODY>\r\n" + text.mid(at, end - at) + "</BODY></HTML>\r\n";
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        at = end;
    }
    FileSearchRequest request;
    request.folder = dir.path();
    request.patterns = FilePatterns(QStringLiteral("*.htm;*.html;*.tpl;*.txt"));
    request.what = QStringLiteral("TABLE");
    int hits = 0;
    const double search = timeRuns(4, [&] {
        hits = SearchFiles(request, nullptr, [](std::vector<FileHit> &&, const FileSearchCount &) {
               }).hits;
    });
    if (hits == 0)
        qFatal("Find in Files found nothing");
    const double floor = timeRuns(4, [&] {
        int found = 0;
        QDirIterator files(dir.path(), {QStringLiteral("*.htm")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly)
                && QString::fromUtf8(file.readAll()).indexOf(request.what) >= 0)
                ++found;
        }
        if (found == 0)
            qFatal("the floor found nothing");
    });
    std::printf("find_in_files_2000\t%.6f\t%.6f\n", search, floor);
    // Beside ripgrep over the same files, when it is installed: the same text, with its lines.
    const QString ripgrep = QStandardPaths::findExecutable(QStringLiteral("rg"));
    if (!ripgrep.isEmpty()) {
        QStringList arguments = {QStringLiteral("--no-config"), QStringLiteral("-n"),
                                 QStringLiteral("-F")};
        for (const QString &pattern : request.patterns)
            arguments << QStringLiteral("-g") << pattern;
        arguments << QStringLiteral("--") << request.what << dir.path();
        const double peer = timeRuns(4, [&] {
            QProcess rg;
            rg.setStandardOutputFile(QProcess::nullDevice());
            rg.start(ripgrep, arguments);
            if (!rg.waitForFinished(60000) || rg.exitCode() != 0)
                qFatal("ripgrep found nothing");
        });
        std::printf("find_in_files_rg_2000\t%.6f\t%.6f\n", search, peer);
    }
    return 0;
}

// Check Page over generated pages of 1 MB and 50 MB, beside HTML Tidy reading the same text
// with its own settings and reporting nothing.
int runCheckPage()
{
    for (const Size &size : {Size{"1MB", 1 << 20}, Size{"50MB", 50 << 20}}) {
        const QByteArray page = NormaliseLineBreaks(GenerateHtml(size.bytes));
        const int runs = size.bytes > (10 << 20) ? 1 : 5;
        const double check = timeRuns(runs, [&page] {
            if (CheckPage(page).cancelled)
                qFatal("the check was given up");
        });
        const double tidy = timeRuns(runs, [&page] {
            TidyDoc doc = tidyCreate();
            tidyOptSetBool(doc, TidyQuiet, yes);
            tidyOptSetBool(doc, TidyShowWarnings, no);
            tidyOptSetValue(doc, TidyInCharEncoding, "utf8");
            tidySetMessageCallback(doc, [](TidyMessage) -> Bool { return no; });
            tidyParseString(doc, page.constData());
            tidyRunDiagnostics(doc);
            tidyRelease(doc);
        });
        std::printf("check_%s\t%.6f\t%.6f\n", size.name, check, tidy);
    }
    return runKeysWhileChecking();
}

// HTML Tidy alone reading a page from its file as the tidy program does (a byte at a time, never
// holding the file), in a process of its own: prints the process's peak memory in MB.
int runTidyAlone(const char *path)
{
    TidyDoc doc = tidyCreate();
    tidyOptSetBool(doc, TidyQuiet, yes);
    tidyOptSetValue(doc, TidyInCharEncoding, "utf8");
    tidySetMessageCallback(doc, [](TidyMessage) -> Bool { return no; });
    if (tidyParseFile(doc, path) < 0)
        return 1;
    tidyRunDiagnostics(doc);
    std::printf("%.1f\n", peakRssMb());
    tidyRelease(doc);
    return 0;
}

// The memory Check Page takes for a page of 50 MB in the Page Check window: the peak of its
// helper and what the editor's process grew by while it checked, beside the peak of HTML Tidy
// alone reading the same page in a process of its own.
int runCheckMemory()
{
    PageOpenAlone page(Size{"50MB", 50 << 20});
    Document &document = *page.document;
    PageCheckWindow window(page.frame, &page.frame);
    window.show();
    QCoreApplication::processEvents();
    const double before = currentRssMb();
    double most = before;
    window.check(document);
    while (window.isChecking()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        most = std::max(most, currentRssMb());
        QThread::msleep(5);
    }
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    const double helper = double(children.ru_maxrss) / 1024;
    QProcess tidy;
    tidy.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--tidy-alone"), page.path});
    if (!tidy.waitForFinished(-1) || tidy.exitCode() != 0)
        qFatal("Tidy alone did not run");
    const double alone = tidy.readAllStandardOutput().trimmed().toDouble();
    std::printf("check_memory_mb_50MB\t%.1f\t%.1f\n", helper + (most - before), alone);
    return 0;
}

// Runs this program for one size and returns its output lines split at tabs.
QList<QList<QByteArray>> runChild(const QStringList &arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit
        || child.exitCode() != 0) {
        std::fprintf(stderr, "the run %s failed\n", qPrintable(arguments.join(QLatin1Char(' '))));
        std::exit(1);
    }
    QList<QList<QByteArray>> lines;
    const QList<QByteArray> output = child.readAllStandardOutput().split('\n');
    for (const QByteArray &line : output) {
        if (!line.isEmpty())
            lines << line.split('\t');
    }
    return lines;
}

} // namespace

// Opening a 10 MB letter in rich-text source into a new window, the screen brought up to date,
// beside reading the file into its text and formats alone.
int runRichText()
{
    QTemporaryDir dir;
    UseSettingsFile(dir.filePath(QStringLiteral("quelm.ini")));
    const QString path = dir.filePath(QStringLiteral("letter.rtf"));
    {
        QFile file(path);
        const QByteArray bytes = GenerateRichText(10 << 20);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    MainFrame frame(noWindows());
    const double open = timeRuns(3, [&frame, &path] {
        openAlone(frame, path);
        QCoreApplication::processEvents();
    });
    const double floor = timeRuns(3, [&path] { ReadDocumentFile(path); });
    std::printf("open_rtf10MB\t%.6f\t%.6f\n", open, floor);
    std::printf("peak\t%.1f\n", peakRssMb());
    return 0;
}

constexpr char kUsage[]
    = "Usage: quelm_bench [OPTION]...\n"
      "Drives the editor over generated pages and prints each figure beside its floor.\n"
      "With no option, every row: a few minutes, most of it on the 200 MB page.\n"
      "\n"
      "  --platform NAME     the Qt platform to run on (default offscreen; xcb for $DISPLAY)\n"
      "  --size NAME         one size only (10KB, 1MB, 10MB, 50MB, 200MB, 1GB, line5MB, line20MB,\n"
      "                      line50MB, data5MB, mixed50MB)\n"
      "  --size NAME --replace  only the Replace All rows of that size\n"
      "  --size NAME --first-key  only the first key typed after opening a page of that size\n"
      "  --write NAME FILE   writes the generated page of that size to FILE, and nothing else\n"
      "  --windows           only the cost of one more document window\n"
      "  --files             only Find in Files over a folder of pages\n"
      "  --check             only Check Page\n"
      "  --check-memory      only the memory Check Page takes, beside HTML Tidy alone\n"
      "  --richtext          only the opening of a letter in rich-text source\n"
      "  --recovery          only typing with recovery files written\n"
      "  --help              prints this and ends\n";

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    if (argc == 3 && std::strcmp(argv[1], "--tidy-alone") == 0)
        return runTidyAlone(argv[2]);
    // Offscreen unless told otherwise ("--platform xcb" on an X server such as Xvfb); the
    // programs run for each size inherit the choice.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--platform") == 0)
            qputenv("QT_QPA_PLATFORM", argv[i + 1]);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();

    if (args.contains(QStringLiteral("--windows")))
        return runNewDocuments();
    if (args.contains(QStringLiteral("--recovery")))
        return runRecovery();
    if (args.contains(QStringLiteral("--session")))
        return runSession();
    if (args.contains(QStringLiteral("--richtext")))
        return runRichText();
    if (args.contains(QStringLiteral("--check")))
        return runCheckPage();
    if (args.contains(QStringLiteral("--check-memory")))
        return runCheckMemory();
    if (args.contains(QStringLiteral("--files")))
        return runFindInFiles();
    // A generated page written out, to try it in the program itself or beside other editors.
    if (const qsizetype write = args.indexOf(QStringLiteral("--write"));
        write > 0 && write + 2 < args.size()) {
        for (const Size &size : kSizes) {
            if (args[write + 1] != QLatin1String(size.name))
                continue;
            QFile out(args[write + 2]);
            const QByteArray bytes = generate(size);
            if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
                qFatal("cannot write %s", qPrintable(args[write + 2]));
            return 0;
        }
        std::fprintf(stderr, "unknown size %s\n", qPrintable(args[write + 1]));
        return 2;
    }
    const qsizetype sizeArg = args.indexOf(QStringLiteral("--size"));
    if (sizeArg > 0 && sizeArg + 1 < args.size()) {
        for (const Size &size : kSizes) {
            if (args[sizeArg + 1] != QLatin1String(size.name))
                continue;
            if (args.contains(QStringLiteral("--memory")))
                return measureMemory(size);
            if (args.contains(QStringLiteral("--first-key")))
                return runFirstKey(size);
            return args.contains(QStringLiteral("--replace")) ? runReplaceAll(size) : runSize(size);
        }
        std::fprintf(stderr, "unknown size %s\n", qPrintable(args[sizeArg + 1]));
        return 2;
    }

    std::vector<Row> rows;
    for (const Size &size : kSizes) {
        double peak = 0;
        const QStringList sizeArguments = {QStringLiteral("--size"), QLatin1String(size.name)};
        for (const QList<QByteArray> &cells :
             runChild(sizeArguments + QStringList{QStringLiteral("--memory")})) {
            if (cells.size() == 2 && cells[0] == "peak")
                peak = cells[1].toDouble();
        }
        for (const QList<QByteArray> &cells : runChild(sizeArguments)) {
            if (cells.size() == 3) {
                rows.push_back(
                    {QString::fromUtf8(cells[0]), cells[1].toDouble(), cells[2].toDouble(), peak});
            }
        }
        for (const QList<QByteArray> &cells :
             runChild(sizeArguments + QStringList{QStringLiteral("--first-key")})) {
            if (cells.size() == 3)
                rows.push_back(
                    {QString::fromUtf8(cells[0]), cells[1].toDouble(), cells[2].toDouble(), 0});
        }
    }

    // The cost of one more window: no floor; the memory column holds what each one adds.
    for (const QList<QByteArray> &cells : runChild({QStringLiteral("--windows")})) {
        if (cells.size() == 3)
            rows.push_back(
                {QString::fromUtf8(cells[0]), cells[1].toDouble(), 0, cells[2].toDouble()});
    }

    // The documents of a session opened again at a start, beside opening them by hand.
    for (const QList<QByteArray> &cells : runChild({QStringLiteral("--session")})) {
        if (cells.size() == 3)
            rows.push_back(
                {QString::fromUtf8(cells[0]), cells[1].toDouble(), cells[2].toDouble(), 0});
    }

    // Find in Files over a folder of pages.
    for (const QList<QByteArray> &cells : runChild({QStringLiteral("--files")})) {
        if (cells.size() == 3)
            rows.push_back(
                {QString::fromUtf8(cells[0]), cells[1].toDouble(), cells[2].toDouble(), 0});
    }

    // Check Page beside Tidy alone, its time and its memory.
    for (const QString &which : {QStringLiteral("--check"), QStringLiteral("--check-memory")}) {
        for (const QList<QByteArray> &cells : runChild({which})) {
            if (cells.size() == 3)
                rows.push_back(
                    {QString::fromUtf8(cells[0]), cells[1].toDouble(), cells[2].toDouble(), 0});
        }
    }

    // A letter in rich-text source.
    {
        double peak = 0;
        std::vector<Row> letter;
        for (const QList<QByteArray> &cells : runChild({QStringLiteral("--richtext")})) {
            if (cells.size() == 3)
                letter.push_back(
                    {QString::fromUtf8(cells[0]), cells[1].toDouble(), cells[2].toDouble(), 0});
            else if (cells.size() == 2 && cells[0] == "peak")
                peak = cells[1].toDouble();
        }
        for (Row &row : letter) {
            row.peakRssMb = peak;
            rows.push_back(row);
        }
    }

    // Typing while recovery copies are written, beside typing without them.
    for (const QList<QByteArray> &cells : runChild({QStringLiteral("--recovery")})) {
        if (cells.size() == 3)
            rows.push_back(
                {QString::fromUtf8(cells[0]), cells[1].toDouble(), cells[2].toDouble(), 0});
        else if (cells.size() == 2)
            std::fprintf(stderr, "%s: %s\n", cells[0].constData(), cells[1].constData());
    }

    // A tag command is held to its cost at the same place in the smallest document.
    for (Row &row : rows) {
        if (!row.name.startsWith(QLatin1String("tag_")))
            continue;
        const QString small = row.name.section(QLatin1Char('_'), 0, 1) + QLatin1Char('_')
                              + QLatin1String(kSizes[0].name);
        for (const Row &other : rows) {
            if (other.name == small)
                row.floorSeconds = other.seconds;
        }
    }

    auto ratio = [](const Row &r) { return r.floorSeconds > 0 ? r.seconds / r.floorSeconds : 0; };
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("%-20s %12s %12s %8s %10s\n", "case", "seconds", "floor", "ratio", "peak MB");
    for (const Row &r : rows) {
        std::printf("%-20s %12.6f %12.6f %8.2f %10.3f\n", qPrintable(r.name), r.seconds,
                    r.floorSeconds, ratio(r), r.peakRssMb);
    }
    std::printf("\ncase\tseconds\tfloor_seconds\tratio\tpeak_rss_mb\n");
    for (const Row &r : rows) {
        std::printf("%s\t%.6f\t%.6f\t%.3f\t%.3f\n", qPrintable(r.name), r.seconds, r.floorSeconds,
                    ratio(r), r.peakRssMb);
    }
    return 0;
}
