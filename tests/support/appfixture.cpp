#include "appfixture.h"

#include "app/mdiform1.h"
#include "settings/settings.h"

#include <QStandardPaths>

AppFixture::AppFixture()
{
    QStandardPaths::setTestModeEnabled(true);
    UseSettingsFile(dir.filePath(QStringLiteral("quelm.ini")));
    frame = std::make_unique<MDIForm1>();
}

AppFixture::~AppFixture()
{
    frame.reset();
    UseSettingsFile(QString());
}
