#include "app/frmsplash.h"
#include "app/mdiform1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quelm"));
    QApplication::setApplicationDisplayName(QStringLiteral("quelm"));
    QApplication::setApplicationVersion(QStringLiteral(QUELM_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quelm.svg")));
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("quelm: an editor for hand-written HTML pages."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption noSplash(
        QStringLiteral("no-splash"), QStringLiteral("Start without the splash window."));
    parser.addOption(noSplash);
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Documents to open."),
                                 QStringLiteral("[files...]"));
    parser.process(app);

    std::unique_ptr<MDIForm1> frame;
    auto showFrame = [&frame] {
        frame = std::make_unique<MDIForm1>();
        QObject::connect(frame.get(), &MDIForm1::unloaded, qApp, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        frame->show();
    };

    if (parser.isSet(noSplash)) {
        showFrame();
    } else {
        auto *splash = new frmsplash;
        QObject::connect(splash, &frmsplash::finished, splash, [splash, &showFrame] {
            showFrame();
            splash->deleteLater();
        });
        splash->show();
    }
    return app.exec();
}
