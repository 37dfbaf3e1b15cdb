// Another program on the desktop that owns the clipboard: puts its first argument on the
// clipboard, says "ready" on its output, and quits when its input is closed, so that a test can
// paste while it owns the text and again once it has gone.
#include <QApplication>
#include <QClipboard>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 1;
    QGuiApplication::clipboard()->setText(QString::fromLocal8Bit(argv[1]));
    QCoreApplication::processEvents();
    std::printf("ready\n");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            QCoreApplication::quit();
    });
    return app.exec();
}
