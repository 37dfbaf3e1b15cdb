// The shape of the source tree: each folder is a floor, and a file includes only its own floor
// and the floors below; no two parts (a header and its source) include each other, directly or
// round a longer loop. The windows of the top floors learn what changed through the settings
// and the commands, never by reaching into a document window, and the windows the commands
// open are provided by an object the program passes in, not kept in a static registry. One
// editor stands over the text views, a document's state has one writer, and the commands'
// items are never looked up by name.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <functional>

namespace {

// Floors from the bottom; folders on one floor may use each other.
const QHash<QString, int> kFloors = {
    {QStringLiteral("platform"), 0}, {QStringLiteral("settings"), 0},
    {QStringLiteral("editor"), 1},   {QStringLiteral("document"), 2},
    {QStringLiteral("tags"), 3},     {QStringLiteral("typing"), 3},
    {QStringLiteral("app"), 4},      {QStringLiteral("wizards"), 5},
    {QStringLiteral("palettes"), 5}, {QStringLiteral("search"), 5},
    {QStringLiteral("options"), 5},  {QStringLiteral("checks"), 5},
};
constexpr int kTopFloor = 5;

// "app/fileops.cpp" and "app/fileops.h" are the part "app/fileops".
using Graph = QHash<QString, QSet<QString>>;

Graph readParts(const QString &root)
{
    Graph graph;
    const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\\.\\w+\""),
                                     QRegularExpression::MultilineOption);
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = QDir(root).relativeFilePath(file);
        const QString part = relative.left(relative.lastIndexOf(QLatin1Char('.')));
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QSet<QString> &uses = graph[part];
        auto matches = include.globalMatch(QString::fromUtf8(f.readAll()));
        while (matches.hasNext()) {
            const QString used = matches.next().captured(1);
            if (used != part)
                uses.insert(used);
        }
    }
    return graph;
}

// Every source file under root with its text, by its path from root.
QHash<QString, QString> readSources(const QString &root)
{
    QHash<QString, QString> sources;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            sources.insert(QDir(root).relativeFilePath(file), QString::fromUtf8(f.readAll()));
    }
    return sources;
}

// The places in sources that match pattern, as "file: match".
QStringList matches(const QHash<QString, QString> &sources, const QRegularExpression &pattern,
                    const std::function<bool(const QString &file)> &where)
{
    QStringList found;
    for (auto it = sources.begin(); it != sources.end(); ++it) {
        if (!where(it.key()))
            continue;
        auto hits = pattern.globalMatch(it.value());
        while (hits.hasNext())
            found << it.key() + QStringLiteral(": ") + hits.next().captured(0).simplified();
    }
    return found;
}

QString folderOf(const QString &part)
{
    return part.section(QLatin1Char('/'), 0, 0);
}

// A loop through part, as "a -> b -> a", or empty.
QString loopFrom(const Graph &graph, const QString &start)
{
    QHash<QString, QString> cameFrom;
    QList<QString> queue = {start};
    while (!queue.isEmpty()) {
        const QString at = queue.takeFirst();
        for (const QString &next : graph.value(at)) {
            if (next == start) {
                QStringList path = {start};
                for (QString p = at; p != start; p = cameFrom.value(p))
                    path.insert(1, p);
                return path.join(QStringLiteral(" -> ")) + QStringLiteral(" -> ") + start;
            }
            if (graph.contains(next) && !cameFrom.contains(next)) {
                cameFrom.insert(next, at);
                queue << next;
            }
        }
    }
    return QString();
}

} // namespace

class TestStructure final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void includesGoDownTheFloors();
    void noPartsIncludeEachOther();
    void dialogsDoNotReachIntoWindows();
    void windowProvidersAreNotStatic();
    void oneEditorOverTheViews();
    void documentStateHasOneWriter();
    void commandItemsAreNotLookedUp();
};

void TestStructure::includesGoDownTheFloors()
{
    const Graph graph = readParts(QStringLiteral(QUELM_SOURCE_DIR));
    QVERIFY(graph.size() > 10);
    QStringList upward;
    for (auto it = graph.begin(); it != graph.end(); ++it) {
        const int floor = kFloors.value(folderOf(it.key()), -1);
        for (const QString &used : it.value()) {
            if (kFloors.value(folderOf(used), -1) > floor && floor >= 0)
                upward << it.key() + QStringLiteral(" includes ") + used;
        }
    }
    QVERIFY2(upward.isEmpty(), qPrintable(upward.join(QStringLiteral("; "))));
}

