// A second running quelm as far as the settings file goes: writes count keys named
// "<prefix><n>" into section "Race" of the settings file it is given, one change at a time.
#include "settings/store.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    SettingsStore store(QString::fromLocal8Bit(argv[1]));
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const int count = QByteArray(argv[3]).toInt();
    for (int n = 0; n < count; ++n) {
        store.setValue(QStringLiteral("Race"), prefix + QString::number(n), QString::number(n),
                       SettingsStore::Persist::Always);
    }
    return store.hasUnwritten() ? 1 : 0;
}
