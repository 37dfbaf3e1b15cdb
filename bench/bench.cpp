// Measures the editor on generated documents and prints a table for people, then a
// tab-separated one for scripts (case, seconds, floor_seconds, ratio, peak_rss_mb).

#include "htmlgen.h"

#include "tags/insertion.h"
#include "tags/plaintexteditor.h"

#include <QApplication>
#include <QElapsedTimer>
#include "app/documentedit.h"

#include <QPlainTextEdit>

#include <sys/resource.h>

#include <cstdio>
#include <algorithm>
#include <vector>

namespace {

struct Result {
    QString name;
    double seconds;
    double floorSeconds;
    double peakRssMb;
};

double peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// One tag command on a word at a place in the document, with the screen brought up to date
// after it; the median of many commands, each undone (untimed) so that all see the same text.
double timeWrap(QPlainTextEdit &edit, PlainTextEditor &editor, double where)
{
    constexpr int kCommands = 101;
    std::vector<double> times;
    const int place = int((editor.length() - 20) * where);
    for (int i = 0; i < kCommands; ++i) {
        editor.select(place, 20);
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        WrapSelection(editor, QStringLiteral("<STRONG>"), QStringLiteral("</STRONG>"), 9);
        QCoreApplication::processEvents();
        times.push_back(timer.nsecsElapsed() / 1e9);
        edit.undo();
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

struct Place {
    const char *name;
    double where;
};
constexpr Place kPlaces[] = {{"start", 0.0}, {"middle", 0.5}, {"end", 1.0}};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    std::vector<Result> results;

    // The cost of a tag command in a small document is the floor the large ones are held to.
    double smallCost[std::size(kPlaces)] = {};
    struct Size {
        const char *name;
        qsizetype bytes;
    };
    const Size sizes[] = {{"10KB", 10 * 1024}, {"1MB", 1 << 20}, {"10MB", 10 << 20},
                          {"50MB", 50 << 20}};
    for (const Size &size : sizes) {
        const QString text = QString::fromUtf8(GenerateHtml(size.bytes));
        DocumentEdit edit;
        edit.resize(800, 600);
        edit.show();
        PlainTextEditor editor(&edit);
        editor.setText(text);
        edit.document()->clearUndoRedoStacks();
        QCoreApplication::processEvents();
        for (std::size_t p = 0; p < std::size(kPlaces); ++p) {
            const double seconds = timeWrap(edit, editor, kPlaces[p].where);
            if (size.bytes == sizes[0].bytes)
                smallCost[p] = seconds;
            results.push_back({QStringLiteral("tag_%1_%2").arg(QLatin1String(kPlaces[p].name),
                                                                QLatin1String(size.name)),
                               seconds, smallCost[p], peakRssMb()});
        }
    }

    std::printf("%-24s %14s %14s %8s %12s\n", "case", "seconds", "floor", "ratio", "peak MB");
    for (const Result &r : results) {
        std::printf("%-24s %14.6f %14.6f %8.2f %12.1f\n", qPrintable(r.name), r.seconds,
                    r.floorSeconds, r.seconds / r.floorSeconds, r.peakRssMb);
    }
    std::printf("\ncase\tseconds\tfloor_seconds\tratio\tpeak_rss_mb\n");
    for (const Result &r : results) {
        std::printf("%s\t%.6f\t%.6f\t%.3f\t%.1f\n", qPrintable(r.name), r.seconds, r.floorSeconds,
                    r.seconds / r.floorSeconds, r.peakRssMb);
    }
    return 0;
}
