#include "platform/lastchance.h"

#include <QCoreApplication>
#include <QThread>

#include <csignal>
#include <cstdlib>

namespace {

std::function<void()> g_work;
QtMessageHandler g_previousHandler = nullptr;

void runWork()
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (!g_work || !app || QThread::currentThread() != app->thread())
        return;
    const std::function<void()> work = std::move(g_work);
    g_work = nullptr; // once, whatever the work does
    work();
}

void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg)
        runWork();
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

LastChance::LastChance(std::function<void()> work)
{
    static const bool installed = [] {
        // A write to the display's connection once it has gone fails, rather than ending the
        // program before the work is done.
        std::signal(SIGPIPE, SIG_IGN);
        std::atexit(runWork);
        g_previousHandler = qInstallMessageHandler(onMessage);
        return true;
    }();
    Q_UNUSED(installed);
    g_work = std::move(work);
}

LastChance::~LastChance()
{
    g_work = nullptr;
}
