#include "app/application.h"
#include "app/commands.h"
#include "app/fileops.h"
#include "app/mainframe.h"
#include "app/recoverdialog.h"
#include "app/session.h"
#include "app/splashwindow.h"
#include "checks/checks.h"
#include "document/recovery.h"
#include "options/options.h"
#include "palettes/palettes.h"
#include "platform/statefolder.h"
#include "search/search.h"
#include "wizards/wizards.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <memory>

namespace {

struct StartOptions {
    bool splash = true;
    QStringList files;
};

// The options Qt's own application objects take (-platform offscreen, -style Fusion, ...),
// left out of our parsing so that they reach Qt untouched.
QStringList withoutQtOptions(const QStringList &arguments)
{
    static const QStringList withValue = {QStringLiteral("platform"),
                                          QStringLiteral("platformpluginpath"),
                                          QStringLiteral("platformtheme"),
                                          QStringLiteral("plugin"),
                                          QStringLiteral("qwindowgeometry"),
                                          QStringLiteral("qwindowicon"),
                                          QStringLiteral("qwindowtitle"),
                                          QStringLiteral("session"),
                                          QStringLiteral("display"),
                                          QStringLiteral("geometry"),
                                          QStringLiteral("style"),
                                          QStringLiteral("stylesheet"),
                                          QStringLiteral("name"),
                                          QStringLiteral("title"),
                                          QStringLiteral("qmljsdebugger")};
    static const QStringList flags = {QStringLiteral("reverse"), QStringLiteral("dialogs"),
                                      QStringLiteral("nograb"),  QStringLiteral("dograb"),
                                      QStringLiteral("sync"),    QStringLiteral("widgetcount")};
    QStringList kept;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        QString name = arg;
        // Qt takes its options with one dash or two, so both spellings are reduced to the bare
        // name.
        while (name.startsWith(QLatin1Char('-')))
            name.remove(0, 1);
        // The first argument is the program's own name and is kept whatever it looks like.
        const bool isOption = i > 0 && arg.startsWith(QLatin1Char('-'));
        // The part before the equals sign: platform=offscreen gives platform.
        const QString key = name.section(QLatin1Char('='), 0, 0);
        if (isOption && withValue.contains(key)) {
            // -style=Fusion is one argument, but -style Fusion is two, and the second must be
            // skipped as well or it would be taken for a file to open.
            if (!name.contains(QLatin1Char('=')))
                ++i; // the value follows as its own argument
            continue;
        }
        if (isOption && flags.contains(name))
            continue;
        kept << arg;
    }
    return kept;
}

// Reads the command line without a display, so that --help, --version and mistakes are
// answered on any terminal; those end the program here.
StartOptions parseCommandLine(int argc, char *argv[])
{
    // Lives until this function returns: a process can hold one application object at a time, and
    // main creates the QApplication next.
    QCoreApplication core(argc, argv);
    ConfigureApplication();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("Main", "quelm: an editor for hand-written HTML pages."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption noSplash(
        QStringLiteral("no-splash"),
        QCoreApplication::translate("Main", "Start without the splash window."));
    parser.addOption(noSplash);
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QCoreApplication::translate("Main", "Documents to open."),
                                 QStringLiteral("[files...]"));
    // process prints and exits by itself on --help, --version or an unknown option, which is why
    // Qt's own options have to be taken out beforehand.
    parser.process(withoutQtOptions(QCoreApplication::arguments()));
    // The order follows StartOptions: splash first, then files. The arguments --no-splash a.html
    // give false and a list of one file.
    return {!parser.isSet(noSplash), parser.positionalArguments()};
}

} // namespace

int main(int argc, char *argv[])
{
    const StartOptions options = parseCommandLine(argc, argv);

    QApplication app(argc, argv);
    ConfigureApplication();
    WindowProviders windows;
    ProvideWizards(windows);
    ProvidePalettes(windows);
    ProvideOptions(windows);
    ProvideSearch(windows);
    ProvideChecks(windows);

    RecoveryKeeper recovery(QDir(StateFolder()).filePath(QStringLiteral("recovery")));
    std::unique_ptr<MainFrame> frame;
    // The start-up document comes first, then the documents open when quelm last ended, then
    // the files named on the command line; what a program that ended without closing its
    // documents left is offered over them.
    auto showFrame = [&frame, &options, &recovery, &windows] {
        frame = std::make_unique<MainFrame>(windows);
        frame->setRecovery(&recovery);
        // Where the frame was and what was open when quelm last ended.
        const session::Session remembered = session::Remembered();
        session::PlaceFrame(*frame, remembered);
        QObject::connect(frame.get(), &MainFrame::unloaded, qApp, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        frame->show();
        CloseOnTermination(*frame);
        // Once the frame is on the screen, so that many files do not keep it blank.
        QTimer::singleShot(0, frame.get(), [&frame, &options, &recovery, remembered] {
            RepairInterruptedSaves(*frame);
            session::Reopen(*frame, remembered);
            OpenStartupFiles(*frame, options.files, QDir::currentPath());
            OfferRecovery(*frame, recovery, frame.get());
        });
    };

    if (!options.splash) {
        showFrame();
    } else {
        auto *splash = new SplashWindow;
        QObject::connect(splash, &SplashWindow::finished, splash, [splash, &showFrame] {
            showFrame();
            splash->deleteLater();
        });
        splash->show();
    }
    return app.exec();
}
