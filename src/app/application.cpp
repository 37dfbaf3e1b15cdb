#include "app/application.h"

#include "app/mainframe.h"
#include "platform/colourscheme.h"
#include "platform/keyboardfollowsclicks.h"
#include "platform/termination.h"
#include "platform/translations.h"
#include "platform/x11colormap.h"

#include <QApplication>
#include <QIcon>

void ConfigureApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("quelm"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUELM_VERSION));
    InstallTranslations(*QCoreApplication::instance());
    // Only a QApplication has windows to dress.
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quelm.svg")));
        // Its desktop entry's name: on Wayland the windows are known by it.
        QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quelm.Quelm"));
        QApplication::setQuitOnLastWindowClosed(false);
        // Light or dark as the desktop asks, and again when it changes its mind.
        FollowDesktopColourScheme(QCoreApplication::instance());
        KeyboardFollowsClicks();
        UseDefaultColormaps();
    }
}

void CloseOnTermination(MainFrame &frame)
{
    // The session may not wait for an answer: the copies first, then the questions.
    termination::watch(&frame, [&frame] {
        frame.writeRecoveryCopiesNow();
        frame.close();
    });
}
