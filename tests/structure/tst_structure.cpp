// The shape of the source tree: each folder is a floor, and a file includes only its own floor
// and the floors below; no two parts (a header and its source) include each other, directly or
// round a longer loop.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// Floors from the bottom; folders on one floor may use each other.
const QHash<QString, int> kFloors = {
    {QStringLiteral("platform"), 0}, {QStringLiteral("settings"), 0}, {QStringLiteral("editor"), 1},
    {QStringLiteral("document"), 2}, {QStringLiteral("tags"), 3},     {QStringLiteral("app"), 4},
    {QStringLiteral("wizards"), 5},  {QStringLiteral("palettes"), 5}, {QStringLiteral("search"), 5},
};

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

QTEST_GUILESS_MAIN(TestStructure)
#include "tst_structure.moc"
