#include "platform/translations.h"

#include <QCoreApplication>
#include <QTranslator>

void InstallTranslations(QCoreApplication &application, const QLocale &locale)
{
    // Owned by the application: a program that makes two in turn (the command line is read
    // before the windows' application exists) gets one for each.
    auto *translator = new QTranslator(&application);
    if (translator->load(locale, QStringLiteral("quelm"), QStringLiteral("_"),
                         QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
