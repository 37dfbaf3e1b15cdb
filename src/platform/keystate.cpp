/*
 * Reads the lock keys' state from the brightness files of the keyboard lights under
 * /sys/class/leds. Each public function finds its files on its first call and keeps that list,
 * then reads the files afresh on every call.
 */
#include "platform/keystate.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace keystate {
namespace {

// The kernel lists one light per keyboard, named like "input3::capslock".
QStringList lightFiles(const QString &suffix)
{
    const QDir leds(QStringLiteral("/sys/class/leds"));
    QStringList files;
    const QStringList names = leds.entryList({QLatin1Char('*') + suffix},
                                             QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : names)
        files << leds.filePath(name + QStringLiteral("/brightness"));
    return files;
}

std::optional<bool> readLights(const QStringList &files)
{
    // Stays empty until a file could be opened, so "no light to read" is kept apart from "off".
    // One lit keyboard is enough: files holding 0 and 1 give false, then true.
    std::optional<bool> result;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const bool lit = file.readAll().trimmed().toInt() > 0;
        result = result.value_or(false) || lit;
    }
    return result;
}

} // namespace

std::optional<bool> capsLock()
{
    static const QStringList files = lightFiles(QStringLiteral("::capslock"));
    return readLights(files);
}

std::optional<bool> numLock()
{
    static const QStringList files = lightFiles(QStringLiteral("::numlock"));
    return readLights(files);
}

} // namespace keystate
