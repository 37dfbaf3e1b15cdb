// quelm-check: Check Page in a process of its own, so that a check given up stops at once and
// HTML Tidy's memory is never the editor's. Reads a page (UTF-8) on standard input and writes
// a line for each problem: line, column, kind (0 error, 1 warning, 2 accessibility), place in
// the text in UTF-16 units and the message percent-encoded, separated by tabs; then "more 1"
// when there were more problems than it lists, "more 0" when not. How far it has come goes to
// standard error as it grows, a percentage a line.
//
// It is bounded: "--seconds N" is the processor time it may take (by default as for a small
// page); past it, it ends with kTooLong. Elements nested deeper than its stack holds end it
// with kTooDeep, rather than with a crash.
#include "checks/checkmain.h"
#include "checks/pagecheck.h"
#include "platform/translations.h"

#include <QCoreApplication>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Tidy parses nested elements by recursion: a large stack for the check, taken from memory only
// as deep as the page goes.
constexpr std::size_t kStackBytes = std::size_t(1) << 30;
// How much room the page's buffer grows by at the least, when it is full.
constexpr qsizetype kReadPiece = qsizetype(1) << 16;

// Ends the program from a signal with an exit code that says why (only what is safe there).
[[noreturn]] void EndWith(int signal)
{
    ::_exit(signal == SIGXCPU ? checkhelper::kTooLong : checkhelper::kTooDeep);
}

void BoundThisProgram(int seconds)
{
    // Its own stack for the signal: the one that overflowed has no room left.
    static char alternate[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternate;
    stack.ss_size = sizeof alternate;
    ::sigaltstack(&stack, nullptr);
    struct sigaction action { };
    action.sa_handler = EndWith;
    action.sa_flags = SA_ONSTACK;
    ::sigaction(SIGSEGV, &action, nullptr);
    ::sigaction(SIGBUS, &action, nullptr);
    ::sigaction(SIGXCPU, &action, nullptr);
    const rlimit cpu{rlim_t(seconds), rlim_t(seconds) + 5};
    ::setrlimit(RLIMIT_CPU, &cpu);
}

struct Run {
    QByteArray page;
    PageCheck check;
};

void *CheckOnItsStack(void *argument)
{
    // Each thread has its own alternate stack for signals.
    static thread_local char alternate[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternate;
    stack.ss_size = sizeof alternate;
    ::sigaltstack(&stack, nullptr);
    auto *run = static_cast<Run *>(argument);
    run->check = CheckPage(run->page, nullptr, [](int percent) {
        std::fprintf(stderr, "%d\n", percent);
        std::fflush(stderr);
    });
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    // The messages in the user's language, as the editor shows its own.
    QCoreApplication application(argc, argv);
    InstallTranslations(application);
    int seconds = checkhelper::SecondsFor(0);
    const QStringList args = QCoreApplication::arguments();
    if (const qsizetype at = args.indexOf(QStringLiteral("--seconds"));
        at > 0 && at + 1 < args.size())
        seconds = std::max(1, args[at + 1].toInt());
    BoundThisProgram(seconds);

    // Read whole into room made once for as many bytes as the editor says it sends ("--bytes"),
    // so that the page is held once, not once more while a buffer grows.
    Run run;
    if (const qsizetype at = args.indexOf(QStringLiteral("--bytes"));
        at > 0 && at + 1 < args.size())
        run.page.reserve(qsizetype(std::max(0LL, args[at + 1].toLongLong())) + 1);
    for (;;) {
        // Grown only once full: the byte of room past what was said finds the end.
        if (run.page.capacity() == run.page.size())
            run.page.reserve(run.page.size() + std::max(kReadPiece, run.page.size() / 2));
        const qsizetype at = run.page.size();
        run.page.resize(run.page.capacity());
        const ssize_t got = ::read(STDIN_FILENO, run.page.data() + at,
                                   std::size_t(run.page.size() - at));
        run.page.resize(at + std::max<ssize_t>(got, 0));
        if (got == 0 || (got < 0 && errno != EINTR))
            break;
    }
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kStackBytes);
    pthread_t thread;
    if (pthread_create(&thread, &attributes, CheckOnItsStack, &run) != 0)
        CheckOnItsStack(&run); // no such stack to be had: on this one
    else
        pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    for (const PageProblem &problem : run.check.problems) {
        std::printf("%d\t%d\t%d\t%lld\t%s\n", problem.line, problem.column, int(problem.kind),
                    static_cast<long long>(problem.position),
                    QUrl::toPercentEncoding(problem.message).constData());
    }
    std::printf("more %d\n", run.check.more ? 1 : 0);
    return 0;
}