void TestStructure::noPartsIncludeEachOther()
{
    const Graph graph = readParts(QStringLiteral(QUELM_SOURCE_DIR));
    for (auto it = graph.begin(); it != graph.end(); ++it) {
        const QString loop = loopFrom(graph, it.key());
        QVERIFY2(loop.isEmpty(), qPrintable(loop));
    }
}

void TestStructure::dialogsDoNotReachIntoWindows()
{
    const QHash<QString, QString> sources = readSources(QStringLiteral(QUELM_SOURCE_DIR));
    const auto topFloor = [](const QString &file) {
        return kFloors.value(folderOf(file), -1) >= kTopFloor;
    };
    // A widget found by its name in another window, or the document window or frame itself.
    const QRegularExpression byName(QStringLiteral("findChild\\s*<[^>]*>\\s*\\(\\s*[^)\\s]"));
    const QRegularExpression windowClass(
        QStringLiteral("#\\s*include\\s+\"app/(documentwindow|mainframe)\\.h\"|"
                       "_cast\\s*<\\s*(const\\s+)?(DocumentWindow|MainFrame)\\b"));
    const QStringList found = matches(sources, byName, topFloor)
                              + matches(sources, windowClass, topFloor);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
}

void TestStructure::windowProvidersAreNotStatic()
{
    const QHash<QString, QString> sources = readSources(QStringLiteral(QUELM_SOURCE_DIR));
    // A table of commands' windows that lives for the whole program, filled from anywhere.
    const QRegularExpression registry(
        QStringLiteral("static\\s+[^;{(]*\\b(WindowMaker|WindowProviders)\\b|"
                       "static\\s+[^;{(]*<\\s*Command\\s*,"));
    const QStringList found = matches(sources, registry, [](const QString &) { return true; });
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
}

// One editor does for both text views what an editor does: no class stands between it and a
// view forwarding its calls, and only the editor knows which views there are.
void TestStructure::oneEditorOverTheViews()
{
    const QHash<QString, QString> sources = readSources(QStringLiteral(QUELM_SOURCE_DIR));
    const QRegularExpression derived(
        QStringLiteral("class\\s+\\w+[^;{]*:\\s*[^;{]*\\b(public|protected|private)\\s+Editor\\b"));
    const QRegularExpression views(
        QStringLiteral("#\\s*include\\s+\"editor/(scintillaview|spanview)\\.h\""));
    const QStringList found = matches(sources, derived, [](const QString &) { return true; })
                              + matches(sources, views, [](const QString &file) {
                                    return !file.startsWith(QLatin1String("editor/"));
                                });
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    QVERIFY(sources.value(QStringLiteral("editor/editor.h"))
                .contains(QLatin1String("class Editor final")));
}

// A document's file, caption and rich-text flag are written by the document alone.
void TestStructure::documentStateHasOneWriter()
{
    const QHash<QString, QString> sources = readSources(QStringLiteral(QUELM_SOURCE_DIR));
    const QRegularExpression written(
        QStringLiteral("(\\.|->)\\s*(setFile|setCaption|setRichText)\\s*\\("));
    const QStringList found = matches(sources, written, [](const QString &file) {
        return !file.startsWith(QLatin1String("document/document."));
    });
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
}

// A command's item is made once, by the frame's menus, and kept where it is made: none is
// looked for by its object name to tick, caption or enable it.
void TestStructure::commandItemsAreNotLookedUp()
{
    const QHash<QString, QString> sources = readSources(QStringLiteral(QUELM_SOURCE_DIR));
    const QRegularExpression lookedUp(
        QStringLiteral("findChild(ren)?\\s*<\\s*(const\\s+)?(QAction|QMenu)\\b"));
    const QStringList found = matches(sources, lookedUp, [](const QString &) { return true; });
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
}

QTEST_GUILESS_MAIN(TestStructure)
#include "tst_structure.moc"
