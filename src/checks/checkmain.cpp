// quelm-check: Check Page in a process of its own, so that a check given up stops at once and
// HTML Tidy's memory is never the editor's. Reads a page (UTF-8) on standard input and writes
// a line for each problem: line, column, kind (0 error, 1 warning, 2 accessibility), place in
// the text in UTF-16 units and the message percent-encoded, separated by tabs; then "more 1"
// when there were more problems than it lists, "more 0" when not. How far it has come goes to
// standard error as it grows, a percentage a line.
#include "checks/pagecheck.h"
#include "platform/translations.h"

#include <QCoreApplication>
#include <QUrl>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char *argv[])
{
    // The messages in the user's language, as the editor shows its own.
    QCoreApplication application(argc, argv);
    InstallTranslations(application);
    std::ios::sync_with_stdio(false);
    const std::string input{std::istreambuf_iterator<char>(std::cin),
                            std::istreambuf_iterator<char>()};
    const PageCheck check = CheckPage(
        QByteArray::fromRawData(input.data(), qsizetype(input.size())), nullptr, [](int percent) {
            std::fprintf(stderr, "%d\n", percent);
            std::fflush(stderr);
        });
    for (const PageProblem &problem : check.problems) {
        std::printf("%d\t%d\t%d\t%lld\t%s\n", problem.line, problem.column, int(problem.kind),
                    static_cast<long long>(problem.position),
                    QUrl::toPercentEncoding(problem.message).constData());
    }
    std::printf("more %d\n", check.more ? 1 : 0);
    return 0;
}
