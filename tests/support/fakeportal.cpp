// The desktop's settings portal as a program of its own on the session bus, holding one
// preference: org.freedesktop.appearance color-scheme. It answers Read as portals before
// version 2 do (the value in a variant in a variant), and reads lines on its standard input:
//
//   set N    the preference is N from now on (0 none, 1 dark, 2 light)
//   tell N   the same, and SettingChanged is sent
//
// It prints "ready" once the service is on the bus, and "done" after each line.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

class Portal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    uint scheme = 0;

public Q_SLOTS:
    QDBusVariant Read(const QString &group, const QString &key)
    {
        if (group != QLatin1String("org.freedesktop.appearance")
            || key != QLatin1String("color-scheme"))
            return QDBusVariant(QVariant());
        return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme)));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    Portal portal;
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                            QDBusConnection::ExportAllSlots)
        || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")))
        return 2;
    std::printf("ready\n");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char line[64];
        if (!std::fgets(line, sizeof line, stdin)) {
            QCoreApplication::quit();
            return;
        }
        unsigned value = 0;
        if (std::sscanf(line, "set %u", &value) == 1) {
            portal.scheme = value;
        } else if (std::sscanf(line, "tell %u", &value) == 1) {
            portal.scheme = value;
            QDBusMessage changed = QDBusMessage::createSignal(
                QStringLiteral("/org/freedesktop/portal/desktop"),
                QStringLiteral("org.freedesktop.portal.Settings"),
                QStringLiteral("SettingChanged"));
            changed << QStringLiteral("org.freedesktop.appearance")
                    << QStringLiteral("color-scheme") << QVariant::fromValue(QDBusVariant(value));
            bus.send(changed);
            // A call after it: the signal has gone out before "done" is said.
            bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"));
        }
        std::printf("done\n");
        std::fflush(stdout);
    });
    return app.exec();
}

#include "fakeportal.moc"
